/*
 * Picks round tick steps, builds axis ranges from them, and turns ticks into labels and values
 * into pixels. The range functions get their step from plNiceStep, and plTickValues and
 * plTickLabel then work from that same step, so positions and decimals agree. Small tolerances
 * absorb floating-point error wherever a value should be an exact multiple of the step.
 */
#include "plots/widget/PlotAxis.h"

#include <algorithm>
#include <cmath>

#include "base/text/FormatReal.h"

double plNiceStep(double span, int maxTicks) {
  span = std::fabs(span);
  // The negated comparison also catches NaN, so a zero, NaN or infinite span gives step 1.
  if (!(span > 0.0) || !std::isfinite(span)) return 1.0;
  const double raw = span / std::max(1, maxTicks);
  // A span of 730 with 8 ticks gives raw 91.25 and power 10; 10, 20 and 50 are too small, so the
  // power grows and 100 is returned.
  double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (;;) {
    for (double m : {1.0, 2.0, 5.0}) {
      // A hair of tolerance so that a span of exactly maxTicks steps is not pushed to the next step.
      if (m * power >= raw * (1.0 - 1e-9)) return m * power;
    }
    power *= 10.0;
  }
}

plAxisScale plAutoAxis(double dataMin, double dataMax, int maxTicks) {
  if (!std::isfinite(dataMin) || !std::isfinite(dataMax)) return {0.0, 1.0, plNiceStep(1.0, maxTicks)};
  if (dataMin > dataMax) std::swap(dataMin, dataMax);
  if (dataMin == dataMax) {
    const double pad = dataMin == 0.0 ? 1.0 : std::fabs(dataMin) * 0.1;
    dataMin -= pad;
    dataMax += pad;
  }
  // The rounded ends may widen the span enough to need the next step; try until it fits.
  double step = plNiceStep(dataMax - dataMin, maxTicks);
  for (int i = 0; i < 4; ++i) {
    // For 1.9 to 11.8 with 5 ticks the step 2 gives 0 to 12, six intervals; the next pass uses
    // step 5 and gives 0 to 15, which fits.
    const double lo = std::floor(dataMin / step + 1e-9) * step;
    const double hi = std::ceil(dataMax / step - 1e-9) * step;
    if ((hi - lo) / step <= std::max(1, maxTicks) + 1e-9) return {lo, hi, step};
    step = plNiceStep(hi - lo, maxTicks);
  }
  return {std::floor(dataMin / step) * step, std::ceil(dataMax / step) * step, step};
}

plAxisScale plFixedAxis(double min, double max, int maxTicks) {
  if (min > max) std::swap(min, max);
  if (min == max) return plAutoAxis(min, max, maxTicks);
  return {min, max, plNiceStep(max - min, maxTicks)};
}

std::vector<double> plTickValues(const plAxisScale& axis) {
  std::vector<double> ticks;
  if (!(axis.step > 0.0) || axis.max < axis.min) return ticks;
  const double tolerance = axis.step * 1e-9;
  // Multiplying a counter by the step, instead of adding the step repeatedly, keeps rounding
  // errors from piling up.
  for (double k = std::ceil(axis.min / axis.step - 1e-9);; k += 1.0) {
    double v = k * axis.step;
    if (v > axis.max + tolerance) break;
    if (std::fabs(v) < tolerance) v = 0.0;  // no "-0" label
    ticks.push_back(v);
    if (ticks.size() > 1000) break;
  }
  return ticks;
}

std::string plTickLabel(double value, double step) {
  int decimals = 0;
  if (step > 0.0 && step < 1.0) decimals = static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
  // Steps such as 0.25 need one decimal more than their power of ten.
  while (decimals < 15 && std::fabs(step * std::pow(10.0, decimals) - std::round(step * std::pow(10.0, decimals))) > 1e-6)
    ++decimals;
  if (std::fabs(value) < step * 1e-9) value = 0.0;
  return ouFormatReal(value, decimals, 15, 0);
}

double plAxisMapping::toPixel(double value) const {
  // A range without extent would divide by zero.
  if (max == min) return from;
  return from + (value - min) / (max - min) * (to - from);
}

double plAxisMapping::toValue(double pixel) const {
  if (to == from) return min;
  return min + (pixel - from) / static_cast<double>(to - from) * (max - min);
}
