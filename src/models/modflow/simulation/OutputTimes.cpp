/*
 * Expands the stress periods and their time-step settings into one list of times, then searches
 * that list to place a given time. The search rebuilds the list on each call, so it follows the
 * current simulation, model data and reference time. Since a reference time in use turns a
 * transient list into dates, the time to look up must be on the same scale.
 */
#include "models/modflow/simulation/OutputTimes.h"

#include <cmath>

#include "base/units/Units.h"
#include "data/RefTime.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

constexpr double kTimeTolerance = 1.1920928955078125e-07;  // 2^-23

// The length of a period's first step: steps grow by the multiplier and fill the period.
double firstStepLength(double length, int steps, double multiplier) {
  // With a multiplier of 1 the formula below would be 0 / 0, so the steps are equal.
  if (std::fabs(multiplier - 1.0) <= std::fabs(multiplier - 1.0 + 0.0) * kTimeTolerance || steps <= 1)
    return length / steps;
  // Sum of a geometric series solved for its first term: length 70, 3 steps and multiplier 2 give
  // 70 x 1 / 7 = 10, so the steps are 10, 20 and 40.
  return length * (multiplier - 1.0) / (std::pow(multiplier, steps) - 1.0);
}

}  // namespace

// For 100 the margin is about 0.000024, so 100.00002 matches and 100.00003 does not. Zero matches
// only zero.
bool mfSameTime(double a, double b) { return std::fabs(a - b) <= std::fabs((a + b) * kTimeTolerance); }

void mfGetOutputTimes(std::vector<double>& times, double& start, double& end, bool includeZero, bool forceTransient,
                      bool omitLastEnd, bool periodEndsOnly) {
  const EMfSimulation* s = mfSimulation().get();
  const EMfModelData* data = mfModelData().get();
  // Leaves before the clear, so the caller's list and bounds stay untouched.
  if (!s) return;
  times.clear();
  const int periods = data ? data->GetNumStressPeriods() : 0;
  if (s->steadyState != 0 && !forceTransient) {
    start = 0.0;
    end = periods > 0 ? data->GetPeriodLength(0) : 0.0;
    times.push_back(0.0);
    if (includeZero && !omitLastEnd) times.push_back(end);
    return;
  }
  if (includeZero) times.push_back(0.0);
  double periodStart = 0.0;
  for (int p = 0; p < periods; ++p) {
    const double length = data->GetPeriodLength(p);
    const int steps = std::max(1, data->GetNumTimeSteps(p));
    const double multiplier = data->GetTimeStepMultiplier(p);
    const bool last = p == periods - 1;
    if (!periodEndsOnly) {
      double step = firstStepLength(length, steps, multiplier), t = periodStart;
      for (int n = 1; n < steps; ++n) {
        t += step;
        times.push_back(t);
        step *= multiplier;
      }
    }
    // The period's end is exact, not accumulated.
    if (!(last && omitLastEnd)) times.push_back(periodStart + length);
    periodStart += length;
  }
  start = 0.0;
  const reftimerec& reference = mfReferenceTime();
  if (reference.used) {
    const EDate date = fnDateFromRefTime(reference);
    const int unit = gnGetCurrentUnits(nullptr);
    for (double& t : times) {
      EDate at;
      fnAddTimeToDate(date, at, t, unit);
      t = at.days;
    }
    start = date.days;
  }
  if (!times.empty()) end = times.back();
}

bool mfFindTimeStep(double time, int& period, int& index, int& step, double& fraction) {
  const EMfModelData* data = mfModelData().get();
  std::vector<double> times;
  double start = 0.0, end = 0.0;
  mfGetOutputTimes(times, start, end, true, false, false, false);
  if (times.empty() || !data) return false;
  if (mfSameTime(time, times.front())) {
    period = step = index = 1;
    fraction = 0.0;
    return true;
  }
  if (mfSameTime(time, times.back())) {
    period = data->GetNumStressPeriods();
    step = std::max(1, data->GetNumTimeSteps(period - 1));
    if (mfSimulation()->steadyState != 0) period = step = 1;
    index = static_cast<int>(times.size()) - 1;
    fraction = 1.0;
    return true;
  }
  int p = 1, n = 1;
  // A time on an inner boundary matches the end of the earlier interval first, so it gets fraction
  // 1 there, not 0 in the next one.
  for (std::size_t i = 0; i + 1 < times.size(); ++i) {
    const double a = times[i], b = times[i + 1];
    double f = -1.0;
    if (mfSameTime(time, a)) f = 0.0;
    else if (mfSameTime(time, b)) f = 1.0;
    else if (time > a && time < b) f = (time - a) / (b - a);
    if (f >= 0.0) {
      period = p;
      step = n;
      index = static_cast<int>(i) + 1;
      fraction = f;
      return false;
    }
    // With 2 steps in period 1, the third interval becomes period 2, step 1.
    if (++n > std::max(1, data->GetNumTimeSteps(p - 1))) {
      ++p;
      n = 1;
    }
  }
  return false;
}
