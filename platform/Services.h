// The services a form works with, chosen once when the program starts.
#pragma once

class Audio;
class Clock;
class FileSystem;
class Random;
class Scheduler;
class Screen;
class WindowSystem;

struct Services {
  Scheduler& scheduler;
  Audio& audio;
  Clock& clock;
  Random& random;
  Screen& screen;
  FileSystem& files;
  WindowSystem& windows;
};
