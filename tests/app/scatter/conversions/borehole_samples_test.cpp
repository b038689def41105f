/*
 * Turns borehole samples into a 3D scatter set and checks the points, their values and the ways
 * the conversion can end early. The boreholes, sample datasets, scatter lists and project tree are
 * shared by the process, so the fixture clears them before and after each test. A scripted answer
 * replies to the name question, and a recording user interface collects the messages. The results
 * are read back from the 3D scatter list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "SetNameAnswer.h"
#include "app/scatter/BoreholeSamplesToScatter.h"
#include "data/DataSet.h"
#include "data/tree/ProjectTree.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/SampleData.h"
#include "geom/scatter/ScatterSet.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Borehole A slants down from (0, 0, 10) with x = 10 - z (four samples), E has no samples, B stands
// at x 50 with two samples. One sample dataset "p" of values 0..5 over all samples.
class BoreholeSamplesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    scResetScatterModule();
    bhDeleteAllBoreholes();
    setQuestionAsker(&asker);
    boreholerec *a = nullptr, *e = nullptr, *b = nullptr;
    // The order matters: E, which gets no samples, stands between A and B, so the conversion has
    // to pass an empty borehole.
    for (boreholerec** hole : {&a, &e, &b}) bhNewBorehole(bhGetBoreholeList(), *hole, false, nullptr, nullptr, false);
    bhiAddSamplePoints({{0, 0, 10}, {2, 0, 8}, {4, 0, 6}, {6, 0, 4}}, a);
    bhiAddSamplePoints({{50, 0, 5}, {50, 0, 1}}, b);
    // B's samples follow A's four in the shared dataset, so B starts at index 4 and owns the
    // values 4 and 5.
    b->firstSampleIndex = 4;
    ASSERT_TRUE(bhAddSampleDataSets(a, {{0, 1, 2, 3, 4, 5}}, {"p"}));
  }
  void TearDown() override {
    setQuestionAsker(nullptr);
    bhDeleteAllBoreholes();
    scResetScatterModule();
    ptResetTree();
  }
  // Gives the points of the active 3D set in list order. A set must be active, and the pointers
  // hold only as long as it exists.
  static std::vector<const vertexrec*> points() {
    std::vector<const vertexrec*> all;
    for (const vertexrec* v = scGet3DScatterList().active->points.head; v; v = v->next) all.push_back(v);
    return all;
  }
  SetNameAnswer asker;
  RecordingUserInterface ui;
};

TEST_F(BoreholeSamplesTest, WithoutFilterEverySampleIsAPointNumberedOverAllBoreholes) {
  // An active set in the 2D list, there to show that the conversion leaves that list's active set
  // alone.
  scatterrec* untouched = scCreateScatterSet(scGet2DScatterList(), false);
  bhfilteroptsrec off;
  off.enabled = 0;
  ASSERT_TRUE(scConvertBoreholeSamplesToData(off, 0, bhGetSampleDataSets().head()));
  EXPECT_EQ(asker.proposed, "scatter");
  const std::vector<const vertexrec*> made = points();
  ASSERT_EQ(made.size(), 6u);
  // The ids run from 1 to 6 without starting again at the second borehole.
  for (std::size_t i = 0; i < made.size(); ++i) EXPECT_EQ(made[i]->id, static_cast<int>(i) + 1);
  // A gives the points 0 to 3, so point 4 is B's first sample, at (50, 0, 5).
  EXPECT_DOUBLE_EQ(made[4]->x, 50.0);
  EXPECT_DOUBLE_EQ(made[4]->z, 5.0);
  const functionrec* values = scGet3DScatterList().active->points.scalars.head();
  ASSERT_NE(values, nullptr);
  EXPECT_EQ(values->GetNumValues(), 6);
  EXPECT_EQ(scGet2DScatterList().active, untouched);
}

TEST_F(BoreholeSamplesTest, FilteredPointsLieOnTheHoleAtTheKeptElevationsAndMatchTheValues) {
  bhfilteroptsrec averaging;
  averaging.method = 0;
  averaging.pointsToAverage = 2;
  ASSERT_TRUE(scConvertBoreholeSamplesToData(averaging, 1, bhGetSampleDataSets().head()));
  const std::vector<const vertexrec*> made = points();
  ASSERT_FALSE(made.empty());
  // Averaging has to leave fewer points than the six samples.
  ASSERT_LT(made.size(), 6u);
  for (const vertexrec* v : made) {
    // A's samples reach from x 0 to 6 and B stands at 50, so 40 separates the two holes.
    if (v->x < 40.0) {
      // A point kept at elevation 7, for example, must have x 3.
      EXPECT_NEAR(v->x, 10.0 - v->z, 1e-9) << "on the slanting hole at " << v->z;
      EXPECT_LE(v->z, 10.0);
    } else {
      EXPECT_DOUBLE_EQ(v->x, 50.0);
    }
  }
  const functionrec* values = scGet3DScatterList().active->points.scalars.head();
  ASSERT_NE(values, nullptr);
  // The dataset shrinks along with the points, to one value for each.
  EXPECT_EQ(values->GetNumValues(), static_cast<int>(made.size()));
}

// A dataset whose values cannot be read stops the conversion at the first borehole: the report, a
// false result, and the set as it was made, without points from the later boreholes.
TEST_F(BoreholeSamplesTest, ValuesThatCannotBeReadEndTheConversion) {
  functionrec unreadable;
  bhfilteroptsrec averaging;
  averaging.method = 0;
  averaging.pointsToAverage = 2;
  EXPECT_FALSE(scConvertBoreholeSamplesToData(averaging, 1, &unreadable));
  // The set is made before any values are read, so it is still there and active, only empty.
  ASSERT_NE(scGet3DScatterList().active, nullptr);
  EXPECT_EQ(scGet3DScatterList().active->points.count, 0);
  EXPECT_EQ(scGet3DScatterList().active->points.scalars.head(), nullptr);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_NE(ui.messages.back().text.find("enough memory"), std::string::npos);
}

TEST_F(BoreholeSamplesTest, CancellingTheNameMakesNothing) {
  asker.answer = false;
  EXPECT_FALSE(scConvertBoreholeSamplesToData({}, 0, bhGetSampleDataSets().head()));
  // The name is asked before the set is made, so a cancel leaves the list empty.
  EXPECT_EQ(scGet3DScatterList().head, nullptr);
}

}  // namespace
