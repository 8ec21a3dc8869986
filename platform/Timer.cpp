// Timers on top of the scheduler service.
#include "platform/Timer.h"

#include "platform/Check.h"
#include "platform/Scheduler.h"

Timer::~Timer() {
  Stop();
}

void Timer::SetInterval(int ms) {
  interval_ = ms;
  if (enabled_) Restart();
}

void Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled_)
    Restart();
  else
    Stop();
}

void Timer::Restart() {
  Stop();
  // A timer with no interval never ticks, although it counts as enabled.
  if (interval_ <= 0) return;
  VANTRICE_CHECK(scheduler_ != nullptr);
  running_ = scheduler_->Start(interval_, [this] { Tick(); });
}

void Timer::Stop() {
  if (running_ != 0) scheduler_->Cancel(running_);
  running_ = 0;
}

void Timer::Tick() {
  if (enabled_ && OnTimer) OnTimer();
}
