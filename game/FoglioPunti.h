// The two score sheets: cells, sums, bonus flags, and the points column beside them.
#pragma once

#include "platform/ControlArray.h"
#include "platform/Label.h"

struct FoglioPunti {
  FoglioPunti();

  // Cells of categories 1 to 15; the caption holds the points, the background the state.
  // lblPunti(0) is the hidden scratch copy of the proposal being registered.
  ControlArray<Label> lblPunti{"lblPunti", 0, 15};
  ControlArray<Label> lblPuntiPC{"lblPuntiPC", 0, 15};
  // (1) sum of categories 1 to 6, (2) bonus "0" or "10", (3) total.
  ControlArray<Label> lblSommaH{"lblSommaH", 1, 3};
  ControlArray<Label> lblSommaPC{"lblSommaPC", 1, 3};
  Label lblBonusConseguito;  // "No", or "Sì" once the human's bonus message has been shown
  Label lblBonusLD;          // white, or light red once the computer's bonus was highlighted
  // The points column "P.ti": what each row gives.
  ControlArray<Label> lblCopriPunti{"lblCopriPunti", 0, 15};
};
