// The exit question: "NO" closes it, "SI" says goodbye, saves the data files and starts the way
// to the author panel.
#include "game/frmVantrice.h"
#include "screens/frmVantriceKZ.h"

namespace {

// The text of each answer lies under its click area: "SI" at (14), "NO" at (15).
int TestoRisposta(int i) {
  return i == 0 ? 14 : 15;
}

}  // namespace

void frmVantrice::lblESci_MouseDown(int i) {
  lblScritteVarie(TestoRisposta(i)).SetForeColor(i == 0 ? Colore::Rosso : Colore::Bianco);
}

void frmVantrice::lblESci_MouseUp(int i) {
  lblScritteVarie(TestoRisposta(i)).SetForeColor(Colore::Nero);
}

void frmVantrice::lblESci_Click(int i) {
  lblCiaoCiao.SetCaption("Ciao Ciao!");
  if (i == 1) {
    SuonaEffetto(7);
    FraPannello(0).SetVisible(false);
    lblPulsanti(0).SetForeColor(Colore::Nero);
    return;
  }
  // The goodbye shows on the photo panel without touching the photo button, so the saved
  // state of that panel is the one the player left.
  lblScritteVarie(28).SetCaption("");
  FraPannello(1).SetVisible(true);
  if (SoundDevice* brano = BranoCorrente()) brano->SetCommand("Close");
  // A track that runs out in the last moments would otherwise start the next one over the
  // goodbye.
  TmrMusiche.SetEnabled(false);
  lblCiaoCiao.SetVisible(true);
  FraPannello(0).SetVisible(false);
  SuonaEffetto(10);
  TmrEsci.SetEnabled(true);
  // Each file is tried even when an earlier one failed: what can be saved is saved.
  EsitoSalvataggio esito;
  esito.dati = SalvaDati();
  esito.nome = SalvaNome();
  esito.musiche = SalvaMusiche();
  if (autori_) autori_->RaccontaSalvataggio(esito);
}
