#pragma once
// Cell-by-cell statistics over the runs of a stochastic simulation: per time step the mean, minimum,
// maximum and sample standard deviation of each value over the runs. A value takes part in a run when
// it is a number and its activity flag is set (every value of a run without flags).
#include <functional>
#include <string>
#include <vector>

#include "data/DataSetList.h"

class EDataSet;

// The marker of a value without a standard deviation (fewer than two valid values).
constexpr float STATISTICS_NO_VALUE = -9999999.0f;

struct RunStatistics {
  EDataSetList::ScalarSteps mean, minimum, maximum, stdev;
};

// The runs all have the reference number of steps; n values per step. The step times are those of
// the first run. A value without any valid value keeps the first run's value in mean, minimum and
// maximum. A step that cannot be read gives that run no say in the step. Each dataset is named
// "mean_<name>", "min_<name>", "max_<name>" and "stdev_<name>", with the given reference time and no
// activity flags. Reads every step of every run twice and keeps five arrays of n values per step.
// progress, when given, is told the fraction of the reads done after each read of a run's step.
RunStatistics fnComputeRunStatistics(const std::vector<EDataSet*>& runs, int n, const std::string& name,
                                     double refTime, const std::function<void(double)>& progress = {});
