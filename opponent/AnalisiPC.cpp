// The names of the computer's working state.
#include "opponent/AnalisiPC.h"

AnalisiPC::AnalisiPC() {
  lblNumVMS.SetName("lblNumVMS");
  lblVMS.SetName("lblVMS");
  lblNumVMA.SetName("lblNumVMA");
  lblVMA.SetName("lblVMA");
  lblClick.SetName("lblClick");
}
