// Watertable -> 2D Scatter Points: one point per distinct water-table position, its elevation the
// value of the set's active dataset; refusals create nothing.
#include <string>
#include <vector>

#include "app/borehole/WaterTableScatter.h"
#include "data/DataSet.h"
#include "geom/borehole/BoreholeFixture.h"
#include "geom/scatter/ScatterSet.h"
#include "support/TextAnswers.h"

namespace {

// Checks how water tables of boreholes become a 2D scatter set, from the refusals through the name
// question to the points and their dataset. The fixture answers that question with "levels" unless
// a test changes the answer, and records the prompts, so a test can also tell whether the user was
// asked at all. Scatter sets live in a global module that is reset around each test.
class WaterTableScatterTest : public BoreholeTest {
 protected:
  void SetUp() override {
    BoreholeTest::SetUp();
    scResetScatterModule();
    asker.answer = "levels";
    setQuestionAsker(&asker);
  }
  void TearDown() override {
    // The asker is a member of the fixture, so its registered pointer must be dropped before the
    // fixture is destroyed.
    setQuestionAsker(nullptr);
    scResetScatterModule();
    BoreholeTest::TearDown();
  }
  static void setWaterTable(boreholerec* b, double z) {
    b->hasWaterTable = 1;
    b->waterTableElevation = z;
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const auto& m : ui.messages) texts.push_back(m.text);
    return texts;
  }
  TextAnswers asker;
};

TEST_F(WaterTableScatterTest, WithoutWaterTablesBothReasonsAreShownAndNothingIsMade) {
  EXPECT_EQ(bhWaterTableToScatter(), nullptr);
  EXPECT_EQ(messages(), (std::vector<std::string>{"No boreholes exist.",
                                                  "No watertable has been defined for any borehole."}));
  addBorehole("dry", 0, 0, {10, 0});
  ui.messages.clear();
  EXPECT_EQ(bhWaterTableToScatter(), nullptr);
  EXPECT_EQ(messages(), (std::vector<std::string>{"No watertable has been defined for any borehole."}));
  // The refusal comes before the name question, so the user is not asked to name a set that cannot
  // be made.
  EXPECT_TRUE(asker.prompts.empty());
  EXPECT_EQ(scGet2DScatterList().head, nullptr);
}

TEST_F(WaterTableScatterTest, EachDistinctPositionGivesOnePointWithItsElevationAsValue) {
  // Added first but with the larger x, so the result must be sorted: (1, 2) comes before (5, 0).
  setWaterTable(addBorehole("b", 5, 0, {10, 0}), 4);
  setWaterTable(addBorehole("a", 1, 2, {10, 0}), 7);
  setWaterTable(addBorehole("a twin", 1, 2, {12, 0}), 7);  // the same position: one point
  addBorehole("dry", 9, 9, {10, 0});
  scatterrec* set = bhWaterTableToScatter();
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(asker.prompts, (std::vector<std::string>{"New scatter point set name:"}));
  EXPECT_EQ(set->name, "levels");
  std::vector<Point3d> points;
  // The third coordinate here is the vertex's scalar value, not its z.
  for (const vertexrec* v = set->points.head; v; v = v->next) points.push_back({v->x, v->y, v->scalarValue});
  ASSERT_EQ(points.size(), 2u);  // ordered by x, then y
  EXPECT_EQ((std::vector<double>{points[0].x, points[0].y, points[0].z}), (std::vector<double>{1, 2, 7}));
  EXPECT_EQ((std::vector<double>{points[1].x, points[1].y, points[1].z}), (std::vector<double>{5, 0, 4}));
  functionrec* active = set->points.scalars.GetActive(true);
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->GetName(), "watertable_elevation");
  EXPECT_EQ(values(active), (std::vector<float>{7, 4}));
}

TEST_F(WaterTableScatterTest, CancellingTheNameMakesNoSet) {
  setWaterTable(addBorehole("b", 5, 0, {10, 0}), 4);
  // An empty optional stands for a cancelled prompt; the water table above rules out the other
  // refusals.
  asker.answer.reset();
  EXPECT_EQ(bhWaterTableToScatter(), nullptr);
  EXPECT_EQ(scGet2DScatterList().head, nullptr);
}

}  // namespace
