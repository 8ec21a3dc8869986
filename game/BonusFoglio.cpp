// The highlights of a sheet's bonus: the human's bonus message and the end of both highlights.
#include "game/frmVantrice.h"

namespace {

// The colour of the sums at rest, on the board showing through.
const Colore kRossoScuro{192, 0, 0};

}  // namespace

void frmVantrice::MostraBonusH() {
  lblBonusConseguito.SetCaption("Sì");
  SuonaEffetto(16);
  // The cell lights up on the background the layout keeps for it while the message is up.
  lblSommaH(2).SetForeColor(Colore::Bianco);
  lblSommaH(2).SetBackStyle(BackStyle::Opaque);
  FraBonus.SetVisible(true);
  TmrBonus.SetEnabled(true);
}

void frmVantrice::TmrBonus_Timer() {
  TmrBonus.SetEnabled(false);
  FraBonus.SetVisible(false);
  lblSommaH(2).SetForeColor(kRossoScuro);
  lblSommaH(2).SetBackStyle(BackStyle::Transparent);
}

void frmVantrice::TmrBonusLD_Timer() {
  TmrBonusLD.SetEnabled(false);
  lblSommaPC(2).SetBackStyle(BackStyle::Transparent);
  lblSommaPC(2).SetBackColor(Colore::Bianco);
  lblSommaPC(2).SetForeColor(kRossoScuro);
}
