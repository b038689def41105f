#pragma once
// The analyses a folder of stochastic runs offers: statistics of each result over the runs, and the
// probability that the runs meet the user's thresholds. Each solution folder directly inside the
// folder is one run; the results are datasets of the 3D grid inside the folder.
#include <string>
#include <vector>

#include "data/tools/ThresholdProbability.h"

class ETreeItem;
class functionrec;

inline constexpr const char* STATISTICS_MODEL_TEXT =
    "Statistical analysis has not been implemented for this solution type.";

// "mean_", "min_", "max_" and "stdev_" datasets of each result under the folder: the heads of
// MODFLOW runs, each species (data code 11) of MT3DMS runs. The first run that holds a scalar
// dataset decides the model and the steps; runs of another model or other steps are left out. The
// number of datasets made.
int fnStatisticalAnalysis(ETreeItem* folder);

// The probability dataset named title under the folder (the 3D grid's root without one), from the
// solution folders of the model among solutions. matches is the model's rule for which results a
// condition tests (empty: every condition tests every dataset); activity holds the 3D grid's flag
// per value and is written with every step. Null when there is no run or no reference dataset (the
// user is told there is nothing to analyse), or when the dataset could not be written.
functionrec* fnThresholdProbability(const std::vector<thresholdrec>& conditions, int model,
                                    const std::vector<ETreeItem*>& solutions, const std::string& title,
                                    ETreeItem* folder, bool useAnd, const ThresholdMatch& matches,
                                    const std::vector<unsigned char>& activity);

// The same over loose datasets: each realisation is one run and every condition tests it. Step t of
// the result counts step t of the realisations; the first realisation gives the steps.
functionrec* fnThresholdProbabilityOther(const std::vector<thresholdrec>& conditions,
                                         const std::vector<functionrec*>& realisations, const std::string& title,
                                         ETreeItem* folder, bool useAnd, const std::vector<unsigned char>& activity);
