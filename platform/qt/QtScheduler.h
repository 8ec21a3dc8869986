// Timers of the game on Qt timers of the one user-interface thread.
#pragma once

#include <map>

#include <QObject>

#include "platform/Scheduler.h"

class QTimer;

class QtScheduler : public Scheduler {
 public:
  QtScheduler();
  ~QtScheduler() override;
  int Start(int intervalMs, std::function<void()> tick) override;
  void Cancel(int id) override;

 private:
  int nextId_ = 1;
  std::map<int, QTimer*> timers_;
};
