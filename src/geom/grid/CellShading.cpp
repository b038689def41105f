/*
 * Divides the display values into coloured ranges or categories and finds the colour for a single
 * cell. gdiAutoComputeShadeRanges first tries one category per distinct value, then rounded
 * cutoffs, then even ranges, and colours the result along the ramp. It fills the record it is
 * given, while gdiSetCellShadeColor reads gdCellShadingOpts, so computed ranges affect drawing
 * only once they are in there. Both work on the shared gdDisplayValues, so the ranges must be
 * computed again when those values change.
 */
#include "geom/grid/CellShading.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/drawing/DrawCallbacks.h"
#include "display/ColorRampSettings.h"
#include "geom/grid/DisplayValues.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridSortOrders.h"

cellshadingrec gdCellShadingOpts;

namespace {

constexpr int kFewestCutoffs = 8, kMostCutoffs = 10;

// The smallest of the steps 1, 2, 2.5 and 5 times a power of ten whose multiples from the minimum
// rounded down to the maximum rounded up number 8 to 10; false when none does.
bool roundedInterval(double minimum, double maximum, double& step, int& count, double& roundedMin) {
  const double multipliers[] = {1.0, 2.0, 2.5, 5.0};
  // Steps are tried in rising order from a hundredth of the span's power of ten. From 3 to 78,
  // step 5 gives 17 cutoffs and step 10 gives 0 to 80 with 9, which is taken. From 3 to 47, step 5
  // gives 11 and step 10 only 6, so none fits. The maximum must exceed the minimum for the
  // logarithm; the caller comes here only with more than 20 distinct values.
  const double first = std::pow(10.0, std::floor(std::log10(maximum - minimum)) - 2.0);
  for (double decade = first; decade <= first * 1000.0; decade *= 10.0) {
    for (double m : multipliers) {
      step = m * decade;
      roundedMin = std::floor(minimum / step) * step;
      count = static_cast<int>(std::llround((std::ceil(maximum / step) * step - roundedMin) / step)) + 1;
      if (count >= kFewestCutoffs && count <= kMostCutoffs) return true;
    }
  }
  return false;
}

void rangeCutoffs(shaderangesrec& r, double minimum, double maximum) {
  double step = 0.0, roundedMin = 0.0;
  int count = 0;
  if (roundedInterval(minimum, maximum, step, count, roundedMin)) {
    r.numRanges = count - 1;
    for (int j = 0; j < count; ++j) r.cutoffs[j] = roundedMin + j * step;
    return;
  }
  r.numRanges = kMaxShadeRanges;
  const double even = (maximum - minimum) / kMaxShadeRanges;
  r.cutoffs[0] = minimum;
  for (int j = 1; j < kMaxShadeRanges; ++j) r.cutoffs[j] = minimum + j * even;
  // The last cutoff is the maximum itself and not a sum of steps, so rounding cannot leave the
  // largest value outside.
  r.cutoffs[kMaxShadeRanges] = maximum;
}

// Colour 0 the ramp's start, colour n - 1 its end, the rest j / n along it.
void rampColors(shaderangesrec& r) {
  dpSetColorRamp(0);
  // There must be at least one range, since colour n - 1 is written. Five ranges get 0, 0.2, 0.4,
  // 0.6 and 1; a single one ends up with the ramp's end colour.
  const int n = r.numRanges;
  drRampColor(0.0, &r.colors[0]);
  for (int j = 1; j <= n - 2; ++j) drRampColor(static_cast<double>(j) / n, &r.colors[j]);
  drRampColor(1.0, &r.colors[n - 1]);
}

bool near(float value, double cutoff, double tolerance) { return std::fabs(value - cutoff) <= tolerance; }

}  // namespace

shaderangesrec::shaderangesrec() {
  drColor black;
  drGetStandardColor(1, &black);
  std::fill(std::begin(colors), std::end(colors), black);
}

void shaderangesrec::Assign(const shaderangesrec& other) {
  if (this != &other) *this = other;
}

cellshadingrec gdGetCellShadingOptions() { return gdCellShadingOpts; }

bool gdIsCellShadingLegendOn() { return gdCellShadingOpts.legend.IsOn() != 0; }

bool gdiAutoComputeShadeRanges(shaderangesrec& r) {
  const displayvalues& d = gdDisplayValues;
  if (d.values.empty()) {
    r.numRanges = 0, r.discrete = 0;
    return false;
  }
  std::vector<float> distinct;
  const size_t n = std::min(d.values.size(), ge3DGrid().cells.size());
  // The search stops at the 21st distinct value, which is enough to rule out categories. Cells
  // flagged inactive, or lying beyond the flags, do not count; if none is left, the result is true
  // with zero ranges.
  for (size_t c = 0; c < n && distinct.size() <= kMaxShadeRanges; ++c) {
    if (!d.flags.empty() && (c >= d.flags.size() || !d.flags[c])) continue;
    if (std::find(distinct.begin(), distinct.end(), d.values[c]) == distinct.end()) distinct.push_back(d.values[c]);
  }
  if (distinct.size() <= kMaxShadeRanges) {
    std::sort(distinct.begin(), distinct.end(), [](float a, float b) { return gdCompareFloats(a, b) < 0; });
    r.numRanges = static_cast<int>(distinct.size());
    r.discrete = 1;
    for (size_t j = 0; j < distinct.size(); ++j) r.cutoffs[j] = distinct[j];
  } else {
    r.discrete = 0;
    rangeCutoffs(r, d.minimum, d.maximum);
  }
  if (r.numRanges > 0) rampColors(r);
  return true;
}

bool gdiSetCellShadeColor(int cellId) {
  const displayvalues& d = gdDisplayValues;
  if (cellId < 1 || static_cast<size_t>(cellId) > d.values.size()) return false;
  const shaderangesrec& r = gdCellShadingOpts.ranges;
  const float v = d.values[cellId - 1];
  // The tolerance is relative, about 0.000024 at 100, and absorbs the difference between float
  // values and double cutoffs. The first match wins: with cutoffs 0, 10 and 20, a value of 10
  // takes the colour of the lower range.
  const double epsilon = std::ldexp(1.0, -23);
  // The discrete flag counts only for computed ranges; entered ones are always read as boundaries.
  const bool discrete = r.autoCompute && r.discrete;
  for (int j = 0; j < r.numRanges && j < kMaxShadeRanges; ++j) {
    const bool holds = discrete ? near(v, r.cutoffs[j], std::fabs(v + r.cutoffs[j]) * epsilon)
                                : v >= r.cutoffs[j] - std::fabs(v + r.cutoffs[j]) * epsilon &&
                                      v <= r.cutoffs[j + 1] + std::fabs(v + r.cutoffs[j + 1]) * epsilon;
    if (holds) {
      dpSetColor(r.colors[j]);
      return true;
    }
  }
  return false;
}
