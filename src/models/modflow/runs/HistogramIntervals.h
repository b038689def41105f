#pragma once
// The intervals of the stochastic histogram: equal widths from the smallest value to the largest.
#include <vector>

#include "data/tools/DataSetDialogs.h"

// The largest value counts in the last interval; identical values make one interval, fewer than
// one interval asked is taken as one. No values give no interval.
Histogram stoComputeHistogram(const std::vector<double>& values, int intervals);
