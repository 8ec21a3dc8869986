// The fifteen photos of the city: the caption of each and the colour it is written in.
#pragma once

#include "platform/Colore.h"

struct FotoCitta {
  const char* didascalia;
  Colore colore;
};

// Photos 1 to 15 at indices 0 to 14.
extern const FotoCitta kFotoCitta[15];
