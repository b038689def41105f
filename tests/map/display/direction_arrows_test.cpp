/*
 * Checks the direction arrow of a feature arc at three levels: the segment that carries it, the
 * points of its head, and the calls that reach the drawing back end. The fixture sets up a fixed
 * view and window in global state, and TearDown undoes this because later tests share it. The
 * geometry tests call the segment and head routines directly. The drawing tests install the
 * recording callbacks, draw through the arc or its coverage, and read the result back as strings
 * such as "move 2 0 0".
 */
#include <gtest/gtest.h>

#include <vector>

#include "../conmod/SimulatorCoverage.h"
#include "core/view/ViewRecord.h"
#include "display/RecordingBackEnd.h"
#include "edit/drawing/DrawingObjects.h"
#include "map/display/MapDisplaySettings.h"
#include "map/display/features/CoverageDrawing.h"
#include "map/display/features/DirectionArrows.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"

namespace {

// A window of 800 by 600 pixels at one pixel per view unit: a diagonal of 1000, so a head is as
// long as the arrow size and as wide as a third of it.
class DirectionArrowTest : public SimulatorCoverageTest {
 protected:
  void SetUp() override {
    SimulatorCoverageTest::SetUp();
    // The view is global and the head test also changes its z magnification, so the whole record
    // is kept here for TearDown to put back.
    saved = maGetView();
    maGetView().screenScaleX = 1.0, maGetView().screenScaleY = -1.0;
    maGetView().screenTranslateX = maGetView().screenTranslateY = 0.0;
    window.width = 800, window.height = 600;
    // The current window points into the fixture, so TearDown has to null it before the fixture is
    // destroyed.
    drState().current = &window;
    mwInitDrawingDefaults(2);
    feExchangeMapDisplayOptions(2);
  }
  void TearDown() override {
    drState().current = nullptr;
    maGetView() = saved;
    dpSetDrawingCallbacks(nullptr);
    SimulatorCoverageTest::TearDown();
    feExchangeMapDisplayOptions(2);
  }
  // The first and last points become nodes ('n') and those between become vertices ('v'): with
  // three points, made holds 0, 1 and 2 entries in turn, which gives n, v, n. The list must not be
  // empty, since front() and back() are taken from it.
  farcrec* ArcThrough(const std::vector<Point3d>& points) {
    std::vector<fpointrec*> made;
    for (const Point3d& at : points) {
      fpointrec* p = nullptr;
      feNewFeaturePoint(coverage, &p, made.empty() || made.size() + 1 == points.size() ? 'n' : 'v', &at);
      made.push_back(p);
    }
    farcrec* arc = Arc(made.front(), made.back());
    fvertexlink* last = nullptr;
    for (std::size_t i = 1; i + 1 < made.size(); ++i) {
      auto* link = new fvertexlink{made[i], nullptr, last};
      (last ? last->next : arc->vertices) = link;
      last = link;
    }
    return arc;
  }
  viewrec saved;
  drDrawingRecord window;
};

void expectNear(const Point3d& got, const Point3d& want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-9) << what;
  EXPECT_NEAR(got.y, want.y, 1e-9) << what;
  EXPECT_NEAR(got.z, want.z, 1e-9) << what;
}

// Half of the plan length decides. In the second case the total is 10 and the first segment ends
// exactly at 5, which still counts as reached. In the last the plan lengths are 1 and 3, so half
// is 2 and falls in the second segment; with z counted, the first would be about 100 long and win.
TEST_F(DirectionArrowTest, TheArrowSitsOnTheSegmentWhereHalfThePlanLengthIsReached) {
  MakeCoverage("NONE");
  const struct {
    const char* name;
    std::vector<Point3d> points;
    int segment;
  } cases[] = {
      {"a single segment", {{0, 0, 0}, {10, 0, 0}}, 0},
      {"half reached exactly at the end of the first", {{0, 0, 0}, {5, 0, 0}, {5, 5, 0}}, 0},
      {"past two short segments", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {12, 0, 0}}, 2},
      {"z does not count", {{0, 0, 0}, {1, 0, 100}, {4, 0, 100}}, 1},
  };
  for (const auto& c : cases) {
    const farcrec* arc = ArcThrough(c.points);
    Point3d from, to;
    ASSERT_TRUE(dpGetArcArrowSegment(arc, from, to)) << c.name;
    expectNear(from, c.points[c.segment], c.name);
    expectNear(to, c.points[c.segment + 1], c.name);
  }
}

