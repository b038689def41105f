/*
 * Turns the time control in fwRecord() into a list of times, adding up whole steps interval by
 * interval. A constant step is treated as one interval from 0 to the maximum simulation time.
 */
#include "models/femwater/FemwaterSimulationTimes.h"

#include <cmath>

#include "models/femwater/FemwaterRecord.h"
#include "plots/series/XYSeries.h"

namespace {

// n whole steps of size from start; nothing for a step that is not positive.
void appendSteps(std::vector<double>& times, double start, double end, double step) {
  const double count = (end - start) / step;
  // A zero step makes the quotient infinite or NaN, and a reversed interval makes it negative;
  // none adds a time. From 0 to 10 by 3, 3.33 is cut to 3 steps: 3, 6, 9.
  if (!(step > 0.0) || !std::isfinite(count) || count < 1.0) return;
  const long long n = static_cast<long long>(count);
  double t = start;
  for (long long k = 0; k < n; ++k) {
    t += step;
    times.push_back(t);
  }
}

}  // namespace

void fwGetSimulationTimes(std::vector<double>& times) {
  times.push_back(0.0);
  const femwaterrec& r = fwRecord();
  if (r.steadyTransient != 1) return;
  if (r.output.variableTimeSteps != 0) {
    std::vector<double> x, y;
    xyGetXValues(r.variableTimeStepSeries, x);
    xyGetYValues(r.variableTimeStepSeries, y);
    double start = 0.0;
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
      appendSteps(times, start, x[i], y[i]);
      start = x[i];
    }
    return;
  }
  appendSteps(times, 0.0, r.maxSimulationTime, r.constantTimeStep);
}
