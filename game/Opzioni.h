// The five options: sounds, music, speed, symbol sounds, level.
#pragma once

#include "platform/ControlArray.h"
#include "platform/Label.h"

struct Opzioni {
  Opzioni();

  // (0) sounds "Sì"/"No", (1) music "Sì"/"No", (2) speed "Lenta"/"Normale"/"Veloce",
  // (3) symbol sounds "Sì"/"No", (4) level "Facile"/"Medio"/"Difficile". The enabled flag of
  // (4) is the lock of the level during a match.
  ControlArray<Label> lblOpz{"lblOpz", 0, 4};
  ControlArray<Label> lblOpzione{"lblOpzione", 0, 4};  // the options' captions
};
