// The jackknife over a scatter set read from a card file: the new datasets under kriging, the
// point-count stop, and the summary statistics.
#include <cmath>
#include <memory>
#include <vector>

#include "app/scatter/InterpolateToObject.h"
#include "app/scatter/Jackknife.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/DataSetNode.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/scatter/interp/CurrentInterpOptions.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "geom/scatter/interp/WeightRecording.h"
#include "geom/scatter/kriging/KrigingData.h"
#include "geom/scatter/kriging/KrigingExtents.h"
#include "geom/scatter/kriging/KrigingOptions.h"
#include "geom/scatter/kriging/KrigingScheme.h"
#include "geom/scatter/kriging/StepKrigingData.h"
#include "io/datafiles/scatter/ScatterFilesFixture.h"

namespace {

class JackknifeTest : public ScatterFilesTest {
 protected:
  void SetUp() override {
    ScatterFilesTest::SetUp();
    krInstallKriging();
    krGetKrigingOptions() = krigingrec{};
    krResetKrigingGrid();
    inExchange2DInterpolationSettings(2);
    gInterpOptions2D() = EInterpOptions(true, false);
  }
  void TearDown() override {
    krResetKrigingData();
    ScatterFilesTest::TearDown();
  }
  scatterrec& readSet(const std::string& text) {
    read2D(write("set.xy", text));
    return *scGetActiveScatterSet(scGet2DScatterList());
  }
  static std::vector<std::string> dataSetNames(scatterrec& set) {
    std::vector<std::string> names;
    for (functionrec* d = set.points.scalars.head(); d; d = d->next.get()) names.push_back(d->GetName());
    return names;
  }
};

TEST_F(JackknifeTest, KrigingAddsTheErrorsThenTheEstimates) {
  scatterrec& set = readSet("SCAT2D\nXYD 6 wells 1 conc\n0 0 1\n10 0 2\n0 10 3\n10 10 4\n5 5 2.5\n12 4 3\n");
  functionrec* conc = set.points.scalars.head();
  auto model = std::make_unique<EKrigingData>();
  model->searchRadius = 100;
  model->structures.push_back(std::make_unique<EVariogramStructure>());
  model->structures[0]->contribution = 2, model->structures[0]->range = 20;
  krSetKrigingData(conc, 0, std::move(model));
  gInterpOptions2D().SetMethod(IN_KRIGING);

  scJackKnife(SCATTER_KIND_2D, true);
  ASSERT_EQ(dataSetNames(set), (std::vector<std::string>{"conc", "conc_krig_err", "conc_krig"}));
  functionrec* estimates = conc->next->next.get();
  std::vector<float> values, errors;
  std::vector<unsigned char> active;
  ASSERT_TRUE(estimates->GetScalarValues(0, values, active));
  ASSERT_TRUE(conc->next->GetScalarValues(0, errors, active));
  ASSERT_EQ(values.size(), 6u);
  EXPECT_GT(values[4], 1.0f);  // the middle point from its four corners
  EXPECT_LT(values[4], 4.0f);
  for (float e : errors) EXPECT_GT(e, 0.0f);  // each point left out: never known exactly
  for (const auto& message : ui.messages) ADD_FAILURE() << message.text;
}

// Done on the summary makes the chosen base dataset the set's active one: one with an explorer node
// through the node (bold, applied to the points), one without straight onto the points.
TEST_F(JackknifeTest, TheSummarysBaseBecomesTheActiveDataset) {
  scatterrec& set = readSet("SCAT2D\nXYD 5 wells 1 conc\n0 0 1\n10 0 2\n0 10 3\n10 10 4\n5 5 2.5\n");
  gInterpOptions2D().SetMethod(IN_IDW);
  scJackKnife(SCATTER_KIND_2D, true);
  ASSERT_EQ(dataSetNames(set), (std::vector<std::string>{"conc", "conc_idw_grad"}));
  functionrec* conc = set.points.scalars.head();
  functionrec* estimates = conc->next.get();
  ETreeItem* root = ptGetOrCreateRootItem(ptGetRootIndex(MK_SCAT2D));
  ETreeItem* node =
      ptInsertItem(root, std::make_unique<ETreeItemFunc>(estimates, &set.points.scalars), false, nullptr);
  ASSERT_NE(node, nullptr);
  estimates->SetTreeItem(dynamic_cast<EDataSetNode*>(node));
  int refreshes = 0;
  fnAddActiveRefresh([&refreshes](bool vector, int kind) { return !vector && kind == SCATTER_KIND_2D && ++refreshes; });
  struct Case {
    functionrec* base;
    bool bold;
  };
  for (const Case& c : {Case{conc, false}, Case{estimates, true}}) {
    SCOPED_TRACE(c.base->GetName());
    refreshes = 0;
    scActivateSummaryBase(set, c.base, SCATTER_KIND_2D);
    EXPECT_EQ(set.points.scalars.GetActive(false), c.base);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(ptIsActiveItem(node), c.bold);
  }
  estimates->SetTreeItem(nullptr);
  ptResetTree();
  fnSetDataSetItemServices({});
}

TEST_F(JackknifeTest, TooFewPointsOnceOneIsLeftOutStopsWithoutDatasets) {
  scatterrec& set = readSet("SCAT2D\nXYD 4 wells 1 conc\n0 0 1\n10 0 2\n0 10 3\n10 10 4\n");
  gInterpOptions2D().SetMethod(IN_IDW);
  gInterpOptions2D().idw.nodalFunction = 1;
  scJackKnife(SCATTER_KIND_2D, true);
  EXPECT_EQ(dataSetNames(set).size(), 1u);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_NE(ui.messages.back().text.find("At least 4 active scattered data points"), std::string::npos);
}

// With weights recorded, each estimate files the weights of the points it used under those points:
// the point left out weighs nothing in its own estimate, whatever its place in the set.
TEST_F(JackknifeTest, RecordedWeightsBelongToThePointsThatGaveThem) {
  readSet("SCAT2D\nXYD 5 wells 1 conc\n0 0 1\n10 0 2\n0 10 3\n10 10 4\n5 5 2.5\n");
  gInterpOptions2D() = EInterpOptions(true, true);
  gInterpOptions2D().SetMethod(IN_IDW);
  scJackKnife(SCATTER_KIND_2D, true);
  std::vector<std::vector<double>> byPoint(5);  // byPoint[point][target]
  for (int point = 0; point < 5; ++point) ASSERT_TRUE(inGetRecordedWeights(point + 1, byPoint[point]));
  inEndWeightRecording();
  for (int target = 0; target < 5; ++target) {
    SCOPED_TRACE(target);
    EXPECT_EQ(byPoint[target][target], 0.0);
    double sum = 0;
    for (int point = 0; point < 5; ++point) sum += byPoint[point][target];
    EXPECT_NEAR(sum, 1.0, 1e-9);
  }
  // The corner (0, 0) from the others: the centre nearest, its two neighbours alike.
  EXPECT_GT(byPoint[4][0], byPoint[1][0]);
  EXPECT_GT(byPoint[1][0], 0.0);
  EXPECT_NEAR(byPoint[1][0], byPoint[2][0], 1e-12);
  for (const auto& message : ui.messages) ADD_FAILURE() << message.text;
}

TEST(JackknifeStatisticsTest, ComparedPointsOnly) {
  const std::vector<float> base = {1, 2, 3, 4};
  const scJackknifeErrors same = scJackknifeStatistics(base, {}, base, {});
  EXPECT_EQ(same.compared, 4);
  EXPECT_EQ(scFormatJackknifeStatistic(same, same.mean), "0");
  EXPECT_EQ(scFormatJackknifeStatistic(same, same.rootMeanSquared), "0");

  // Point 1 inactive in the base and point 3 in the estimates: errors of points 0 and 2 only.
  const scJackknifeErrors some = scJackknifeStatistics(base, {1, 0, 1, 1}, {2, 0, 1, 0}, {1, 1, 1, 0});
  EXPECT_EQ(some.compared, 2);
  EXPECT_DOUBLE_EQ(some.mean, (-1.0 + 2.0) / 2);
  EXPECT_DOUBLE_EQ(some.meanAbsolute, 1.5);
  EXPECT_DOUBLE_EQ(some.rootMeanSquared, std::sqrt(2.5));

  const scJackknifeErrors none = scJackknifeStatistics(base, {0, 0, 0, 0}, base, {});
  EXPECT_EQ(scFormatJackknifeStatistic(none, none.mean), "");  // empty, not NaN
}

}  // namespace

