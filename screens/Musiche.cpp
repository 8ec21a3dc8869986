// The background music: the order of the tracks, drawn once per run, and the countdown that
// moves from track to track by the table of lengths, never by the end of the sound itself.
#include "game/frmVantrice.h"
#include "platform/Val.h"
#include "screens/OrdineCasuale.h"

void frmVantrice::NuovoOrdineMusiche() {
  AzzeraOrdine(lblMus, lblOrd, 12);
  EstraiOrdineMusiche();
}

// The order holds the tracks' devices, 17 to 28.
void frmVantrice::EstraiOrdineMusiche() {
  EstraiOrdine([this](int n) { return NumeroCasuale(n); }, lblMus, lblOrd, 12, 16);
}

int frmVantrice::DispositivoBranoCorrente() const {
  const long p = Val(lblNMus.Caption());
  if (p < 1 || p > 12) return 0;
  const long d = Val(lblOrd(static_cast<int>(p)).Caption());
  return d >= 17 && d <= 28 ? static_cast<int>(d) : 0;
}

SoundDevice* frmVantrice::BranoCorrente() {
  const int d = DispositivoBranoCorrente();
  return d == 0 ? nullptr : &mmcSuoni(d);
}

void frmVantrice::AvviaBrano() {
  const int d = DispositivoBranoCorrente();
  if (d == 0) return;
  lblBack.SetCaption(std::to_string(kDurateBrani[d - 17]));
  mmcSuoni(d).PlayFromStart();
}

void frmVantrice::TmrMusiche_Timer() {
  lblBack.SetCaption(std::to_string(Val(lblBack.Caption()) - 1));
  if (lblBack.Caption() != "0") return;
  if (SoundDevice* finito = BranoCorrente()) finito->SetCommand("Close");
  const long p = Val(lblNMus.Caption()) + 1;
  lblNMus.SetCaption(std::to_string(p >= 13 ? 1 : p));
  AvviaBrano();
}
