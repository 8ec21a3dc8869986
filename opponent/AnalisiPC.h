// The computer's working state for one turn, and what it keeps for the whole match and run.
#pragma once

#include "platform/ControlArray.h"
#include "platform/Label.h"

struct AnalisiPC {
  AnalisiPC();

  // The best free upper and lower category after the third throw, with their points.
  Label lblNumVMS;
  Label lblVMS;
  Label lblNumVMA;
  Label lblVMA;
  Label lblClick;  // the category the computer registers now, or ""
};
