/*
 * Checks three calculations over repeated model runs against figures worked by hand: run weights
 * from sswr, per-value statistics across runs, and the share of runs that meet threshold
 * conditions. The weight tests need plain vectors only, while the dataset tests build their input
 * with the fixture's add. Statistics take one dataset per run, but a threshold input holds a list
 * of datasets for each run, which is why its runs are nested. Progress is observed in two ways:
 * through a callback for statistics and through the global progress window for thresholds.
 */
#include <algorithm>
#include <cmath>
#include <fstream>

#include "CalculatorFixture.h"
#include "base/Messages.h"
#include "base/io/UniqueFileName.h"
#include "data/tools/RunStatistics.h"
#include "data/tools/RunWeights.h"
#include "data/tools/ThresholdProbability.h"
#include "support/SilentProgressBar.h"

namespace {

TEST(RunWeightsTest, BetterFittingRunsWeighMore) {
  const std::vector<double> sswr = {10, 20, 30};
  // The sample deviation divides by n - 1: (100 + 0 + 100) / 2 = 100, so sd is 10. With factor
  // 2.0, each sd of extra error halves the weight, giving 4:2:1, which is scaled to sum to 1.
  const RunWeighting w = fnComputeRunWeights(sswr, 2.0);
  EXPECT_DOUBLE_EQ(w.mean, 20.0);
  EXPECT_DOUBLE_EQ(w.sd, 10.0);
  ASSERT_EQ(w.weights.size(), 3u);
  EXPECT_NEAR(w.weights[0], 4.0 / 7, 1e-12);
  EXPECT_NEAR(w.weights[1], 2.0 / 7, 1e-12);
  EXPECT_NEAR(w.weights[2], 1.0 / 7, 1e-12);
  EXPECT_NEAR(w.weights[0], 0.5714, 1e-4);

  // A factor of 1.0 removes the preference for better runs, and equal sswr values have no spread
  // to divide by. Both must end in equal weights, not NaN.
  for (const RunWeighting& same : {fnComputeRunWeights(sswr, 1.0), fnComputeRunWeights({5, 5, 5}, 2.0)}) {
    for (double weight : same.weights) EXPECT_NEAR(weight, 1.0 / 3, 1e-12);
  }
  // A single run has no n - 1 deviation either, yet it must carry the whole weight exactly.
  EXPECT_EQ(fnComputeRunWeights({7}, 2.0).weights, std::vector<double>{1.0});
}

TEST(RunWeightsTest, ReportHasOneLinePerRunAfterFourLines) {
  const std::vector<double> sswr = {10, 20, 30};
  const std::string path = ioUniqueFileName("txt");
  ASSERT_TRUE(fnWriteWeightingReport(path, sswr, fnComputeRunWeights(sswr, 2.0)));
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::remove(path.c_str());
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "Weighting results");
  EXPECT_EQ(lines[1], "Mean Error for all sswr - 20.000000");
  EXPECT_EQ(lines[3], "Run\tsswr\tweight");
  // Run numbers in the report start at 1, so the third run is on the last line. Only the first
  // seven characters are compared, which leaves the printed precision of the weight open.
  EXPECT_EQ(lines[6].substr(0, 7), "3\t30.0\t");
  EXPECT_EQ(fnWeightingReportPath("/p/site.kvj"), "/p/site_wt.txt");
  EXPECT_EQ(fnWeightingReportPath(""), "untitled_wt.txt");
}

class StochasticTest : public ListFixture {};

