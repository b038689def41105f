// Contours -> Arcs: one arc per contour line in a new coverage "Contours", every vertex at its line's
// value; a 3D grid of several layers outside ortho mode is refused and leaves no new coverage, the
// one active before staying active.
#include <gtest/gtest.h>

#include "display/contour/ContourList.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"
#include "map/edit/ContoursToArcs.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/PointLists.h"
#include "platform/RecordingUserInterface.h"

namespace {

constexpr int k2DGrid = 4, k3DGrid = 7;

class ContoursToArcsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ge2DGrid().contourList.reset();
    ge3DGrid().countZ = 0;
    CoverageBuilder::FreeCoverageList();
  }
  RecordingUserInterface ui;
};

TEST_F(ContoursToArcsTest, EveryLineBecomesAnArcAtItsValue) {
  auto list = std::make_unique<contourlistrec>();
  list->sorted = true;
  // The surface's z differs from the values: the arcs take the values.
  list->values = {{10.0, {{{{0, 0, 3}, {5, 1, 4}, {10, 0, 3}}, {}}}}, {20.0, {{{{0, 5, 9}, {10, 5, 9}}, {}}}}};
  ge2DGrid().contourList = std::move(list);
  cnContoursToArcs(k2DGrid);
  coveragerec* coverage = feGetActiveCoverage();
  ASSERT_NE(coverage, nullptr);
  EXPECT_EQ(coverage->GetName(), "Contours");
  ASSERT_EQ(coverage->arcs.count, 2);
  const double values[] = {10.0, 20.0};
  int i = 0;
  for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next, ++i)
    for (const Point3d& p : feGetArcMpoints(arc)) EXPECT_EQ(p.z, values[i]);
  EXPECT_EQ(ge2DGrid().contourList->values[0].loops[0].points[1].z, 10.0) << "the object's list is set too";
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "Contour conversion to arcs complete.");
}

TEST_F(ContoursToArcsTest, RefusalsLeaveNoCoverage) {
  struct Case {
    const char* name;
    int kind;
    int layers;
    const char* message;
  } cases[] = {
      {"3D grid of two layers outside ortho mode", k3DGrid, 2,
       "Must be in ortho mode to do this for grids with multiple layers."},
      {"no contour lines", k2DGrid, 0, "No linear contours exist. Aborting."},
  };
  orSetOrthoMode(0);
  // Not the list's first, where the deletion alone would put the active coverage.
  coveragerec *first = nullptr, *before = nullptr;
  feNewFeatureCoverage(&first, &feCoverageList, false, nullptr);
  feNewFeatureCoverage(&before, &feCoverageList, false, nullptr);
  feSetActiveCoverage(before, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    ge3DGrid().countZ = c.layers;
    cnContoursToArcs(c.kind);
    EXPECT_EQ(feCoverageList.count, 2);
    EXPECT_EQ(feGetActiveCoverage(), before);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.message);
  }
}

}  // namespace
