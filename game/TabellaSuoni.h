// The 34 sound devices of the main window, one per sound or music file.
#pragma once

#include <array>

#include "platform/ControlArray.h"
#include "platform/SoundDevice.h"

struct TabellaSuoni {
  ControlArray<SoundDevice> mmcSuoni{"mmcSuoni", 0, 33};
};

// The file of each device inside the install folder: 0 the victory music, 1 to 6 the symbols,
// 7 to 16 the effects, 17 to 28 the background tracks, 29 to 33 "go", the voices and defeat.
extern const std::array<const char*, 34> kFileSuoni;
