// What the polygon meshing options keep and pick: the arcs' saved points put back and redistributed
// from, the demotion of neighbouring triangular patches, the padded frame of the saved points, and
// picking arcs, nodes and vertices and zooming in the preview's pixels.
#include <gtest/gtest.h>

#include <vector>

#include "map/features/CoverageBuilder.h"
#include "map/features/CoverageList.h"
#include "map/features/PatchMeshing.h"
#include "map/features/PointLists.h"
#include "map/meshgen/ArcPointSets.h"
#include "map/meshgen/MeshingPolygons.h"
#include "map/meshgen/PreviewPicking.h"
#include "map/topology/PolygonBuilding.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Checks the polygon meshing options on one ten by ten square whose arcs carry vertices at known
// places. The fixture builds the square and makes its coverage the active one. The option tests
// save the arcs' points, change an arc's distribution or node count, and look at what is put back
// or demoted, so the save has to come before the change. The picking and zooming tests reuse the
// same square through a fixed pixel view and count beeps on the recording user interface.
class PolygonOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    feResetCoverageList(nullptr, false);
    feResetPolygonBuildState();
    feSetActiveCoverage(b.coverage, false);
    a = b.Node(0, 0), c = b.Node(10, 0), d = b.Node(10, 10), e = b.Node(0, 10);
    bottom = b.Arc(a, c, {{2.5, 0}, {5, 0}, {7.5, 0}});
    shared = b.Arc(c, d, {{10, 5}});
    // The ring runs a, c, d, e and back to a, and each arc is drawn in that same direction.
    square = b.Polygon(CoverageBuilder::Along({bottom, shared, b.Arc(d, e), b.Arc(e, a)}));
  }
  // The builder member is destroyed only after this runs, so the active coverage is let go while
  // the fixture still holds it.
  void TearDown() override { feSetActiveCoverage(nullptr, false); }

  // The triangle right of the square, on the shared arc.
  fpolyrec* Triangle() {
    fpointrec* apex = b.Node(20, 5);
    // The ring runs c, apex, d and back to c. The shared arc was drawn from c to d, so it is
    // walked backwards here and carries true.
    return b.Polygon({{b.Arc(c, apex), false}, {b.Arc(apex, d), false}, {shared, true}});
  }

  RecordingUserInterface ui;
  CoverageBuilder b;
  fpointrec *a = nullptr, *c = nullptr, *d = nullptr, *e = nullptr;
  farcrec *bottom = nullptr, *shared = nullptr;
  fpolyrec* square = nullptr;
};

TEST_F(PolygonOptionsTest, SavedPointsComeBackAfterARedistributionAndAMovedNode) {
  SavedArcPoints saved;
  meiSaveArcPoints(square, saved);
  ASSERT_EQ(saved.size(), 4u);
  EXPECT_EQ(bottom->nodeCount, 5);
  EXPECT_EQ(shared->nodeCount, 3);
  const std::vector<Point3d> before = feGetArcMpoints(bottom);

  // The node count includes both end nodes, so 3 leaves a single vertex. The saved points lie on a
  // straight line and the bias is even, which puts that vertex halfway, at x = 5.
  bottom->distribution = 1, bottom->nodeCount = 3, bottom->bias = 1.0;
  meiReapplyArcDistributions(b.coverage, square, saved);
  ASSERT_EQ(feGetArcMpoints(bottom).size(), 3u) << "two segments on the spline through the saved points";
  EXPECT_NEAR(bottom->vertices->vertex->x, 5.0, 1e-9);

  a->x = -3, a->y = -3;  // the node dragged
  bottom->distribution = 0;
  // Distribution 0 gives the saved points back unchanged. They include the end nodes, so the first
  // point returns from (-3, -3) to (0, 0) as well.
  meiReapplyArcDistributions(b.coverage, square, saved);
  const std::vector<Point3d> after = feGetArcMpoints(bottom);
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) {
    EXPECT_DOUBLE_EQ(after[i].x, before[i].x) << i;
    EXPECT_DOUBLE_EQ(after[i].y, before[i].y) << i;
  }
}

// The shared arc has 3 points, its ends and one vertex. Only a distribution other than 0 together
// with a count other than 3 changes the triangle's edge, and only a patch depends on that.
TEST_F(PolygonOptionsTest, ARedistributedArcDemotesOnlyANeighbouringThreeSidedPatch) {
  struct Case {
    const char* what;
    int distribution, nodeCount, neighbourType;
    int expected;
  } cases[] = {
      {"count changed, three-sided patch", 1, 5, MESH_PATCH, MESH_TESSELLATE},
      {"count kept", 1, 3, MESH_PATCH, MESH_PATCH},
      {"arc keeps its vertices", 0, 5, MESH_PATCH, MESH_PATCH},
      {"neighbour paved", 1, 5, MESH_PAVE, MESH_PAVE},
  };
  fpolyrec* triangle = Triangle();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SavedArcPoints saved;
    // Saved afresh for each case, because the demotion empties the set it is given.
    meiSaveArcPoints(square, saved);
    square->props.meshType = MESH_PATCH;
    triangle->props.meshType = k.neighbourType;
    shared->distribution = k.distribution, shared->nodeCount = k.nodeCount;
    meiDemotePatchNeighbours(square, saved);
    EXPECT_EQ(triangle->props.meshType, k.expected);
    EXPECT_EQ(square->props.meshType, MESH_PATCH) << "the polygon itself is left";
    EXPECT_TRUE(saved.empty());
  }
}

