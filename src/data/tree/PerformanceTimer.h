#pragma once
// Measures elapsed time with the platform's monotonic high-resolution clock: elapsed / frequency is
// the time between the last Start and Stop in seconds.
#include <cstdint>

class EPerformanceTimer {
 public:
  EPerformanceTimer();
  void Start();
  void Stop();

  bool stopped = false;
  std::int64_t elapsed = 0;
  std::int64_t start = 0;
  std::int64_t frequency = 0;
};
