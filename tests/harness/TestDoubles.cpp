// The simple services of the tests.
#include "harness/TestDoubles.h"

#include <algorithm>

#include <gtest/gtest.h>

// Supplies scripted numbers before any seeded ones, and tracks the windows on screen, each form
// listed once.
double ScriptedRandom::Next() {
  if (!script_.empty()) {
    const double r = script_.front();
    script_.pop_front();
    return r;
  }
  if (fallback_) return std::generate_canonical<double, 53>(*fallback_);
  ADD_FAILURE() << "a random number was drawn that the test did not script";
  // The recorded failure does not stop the test, so the caller still needs a value.
  return 0.0;
}

void RecordingWindows::Shown(Form& form) {
  // Showing a form again keeps its earlier place.
  if (!IsShown(form)) shown.push_back(&form);
}

void RecordingWindows::Unloaded(Form& form) {
  shown.erase(std::remove(shown.begin(), shown.end(), &form), shown.end());
}

bool RecordingWindows::IsShown(const Form& form) const {
  return std::find(shown.begin(), shown.end(), &form) != shown.end();
}
