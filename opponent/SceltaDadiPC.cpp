// The computer's choice of the dice to keep before it throws the others again: patterns of four
// dice, then of three, then pairs weighed against the values of the categories.
#include <string>

#include "game/frmVantrice.h"
#include "platform/Val.h"

namespace {

// Below this a pair is not worth keeping, and the most promising category decides instead.
constexpr float kSogliaCoppie = 2.7f;

bool Libera(const Label& cella) {
  return cella.BackColor() != Colore::VerdeAcqua;
}
bool FattaOra(const Label& cella) {
  return cella.BackColor() == Colore::RossoChiaro;
}

// The lowest index among the equal best values, 0 when every value is 0.
template <class Valori>
int PrimoMassimo(const Valori& valori, int primo, int ultimo) {
  int migliore = 0;
  float massimo = 0.0f;
  for (int i = primo; i <= ultimo; ++i)
    if (valori(i) > massimo) {
      massimo = valori(i);
      migliore = i;
    }
  return migliore;
}

}  // namespace

void frmVantrice::ScegliDadiQuattroPC() {
  // Within a stage the last pattern found wins.
  for (int s = 1; s <= 6; ++s)
    if (FattaOra(lblPuntiPC(s)) && lblPuntiPC(s).Caption() == "4") TieniGruppo(s);
  if (Libera(lblPuntiPC(11)) && Val(lblPresenti(11).Caption()) == 4) {
    if (Val(lblSimboli(5).Caption()) == 3 && Libera(lblPuntiPC(5))) TieniGruppo(11);
    if (Val(lblSimboli(4).Caption()) == 3 && Libera(lblPuntiPC(9))) TieniGruppo(11);
  }
  if (Libera(lblPuntiPC(13)) && Val(lblPresenti(13).Caption()) == 4) TieniGruppo(13);
  if (Val(lblPresenti(15).Caption()) == 4 && Libera(lblPuntiPC(15))) TieniGruppo(15);

  if (lblScelta(0).Caption() == "R")
    TmrSelezionaDadiPCB.SetEnabled(true);
  else
    ScegliDadiTrePC();
}

void frmVantrice::ScegliDadiTrePC() {
  if (Val(lblPresenti(9).Caption()) == 3 && FattaOra(lblPuntiPC(9))) TieniGruppo(9);
  if (FattaOra(lblPuntiPC(12))) TieniGruppo(12);
  for (int s = 1; s <= 6; ++s)
    if (FattaOra(lblPuntiPC(s)) && lblPuntiPC(s).Caption() == "3") TieniGruppo(s);
  // Three 1s are worth keeping while the 1s or the pair of 1s can use them, five 1s or not.
  if (Val(lblPresenti(15).Caption()) == 3 && (Libera(lblPuntiPC(1)) || Libera(lblPuntiPC(7))))
    TieniGruppo(15);

  if (lblScelta(0).Caption() == "R")
    TmrSelezionaDadiPCB.SetEnabled(true);
  else
    ScegliDadiCoppiePC();
}

void frmVantrice::ScegliDadiCoppiePC() {
  for (int i = 1; i <= 5; ++i) lblScelta(i).SetBackColor(Colore::Bianco);
  lblScelta(0).SetCaption("");

  int numeroCoppie = 0;
  for (int k = 1; k <= 30; ++k)
    if (lblCoppia(k) != 0.0f) ++numeroCoppie;
  lblNumeroCoppie.SetCaption(std::to_string(numeroCoppie));
  if (numeroCoppie != 0) lblScelta(0).SetCaption("R");

  // The best pair with a third die: every die of the pair's symbol and the first die of the other.
  const int k = PrimoMassimo(lblCoppia, 1, 30);
  lblCoppiaPiùScelta.SetCaption(std::to_string(k));
  const float coppiaPiùUno = k != 0 ? lblCoppia(k) : 0.0f;
  if (k != 0) {
    const int x = (k - 1) / 5 + 1;
    const int posto = k - 5 * (x - 1);
    const int y = posto < x ? posto : posto + 1;
    for (int i = 1; i <= 5; ++i)
      if (Val(lblDado(i).Caption()) == x) lblScelta(i).SetBackColor(Colore::RossoChiaro);
    for (int i = 1; i <= 5; ++i)
      if (Val(lblDado(i).Caption()) == y) {
        lblScelta(i).SetBackColor(Colore::RossoChiaro);
        break;
      }
  }

  // The best exact pair of these dice; one of an earlier throw does not count.
  const int s = PrimoMassimo(lblCoppiaSola, 1, 6);
  lblCoppiaSola(0) = static_cast<float>(s);
  const float coppiaSola = s != 0 ? lblCoppiaSola(s) : 0.0f;

  // With no exact pair on the dice nothing is worth keeping for a pair's sake.
  float decide = 0.0f;
  if (s != 0) {
    if (coppiaSola > coppiaPiùUno) {
      for (int i = 1; i <= 5; ++i)
        lblScelta(i).SetBackColor(Val(lblDado(i).Caption()) == s ? Colore::RossoChiaro
                                                                 : Colore::Bianco);
      lblScelta(0).SetCaption("R");
      decide = coppiaSola;
    } else {
      decide = coppiaPiùUno;
    }
  }

  const int k2 = PrimoMassimo(lblValoreComb, 1, 15);
  if (k2 != 0) lblScelta(0).SetCaption("R");

  if (decide < kSogliaCoppie) {
    if (k2 != 0) {
      TieniGruppo(k2);
    } else {
      lblScelta(0).SetCaption("R");
      for (int i = 1; i <= 5; ++i) lblScelta(i).SetBackColor(Colore::Bianco);
    }
  }
  TmrSelezionaDadiPCB.SetEnabled(true);
}
