#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <tuple>
#include <vector>

#include "app/scatter/ScatterToTin.h"
#include "core/properties/PropertyItem.h"
#include "data/tree/ProjectTree.h"
#include "edit/selection/TinSelections.h"
#include "geom/meshrefine/AllocationFailures.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/Tin.h"
#include "platform/RecordingUserInterface.h"

namespace {

class ScatterToTinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    tnResetTinModule();
    scResetScatterModule();
    seSetPropertySheetRunner([this](std::vector<PropertyItem>&, const std::string&) {
      return sheetsShown++ < okAnswers;
    });
  }
  void TearDown() override {
    seSetPropertySheetRunner({});
    scResetScatterModule();
    tnResetTinModule();
    ptResetTree();
  }
  // A selected 2D set of points (x, y, active); each point's own z is 1, its current value 10 id.
  static scatterrec* addSet(const std::vector<std::tuple<double, double, bool>>& points) {
    scatterrec* set = scNewScatteredDataSet(scGet2DScatterList(), SCATTER_KIND_2D);
    int id = 0;
    for (const auto& [x, y, active] : points) {
      vertexrec* v = nullptr;
      vrAddVertex(set->points, v, true);
      v->x = x, v->y = y, v->z = 1.0;
      v->id = ++id;
      v->scalarValue = 10.0f * static_cast<float>(id);
      if (!active) v->flags &= static_cast<unsigned char>(~VERTEX_ACTIVE);
    }
    set->selected = 1;
    return set;
  }
  int okAnswers = 2, sheetsShown = 0;
  RecordingUserInterface ui;
};

TEST_F(ScatterToTinTest, EachSelectedSetGivesATinOfItsActivePointsAtTheirCurrentValues) {
  addSet({{0, 0, true}, {10, 0, true}, {0, 10, true}});
  addSet({{0, 0, true}, {10, 0, true}, {5, 5, false}, {10, 10, true}, {0, 10, true}});
  ASSERT_TRUE(tnScatterToTins(false));
  const std::vector<tinrec*> tins = tnGetTins();
  ASSERT_EQ(tins.size(), 2u);
  std::vector<std::vector<std::tuple<int, double, double, double>>> made;
  for (const tinrec* tin : tins) {
    auto& vertices = made.emplace_back();
    for (const vertexrec* v = tin->vertices.head; v; v = v->next) vertices.emplace_back(v->id, v->x, v->y, v->z);
    EXPECT_GT(tin->triangles.count, 0) << "triangulated";
  }
  // The inactive point 3 is left out and the rest numbered on, as the elevation dataset indexes them;
  // z is the point's value, not its own z.
  const std::vector<std::tuple<int, double, double, double>> square{
      {1, 0, 0, 10}, {2, 10, 0, 20}, {3, 10, 10, 40}, {4, 0, 10, 50}};
  const std::vector<std::tuple<int, double, double, double>> triangle{{1, 0, 0, 10}, {2, 10, 0, 20}, {3, 0, 10, 30}};
  EXPECT_TRUE((made == std::vector{square, triangle}) || (made == std::vector{triangle, square}));
}

// The TIN made has the centre of its vertices, which its properties show and its marker stands at;
// z is the points' current values.
TEST_F(ScatterToTinTest, TheTinMadeHasTheCentroidOfItsVertices) {
  addSet({{0, 0, true}, {30, 0, true}, {0, 30, true}, {50, 50, false}});
  ASSERT_TRUE(tnScatterToTins(false));
  const tinrec* tin = tnGetFirstTin();
  ASSERT_NE(tin, nullptr);
  EXPECT_DOUBLE_EQ(tin->centroid.x, 10.0);
  EXPECT_DOUBLE_EQ(tin->centroid.y, 10.0);
  EXPECT_DOUBLE_EQ(tin->centroid.z, 20.0);
}

TEST_F(ScatterToTinTest, CancelOnTheSecondSetKeepsTheFirstTinAndStops) {
  addSet({{0, 0, true}, {10, 0, true}, {0, 10, true}});
  addSet({{0, 0, true}, {10, 0, true}, {0, 10, true}});
  addSet({{0, 0, true}, {10, 0, true}, {0, 10, true}});
  okAnswers = 1;
  EXPECT_FALSE(tnScatterToTins(false));
  EXPECT_EQ(sheetsShown, 2) << "no sheet for the third set";
  EXPECT_EQ(tnGetTins().size(), 1u);
}

// When memory runs out while the conversion makes its TIN, the properties it would have shown are those
// of no TIN of the user's: the Cancel that throws the new TIN away leaves a selected TIN in place.
TEST_F(ScatterToTinTest, ATinThatCannotBeMadeLeavesTheSelectedTinsAlone) {
  addSet({{0, 0, true}, {10, 0, true}, {0, 10, true}});
  tinrec* own = tnNewTin(false, nullptr, "own");
  seInsertTinIntoSelectedTins(own, false, false);
  okAnswers = 0;
  for (long n = 1;; ++n) {
    failAllocationAfter(n);
    // A failure outside the TIN's making reaches the command's caller, which reports it.
    try {
      EXPECT_FALSE(tnScatterToTins(false));
    } catch (const std::bad_alloc&) {
    }
    const bool failed = allocationFailed();
    failAllocationAfter(0);
    const std::vector<tinrec*> tins = tnGetTins();
    EXPECT_NE(std::find(tins.begin(), tins.end(), own), tins.end()) << "failing allocation " << n;
    if (!failed || HasFailure()) break;
    // What a failure further on left behind goes, so each round makes the same allocations.
    for (tinrec* tin : tins)
      if (tin != own) tnDeleteTin(tin);
  }
  seClearSelectedTins(true);
}

}  // namespace
