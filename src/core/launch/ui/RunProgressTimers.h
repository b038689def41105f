#pragma once
// The window timers and the clock that a run dialog gives its progress tracker (ERunProgress):
// one Qt timer per timer id, each passing its ticks on to the tracker.
#include <map>

class ERunProgress;
class QObject;
class QTimer;

class RunProgressTimers {
 public:
  // The timers are children of the owner; the tracker outlives them.
  RunProgressTimers(QObject* owner, ERunProgress& progress) : m_owner(owner), m_progress(progress) {}

  bool Start(int timerId, int intervalMs);
  void Stop(int timerId);
  // Seconds on a clock that never goes back.
  static double Now();

 private:
  QObject* m_owner;
  ERunProgress& m_progress;
  std::map<int, QTimer*> m_timers;
};
