#include "plots/widget/TickInterval.h"

#include <cmath>

namespace {

constexpr double kSteps[] = {1, 2, 5, 10, 25, 50, 75, 15, 20, 30, 40, 60, 70, 80, 90, 100, 4, 3, 6, 7, 8};
// Ends that lie on a multiple within this fraction of a step count as on it.
constexpr double kOnStep = 1e-9;
// Far beyond any count that can stop the search: each pass makes the steps ten times smaller.
constexpr int kMaxPasses = 40;

}  // namespace

int plDecimalShift(double x) {
  double value = std::fabs(x);
  if (!std::isfinite(value) || value < 1e-30) return 0;
  int shift = 0;
  while (value < 10.0) {
    value *= 10.0;
    ++shift;
  }
  while (value >= 100.0) {
    value /= 10.0;
    --shift;
  }
  return shift;
}

void plChooseTickInterval(int shift, double range, int least, int greatest, double* interval, int* count,
                          double* low, double* high) {
  const double lo = *low, hi = *high;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const double scale = std::pow(10.0, -(shift + pass));
    for (double c : kSteps) {
      const double step = c * scale;
      const double first = std::floor(lo / step + kOnStep);
      const double last = std::ceil(hi / step - kOnStep);
      const double n = std::trunc(std::fabs(range) / step + kOnStep) + 1.0;
      if ((n >= least && n <= greatest) || n > 100.0) {
        *interval = step;
        *count = static_cast<int>(n);
        *low = first * step;
        *high = last * step;
        return;
      }
    }
  }
}