TEST_F(StochasticTest, StatisticsSkipInvalidValuesAndMarkMissingSpread) {
  const float nan = std::nanf("");
  // Value 0: valid in all three runs; 1: only in run 2; 2: never (NaN, then inactive twice).
  std::vector<EDataSet*> runs = {
      add({StepSpec{{1, 50, nan}, 3.0, {1, 0, 1}}}),
      add({StepSpec{{2, -4, 7}, 3.0, {1, 1, 0}}}),
      add({StepSpec{{6, 60, 8}, 3.0, {1, 0, 0}}}),
  };
  const RunStatistics s = fnComputeRunStatistics(runs, 3, "Head", 36000.0);
  EXPECT_EQ(s.mean.name, "mean_Head");
  EXPECT_EQ(s.stdev.name, "stdev_Head");
  EXPECT_EQ(s.mean.refTime, 36000.0);
  EXPECT_EQ(s.mean.times, std::vector<double>{3.0});
  // (1 + 2 + 6) / 3 = 3. For value 1, the 50 and 60 of the other runs are flagged inactive and
  // must not enter.
  EXPECT_FLOAT_EQ(s.mean.values[0][0], 3.0f);
  EXPECT_EQ(s.mean.values[0][1], -4.0f);  // one valid value: it is the mean, minimum and maximum
  EXPECT_EQ(s.minimum.values[0][1], -4.0f);
  EXPECT_EQ(s.maximum.values[0][1], -4.0f);
  EXPECT_TRUE(std::isnan(s.mean.values[0][2])) << "never valid: the first run's value stays";
  EXPECT_EQ(s.minimum.values[0][0], 1.0f);
  EXPECT_EQ(s.maximum.values[0][0], 6.0f);
  EXPECT_FLOAT_EQ(s.stdev.values[0][0], std::sqrt(7.0f));  // deviations -2, -1, 3 over n - 1 = 2
  EXPECT_EQ(s.stdev.values[0][1], STATISTICS_NO_VALUE);
  EXPECT_EQ(s.stdev.values[0][2], STATISTICS_NO_VALUE);
  EXPECT_EQ(s.mean.minima[0], -4.0f);  // ranges over the values with data, also when negative
  EXPECT_EQ(s.mean.maxima[0], 3.0f);
  // The no-value marker of values 1 and 2 must stay out of this range, leaving value 0 as its only
  // source.
  EXPECT_FLOAT_EQ(s.stdev.minima[0], std::sqrt(7.0f));
}

// One step over many runs is the common steady-state case: the progress moves with each run read in
// either pass, and ends at the whole.
TEST_F(StochasticTest, StatisticsProgressMovesWithEachRunOfEachPass) {
  std::vector<EDataSet*> runs = {add({1, 2}), add({3, 4}), add({5, 6})};
  std::vector<double> shown;
  // Three runs read in two passes give six reports, from 1/6 up to 6/6.
  fnComputeRunStatistics(runs, 2, "Head", 0.0, [&shown](double done) { shown.push_back(done); });
  ASSERT_EQ(shown.size(), 6u) << ::testing::PrintToString(shown);
  for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_DOUBLE_EQ(shown[i], (i + 1) / 6.0);
}

TEST_F(StochasticTest, ThresholdCountsTheRunsThatMeetTheConditions) {
  ThresholdInput input;
  input.conditions = {{"head", true, 10.0}};
  input.times = {1.0, 2.0};
  input.numValues = 3;
  input.activity = {1, 1, 0};
  // Value 0 passes in three runs of four; value 1 equals the threshold in every run.
  const float heads[4] = {11, 12, 9, 15};
  for (float h : heads) input.runs.push_back({add({{{h, 10, 20}, 1.0}, {{h, 10, 20}, 2.0}})});
  const EDataSetList::ScalarSteps p = fnComputeThresholdProbability(input, "risk");
  ASSERT_EQ(p.values.size(), 2u);
  // Above 10 lie 11, 12 and 15 but not 9, so value 0 gets 3/4. Value 1 is 10 in each run and gets
  // 0, as the comparison is strict.
  for (const std::vector<float>& step : p.values) EXPECT_EQ(step, (std::vector<float>{0.75f, 0.0f, 1.0f}));
  EXPECT_EQ(p.flags[1], input.activity) << "inactive cells keep their value, written inactive";
  EXPECT_EQ(p.minima[0], 0.0f);
  EXPECT_EQ(p.maxima[0], 1.0f);
  EXPECT_EQ(p.times, input.times);
}

