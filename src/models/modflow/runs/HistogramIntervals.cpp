/*
 * Finds the range of the values for the histogram, returning early without values, when there is
 * no minimum to dereference.
 */
#include "models/modflow/runs/HistogramIntervals.h"

#include <algorithm>

Histogram stoComputeHistogram(const std::vector<double>& values, int intervals) {
  if (values.empty()) return {};
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  return fnComputeHistogramOfDoubles(values, *low, *high, intervals);
}
