// The start-up of the main window and the routines that every part of the game uses.
#include "game/AdattaAlloSchermo.h"
#include "game/CartellaGioco.h"
#include "game/EstrazioneCasuale.h"
#include "game/frmVantrice.h"
#include "platform/FileSystem.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/Val.h"

frmVantrice::frmVantrice(Services& services) : Form(services, "frmVantrice") {
  for (Timer* t : {&tmrPrimoLancioH, &tmrLanciaDadoPC, &TmrMostraDadiPCB, &TmrSelezionaDadiPCB,
                   &TmrMarcaPuntiPC, &TmrBonus, &TmrBonusLD, &TmrVittoria, &TmrMusiche, &TmrEsci,
                   &TmrScaricaSplash})
    Attach(*t);
  Attach(mmcSuoni);
  Disponi();
  DisegnaTavola();
  CollegaEventi();
}

void frmVantrice::DisegnaTavola() {
  ImgTabella.SetPicture(BuiltInPicture("Tabella.png"));
  ImgLogo(1).SetPicture(BuiltInPicture("Logo.png"));
  ImgDeco(0).SetPicture(BuiltInPicture("Decorazione.png"));
}

void frmVantrice::CollegaEventi() {
  TmrMusiche.OnTimer = [this] { TmrMusiche_Timer(); };
  CollegaEventiTurnoUmano();
  CollegaEventiFinePartita();
  CollegaEventiTurnoPC();
  CollegaEventiPannelli();
  CollegaEventiUscita();
}

int frmVantrice::NumeroCasuale(int n) {
  return EstrazioneCasuale(services(), n);
}

void frmVantrice::SuonaEffetto(int i) {
  if (lblOpz(0).Caption() != "Sì") return;
  mmcSuoni(i).PlayFromStart();
}

void frmVantrice::CercaCartellaGioco() {
  lblDir.SetCaption(CercaRadiceGioco(services().files));
}

std::string frmVantrice::PercorsoInstallazione(std::string_view fileInside) const {
  return PercorsoGioco(lblDir.Caption(), fileInside);
}

Picture frmVantrice::ImmagineInstallazione(std::string_view fileInside) const {
  return LoadPicture(services().files, PercorsoInstallazione(fileInside));
}

void frmVantrice::Load() {
  services().random.Randomize();
  CercaCartellaGioco();
  // Binding opens nothing: a sound is opened the first time it plays.
  for (int i = 0; i <= 33; ++i) mmcSuoni(i).SetFileName(PercorsoInstallazione(kFileSuoni[i]));

  // The panels take their places before the rescaling, so that it moves them too.
  for (int i = 0; i <= 4; ++i) {
    FraPannello(i).SetLeft(4920);
    FraPannello(i).SetTop(2400);
  }
  for (Frame* small : {&FraBonus, &FraReset, &FraCambiaNome}) {
    small->SetLeft(7080);
    small->SetTop(240);
  }
  if (AdattaAlloSchermo::Serve(services().screen)) AdattaGiocoAlloSchermo();

  // The pictures are decoration until the first throw draws the dice.
  for (int i = 1; i <= 5; ++i) {
    const int k = NumeroCasuale(6);
    ImgDado(i).SetPicture(ImmagineInstallazione(FileSimbolo(k)));
  }
  cmdLanciaDado.SetPicture(ImmagineInstallazione("Immagini\\01.jpg"));
  ImgEsci(0).SetPicture(ImmagineInstallazione("Immagini\\4.jpg"));
  ImgEsci(1).SetPicture(ImmagineInstallazione("Immagini\\5.jpg"));

  NuovoOrdineFoto();
  MostraFotoManche();
  CaricaDati();

  const bool regole = lblPulsanti(2).Caption() == "Opzioni";
  FraPannello(3).SetVisible(regole);
  FraPannello(2).SetVisible(!regole);
  FraPannello(1).SetVisible(lblPulsanti(1).ForeColor() == Colore::Giallo);

  const std::string& velocita = lblOpz(2).Caption();
  const int intervallo = velocita == "Lenta"     ? 900
                         : velocita == "Normale" ? 650
                         : velocita == "Veloce"  ? 500
                                                 : 0;
  if (intervallo != 0)
    for (Timer* t : {&tmrPrimoLancioH, &TmrMostraDadiPCB, &TmrMarcaPuntiPC})
      t->SetInterval(intervallo);

  NuovoOrdineMusiche();
  // The first track's length stands ready even with the music off, for when it is switched on.
  const long primo = Val(lblOrd(1).Caption());
  if (primo >= 17 && primo <= 28) lblBack.SetCaption(std::to_string(kDurateBrani[primo - 17]));
  if (lblOpz(1).Caption() == "Sì") {
    TmrMusiche.SetEnabled(true);
    if (SoundDevice* brano = BranoCorrente()) brano->PlayFromStart();
  }

  EstraiMancheAiutino();
  cmdLanciaDado.SetFocus();
}
