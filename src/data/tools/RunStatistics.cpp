/*
 * Computes the mean, minimum, maximum and sample standard deviation across runs, entry by entry,
 * for each step of the first run. Every step makes two passes over the runs: the first gathers
 * counts, sums and extremes, the second adds up squared deviations from the finished mean. Runs
 * are read again in the second pass, so the values of one run are held at a time.
 */
#include "data/tools/RunStatistics.h"

#include <cmath>

#include "data/DataSet.h"

namespace {

constexpr float FLOAT_MAX = 3.4028235e38f;

// Values of a run's step and whether each one takes part; empty when the step cannot be read.
struct RunStep {
  std::vector<float> values;
  std::vector<unsigned char> flags;

  // Fewer than n values count as a failed read. Flags shorter than n are dropped, after which each
  // value that is not NaN takes part.
  bool read(EDataSet* run, int step, int n) {
    if (!run->GetScalarValues(step, values, flags) || static_cast<int>(values.size()) < n) values.clear();
    if (static_cast<int>(flags.size()) < n) flags.clear();
    return !values.empty();
  }
  bool valid(std::size_t i) const { return !std::isnan(values[i]) && (flags.empty() || flags[i] != 0); }
};

EDataSetList::ScalarSteps named(const std::string& prefix, const std::string& name, double refTime) {
  EDataSetList::ScalarSteps steps;
  steps.name = prefix + name;
  steps.refTime = refTime;
  return steps;
}

// Appends a step whose range is that of the values the predicate selects (of all values when none).
template <typename Selected>
void appendStep(EDataSetList::ScalarSteps& steps, std::vector<float> values, double time, Selected selected) {
  float low = FLOAT_MAX, high = -FLOAT_MAX;
  // Low stays above high when nothing was selected, and only then does the second pass take every
  // value.
  for (int pass = 0; pass < 2 && low > high; ++pass) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (pass == 1 || selected(i)) low = std::min(low, values[i]), high = std::max(high, values[i]);
    }
  }
  steps.minima.push_back(low);
  steps.maxima.push_back(high);
  steps.times.push_back(time);
  steps.values.push_back(std::move(values));
}

}  // namespace

RunStatistics fnComputeRunStatistics(const std::vector<EDataSet*>& runs, int n, const std::string& name,
                                     double refTime, const std::function<void(double)>& progress) {
  RunStatistics out{named("mean_", name, refTime), named("min_", name, refTime), named("max_", name, refTime),
                    named("stdev_", name, refTime)};
  if (runs.empty() || n <= 0) return out;
  const std::size_t size = static_cast<std::size_t>(n);
  const int stepCount = runs.front()->GetNumTimesteps();
  // Each run is read twice per step; the progress moves after every read, so an analysis of one step
  // over many runs shows it is going.
  const double reads = 2.0 * stepCount * static_cast<double>(runs.size());
  int done = 0;
  const auto runRead = [&] {
    // With 3 runs and 2 steps there are 12 reads, so the first reports 1/12 and the last 1. Failed
    // reads count too, which lets the progress reach its end.
    if (progress) progress(++done / reads);
  };
  for (int t = 0; t < stepCount; ++t) {
    std::vector<int> count(size, 0);
    std::vector<float> sum(size, 0.0f), low(size, 0.0f), high(size, 0.0f);
    for (std::size_t r = 0; r < runs.size(); ++r) {
      RunStep step;
      const bool read = step.read(runs[r], t, n);
      runRead();
      if (!read) continue;
      // Seeds the entries with the first run's raw values, so an entry valid in no run still shows
      // that run's number. The count stays 0, and the first valid value replaces the seed.
      if (r == 0) sum = low = high = std::vector<float>(step.values.begin(), step.values.begin() + n);
      for (std::size_t i = 0; i < size; ++i) {
        if (!step.valid(i)) continue;
        const float v = step.values[i];
        if (count[i]++ == 0) {
          sum[i] = low[i] = high[i] = v;
        } else {
          sum[i] += v;
          low[i] = std::min(low[i], v);
          high[i] = std::max(high[i], v);
        }
      }
    }
    for (std::size_t i = 0; i < size; ++i) {
      // Entries without a valid value keep their seed, and the test avoids a division by zero.
      // From here on sum holds the mean.
      if (count[i] > 0) sum[i] /= static_cast<float>(count[i]);
    }
    const std::vector<float>& mean = sum;
    std::vector<float> ssd(size, 0.0f);
    for (EDataSet* run : runs) {
      RunStep step;
      const bool read = step.read(run, t, n);
      runRead();
      if (!read) continue;
      for (std::size_t i = 0; i < size; ++i) {
        if (!step.valid(i) || ssd[i] == STATISTICS_NO_VALUE) continue;
        if (count[i] < 2) {
          ssd[i] = STATISTICS_NO_VALUE;
        } else {
          // Values 2, 4 and 6 have mean 4 and give 4 + 0 + 4 = 8; divided by 3 - 1 below, the root
          // is 2.
          ssd[i] += (step.values[i] - mean[i]) * (step.values[i] - mean[i]);
        }
      }
    }
    for (std::size_t i = 0; i < size; ++i) {
      if (ssd[i] == STATISTICS_NO_VALUE) continue;
      // A value valid in fewer than two runs has no spread to show.
      const float sd = count[i] < 2 ? STATISTICS_NO_VALUE : std::sqrt(ssd[i] / static_cast<float>(count[i] - 1));
      // An overflowed sum or a NaN is stored as the no-value marker.
      ssd[i] = std::isfinite(sd) ? sd : STATISTICS_NO_VALUE;
    }
    const double time = runs.front()->GetTime(t);
    const auto seen = [&](std::size_t i) { return count[i] > 0; };
    // Seeded entries are written with the step but kept out of its range by seen.
    appendStep(out.mean, sum, time, seen);
    appendStep(out.minimum, low, time, seen);
    appendStep(out.maximum, high, time, seen);
    // Markers are left out of the range unless the step holds nothing else, as with a single run;
    // the range is then the marker itself.
    appendStep(out.stdev, ssd, time, [&](std::size_t i) { return ssd[i] != STATISTICS_NO_VALUE; });
  }
  return out;
}
