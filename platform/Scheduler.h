// The service that makes timers tick: Qt timers in the program, a virtual clock in tests.
#pragma once

#include <functional>

class Scheduler {
 public:
  virtual ~Scheduler() = default;
  // Calls tick every intervalMs milliseconds, the first time one full interval from now,
  // until Cancel. Returns the id to cancel it with (never 0).
  virtual int Start(int intervalMs, std::function<void()> tick) = 0;
  // Safe to call from inside the tick itself and with an id already cancelled.
  virtual void Cancel(int id) = 0;
};
