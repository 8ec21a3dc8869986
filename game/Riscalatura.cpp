// The main window on a screen of another size: the window and every control a player can see.
#include "game/AdattaAlloSchermo.h"
#include "game/frmVantrice.h"

void frmVantrice::AdattaGiocoAlloSchermo() {
  const AdattaAlloSchermo a(services().screen);
  a.Finestra(*this);
  a.ConCarattere(lblScritteVarie);
  a.ConCarattere(lblCopriPunti);
  for (int c = 1; c <= 15; ++c) {
    a.ConCarattere(lblPunti(c));
    a.ConCarattere(lblPuntiPC(c));
  }
  for (int i = 1; i <= 3; ++i) {
    a.ConCarattere(lblSommaH(i));
    a.ConCarattere(lblSommaPC(i));
  }
  for (int i = 0; i <= 4; ++i) {
    a.ConCarattere(lblOpzione(i));
    a.ConCarattere(lblOpz(i));
  }
  a.ConCarattere(lblPulsanteReset);
  a.ConCarattere(lblCambiaNome);
  for (int i = 0; i <= 9; ++i) {
    a.Geometria(ShpDadiV(i));
    a.Geometria(ImgVitt(i));
  }
  for (int i = 1; i <= 5; ++i) {
    a.Geometria(ShpDado(i));
    a.Geometria(ImgDado(i));
  }
  a.Geometria(ImgLogo);
  a.Geometria(FraReset);
  a.Geometria(ShpVari);
  a.Geometria(ImgDeco);
  a.ConCarattere(lblMediaLD);
  a.ConCarattere(TxtCambiaNomePC);
  a.ConCarattere(lblPartiteGiocate);
  a.ConCarattere(lblReset);
  a.ConCarattere(lblMediaH);
  a.ConCarattere(cmdRiazzeraIlGioco);
  a.Geometria(FraPannello);
  a.Geometria(ImgTabella);
  a.Geometria(ImgPanorami);
  a.ConCarattere(cmdLanciaDado);
  a.ConCarattere(lblCiaoCiao);
  a.ConCarattere(lblOraGiocoIo);
  a.Geometria(FraBonus);
  a.Geometria(FraCambiaNome);
  for (int i = 0; i <= 1; ++i) {
    a.Geometria(ShpEsci(i));
    a.Geometria(ImgEsci(i));
  }
  for (int i = 0; i <= 1; ++i) {
    a.ConCarattere(lblESci(i));
    a.ConCarattere(lblVinte(i));
    a.ConCarattere(lblGiocatori(i));
    a.ConCarattere(lblPuntiRecord(i));
    a.ConCarattere(lblData(i));
  }
  for (int i = 0; i <= 2; ++i) {
    a.ConCarattere(lblPulsanti(i));
    a.ConCarattere(lblRegole(i));
  }
}
