// The main window's order of the city photos, one per manche, drawn once per run.
#pragma once

#include "platform/ControlArray.h"
#include "platform/Label.h"

struct OrdineFoto {
  // (1..15) background: light red once photo k is dealt; (0) caption: photos dealt so far.
  ControlArray<Label> lblImmagini{"lblImmagini", 0, 15};
  ControlArray<Label> lblOrdine{"lblOrdine", 1, 15};  // entry m: the photo of manche m
};
