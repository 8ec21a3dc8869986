// The computer's analysis cleared at the end of its turn, so that the human's turn starts from a
// clean board.
#include "game/TabellaCategorie.h"
#include "game/frmVantrice.h"

void frmVantrice::AzzeraAnalisiPC() {
  for (int s = 1; s <= 6; ++s) lblSimboli(s).SetCaption("0");
  lblCoppiaSola.Azzera();
  lblCoppia.Azzera();
  lblNumeroCoppie.SetCaption("0");
  lblTerzoDado.ForEach([](int, Label& segno) { segno.SetBackColor(Colore::Bianco); });
  lblScelta.ForEach([](int, Label& segno) { segno.SetBackColor(Colore::Bianco); });
  lblScelta(0).SetCaption("");
  lblClick.SetCaption("");
  LiberaCelle(lblPuntiPC, Colore::VerdeAcqua);
  lblValoreComb.Azzera();
  lblPresenti.ForEach([](int, Label& conta) {
    conta.SetCaption("0");
    conta.SetBackColor(Colore::Bianco);
  });
  lblComb.ForEach([](int, Label& cella) { cella.SetBackColor(Colore::Bianco); });
  for (int i = 1; i <= 5; ++i) {
    lblSegno(i).SetCaption("");
    lblValoreDado(i).SetCaption("");
  }
  // The renunciations and the crossing-out order outlive the turn; so does the last pair chosen.
  for (Label* campo : {&lblNumVMS, &lblNumVMA, &lblVMS, &lblVMA}) campo->SetCaption("");
}
