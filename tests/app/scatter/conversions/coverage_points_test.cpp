/*
 * Checks how the points and nodes of a coverage become one 2D scatter set with an elevation
 * dataset, and what happens with shared locations, empty coverages and a refused name. The fixture
 * installs a name asker and a recording interface, so a test decides the answer and reads the
 * warnings. The conversion also writes back into the coverage, marking the features it left out.
 */
#include <gtest/gtest.h>

#include "SetNameAnswer.h"

#include <string>
#include <vector>

#include "app/scatter/CoveragePointsToScatter.h"
#include "data/DataSet.h"
#include "data/tree/ProjectTree.h"
#include "geom/scatter/ScatterSet.h"
#include "platform/RecordingUserInterface.h"

namespace {

class CoveragePointsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    scResetScatterModule();
    setQuestionAsker(&asker);
  }
  void TearDown() override {
    // The asker is a member of the fixture, so the global pointer to it has to be cleared before
    // the fixture goes.
    setQuestionAsker(nullptr);
    scResetScatterModule();
    ptResetTree();
  }
  // Reads the first time step of the first dataset, so the set must have one.
  static std::vector<float> elevations(scatterrec* set) {
    std::vector<float> values;
    std::vector<unsigned char> active;
    functionrec* d = set->points.scalars.head();
    EXPECT_EQ(d->GetName(), "elevation");
    d->GetScalarValues(0, values, active);
    return values;
  }
  SetNameAnswer asker;
  RecordingUserInterface ui;
};

TEST_F(CoveragePointsTest, ALaterFeatureAtATakenLocationIsWarnedAboutAndLeftOut) {
  CoveragePoints coverage;
  coverage.name = "wells";
  // Points come before nodes. The second point repeats (1, 2) and the first node repeats (5, 6),
  // so two warnings appear and three features stay, with 10, 30 and 50.
  coverage.points = {{1, 2, 10}, {1, 2, 20}, {5, 6, 30}};
  coverage.nodes = {{5, 6, 40}, {9, 9, 50}};  // the first node stands on a point
  ASSERT_TRUE(scConvertMapToData(coverage));
  EXPECT_EQ(asker.proposed, "wells");
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text,
            "The coverage point at the location x = 1.00, y = 2.00, z = 0.00 has the same X,Y location as a previous "
            "point. It will be ignored.");
  EXPECT_TRUE(coverage.points[1].ignored);
  EXPECT_TRUE(coverage.nodes[0].ignored);
  scatterrec* set = scGet2DScatterList().active;
  ASSERT_EQ(set->points.count, 3);
  EXPECT_EQ(elevations(set), (std::vector<float>{10.0f, 30.0f, 50.0f}));
  EXPECT_EQ(set->points.scalars.head()->GetNumActive(), 3) << "one activity flag a kept point";
  EXPECT_EQ(set->points.head->id, 1);
  EXPECT_FLOAT_EQ(static_cast<float>(set->points.head->z), 10.0f) << "the points show the elevations";
}

TEST_F(CoveragePointsTest, NodesAloneConvertAndACancelledNameSkipsOnlyItsCoverage) {
  CoveragePoints empty, nodesOnly;
  empty.name = "empty";
  nodesOnly.name = "nodes";
  nodesOnly.nodes = {{0, 0, 1}, {1, 0, 2}};
  // The result is true although the first coverage only gives a warning: the second one still
  // converts.
  EXPECT_TRUE(scConvertCoveragesToScatterSets({&empty, &nodesOnly}));
  EXPECT_EQ(ui.messages.front().text, "No points in the coverage to convert.");
  ASSERT_EQ(scGet2DScatterList().count, 1);
  EXPECT_EQ(elevations(scGet2DScatterList().active), (std::vector<float>{1.0f, 2.0f}));

  asker.answer = false;
  EXPECT_FALSE(scConvertMapToData(nodesOnly));
  EXPECT_EQ(scGet2DScatterList().count, 1);
}

}  // namespace
