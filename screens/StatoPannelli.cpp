// The design values of the top buttons and the panels.
#include "screens/StatoPannelli.h"

// Gives buttons and panels a matching start state, with the photo marked open and the exit
// question hidden, because lblPulsanti_Click tells what is open from colours and captions.
StatoPannelli::StatoPannelli() {
  const char* captions[] = {"Esci", "Calvessa", "Regole"};
  for (int i = 0; i <= 2; ++i) {
    lblPulsanti(i).SetCaption(captions[i]);
    lblPulsanti(i).SetForeColor(Colore::Nero);
  }
  // Overrides the black of the loop: a click in this state closes the photo and, with "Regole" on
  // button 2, shows the options.
  lblPulsanti(1).SetForeColor(Colore::Giallo);
  FraPannello(0).SetVisible(false);
  FraPannello(4).SetVisible(false);
  FraCambiaNome.SetName("FraCambiaNome");
  FraCambiaNome.SetVisible(false);
  FraReset.SetName("FraReset");
  FraReset.SetVisible(false);
  FraBonus.SetName("FraBonus");
  FraBonus.SetVisible(false);
  ImgPanorami.SetName("ImgPanorami");
  lblCiaoCiao.SetName("lblCiaoCiao");
  lblCiaoCiao.SetCaption("Ciao Ciao!");
  lblCiaoCiao.SetVisible(false);
  lblRegole(0).SetCaption("1");
  lblRegole(1).SetCaption(">");
  lblRegole(2).SetCaption("<");
  TxtCambiaNomePC.SetName("TxtCambiaNomePC");
  lblReset.SetName("lblReset");
  lblReset.SetCaption("RESET");
}