// A point inactive in the interpolated step stays inactive in the estimates, which carry that step's
// time. The dialog may clear "Use all time steps"; the step it then shows is the one interpolated.
TEST_F(JackknifeTest, TheInterpolatedStepGivesTimeAndActivity) {
  struct Case {
    const char* name;
    bool allStepsBeforeDialog;
    bool dialog;
  };
  const Case cases[] = {{"one step, no dialog", false, false}, {"all steps cleared in the dialog", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scatterrec& set = readSet("SCAT2D\nXYD 6 wells 1 conc\n0 0 1\n10 0 2\n0 10 3\n10 10 4\n5 5 2.5\n12 4 3\n");
    EDataSetList::ScalarSteps steps;
    steps.name = "head";
    steps.times = {0.0, 5.0, 10.0};
    steps.values.assign(3, {1.0f, 2.0f, 3.0f, 4.0f, 2.5f, 3.0f});
    steps.flags = {{1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1}};
    steps.nc = 6;
    functionrec* head = set.points.scalars.NewScalarDataSet(SCATTER_KIND_2D, steps, nullptr, nullptr);
    ASSERT_NE(head, nullptr);
    set.points.scalars.SetActive(head);
    head->SetCurrentTimestep(2);
    gInterpOptions2D() = EInterpOptions(true, false);
    gInterpOptions2D().SetMethod(IN_IDW);
    gInterpOptions2D().idw.nodalFunction = 0;
    gInterpOptions2D().allTimeSteps = c.allStepsBeforeDialog;
    scSetInterpToObjectDialog([](const std::string&, EInterpOptions& options, int, std::string& name) {
      options.allTimeSteps = false;  // as unticked in the dialog, which shows the active step
      options.SetTime(10.0);
      name = "estimates";
      return true;
    });
    scJackKnife(SCATTER_KIND_2D, !c.dialog);
    scSetInterpToObjectDialog({});
    functionrec* estimates = set.points.scalars.head();
    while (estimates->next) estimates = estimates->next.get();
    ASSERT_EQ(estimates->GetName(), c.dialog ? "estimates" : "head_10.00idw_const");
    ASSERT_EQ(estimates->GetNumTimesteps(), 1);
    EXPECT_EQ(estimates->GetTime(0), 10.0);
    std::vector<float> values;
    std::vector<unsigned char> active;
    ASSERT_TRUE(estimates->GetScalarValues(0, values, active));
    EXPECT_EQ(active, (std::vector<unsigned char>{0, 1, 1, 1, 1, 1}));
    EXPECT_NEAR(values[4], 2.5f, 1.0f);  // the centre from its active neighbours
    for (const auto& message : ui.messages) ADD_FAILURE() << message.text;
    scatterrec* made = &set;
    scDeleteScatterSet(scGet2DScatterList(), made);
  }
}
