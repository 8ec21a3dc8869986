// The simple services of the tests: scripted numbers, a fixed time of day, a chosen screen,
// a record of the windows shown.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <vector>

#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/WindowSystem.h"

// Gives the numbers a test pushes, in order. With none left it uses its own seeded generator
// when the test allows it, and otherwise fails the test, so a missing draw never passes unseen.
class ScriptedRandom : public Random {
 public:
  void Randomize() override { ++randomized; }
  double Next() override;

  void Push(double r) { script_.push_back(r); }
  // Pushes the number that makes a draw among n (at minute 0, second 0) give k, 1 to n.
  void PushDraw(int k, int n) { Push((k - 0.5) / n); }
  void AllowSeeded(std::uint64_t seed) { fallback_.emplace(seed); }
  std::size_t Left() const { return script_.size(); }

  int randomized = 0;

 private:
  std::deque<double> script_;
  std::optional<std::mt19937_64> fallback_;
};

class FixedClock : public Clock {
 public:
  DateTime Now() const override { return now; }
  DateTime now{2026, 12, 21, 10, 0, 0};
};

class FixedScreen : public Screen {
 public:
  FixedScreen() = default;
  FixedScreen(float widthPixels, float heightPixels, float twipsPerPixel)
      : width(widthPixels * twipsPerPixel),
        height(heightPixels * twipsPerPixel),
        twipsPerPixel(twipsPerPixel) {}
  float WidthTwips() const override { return width; }
  float HeightTwips() const override { return height; }
  float TwipsPerPixelX() const override { return twipsPerPixel; }
  float TwipsPerPixelY() const override { return twipsPerPixel; }

  float width = 15360;
  float height = 11520;
  float twipsPerPixel = 15;
};

class RecordingWindows : public WindowSystem {
 public:
  void Shown(Form& form) override;
  void Unloaded(Form& form) override;
  bool IsShown(const Form& form) const;

  std::vector<Form*> shown;  // forms on the screen now, in the order shown
};
