// The change of the computer opponent's name, opened from the games-played counter.
#include "game/frmVantrice.h"

void frmVantrice::lblPartiteGiocate_Click() {
  SuonaEffetto(7);
  TxtCambiaNomePC.SetText(lblGiocatori(0).Caption());
  FraCambiaNome.SetVisible(true);
  TxtCambiaNomePC.SetFocus();
}

// Any text is a name, an empty one included; it is saved only at the exit.
void frmVantrice::lblCambiaNome_Click() {
  SuonaEffetto(7);
  lblGiocatori(0).SetCaption(TxtCambiaNomePC.Text());
  FraCambiaNome.SetVisible(false);
  // The hidden box would keep the focus. It goes back to the button the board waits on: "OK"
  // of the end of the match while that panel is up, the throw button in play.
  if (FraPannello(4).Visible())
    cmdRiazzeraIlGioco.SetFocus();
  else
    cmdLanciaDado.SetFocus();
}
