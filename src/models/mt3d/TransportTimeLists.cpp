/*
 * Checks the settings of a growing time step, turns them into a list of times, and tidies or
 * extends such a list. The refusal check has to pass before generation, because the generating
 * loop relies on a positive step to reach the maximum time and holds no limit of its own. The
 * settings live in one static record that callers change through the reference they get.
 */
#include "models/mt3d/TransportTimeLists.h"

#include <algorithm>
#include <cmath>

#include "base/Messages.h"

namespace {

constexpr double kMaxSteps = 100000.0;
constexpr double kZeroTime = 0.0001;

// The estimate stays a float so that a huge quotient cannot overflow a count; each quotient is
// truncated toward zero as a count would be.
double estimatedSteps(const mttimegeneration& s) {
  // A bias of 1 is handled apart because log(1) is 0 and would be a divisor below. Maximum time 12
  // with step 1 gives 12 + 1 = 13.
  if (s.bias == 1.0) return std::trunc(s.maxTime / s.initialStep) + 1.0;
  // Steps spent growing to the maximum step, plus steps at that size. Initial step 1, bias 2,
  // maximum step 10 and maximum time 40 give 3 + 4 + 1 = 8.
  return std::trunc(std::log(s.maxStep / s.initialStep) / std::log(s.bias)) + std::trunc(s.maxTime / s.maxStep) +
         1.0;
}

}  // namespace

mttimegeneration& mtTimeGenerationSettings() {
  static mttimegeneration settings;
  return settings;
}

const char* mtTimeGenerationRefusal(const mttimegeneration& s, int& messageType) {
  messageType = MSG_ERROR;
  // The comparisons are written negated so that a NaN is refused too.
  if (!(s.initialStep > 0.0)) return "The initial time step must be greater than zero";
  if (!(s.bias >= 1.0)) {
    messageType = MSG_WARNING;
    return "Bias must be greater than or equal to 1";
  }
  if (!(s.maxStep > 0.0)) return "The maximum time step size must be greater than zero";
  const double n = estimatedSteps(s);
  if (!(n >= 0.0 && n <= kMaxSteps))
    return "This will result in over 100,000 timesteps. Please edit the values to result in fewer than 100,000 "
           "timesteps.";
  return nullptr;
}

std::vector<double> mtGenerateTimes(const mttimegeneration& s) {
  // Initial step 1, bias 2, maximum step 3 and maximum time 10 give 1, 3, 6, 9, 10: the second
  // growth to 4 is cut to 3, and 12 ends the loop.
  std::vector<double> times{s.initialStep};
  double step = s.initialStep, t = s.initialStep;
  for (;;) {
    step *= s.bias;
    if (s.maxStep <= step) step = s.maxStep;
    t += step;
    if (!(t < s.maxTime)) break;
    times.push_back(t);
  }
  if (s.maxTime != s.initialStep) times.push_back(s.maxTime);
  return times;
}

void mtTidyTimes(std::vector<double>& times) {
  std::erase_if(times, [](double t) { return std::fabs(t) <= kZeroTime; });
  std::sort(times.begin(), times.end());
  // Only neighbours are merged, so the sort must come first.
  times.erase(std::unique(times.begin(), times.end()), times.end());
}

double mtTimeBefore(const std::vector<double>& times, int index) {
  // For the times 4 and 10, index 0 gives 2 and index 1 gives 7. The index must name an existing
  // time.
  const double previous = index > 0 ? times[static_cast<std::size_t>(index - 1)] : 0.0;
  return (times[static_cast<std::size_t>(index)] + previous) / 2.0;
}
