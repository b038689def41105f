/*
 * Counts raw steady_clock ticks between Start and Stop; frequency is ticks per second, period den
 * / num, as in 1000000000 / 1 for nanoseconds.
 */
#include "data/tree/PerformanceTimer.h"

#include <chrono>

namespace {
using Clock = std::chrono::steady_clock;

std::int64_t now() { return static_cast<std::int64_t>(Clock::now().time_since_epoch().count()); }
}  // namespace

EPerformanceTimer::EPerformanceTimer() : frequency(Clock::period::den / Clock::period::num) {}

void EPerformanceTimer::Start() { start = now(); }

void EPerformanceTimer::Stop() {
  elapsed = now() - start;
  stopped = true;
}
