// The three top buttons: they open and close the exit question, the photo and the pair of the
// options and the rules; a yellow text tells that its panel is open.
#include "game/frmVantrice.h"

void frmVantrice::lblPulsanti_Click(int i) {
  SuonaEffetto(7);
  Label& esci = lblPulsanti(0);
  Label& foto = lblPulsanti(1);
  Label& coppia = lblPulsanti(2);
  switch (i) {
    case 0:
      if (esci.ForeColor() != Colore::Nero) {
        esci.SetForeColor(Colore::Nero);
        FraPannello(0).SetVisible(false);
      } else {
        esci.SetForeColor(Colore::Giallo);
        FraPannello(0).SetVisible(true);
      }
      break;
    case 1:
      // Any colour but black counts as open here, so a hand-edited colour still closes.
      if (foto.ForeColor() != Colore::Nero) {
        foto.SetForeColor(Colore::Nero);
        // The caption names the panel a click would bring, so the other one was shown.
        const bool opzioni = coppia.Caption() != "Opzioni";
        FraPannello(2).SetVisible(opzioni);
        FraPannello(3).SetVisible(!opzioni);
        FraPannello(1).SetVisible(false);
      } else {
        foto.SetForeColor(Colore::Giallo);
        FraPannello(2).SetVisible(false);
        FraPannello(3).SetVisible(false);
        FraPannello(1).SetVisible(true);
      }
      break;
    case 2:
      if (foto.ForeColor() == Colore::Giallo) {
        foto.SetForeColor(Colore::Nero);
        FraPannello(1).SetVisible(false);
      }
      if (coppia.Caption() != "Opzioni") {
        coppia.SetCaption("Opzioni");
        FraPannello(2).SetVisible(false);
        FraPannello(3).SetVisible(true);
      } else {
        coppia.SetCaption("Regole");
        FraPannello(2).SetVisible(true);
        FraPannello(3).SetVisible(false);
      }
      break;
  }
}
