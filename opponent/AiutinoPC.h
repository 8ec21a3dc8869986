// The help manches of the computer's levels and the help dice prepared for them.
#pragma once

#include "platform/ControlArray.h"
#include "platform/Label.h"

struct AiutinoPC {
  AiutinoPC();

  Label lblAiutini;   // manche of the first help dice, or ""
  Label lblAiutini2;  // manche of the second help dice, or ""
  // (0) the main symbol; (1..6) captions: the free upper categories in order; backgrounds:
  // light red once a symbol is taken for the help dice.
  ControlArray<Label> lblAiuto{"lblAiuto", 0, 6};
  Label lblPrimoSing;
  Label lblSecondoSing;
  ControlArray<Label> lblDAiutino{"lblDAiutino", 0, 5};  // the prepared faces of dice 1 to 5
};
