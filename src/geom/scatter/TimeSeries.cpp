/*
 * Builds a series of growing time steps by repeated addition, with a relative tolerance in its
 * comparisons.
 */
#include "geom/scatter/TimeSeries.h"

#include <cmath>

#include "base/Messages.h"

namespace {

// Comparisons allow the single-precision epsilon relative to the numbers compared.
constexpr double kEpsilon = 1.1920928955078125e-07;

bool exceeds(double a, double b) { return a - b > std::fabs(a + b) * kEpsilon; }

}  // namespace

bool scMakeTimeSeries(bool store, std::vector<double>* times, double initialStep, double bias, double maxStep,
                      double maxTime, int maxCount) {
  double step = initialStep;
  double t = 0.0;
  for (int i = 1; i <= maxCount; ++i) {
    // Capped before it is added: initial step 1, bias 2, largest step 3 and end time 8 store 1, 3
    // and 6, then 9 passes the end.
    if (exceeds(step, maxStep)) step = maxStep;
    t += step;
    if (exceeds(t, maxTime)) return true;
    if (store && times) times->push_back(t);
    step *= bias;
  }
  utMessage(MSG_ERROR, "This will result in more than 10,000 values.  Please adjust the fields to reduce this number.");
  return false;
}
