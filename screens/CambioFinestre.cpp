// The board's side of the windows around it: unloading the start screen after the hand-over,
// and the way out to the author panel after a confirmed exit.
#include "game/frmVantrice.h"
#include "screens/frmSplashVantrice.h"
#include "screens/frmVantriceKZ.h"

void frmVantrice::SetFinestre(frmSplashVantrice* splash, frmVantriceKZ* autori) {
  splash_ = splash;
  autori_ = autori;
}

void frmVantrice::CollegaEventiUscita() {
  TmrScaricaSplash.OnTimer = [this] { TmrScaricaSplash_Timer(); };
  TmrEsci.OnTimer = [this] { TmrEsci_Timer(); };
}

void frmVantrice::TmrScaricaSplash_Timer() {
  TmrScaricaSplash.SetEnabled(false);
  if (splash_) splash_->Unload();
}

void frmVantrice::TmrEsci_Timer() {
  TmrEsci.SetEnabled(false);
  // The panel comes first, so that some window is on the screen at every moment.
  if (autori_) autori_->Show();
  Unload();
}
