// The start screen's start-up: its own root, photo order, the name and music option of the last
// run, the intro music and the first pictures of the slide show.
#include <string>

#include "game/AdattaAlloSchermo.h"
#include "game/CartellaGioco.h"
#include "game/EstrazioneCasuale.h"
#include "game/FileDati.h"
#include "platform/FileSystem.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/Val.h"
#include "screens/frmSplashVantrice.h"

// Prepares the start screen in two stages. The constructor attaches the timer and the music
// device, lays out the controls and connects the events; Load then fills them from the game's
// files. Paths are built from the root kept in lblDir, so Load must find that root before it reads
// a picture, the name or the music option.
frmSplashVantrice::frmSplashVantrice(Services& services, frmVantrice& gioco)
    : Form(services, "frmSplashVantrice"), gioco_(gioco) {
  Attach(TmrImmagini);
  Attach(mmcAllarme);
  Disponi();
  CollegaEventi();
}

void frmSplashVantrice::CollegaEventi() {
  TmrImmagini.OnTimer = [this] { TmrImmagini_Timer(); };
  TxtNomeGiocatore.OnKeyDown = [this](int key, int shift) { TxtNomeGiocatore_KeyDown(key, shift); };
}

int frmSplashVantrice::NumeroCasuale(int n) {
  return EstrazioneCasuale(services(), n);
}

// The caption of lblDir is the only place the root is kept; PercorsoInstallazione reads it back on
// each call.
void frmSplashVantrice::CercaCartellaGioco() {
  lblDir.SetCaption(CercaRadiceGioco(services().files));
}

std::string frmSplashVantrice::PercorsoInstallazione(std::string_view fileInside) const {
  return PercorsoGioco(lblDir.Caption(), fileInside);
}

Picture frmSplashVantrice::ImmagineInstallazione(std::string_view fileInside) const {
  return LoadPicture(services().files, PercorsoInstallazione(fileInside));
}

Picture frmSplashVantrice::FotoCitta(int n) const {
  return ImmagineInstallazione(FileFoto(n));
}

Picture frmSplashVantrice::ImmagineSimbolo(int simbolo) const {
  return ImmagineInstallazione(FileSimbolo(simbolo));
}

// One rule, built from the current screen, is applied to the window and its controls alike; a
// control added to the layout must be listed here too.
void frmSplashVantrice::AdattaSplashAlloSchermo() {
  const AdattaAlloSchermo regola(services().screen);
  regola.Finestra(*this);
  regola.Geometria(Cornice);
  regola.ConCarattere(lblSplash);
  regola.Geometria(ImgCalvessa);
  regola.Geometria(ImgDadoSplash);
  regola.Geometria(ShpDadoSplash);
  regola.ConCarattere(TxtNomeGiocatore);
}

void frmSplashVantrice::Load() {
  // Comes before the photo order is drawn.
  services().random.Randomize();
  if (AdattaAlloSchermo::Serve(services().screen)) AdattaSplashAlloSchermo();
  CercaCartellaGioco();
  EstraiOrdineFoto();
  // The labels count from 1 and the images from 0: ImgCalvessa(0) shows the photo whose number
  // stands in lblFoto(1).
  for (int i = 0; i <= 4; ++i)
    ImgCalvessa(i).SetPicture(FotoCitta(static_cast<int>(Val(lblFoto(i + 1).Caption()))));
  LeggiNome(services().files, lblDir.Caption(), TxtNomeGiocatore);
  LeggiMusiche(services().files, lblDir.Caption(), lblMusiche);
  // Only this exact text starts the intro; with another value the device is left unopened.
  if (lblMusiche.Caption() == "Sì") {
    mmcAllarme.SetFileName(PercorsoInstallazione("Musiche\\Mus00.wav"));
    // Unlike the board's sounds, the intro is opened before it is sent back to its start.
    mmcAllarme.SetCommand("Open");
    mmcAllarme.SetCommand("Prev");
    mmcAllarme.SetCommand("Play");
  }
  // Dice 0 to 4 show symbols 1 to 5.
  for (int j = 0; j <= 4; ++j) ImgDadoSplash(j).SetPicture(ImmagineSimbolo(j + 1));
  // Enabled last, once the first pictures are in place.
  TmrImmagini.SetEnabled(true);
  TxtNomeGiocatore.SetFocus();
}
