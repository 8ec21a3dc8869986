// The program's services on a real X display, with its sounds recorded, its numbers scripted and
// its install folder in the build folder: the window tests' base.
#pragma once

#include <filesystem>

#include "harness/SoundRecorder.h"
#include "harness/TestDoubles.h"
#include "platform/FileSystem.h"
#include "platform/Services.h"
#include "platform/SystemClock.h"
#include "platform/qt/QtScheduler.h"
#include "platform/qt/QtScreen.h"
#include "platform/qt/QtWindowSystem.h"

struct RealWindowServices {
  explicit RealWindowServices(int seed)
      : files(std::filesystem::path("/nonexistent-drive"), VANTRICE_BUILD_FOLDER),
        services{scheduler, sounds, clock, random, screen, files, windows} {
    random.AllowSeeded(seed);
  }

  QtScheduler scheduler;
  SoundRecorder sounds;
  SystemClock clock;
  ScriptedRandom random;
  QtScreen screen;
  FileSystem files;
  QtWindowSystem windows{screen};
  Services services;
};
