/*
 * The tests fill a stochastic folder with solution runs and check what is computed across them:
 * mean, minimum, maximum and standard deviation per dataset, and the share of runs that pass a
 * threshold. Each run is a solution folder of its own, and the results become scalar datasets in
 * the grid's list, where the tests find them by name or by pointer. Runs of a model other than the
 * one being analysed must not count.
 */
#include <cmath>

#include "DataSetItemsFixture.h"
#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "data/tools/RunStatistics.h"
#include "data/tools/StochasticFolders.h"
#include "support/SilentProgressBar.h"

namespace {

class StochasticFoldersTest : public DataSetItemsFixture {
 protected:
  void SetUp() override {
    DataSetItemsFixture::SetUp();
    grid.shape = {3, 3, true, true, 3, 1, 1};
    runs = ptInsertItem(root, std::make_unique<ETreeItemSTOFolder>(), false, nullptr);
  }
  // A run: a solution folder of the model holding the datasets given (name, one step of values).
  ETreeItem* run(int model, const std::vector<std::pair<std::string, std::vector<float>>>& datasets,
                 int dataCode = 0) {
    // The counter gives every run a file name of its own. With equal names and models
    // fnNewSolution would replace the earlier run instead of adding another.
    static int number = 0;
    ETreeItem* solution =
        fnNewSolution(runs, MK_GRID3D, "run" + std::to_string(++number) + ".sol", model);
    for (const auto& [name, values] : datasets) scalar(name, solution, {values})->dataCode = dataCode;
    return solution;
  }
  // Only the values of the first step are returned; the activity flags are read and dropped.
  static std::vector<float> values(functionrec* d) {
    std::vector<float> v;
    std::vector<unsigned char> f;
    d->GetScalarValues(0, v, f);
    return v;
  }
  std::string lastMessage() const { return ui.messages.empty() ? std::string() : ui.messages.back().text; }
  ETreeItem* runs = nullptr;
};

// The status bar shows the progress only while a progress bar exists.
TEST_F(StochasticFoldersTest, ModflowRunsGiveFourHeadStatisticsInTheFolder) {
  SilentProgressBar bar;
  // The progress code keeps a pointer to this local bar, so it must be set back to null before the
  // test ends.
  utSetProgressWindow(&bar);
  run(SOLUTION_MODFLOW, {{"Head", {1, 2, NAN}}});
  run(SOLUTION_MODFLOW, {{"Head", {3, 2, NAN}}});
  run(SOLUTION_MODFLOW, {{"Head", {5, 2, 7}}});
  run(SOLUTION_MT3DMS, {{"Head", {100, 100, 100}}});  // another model: left out
  EXPECT_EQ(fnStatisticalAnalysis(runs), 4);
  std::vector<std::string> names;
  for (ETreeItem* c = ptGetFirstChildItem(runs); c; c = ptGetNextSiblingItem(c))
    if (c->GetKind() == TI_FUNC) names.push_back(c->GetName());
  EXPECT_EQ(names, (std::vector<std::string>{"mean_Head", "min_Head", "max_Head", "stdev_Head"}));
  // The missing values are left out cell by cell: the first mean is (1 + 3 + 5) / 3 = 3, and the
  // last cell has only the 7 of the third run.
  EXPECT_EQ(values(fnFindDataSetByName(&grid.scalars, "mean_Head")), (std::vector<float>{3, 2, 7}));
  EXPECT_EQ(values(fnFindDataSetByName(&grid.scalars, "max_Head")), (std::vector<float>{5, 2, 7}));
  const std::vector<float> sd = values(fnFindDataSetByName(&grid.scalars, "stdev_Head"));
  // The deviations from 3 are -2, 0 and 2, and sqrt(8 / 2) = 2, so the divisor is the number of
  // values less one. A cell with one value therefore has no deviation and gets the marker checked
  // below.
  EXPECT_FLOAT_EQ(sd[0], 2.0f);
  EXPECT_FLOAT_EQ(sd[1], 0.0f);
  EXPECT_EQ(sd[2], STATISTICS_NO_VALUE);  // one valid value only
  ASSERT_FALSE(ui.statusTexts.empty());
  EXPECT_EQ(ui.statusTexts.front().text, "Performing statistical analysis (0%)");
  EXPECT_EQ(ui.statusTexts.back().text, "Performing statistical analysis (100%)");
  utSetProgressWindow(nullptr);
}

TEST_F(StochasticFoldersTest, Mt3dmsRunsGiveStatisticsPerSpecies) {
  const int species = 11;
  run(SOLUTION_MT3DMS, {{"Benzene", {1, 1, 1}}, {"Toluene", {2, 2, 2}}}, species);
  run(SOLUTION_MT3DMS, {{"Benzene", {3, 3, 3}}, {"Toluene", {4, 4, 4}}}, species);
  // Two species with four statistics each make eight datasets; mean_Toluene is (2 + 4) / 2 = 3.
  EXPECT_EQ(fnStatisticalAnalysis(runs), 8);
  EXPECT_EQ(values(fnFindDataSetByName(&grid.scalars, "mean_Toluene")), (std::vector<float>{3, 3, 3}));
}

TEST_F(StochasticFoldersTest, OtherModelsAndEmptyFoldersMakeNothing) {
  EXPECT_EQ(fnStatisticalAnalysis(runs), 0);
  // An empty folder yields nothing and stays silent, whereas runs of an unsupported model yield
  // nothing but a message.
  EXPECT_TRUE(ui.messages.empty());
  run(SOLUTION_SEEP2D, {{"Head", {1, 2, 3}}});
  EXPECT_EQ(fnStatisticalAnalysis(runs), 0);
  EXPECT_EQ(lastMessage(), STATISTICS_MODEL_TEXT);
  // The one dataset counted is the run's own Head.
  EXPECT_EQ(grid.scalars.count(), 1);
}

TEST_F(StochasticFoldersTest, ThresholdProbabilityCountsTheRunsThatPass) {
  std::vector<ETreeItem*> solutions;
  solutions.push_back(run(SOLUTION_MODFLOW, {{"Head", {11, 10, 20}}}));
  solutions.push_back(run(SOLUTION_MODFLOW, {{"Head", {12, 9, 20}}}));
  solutions.push_back(run(SOLUTION_MODFLOW, {{"Head", {13, 9, 20}}}));
  solutions.push_back(run(SOLUTION_MODFLOW, {{"Head", {9, 9, 20}}}));
  // Were this run counted, the first cell would come out as 3 / 5 = 0.6 instead of 3 / 4 = 0.75.
  solutions.push_back(run(SOLUTION_MT3DMS, {{"Head", {0, 0, 0}}}));  // another model: no run
  const std::vector<unsigned char> activity = {1, 1, 0};
  functionrec* p = fnThresholdProbability({{"Head", true, 10.0}}, SOLUTION_MODFLOW, solutions, "P head above 10", runs,
                                          true, {}, activity);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->GetName(), "P head above 10");
  EXPECT_EQ(ptGetParentItem(dynamic_cast<ETreeItem*>(p->GetTreeItem())), runs);
  std::vector<float> v;
  std::vector<unsigned char> flags;
  ASSERT_TRUE(p->GetScalarValues(0, v, flags));
  // A head of exactly 10 does not pass; the inactive cell keeps its value with its flag cleared.
  EXPECT_EQ(v, (std::vector<float>{0.75f, 0.0f, 1.0f}));
  EXPECT_EQ(flags, activity);
  EXPECT_EQ(p->GetRefTime(), DATASET_NONE);
  EXPECT_EQ(grid.scalars.GetActive(false), p);
}

TEST_F(StochasticFoldersTest, ThresholdWithoutRunsMakesNothing) {
  // With no runs there is no share to compute, so the result is null and no dataset is left
  // behind.
  EXPECT_EQ(fnThresholdProbability({{"Head", true, 10.0}}, SOLUTION_MODFLOW, {}, "P", runs, true, {}, {}), nullptr);
  EXPECT_EQ(grid.scalars.count(), 0);
}

}  // namespace
