// The counters of the start screen's slide show and the order of its photos.
#pragma once

#include "platform/ControlArray.h"
#include "platform/Label.h"
#include "platform/Timer.h"

struct Presentazione {
  Presentazione();

  // The design values make the first tick show dice step 1, photo position 6 in frame 0: the
  // load has already shown positions 1 to 5 and symbols 1 to 5.
  Label lblContaImmagini;  // dice step of this tick, 1 to 6
  Label lblContaFoto;      // position in the photo order shown on this tick, 1 to 15
  Label lblFotoCambiata;   // the photo frame replaced on this tick, 0 to 4
  Label lblMusica;         // ticks left before the game starts by itself
  Timer TmrImmagini{825};
};

// The start screen's own random order of the 15 city photos.
struct OrdineFotoSplash {
  OrdineFotoSplash();

  ControlArray<Label> lblFoto{"lblFoto", 1, 15};  // position p: the photo shown for p
  // (1..15) background red once photo k is placed, caption k; (0) the next position to fill.
  ControlArray<Label> lblNumeri{"lblNumeri", 0, 15};
};
