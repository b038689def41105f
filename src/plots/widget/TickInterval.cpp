#include "plots/widget/TickInterval.h"

#include <cmath>

namespace {

constexpr double kSteps[] = {1, 2, 5, 10, 25, 50, 75, 15, 20, 30, 40, 60, 70, 80, 90, 100, 4, 3, 6, 7, 8};
// Ends that lie on a multiple within this fraction of a step count as on it.
constexpr double kOnStep = 1e-9;
// Far beyond any count that can stop the search: each pass makes the steps ten times smaller.
constexpr int kMaxPasses = 40;

}  // namespace

int plDecimalDigits(double x) {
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

// The ticks are counted over the range widened to whole steps, as the bounds returned span it: a
// legend or axis drawn over that range gets no more ticks than it has room for.
void plNiceTicksAndRange(int shift, double, int least, int greatest, double* interval, int* count, double* low,
                          double* high) {
  const double lo = *low, hi = *high;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const double scale = std::pow(10.0, -(shift + pass));
    for (double c : kSteps) {
      const double step = c * scale;
      const double first = std::floor(lo / step + kOnStep);
      const double last = std::ceil(hi / step - kOnStep);
      if (last == first) continue;
      const double n = std::trunc(last - first + kOnStep) + 1.0;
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

void plNiceTickInterval(int digits, double range, int fewest, int most, double* interval, int* count) {
  // A negative or non-finite range, or counts no n can meet, would search in vain: refused.
  if (!(range >= 0.0) || !std::isfinite(range) || fewest > most || most < 1) return;
  const double scaled = std::pow(10.0, digits) * range;
  if (scaled == 0.0 || !std::isfinite(scaled)) return;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const double power = std::pow(10.0, pass);
    for (double c : kSteps) {
      const double n = scaled / (c / power);
      if (n >= fewest && n <= most) {
        *interval = c / power / std::pow(10.0, digits);
        *count = static_cast<int>(n + 0.5);
        return;
      }
    }
  }
}

void plRoundRangeToTicks(double* minimum, double* maximum, double step) {
  if (!(step != 0.0) || !std::isfinite(step)) return;
  const double a = std::fmod(*minimum, step);
  if (a > 0.0) *minimum -= a;
  else if (a < 0.0) *minimum = *minimum - a - step;
  const double b = std::fmod(*maximum, step);
  if (b > 0.0) *maximum = *maximum - b + step;
  else if (b < 0.0) *maximum -= b;
}
