// The virtual clock of the tests.
#include "harness/VirtualClock.h"

int VirtualClock::Start(int intervalMs, std::function<void()> tick) {
  const int id = nextId_++;
  timers_[id] = Entry{now_ + intervalMs, order_++, intervalMs, std::move(tick)};
  return id;
}

void VirtualClock::Cancel(int id) {
  timers_.erase(id);
}

std::map<int, VirtualClock::Entry>::iterator VirtualClock::NextDue(std::int64_t limit) {
  auto best = timers_.end();
  for (auto it = timers_.begin(); it != timers_.end(); ++it) {
    if (it->second.due > limit) continue;
    if (best == timers_.end() || it->second.due < best->second.due ||
        (it->second.due == best->second.due && it->second.order < best->second.order))
      best = it;
  }
  return best;
}

void VirtualClock::Fire(std::map<int, Entry>::iterator it) {
  Entry& entry = it->second;
  now_ = entry.due;
  // The next tick is counted from this one, so ticks neither drift nor pile up.
  entry.due += entry.interval;
  // The handler may cancel or restart its own timer; keep the function alive meanwhile.
  std::function<void()> tick = entry.tick;
  tick();
}

void VirtualClock::Advance(std::int64_t ms) {
  const std::int64_t until = now_ + ms;
  for (auto it = NextDue(until); it != timers_.end(); it = NextDue(until)) Fire(it);
  now_ = until;
}

bool VirtualClock::Step() {
  auto it = NextDue(INT64_MAX);
  if (it == timers_.end()) return false;
  Fire(it);
  return true;
}
