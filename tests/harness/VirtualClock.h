// A scheduler for tests: time moves only when the test advances it, and due ticks fire in order.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "platform/Scheduler.h"

class VirtualClock : public Scheduler {
 public:
  int Start(int intervalMs, std::function<void()> tick) override;
  void Cancel(int id) override;

  // Moves time on by ms, firing every tick that falls due on the way, in time order (timers due
  // at the same moment fire in the order they were enabled).
  void Advance(std::int64_t ms);
  // Moves time on to the next tick and fires it; false when no timer runs.
  bool Step();
  std::int64_t Now() const { return now_; }
  int Running() const { return static_cast<int>(timers_.size()); }

 private:
  struct Entry {
    std::int64_t due;
    std::int64_t order;
    int interval;
    std::function<void()> tick;
  };
  // The running timer that fires next, if it is due by `limit`.
  std::map<int, Entry>::iterator NextDue(std::int64_t limit);
  void Fire(std::map<int, Entry>::iterator it);

  std::int64_t now_ = 0;
  std::int64_t order_ = 0;
  int nextId_ = 1;
  std::map<int, Entry> timers_;
};