TEST_F(StochasticTest, ThresholdAndOrJoinTheTestedConditions) {
  ThresholdInput input;
  input.conditions = {{"head", true, 10.0}, {"conc", false, 5.0}};
  // Pairs each dataset with its condition by name, so the datasets below must be named before the
  // computation runs.
  input.matches = [](EDataSet& d, const thresholdrec& c) { return d.GetName() == "input" + c.name; };
  input.times = {0.0};
  input.numValues = 3;
  // Value 0: both pass; 1: head passes, conc fails; 2: head fails, conc inactive.
  functionrec* h = add({StepSpec{{20, 20, 1}}});
  h->SetName("inputhead");
  functionrec* c = add({StepSpec{{1, 9, 9}, 0.0, {1, 1, 0}}});
  c->SetName("inputconc");
  input.runs = {{h, c}};
  input.useAnd = true;
  // Value 1 separates the two modes: head 20 is above 10, but conc 9 is not below 5, so it counts
  // under OR and not under AND.
  EXPECT_EQ(fnComputeThresholdProbability(input, "t").values[0], (std::vector<float>{1, 0, 0}));
  input.useAnd = false;
  EXPECT_EQ(fnComputeThresholdProbability(input, "t").values[0], (std::vector<float>{1, 1, 0}));
  // Value 2 must stay at 0 here; subtracting a run once per failed condition would push it below
  // zero.
  input.runs = {{h, c}, {h, c}};  // both failing in two runs removes each run once
  EXPECT_EQ(fnComputeThresholdProbability(input, "t").values[0], (std::vector<float>{1, 1, 0}));
}

// A dataset whose steps cannot be read.
class UnreadableDataSet : public functionrec {
 public:
  UnreadableDataSet() { SetName("inputhead"); }
  bool GetScalarValues(int, std::vector<float>& v, std::vector<unsigned char>& f) override {
    v.clear();
    f.clear();
    return false;
  }
};

TEST_F(StochasticTest, ARunThatCannotBeReadDoesNotMeetTheThreshold) {
  ThresholdInput input;
  input.conditions = {{"head", true, 10.0}};
  input.times = {0.0};
  input.numValues = 2;
  UnreadableDataSet broken;
  // The unreadable run still counts in the divisor: one passing run of two gives 0.5, with AND as
  // with OR.
  input.runs = {{add({20, 20})}, {&broken}};
  for (bool useAnd : {true, false}) {
    input.useAnd = useAnd;
    EXPECT_EQ(fnComputeThresholdProbability(input, "t").values[0], (std::vector<float>{0.5f, 0.5f}));
  }
}

// A long run of many datasets moves the progress while it is read, not only once it is done.
TEST_F(StochasticTest, ThresholdProgressMovesWithinARun) {
  SilentProgressBar bar;
  utSetProgressWindow(&bar);
  ThresholdInput input;
  input.conditions = {{"head", true, 10.0}};
  input.times = {0.0};
  input.numValues = 2;
  // One run with two datasets: a report of 50% can only come from counting datasets within the
  // run.
  input.runs = {{add({20, 20}), add({5, 5})}};
  fnComputeThresholdProbability(input, "t");
  // The bar is a local object, so the global pointer to it has to be cleared before the test
  // returns.
  utSetProgressWindow(nullptr);
  std::vector<std::string> shown;
  for (const auto& status : ui.statusTexts) shown.push_back(status.text);
  EXPECT_TRUE(std::find(shown.begin(), shown.end(), "Computing Threshold (50%)") != shown.end())
      << ::testing::PrintToString(shown);
}

TEST(ThresholdTest, AValueAtTheThresholdPassesNeitherWay) {
  EXPECT_FALSE(fnPassesThreshold(10.0f, {"h", true, 10.0}));
  EXPECT_FALSE(fnPassesThreshold(10.0f, {"h", false, 10.0}));
  // The nearest float to 10.000001 is still greater than 10, so the smallest excess already
  // passes.
  EXPECT_TRUE(fnPassesThreshold(10.000001f, {"h", true, 10.0}));
  EXPECT_TRUE(fnPassesThreshold(-3.0f, {"h", false, -2.5}));
}

}  // namespace
