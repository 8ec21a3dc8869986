// Everything a form needs in a test: the virtual clock, the sound recorder, scripted numbers,
// a fixed time of day, a chosen screen and a temporary folder that stands for the drive "C:\"
// and for the working folder.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "harness/SoundRecorder.h"
#include "harness/TestDoubles.h"
#include "harness/VirtualClock.h"
#include "platform/FileSystem.h"
#include "platform/Services.h"

// A folder of its own for one test, removed with it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  // Writes a file (creating its folders) with exactly these bytes.
  void Write(const std::filesystem::path& relative, std::string_view bytes) const;
  std::string Read(const std::filesystem::path& relative) const;

 private:
  std::filesystem::path path_;
};

class TestEnvironment {
 public:
  TestEnvironment();

  TempFolder drive;    // the drive "C:\"
  TempFolder working;  // the working folder, where relative paths start
  VirtualClock clock;
  SoundRecorder sounds;
  ScriptedRandom random;
  FixedClock time;
  FixedScreen screen;
  RecordingWindows windows;
  FileSystem files;
  Services services;
};
