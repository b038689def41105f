#include "models/wash123d/WashBcStore.h"

#include <vector>

#include "plots/series/XYSeries.h"

namespace {

// The one-point zero series "0" of the list at x, found or made.
int zeroSeries(double x) {
  const double zero = 0.0;
  return xyAddUniqueSeries(kWsBcCurveList, &x, &zero, 1, "0", XY_UNIQUE_SAME_NAME | XY_UNIQUE_SAME_COUNT);
}

}  // namespace

int fmWashSplitCurve(int seriesId, double count) {
  if (!xySeriesExists(seriesId) || xyGetNumPoints(seriesId) == 0) return -1;
  return xyInterpolateSeries(zeroSeries(xyGetXValue(seriesId, 0)), seriesId, kWsBcCurveList, 1.0 / count);
}
