// A timer of a form: an interval in milliseconds and an enabled flag; its handler runs per tick.
#pragma once

#include <functional>
#include <string>

class Scheduler;

class Timer {
 public:
  Timer() = default;
  explicit Timer(int intervalMs) : interval_(intervalMs) {}
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // The form gives the timer its scheduler once; until then it cannot run.
  void Attach(Scheduler& scheduler) { scheduler_ = &scheduler; }

  int Interval() const { return interval_; }
  // On a running timer a new interval restarts the count from now.
  void SetInterval(int ms);
  bool Enabled() const { return enabled_; }
  // Enabling a disabled timer starts a full interval; disabling it ends its ticks at once.
  void SetEnabled(bool enabled);

  std::function<void()> OnTimer;

 private:
  void Restart();
  void Stop();
  void Tick();

  std::string name_;
  Scheduler* scheduler_ = nullptr;
  int interval_ = 0;
  bool enabled_ = false;
  int running_ = 0;  // the scheduler's id while ticking
};
