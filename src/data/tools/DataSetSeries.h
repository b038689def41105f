#pragma once
// A dataset's values at some of its items over every time step, as the data-set time-series plot
// takes them.
#include <vector>

#include "plots/factory/EPlotDataSetTimeseries.h"

class functionrec;

// The value at each item (by its id, from 1) for every step, labelled with the prefix and the id.
plItemSeries fnItemSeries(functionrec& dataset, const std::vector<int>& ids, const char* labelPrefix);
