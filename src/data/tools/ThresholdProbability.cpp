/*
 * Counts, for each step and value, how many runs meet the conditions and divides by the number of
 * runs. For one run and step, the datasets are tested in turn and their passes and failures gather
 * in a single RunOutcome, which then decides whether the run adds one to the count. The counts
 * outlive the runs and are turned into probabilities in place at the end, together with the range
 * of each step.
 */
#include "data/tools/ThresholdProbability.h"

#include <algorithm>
#include <cmath>

#include "base/progress/Progress.h"
#include "data/DataSet.h"

namespace {

constexpr double DOUBLE_EPSILON = 2.220446049250313e-16;

// What one run showed at the values of one step.
struct RunOutcome {
  std::vector<int> tested;
  std::vector<int> failed;

  explicit RunOutcome(std::size_t n) : tested(n, 0), failed(n, 0) {}
  void record(std::size_t i, bool passed) {
    ++tested[i];
    if (!passed) ++failed[i];
  }
  // With two tests of which one failed, AND says no and OR says yes. With no test at all both say
  // yes, which is why OR checks tested first.
  bool meets(std::size_t i, bool useAnd) const {
    if (useAnd) return failed[i] == 0;
    return tested[i] == 0 || failed[i] < tested[i];
  }
};

void testDataSet(EDataSet& dataset, int step, const std::vector<const thresholdrec*>& conditions, int n,
                 RunOutcome& outcome) {
  std::vector<float> values;
  std::vector<unsigned char> flags;
  // A dataset with fewer than n values is treated like one that cannot be read. The flag also
  // guards values[i] below, which is not touched when read is false.
  const bool read = dataset.GetScalarValues(step, values, flags) && static_cast<int>(values.size()) >= n;
  // Flags that do not cover all n values are dropped, and the values then all count as active.
  if (static_cast<int>(flags.size()) < n) flags.clear();
  for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
    // An inactive value is left untested rather than failed, so it cannot turn an AND result to
    // false.
    if (read && !flags.empty() && flags[i] == 0) continue;
    for (const thresholdrec* condition : conditions) {
      outcome.record(i, read && fnPassesThreshold(values[i], *condition));
    }
  }
}

}  // namespace

bool fnPassesThreshold(float value, const thresholdrec& condition) {
  const double v = value;
  // The tolerance grows with the numbers compared: for 12.5 against 12.5 it is about 5.6e-15, and
  // the difference of 0 does not exceed it, so neither direction passes.
  const double tolerance = std::fabs(v + condition.value) * DOUBLE_EPSILON;
  return condition.greater ? v - condition.value > tolerance : condition.value - v > tolerance;
}

EDataSetList::ScalarSteps fnComputeThresholdProbability(const ThresholdInput& input, const std::string& title) {
  EDataSetList::ScalarSteps result;
  result.name = title;
  result.nc = static_cast<int>(input.activity.size());
  const std::size_t n = static_cast<std::size_t>(std::max(input.numValues, 0));
  const std::size_t runCount = input.runs.size();
  // Indexed by step, then by value. Floats are used because these same vectors become the result's
  // values.
  std::vector<std::vector<float>> counts(input.times.size(), std::vector<float>(n, 0.0f));
  EProgress progress;
  progress.Begin("Computing Threshold", 0.01);
  for (std::size_t r = 0; r < runCount; ++r) {
    const std::vector<EDataSet*>& datasets = input.runs[r];
    const double steps = static_cast<double>(input.times.size());
    for (std::size_t t = 0; t < input.times.size(); ++t) {
      // Starts afresh for each run and step but is shared by the run's datasets, so that
      // conditions on different results can be joined by AND or OR.
      RunOutcome outcome(n);
      for (std::size_t d = 0; d < datasets.size(); ++d) {
        EDataSet* dataset = datasets[d];
        std::vector<const thresholdrec*> applying;
        for (const thresholdrec& condition : input.conditions) {
          // The empty test must come first, since calling an empty std::function throws.
          if (!input.matches || input.matches(*dataset, condition)) applying.push_back(&condition);
        }
        // A dataset to which no condition applies is not read.
        if (!applying.empty()) testDataSet(*dataset, static_cast<int>(t), applying, input.numValues, outcome);
        // Every dataset read moves the display, so a run of many datasets does not look stalled.
        const double inStep = static_cast<double>(d + 1) / static_cast<double>(datasets.size());
        // In the second of 2 runs, after the last dataset of the third of 4 steps, this is (1 + (2
        // + 1) / 4) / 2 = 0.875.
        progress.Update((static_cast<double>(r) + (static_cast<double>(t) + inStep) / steps) /
                        static_cast<double>(runCount));
      }
      for (std::size_t i = 0; i < n; ++i) {
        if (outcome.meets(i, input.useAnd)) counts[t][i] += 1.0f;
      }
    }
  }
  for (std::size_t t = 0; t < counts.size(); ++t) {
    std::vector<float>& prob = counts[t];
    // Three runs out of four give 0.75; without runs the value is 0 instead of a division by zero.
    for (float& p : prob) p = runCount > 0 ? p / static_cast<float>(runCount) : 0.0f;
    const auto [low, high] = std::minmax_element(prob.begin(), prob.end());
    // The extremes are read before prob is moved away below. An empty step has nothing to
    // dereference and gets a minimum of 1 above a maximum of 0.
    result.minima.push_back(prob.empty() ? 1.0f : *low);
    result.maxima.push_back(prob.empty() ? 0.0f : *high);
    result.values.push_back(std::move(prob));
    result.flags.push_back(input.activity);
    result.times.push_back(input.times[t]);
  }
  return result;
}
