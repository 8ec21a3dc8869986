// The design values of the computer's working state.
#include "opponent/AnalisiPC.h"

#include <string>

AnalisiPC::AnalisiPC() {
  lblComb.ForEach([](int, Label& cella) { cella.SetBackColor(Colore::Bianco); });
  lblPresenti.ForEach([](int, Label& conta) {
    conta.SetCaption("0");
    conta.SetBackColor(Colore::Bianco);
  });
  lblTerzoDado.ForEach([](int, Label& segno) { segno.SetBackColor(Colore::Bianco); });
  lblScelta.ForEach([](int, Label& segno) { segno.SetBackColor(Colore::Bianco); });
  lblNumeroCoppie.SetName("lblNumeroCoppie");
  lblNumeroCoppie.SetCaption("0");
  lblCoppiaPiùScelta.SetName("lblCoppiaPiùScelta");
  lblCoppiaPiùScelta.SetCaption("0");
  lblNumVMS.SetName("lblNumVMS");
  lblVMS.SetName("lblVMS");
  lblNumVMA.SetName("lblNumVMA");
  lblVMA.SetName("lblVMA");
  lblClick.SetName("lblClick");
  lblRinunce.SetName("lblRinunce");
  lblRinunce.SetCaption("0");
  // The cheapest categories to lose come first: the rare patterns, then the upper ones.
  const int ordine[] = {15, 11, 10, 14, 8, 9, 13, 12, 7, 1, 2, 3, 4, 5, 6};
  // Place i holds a category number, and the array counts from 0: lblZero(1) gets 15 and
  // lblZero(10) gets 1. AzzeraAnalisiPC leaves this order alone, so it is set only here at the
  // start.
  for (int i = 1; i <= 15; ++i) {
    lblZero(i).SetCaption(std::to_string(ordine[i - 1]));
    lblZero(i).SetBackColor(Colore::Bianco);
  }
}

// Copies the five backgrounds of the group, so c must be 1 to 15 and lblComb already filled in.
// For c = 3 the cells are 11 to 15. Dice outside the group copy their cell's colour too, which
// overwrites marks from an earlier choice.
void AnalisiPC::TieniGruppo(int c) {
  lblScelta(0).SetCaption("R");
  for (int i = 1; i <= 5; ++i) lblScelta(i).SetBackColor(lblComb(5 * (c - 1) + i).BackColor());
}
