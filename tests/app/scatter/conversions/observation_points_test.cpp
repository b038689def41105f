#include <gtest/gtest.h>

#include "SetNameAnswer.h"

#include <string>
#include <vector>

#include "app/scatter/CoveragePointsToScatter.h"
#include "app/scatter/ObservationPointsToScatter.h"
#include "base/units/Units.h"
#include "data/DataSet.h"
#include "data/tree/ProjectTree.h"
#include "geom/scatter/ScatterSet.h"
#include "platform/RecordingUserInterface.h"
#include "support/ObservationCoverage.h"

namespace {

constexpr int kHours = 2;

class ObservationPointsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    scResetScatterModule();
    xyDeleteAllSeries();
    gnResetUnits();
    setQuestionAsker(&asker);
  }
  void TearDown() override {
    setQuestionAsker(nullptr);
    scSetObservationConversionDialog(nullptr);
    gnResetUnits();
    xyDeleteAllSeries();
    scResetScatterModule();
    ptResetTree();
  }
  static functionrec* observed(scatterrec* set) { return set->points.scalars.GetActive(false); }
  static std::vector<float> valuesAt(functionrec* d, int step) {
    std::vector<float> values;
    std::vector<unsigned char> active;
    d->GetScalarValues(step, values, active);
    return values;
  }
  static std::vector<double> timesOf(functionrec* d) {
    std::vector<double> times;
    d->GetTimes(times);
    return times;
  }
  static std::vector<std::string> labels(scatterrec* set) {
    std::vector<std::string> names;
    for (const vertexrec* v = set->points.head; v; v = v->next) names.push_back(v->name);
    return names;
  }
  SetNameAnswer asker;
  RecordingUserInterface ui;
};

TEST_F(ObservationPointsTest, ASteadyMeasurementGivesOneStepAtTimeZeroThroughTheMapCommand) {
  CoveragePoints observations = observationCoverage({{0, 0}, {10, 0}, {5, 8}});
  addSteadyMeasurement(observations, "head", {5.0, 6.0, 7.5});
  CoveragePoints noPoints;  // measurements but no points: its nodes convert as plain geometry
  noPoints.name = "nodes";
  noPoints.nodes = {{1, 1, 3}};
  noPoints.measurements = observations.measurements;
  int asked = 0;
  scSetObservationConversionDialog([&](CoveragePoints& coverage, ObservationConversionChoice& choice) {
    ++asked;
    EXPECT_EQ(&coverage, &observations);
    EXPECT_EQ(choice.name, "observations");
    choice.name = "heads";
    return true;
  });
  ASSERT_TRUE(scConvertCoveragesToScatterSets({&observations, &noPoints}));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(asker.proposed, "nodes");
  ASSERT_EQ(scGet2DScatterList().count, 2);
  scatterrec* set = scGet2DScatterList().head->next;
  EXPECT_EQ(set->name, "heads");
  EXPECT_EQ(labels(set), (std::vector<std::string>{"p1", "p2", "p3"}));
  functionrec* head = observed(set);
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->GetName(), "head");
  EXPECT_EQ(head->GetRefTime(), DATASET_NONE);
  EXPECT_EQ(timesOf(head), std::vector<double>{0.0});
  EXPECT_EQ(valuesAt(head, 0), (std::vector<float>{5.0f, 6.0f, 7.5f}));
  EXPECT_EQ(set->points.head->id, 1);
  EXPECT_TRUE(ui.messages.empty());
}

// Two dated series, read at the reference date plus each time in hours: before a series' first
// date its first value, after its last date its last value, linear between.
TEST_F(ObservationPointsTest, DatedSeriesAreReadAtTheReferenceDatePlusEachTime) {
  gnSelectUnits(UNITS_TIME, kHours);
  const double jan1 = calendarDate(2000, 1, 1);
  CoveragePoints coverage = observationCoverage({{0, 0}, {10, 0}});
  addTransientMeasurement(coverage, "conc",
                          {observedSeries({{jan1, 1.0}, {jan1 + 10, 11.0}}, true),
                           observedSeries({{jan1 + 5, 20.0}, {jan1 + 15, 30.0}}, true)});
  ObservationConversionChoice choice;
  choice.name = "conc";
  choice.times = {jan1, jan1 + 5, jan1 + 10, jan1 + 15};
  choice.timesAreElapsed = false;
  choice.useDates = true;
  choice.referenceDate = jan1;
  ASSERT_TRUE(scConvertObservationsToData(coverage, choice));
  functionrec* conc = observed(scGet2DScatterList().active);
  ASSERT_NE(conc, nullptr);
  EXPECT_EQ(conc->GetRefTime(), jan1);
  const std::vector<double> times = timesOf(conc);
  const std::vector<double> hours = {0.0, 120.0, 240.0, 360.0};
  ASSERT_EQ(times.size(), hours.size());
  for (std::size_t j = 0; j < hours.size(); ++j) EXPECT_NEAR(times[j], hours[j], 1e-6) << j;
  const std::vector<std::vector<float>> expected = {{1, 20}, {6, 20}, {11, 25}, {11, 30}};
  for (int j = 0; j < 4; ++j) {
    const std::vector<float> values = valuesAt(conc, j);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NEAR(values[0], expected[j][0], 1e-4) << j;
    EXPECT_NEAR(values[1], expected[j][1], 1e-4) << j;
    EXPECT_FLOAT_EQ(static_cast<float>(conc->GetTimestepMin(j)), expected[j][0]) << j;
    EXPECT_FLOAT_EQ(static_cast<float>(conc->GetTimestepMax(j)), expected[j][1]) << j;
  }
}

