// The start screen's data at their design values.
#include "screens/DatiAvvio.h"

DatiAvvio::DatiAvvio() {
  lblDir.SetName("lblDir");
  TxtNomeGiocatore.SetName("TxtNomeGiocatore");
  TxtNomeGiocatore.SetText("Giocatore");
  lblIniziale.SetName("lblIniziale");
  lblMusiche.SetName("lblMusiche");
  lblMusiche.SetCaption("Sì");
  mmcAllarme.SetName("mmcAllarme");
}
