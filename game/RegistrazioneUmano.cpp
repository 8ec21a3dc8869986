// The human registers a category of his sheet, and the turn passes to the computer.
#include "game/TabellaCategorie.h"
#include "game/frmVantrice.h"

namespace {

const char* const kCasellaGiaPresa =
    "Non puoi cliccare su di una casella con lo sfondo verde (la quale corrisponde al punteggio "
    "di una combinazione che hai già registrato!)";

}  // namespace

void frmVantrice::lblPunti_Click(int c) {
  if (tmrPrimoLancioH.Enabled() || lblTurnoDiGioco.Caption() != "H") return;
  // Before his first throw the human has no dice to register, and no reason to be told off.
  const bool lanciato = lblNumeroLancio.Caption() != "1";
  if (lblPunti(c).BackColor() == Colore::Verde) {
    if (lanciato) {
      SuonaEffetto(14);
      lblScritteVarie(2).SetCaption(kCasellaGiaPresa);
    }
    return;
  }
  if (!lanciato) return;

  // The computer starts its turn with nothing chosen and no best values.
  for (Label* l : {&lblNumVMS, &lblNumVMA, &lblVMS, &lblVMA, &lblClick}) l->SetCaption("");
  // The proposal of the last reveal is what counts; a cell the dice do not score shows "0".
  lblPunti(0).SetCaption(lblPunti(c).Caption());
  lblTurnoDiGioco.SetCaption("PC");
  LiberaCelle(lblPunti, Colore::Verde);
  const std::string& punti = lblPunti(0).Caption();
  lblPunti(c).SetCaption(punti.empty() ? "0" : punti);
  lblPunti(c).SetBackColor(Colore::Verde);
  lblPunti(c).SetForeColor(Colore::Bianco);

  for (int s = 1; s <= 6; ++s) lblSimboli(s).SetCaption("0");
  cmdLanciaDado.SetVisible(false);
  for (int i = 1; i <= 5; ++i) {
    lblDado(i).SetCaption("");
    ShpDado(i).SetBackColor(Colore::Bianco);
    ImgDado(i).SetPicture(Picture{});
  }
  lblNumeroLancio.SetCaption("1");
  lblScritteVarie(2).SetCaption("");
  lblOraGiocoIo.SetCaption("Ora gioco io...");
  CalcolaSommeH();
  for (int i = 1; i <= 5; ++i) {
    ShpDado(i).SetVisible(false);
    ImgDado(i).SetVisible(false);
  }
  tmrLanciaDadoPC.SetEnabled(true);

  // The applause is for the first bonus of the match only; every other registration, also one
  // that keeps the bonus, sounds as a registration.
  if (lblSommaH(2).Caption() == "10" && lblBonusConseguito.Caption() == "No")
    MostraBonusH();
  else
    SuonaEffetto(8);
}