TEST_F(PolygonOptionsTest, SavedPointsFrameIsPaddedByFivePercentEachSide) {
  SavedArcPoints saved;
  double x0 = 7, y0 = 7, x1 = 7, y1 = 7;
  // With nothing saved the call reports false and leaves the caller's value alone; the 7 is there
  // to show that.
  EXPECT_FALSE(meiSavedPointsExtents(saved, x0, y0, x1, y1));
  EXPECT_EQ(x0, 7.0);
  meiSaveArcPoints(square, saved);
  ASSERT_TRUE(meiSavedPointsExtents(saved, x0, y0, x1, y1));
  // The points span 0 to 10 both ways, and 5 percent of 10 is 0.5 on each side.
  EXPECT_DOUBLE_EQ(x0, -0.5);
  EXPECT_DOUBLE_EQ(x1, 10.5);
  EXPECT_DOUBLE_EQ(y0, -0.5);
  EXPECT_DOUBLE_EQ(y1, 10.5);
}

// The square fills a 100 x 100 canvas: 10 pixels a unit, (0, 0) at the lower left corner.
class PreviewPickingTest : public PolygonOptionsTest {
 protected:
  PreviewView view{0, 10, 0, 10, 100, 100};
};

TEST_F(PreviewPickingTest, ClicksPickWithinTheirDistanceAndBeepBeyond) {
  struct Case {
    const char* what;
    int x, y;
    bool picked;
  } arcs[] = {
      {"9 pixels above the bottom arc", 50, 91, true},
      {"11 pixels from every arc", 50, 89, false},
      {"the middle", 50, 50, false},
  };
  for (const Case& k : arcs) {
    SCOPED_TRACE(k.what);
    bottom->selected = 0;
    ui.beeps = 0;
    // The bottom arc lies on pixel row 100, so row 91 is 9 pixels away and picks it, while row 89
    // is 11 away and misses. A miss beeps once and selects nothing.
    EXPECT_EQ(meiPickArcAt(square, view, k.x, k.y) == bottom, k.picked);
    EXPECT_EQ(bottom->selected, k.picked ? 1 : 0);
    EXPECT_EQ(ui.beeps, k.picked ? 0 : 1);
  }
  ui.beeps = 0;
  EXPECT_EQ(meiPickPointAt(square, view, 107, 3, true), d) << "7 pixels off in x and y";
  // The vertex (7.5, 0) is at pixel (75, 100), 6 pixels from the click, but the last argument
  // restricts the pick to nodes and the nearest node is 25 pixels away. This call gives the one
  // beep counted below.
  EXPECT_EQ(meiPickPointAt(square, view, 75, 94, true), nullptr) << "a vertex is no node";
  EXPECT_EQ(meiPickPointAt(square, view, 75, 94, false), bottom->vertices->next->next->vertex);
  EXPECT_EQ(ui.beeps, 1);
}

TEST_F(PreviewPickingTest, RectanglesPickWhatLiesWhollyInside) {
  ui.beeps = 0;
  EXPECT_EQ(meiPickArcsInRectangle(square, view, {-5, 50, 105, 105}), 1) << "only the bottom arc lies inside";
  EXPECT_EQ(bottom->selected, 1);
  EXPECT_EQ(shared->selected, 0) << "a rectangle that cuts an arc selects none of it";
  // Node d is at pixel (100, 0), inside this rectangle.
  EXPECT_EQ(meiPickPointsInRectangle(square, view, {95, -5, 105, 5}, true), 1);
  EXPECT_EQ(d->selected, 1);
  EXPECT_EQ(meiPickPointsInRectangle(square, view, {95, -5, 105, 5}, false), 0) << "no vertex at the corner";
  EXPECT_EQ(ui.beeps, 0);
  // A rectangle that catches nothing beeps, and so does one without any size.
  EXPECT_EQ(meiPickPointsInRectangle(square, view, {40, 40, 41, 41}, true), 0);
  EXPECT_EQ(meiPickArcsInRectangle(square, view, {40, 40, 40, 40}), 0);
  EXPECT_EQ(ui.beeps, 2) << "a click is no rectangle";
}

// A click is a rectangle of no size: its point becomes the new centre. For the click at pixel (20,
// 80) that is world (2, 2), and half the old width of 10 gives 2 - 2.5 to 2 + 2.5.
TEST_F(PreviewPickingTest, ZoomByClickHalvesOrDoublesAndByRectangleTakesIt) {
  struct Case {
    const char* what;
    ScreenRect rect;
    bool out;
    double xmin, xmax, ymin, ymax;
  } cases[] = {
      {"click in", {50, 50, 50, 50}, false, 2.5, 7.5, 2.5, 7.5},
      {"click out", {50, 50, 50, 50}, true, -5, 15, -5, 15},
      {"click in off centre", {20, 80, 20, 80}, false, -0.5, 4.5, -0.5, 4.5},
      {"rectangle", {0, 50, 50, 100}, false, 0, 5, 0, 5},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // A copy, so that each case zooms from the same full view.
    PreviewView v = view;
    meiZoomPreview(v, k.rect, k.out);
    EXPECT_NEAR(v.xmin, k.xmin, 1e-12);
    EXPECT_NEAR(v.xmax, k.xmax, 1e-12);
    EXPECT_NEAR(v.ymin, k.ymin, 1e-12);
    EXPECT_NEAR(v.ymax, k.ymax, 1e-12);
  }
}

}  // namespace
