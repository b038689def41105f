/*
 * Keeps one QTimer per id, made at its first start and restarted after that, whose timeouts go to
 * the tracker's OnTimer.
 */
#include "core/launch/ui/RunProgressTimers.h"

#include <QTimer>
#include <chrono>

#include "core/launch/RunProgress.h"

bool RunProgressTimers::Start(int timerId, int intervalMs) {
  // A reference into the map, so the timer made below is found again by later calls.
  QTimer*& timer = m_timers[timerId];
  if (!timer) {
    timer = new QTimer(m_owner);
    QObject::connect(timer, &QTimer::timeout, m_owner, [this, timerId] { m_progress.OnTimer(timerId); });
  }
  timer->start(intervalMs);
  return true;
}

void RunProgressTimers::Stop(int timerId) {
  if (QTimer* timer = m_timers[timerId]) timer->stop();
}

double RunProgressTimers::Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
