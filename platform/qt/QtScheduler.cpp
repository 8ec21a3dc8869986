// Qt timers for the game's timers.
#include "platform/qt/QtScheduler.h"

#include <QTimer>

QtScheduler::QtScheduler() = default;

QtScheduler::~QtScheduler() {
  for (auto& [id, timer] : timers_) delete timer;
}

int QtScheduler::Start(int intervalMs, std::function<void()> tick) {
  const int id = nextId_++;
  auto* timer = new QTimer();
  timer->setTimerType(Qt::PreciseTimer);
  timer->setInterval(intervalMs);
  QObject::connect(timer, &QTimer::timeout, [tick = std::move(tick)] { tick(); });
  timers_[id] = timer;
  timer->start();
  return id;
}

void QtScheduler::Cancel(int id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  it->second->stop();
  // The timer may be cancelled from inside its own tick.
  it->second->deleteLater();
  timers_.erase(it);
}
