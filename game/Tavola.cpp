// The names of the board's single controls.
#include "game/Tavola.h"

Tavola::Tavola() {
  ImgTabella.SetName("ImgTabella");
  cmdRiazzeraIlGioco.SetName("cmdRiazzeraIlGioco");
  lblDir.SetName("lblDir");
}
