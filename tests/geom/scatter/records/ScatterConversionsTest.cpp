/*
 * Checks turning a TIN into a 2D scatter set, making empty sets from the command, and generating
 * time series. The conversion tests start from one small three-vertex TIN and read the result
 * through the new set's point list and its scalar datasets. The name question goes to the asker
 * that the fixture installs, so a test sets its answer before the call and looks at the recorded
 * prompts afterwards. The time series test uses no fixture and collects messages in a user
 * interface object of its own.
 */
#include <string>
#include <vector>

#include "core/shell/CurrentModule.h"
#include "data/DataSet.h"
#include "geom/scatter/ScatterConversions.h"
#include "ScatterFixture.h"
#include "geom/scatter/TimeSeries.h"
#include "geom/tin/Tin.h"
#include "geom/tin/VertexDataSets.h"
#include "support/TextAnswers.h"

namespace {

class ScatterConversionsTest : public ScatterTest {
 protected:
  void SetUp() override {
    ScatterTest::SetUp();
    tnResetTinModule();
    setQuestionAsker(&asker);
  }
  void TearDown() override {
    // The asker was registered by its address and is a member of this fixture, so it has to be
    // unregistered before the fixture is destroyed.
    setQuestionAsker(nullptr);
    tnResetTinModule();
    ScatterTest::TearDown();
  }
  // A TIN "hill" of three vertices with ids 1..3 at z 1, 2, 3.
  static tinrec* hill() {
    tinrec* tin = tnNewTin(false, nullptr, "hill");
    for (const Point3d& p : {Point3d{0, 0, 1}, Point3d{10, 0, 2}, Point3d{0, 10, 3}}) {
      vertexrec* v = nullptr;
      // The call points v at the vertex it appended; the coordinates are filled in afterwards.
      vrAddVertex(tin->vertices, v, true);
      v->x = p.x, v->y = p.y, v->z = p.z;
    }
    return tin;
  }
  TextAnswers asker;
};

TEST_F(ScatterConversionsTest, ATinBecomesANamed2DSetWithCopiesOfItsDatasetsAndTheirValuesInZ) {
  tinrec* tin = hill();
  // Gives the TIN one dataset, its elevations, so that the conversion has something to copy.
  vrBuildVertexElevationFunction(tin->vertices, nullptr);
  // With false no name is asked for, and the set takes the TIN's own name.
  scatterrec* set = scConvertTinToScatterSet(tin, false);
  ASSERT_NE(set, nullptr);
  EXPECT_TRUE(asker.prompts.empty());
  EXPECT_EQ(set->name, "hill");
  EXPECT_EQ(scGet2DScatterList().active, set);
  ASSERT_EQ(set->points.count, 3);
  std::vector<double> x, z;
  std::vector<int> ids;
  for (const vertexrec* v = set->points.head; v; v = v->next) x.push_back(v->x), z.push_back(v->z), ids.push_back(v->id);
  EXPECT_EQ(x, (std::vector<double>{0, 10, 0})) << "the TIN's order";
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(z, (std::vector<double>{1, 2, 3})) << "the copied elevations are shown in z";
  ASSERT_EQ(set->points.scalars.count(), 1);
  EXPECT_NE(set->points.scalars.head(), tin->vertices.scalars.head()) << "a copy, not the TIN's own";
  // The middle of the x range 0 to 10; the mean of the three points would be 3.33.
  EXPECT_DOUBLE_EQ(set->center.x, 5.0);
}

TEST_F(ScatterConversionsTest, ATinWithoutDatasetsGivesPointsAtZeroAndNoDatasets) {
  // Only the vertex list is passed, so there is no TIN name to take over.
  scatterrec* set = scConvertVertexListToData(hill()->vertices);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->name, "set (1)") << "the default name stays";
  EXPECT_EQ(set->points.count, 3);
  EXPECT_EQ(set->points.scalars.count(), 0);
  // This vertex had z 2 in the TIN; without a dataset its elevation is not carried over.
  EXPECT_EQ(set->points.head->next->z, 0.0);
  EXPECT_EQ(ui.messages.size(), 0U);
}

TEST_F(ScatterConversionsTest, AskingForTheNameTakesTheAnswerAndCancelMakesNothing) {
  tinrec* tin = hill();
  asker.answer = "wells";
  scatterrec* set = scConvertTinToScatterSet(tin, true);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->name, "wells");
  EXPECT_EQ(asker.prompts, (std::vector<std::string>{"New scatter point set name:"}));
  // An empty answer stands for Cancel. The count stays at 1, the set made from "wells".
  asker.answer.reset();
  EXPECT_EQ(scConvertTinToScatterSet(tin, true), nullptr);
  EXPECT_EQ(scGet2DScatterList().count, 1);

  std::string name = "scatter";
  for (const char* blank : {"", "   "}) {
    asker.answer = blank;
    EXPECT_FALSE(scAskConvertedSetName(name)) << '"' << blank << '"';
  }
}

TEST_F(ScatterConversionsTest, NewScatterPointSetTwiceGivesTwoEmptySetsTheSecondActive) {
  for (int kind : {SCATTER_KIND_2D, SCATTER_KIND_3D}) {
    // Set again in each round: the 2D round leaves the 2D scatter module current, and the 3D round
    // must start from the TIN module to show that it does not switch.
    tnSetCurrentModule(MODULE_TIN);
    scatterrec* first = scNewScatterSet(kind);
    scatterrec* second = scNewScatterSet(kind);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->name, second->name);
    EXPECT_EQ(scGetScatterList(kind).active, second);
    EXPECT_EQ(second->points.count, 0);
    EXPECT_EQ(second->kind, kind);
    EXPECT_EQ(tnGetCurrentModule(), kind == SCATTER_KIND_2D ? MODULE_2DSCAT : MODULE_TIN) << "only a 2D set switches";
  }
}

TEST(TimeSeries, StepsGrowByTheBiasUpToTheLargestStepAndStopAtTheEndTime) {
  RecordingUserInterface ui;
  struct Case {
    double initial, bias, maxStep, maxTime;
    std::vector<double> times;
  };
  // Second case: the steps are 1, 2, 4 and then stay at 4, which gives 1, 3, 7, 11, 15, 19; the
  // next time, 23, lies past 20. An end time of 0 gives an empty series and still counts as
  // success.
  for (const Case& c : {Case{1, 1, 1, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, Case{1, 2, 4, 20, {1, 3, 7, 11, 15, 19}},
                        Case{1, 1, 1, 0, {}}}) {
    std::vector<double> times;
    EXPECT_TRUE(scMakeTimeSeries(true, &times, c.initial, c.bias, c.maxStep, c.maxTime, kMaxSeriesTimes));
    EXPECT_EQ(times, c.times) << c.initial << " " << c.bias << " " << c.maxStep << " " << c.maxTime;
  }
  EXPECT_TRUE(ui.messages.empty());
  // Steps of 0.001 up to 1000 would make a million values, so the call fails with a message. No
  // vector is needed to get this answer.
  EXPECT_FALSE(scMakeTimeSeries(false, nullptr, 0.001, 1, 1, 1000, kMaxSeriesTimes));
  ASSERT_EQ(ui.messages.size(), 1U);
  EXPECT_EQ(ui.messages[0].text,
            "This will result in more than 10,000 values.  Please adjust the fields to reduce this number.");
}

}  // namespace
