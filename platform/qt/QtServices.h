// The services the program runs with, built once at start and handed to the forms.
#pragma once

#include <filesystem>

#include "platform/FileSystem.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/SystemClock.h"
#include "platform/qt/QtScheduler.h"
#include "platform/qt/QtScreen.h"
#include "platform/qt/QtWindowSystem.h"
#include "platform/qt/SdlAudio.h"

// Needs a running QApplication.
class QtServices {
 public:
  QtServices();

  SystemClock clock;
  ClockSeededRandom random{clock};
  QtScreen screen;
  FileSystem files;
  QtScheduler scheduler;
  SdlAudio audio{files};
  QtWindowSystem windows{screen};
  Services services;
};

// Fonts by the family names the game uses, resolved to their metric twins.
void InstallFontSubstitutes();