// The head of an arrow of size 12 (length 12, radius 4) built at the shaft's middle is pushed on
// by half its length: its tip 6 beyond the middle, its base centre 6 before it.
TEST_F(DirectionArrowTest, TheHeadIsCentredOnTheShaftsMiddle) {
  const struct {
    const char* name;
    Point3d p1, p2;
    double zMagnification;
    Point3d tip, base, first;  // first: base point 1, the radius along the first perpendicular
  } cases[] = {
      {"along x", {0, 0, 0}, {100, 0, 0}, 1, {56, 0, 0}, {44, 0, 0}, {44, 0, 4}},
      {"along y: the perpendicular from x and y", {0, 0, 0}, {0, 100, 0}, 1, {0, 56, 0}, {0, 44, 0}, {-4, 44, 0}},
      {"up, z magnified 10 times", {0, 0, 0}, {0, 0, 10}, 10, {0, 0, 5.6}, {0, 0, 4.4}, {-4, 0, 4.4}},
  };
  for (const auto& c : cases) {
    maGetView().zMagnificationOn = c.zMagnification != 1;
    maGetView().zMagnification = c.zMagnification;
    Point3d head[7];
    ASSERT_TRUE(dpiArrowHeadPoints(c.p1, c.p2, head)) << c.name;
    expectNear(head[0], c.tip, c.name);
    // Base points 3 and 6 lie opposite each other on the six-point ring, so their midpoint is the
    // base centre.
    expectNear({(head[3].x + head[6].x) / 2, (head[3].y + head[6].y) / 2, (head[3].z + head[6].z) / 2}, c.base, c.name);
    expectNear(head[1], c.first, c.name);
  }
  Point3d head[7];
  EXPECT_FALSE(dpiArrowHeadPoints({1, 1, 1}, {1, 1, 1}, head)) << "no direction, no head";
}

TEST_F(DirectionArrowTest, AnArcGetsOneArrowOnlyWithDirectionArrowsOn) {
  MakeCoverage("NONE");
  const farcrec* arc = ArcThrough({{0, 0, 0}, {2, 0, 0}, {10, 0, 0}});
  dpSetDrawingCallbacks(&recordingCallbacks());
  for (const bool on : {false, true}) {
    feMapDisplayOptions().arrows.SetOn(on);
    recordedCalls().clear();
    dpDrawFeatureArc(arc);
    std::size_t facets = 0;
    for (const std::string& call : recordedCalls()) facets += call.rfind("facet", 0) == 0;
    EXPECT_EQ(facets, on ? 6u : 0u) << "the head's six triangles";
    ASSERT_GE(recordedCalls().size(), 2u);
    // The plan lengths are 2 and 8, so half of 10 falls in the second segment. Taking the last two
    // calls also fixes the order: the head comes before the shaft.
    const std::vector<std::string> last(recordedCalls().end() - 2, recordedCalls().end());
    if (on) { EXPECT_EQ(last, (std::vector<std::string>{"move 2 0 0", "draw 10 0 0"})) << "the shaft, second segment"; }
  }
}

// Hiding the arcs leaves their direction arrows: the coverage walk still draws the arrow of each.
TEST_F(DirectionArrowTest, ArcsSwitchedOffStillShowTheirDirectionArrows) {
  MakeCoverage("NONE");
  ArcThrough({{0, 0, 0}, {10, 0, 0}});
  dpSetDrawingCallbacks(&recordingCallbacks());
  feMapDisplayOptions().arcs.SetOn(0);
  feMapDisplayOptions().vertices.SetOn(0);
  for (const bool on : {false, true}) {
    feMapDisplayOptions().arrows.SetOn(on);
    recordedCalls().clear();
    bool stopped = false;
    dpDrawCoverageArcs(coverage, stopped);
    std::size_t facets = 0, lines = 0;
    for (const std::string& call : recordedCalls()) {
      facets += call.rfind("facet", 0) == 0;
      // The arc has one segment, so its own line would end at the same point as the shaft; a count
      // of 1 therefore shows that the arc was not drawn as well.
      lines += call.rfind("draw 10 0 0", 0) == 0;
    }
    EXPECT_EQ(facets, on ? 6u : 0u) << on;
    EXPECT_EQ(lines, on ? 1u : 0u) << "only the arrow's shaft, never the arc itself";
  }
}

}  // namespace
