// The order of the twelve background tracks, drawn once per run, and the track playing.
#pragma once

#include "platform/ControlArray.h"
#include "platform/Label.h"

struct OrdineMusiche {
  OrdineMusiche();

  // (1..12) background: light red once track k is placed; (0) caption: tracks placed so far.
  ControlArray<Label> lblMus{"lblMus", 0, 12};
  ControlArray<Label> lblOrd{"lblOrd", 1, 12};  // position p: the device of its track, 17 to 28
  Label lblNMus;                                // the position playing
  Label lblBack;                                // seconds left of the track
};

// The length in seconds given to tracks 1 to 12 (devices 17 to 28).
inline constexpr int kDurateBrani[12] = {167, 148, 124, 120, 143, 128, 97, 169, 136, 117, 125, 177};
