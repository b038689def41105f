// Contours -> Arcs: one arc per contour line in a new coverage "Contours", every vertex at its line's
// value; a 3D grid of several layers outside ortho mode, or in ortho mode off the plan view, is refused
// and leaves no new coverage, the one active before staying active.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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
    orSetOrthoMode(0);
    orSetViewDirection(1);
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

// Every caller's arcs are cleaned: lines of one value that meet share their node, a closed line
// ends where it starts; without setZ the points keep their own z.
TEST_F(ContoursToArcsTest, LinesThatMeetShareTheirNodes) {
  contourlistrec list;
  list.sorted = true;
  list.values = {{10.0,
                  {{{{0, 0, 1}, {5, 0, 1}}, {}},
                   {{{5, 0, 1}, {9, 4, 1}}, {}},
                   {{{20, 0, 2}, {24, 0, 2}, {24, 4, 2}, {20, 0, 2}}, {}}}}};
  for (const bool setZ : {true, false}) {
    SCOPED_TRACE(setZ ? "z set" : "z kept");
    coveragerec* coverage = nullptr;
    feNewFeatureCoverage(&coverage, &feCoverageList, true, nullptr);
    contourlistrec copy = list;
    ASSERT_TRUE(cnConvertContoursToArcs(coverage, &copy, 1e-6, setZ, nullptr));
    ASSERT_EQ(coverage->arcs.count, 3);
    std::vector<const farcrec*> arcs;
    for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next) arcs.push_back(arc);
    std::sort(arcs.begin(), arcs.end(), [](const farcrec* a, const farcrec* b) {
      return std::min(a->startNode->x, a->endNode->x) < std::min(b->startNode->x, b->endNode->x);
    });
    const auto at = [](const farcrec* arc, double x) { return arc->startNode->x == x ? arc->startNode : arc->endNode; };
    EXPECT_EQ(at(arcs[0], 5), at(arcs[1], 5)) << "the two open lines meet in one node";
    EXPECT_EQ(arcs[2]->startNode, arcs[2]->endNode) << "the closed line ends where it starts";
    EXPECT_EQ(arcs[2]->startNode->z, setZ ? 10.0 : 2.0);
  }
  EXPECT_FALSE(cnConvertContoursToArcs(nullptr, &list, 1e-6, true, nullptr));
  EXPECT_TRUE(ui.messages.empty()) << "no coverage fails without the contour warning";
}

TEST_F(ContoursToArcsTest, RefusalsLeaveNoCoverage) {
  struct Case {
    const char* name;
    int kind;
    int layers;
    int ortho;
    int viewDirection;
    const char* message;
  } cases[] = {
      {"3D grid of two layers outside ortho mode", k3DGrid, 2, 0, 1,
       "Must be in ortho mode to do this for grids with multiple layers."},
      {"3D grid in ortho mode looking along the rows", k3DGrid, 2, 1, 2, "Must be in plan view to do this."},
      {"no contour lines", k2DGrid, 0, 0, 1, "No linear contours exist. Aborting."},
  };
  // Not the list's first, where the deletion alone would put the active coverage.
  coveragerec *first = nullptr, *before = nullptr;
  feNewFeatureCoverage(&first, &feCoverageList, false, nullptr);
  feNewFeatureCoverage(&before, &feCoverageList, false, nullptr);
  feSetActiveCoverage(before, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    ge3DGrid().countZ = c.layers;
    orSetOrthoMode(c.ortho);
    orSetViewDirection(c.viewDirection);
    cnContoursToArcs(c.kind);
    EXPECT_EQ(feCoverageList.count, 2);
    EXPECT_EQ(feGetActiveCoverage(), before);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.message);
  }
}

}  // namespace