// An undated series is read at the elapsed time itself; a point with no series, and a point with no
// row in the table, have 0 at every time.
TEST_F(ObservationPointsTest, ElapsedTimesReadUndatedSeriesAsTheyAreAndMissingObservationsAsZero) {
  const double jan1 = calendarDate(2000, 1, 1);
  CoveragePoints coverage = observationCoverage({{0, 0}, {1, 0}, {2, 0}});
  addTransientMeasurement(coverage, "conc",
                          {observedSeries({{0.0, 0.0}, {10.0, 10.0}}, false),
                           observedSeries({{jan1, 2.0}, {jan1 + 10, 12.0}}, true), -1});
  coverage.points.push_back({3, 0, 0, 99});  // no row
  ObservationConversionChoice choice;
  choice.times = {0.0, 5.0};
  choice.referenceDate = jan1;
  ASSERT_TRUE(scConvertObservationsToData(coverage, choice));
  functionrec* conc = observed(scGet2DScatterList().active);
  ASSERT_NE(conc, nullptr);
  EXPECT_EQ(conc->GetRefTime(), DATASET_NONE);
  EXPECT_EQ(timesOf(conc), (std::vector<double>{0.0, 5.0}));
  EXPECT_EQ(valuesAt(conc, 0), (std::vector<float>{0.0f, 2.0f, 0.0f, 0.0f}));
  EXPECT_EQ(valuesAt(conc, 1), (std::vector<float>{5.0f, 7.0f, 0.0f, 0.0f}));
  EXPECT_EQ(labels(scGet2DScatterList().active), (std::vector<std::string>{"p1", "p2", "p3", ""}));
}

TEST_F(ObservationPointsTest, ALaterPointAtATakenLocationIsWarnedAboutAndLeftOut) {
  CoveragePoints coverage = observationCoverage({{4, 4}, {4, 4}, {4, 5}});
  addSteadyMeasurement(coverage, "head", {1.0, 2.0, 3.0});
  ASSERT_TRUE(scConvertObservationsToData(coverage, {}));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "The observation point \"p2\" has the same X,Y coordinates as another obervation point in the coverage.  "
            "It will be ignored.");
  EXPECT_TRUE(coverage.points[1].ignored);
  scatterrec* set = scGet2DScatterList().active;
  EXPECT_EQ(labels(set), (std::vector<std::string>{"p1", "p3"}));
  EXPECT_EQ(set->points.head->next->id, 2);
  EXPECT_EQ(valuesAt(observed(set), 0), (std::vector<float>{1.0f, 3.0f}));
}

TEST_F(ObservationPointsTest, ACancelSkipsItsCoverageAndAnUnreadableMeasurementEndsTheCommand) {
  std::vector<CoveragePoints> coverages;
  for (int i = 0; i < 3; ++i) {
    coverages.push_back(observationCoverage({{0, 0}}));
    addSteadyMeasurement(coverages.back(), "head", {1.0});
  }
  int asked = 0;
  scSetObservationConversionDialog([&](CoveragePoints&, ObservationConversionChoice& choice) {
    choice.measurementIndex = 1;  // no such measurement
    return ++asked > 1;
  });
  EXPECT_FALSE(scConvertCoveragesToScatterSets({&coverages[0], &coverages[1], &coverages[2]}));
  EXPECT_EQ(asked, 2);
  ASSERT_EQ(scGet2DScatterList().count, 1);
  EXPECT_EQ(scGet2DScatterList().active->points.count, 0);
}

}  // namespace
