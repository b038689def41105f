/*
 * Blends a dataset's scalar values between the two steps around a given time, and tells whether an
 * animation is supplying that time. The search expects the step times in ascending order.
 */
#include "data/tools/DataSetTimeValues.h"

#include "data/DataSet.h"
#include "plots/animation/AnimationState.h"

double anGetAnimationTime() { return flAnimating ? flGetAnimationTime() : 0.0; }

bool anIsAnimationRunning() { return flAnimating; }

bool anGetDatasetValuesAtTime(functionrec* dataset, double time, std::vector<float>& values) {
  values.clear();
  const int steps = dataset ? dataset->GetNumTimesteps() : 0;
  if (steps < 1) return false;
  // Ends at the first step not before the time: with steps at 0, 10 and 20, time 12 gives after =
  // 2.
  int after = 0;
  while (after < steps && dataset->GetTime(after) < time) ++after;
  std::vector<unsigned char> active;
  if (after == 0 || after == steps) return dataset->GetScalarValues(after == 0 ? 0 : steps - 1, values, active);
  std::vector<float> later;
  if (!dataset->GetScalarValues(after - 1, values, active) || !dataset->GetScalarValues(after, later, active) ||
      later.size() != values.size()) {
    values.clear();
    return false;
  }
  const double t0 = dataset->GetTime(after - 1), t1 = dataset->GetTime(after);
  // For time 12 between 10 and 20 the weight is 0.2, so values 5 and 10 give 6.
  const double w = t1 > t0 ? (time - t0) / (t1 - t0) : 0.0;
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<float>(values[i] + w * (later[i] - values[i]));
  return true;
}
