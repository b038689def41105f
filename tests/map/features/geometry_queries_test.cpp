// Measures, point lists, point location and searches over hand-built coverages.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <list>
#include <vector>

#include "base/geom/Polygons.h"
#include "map/features/ArcPolygonMeasures.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/CoverageSearch.h"
#include "map/features/PointInPolygon.h"
#include "map/features/PointLists.h"
#include "platform/RecordingUserInterface.h"

namespace {

using Corners = std::vector<std::pair<double, double>>;

// Each test draws its geometry in the coverage of its own builder b. Tests that need several
// independent coverages make local builders instead.
class GeometryQueriesTest : public ::testing::Test {
 protected:
  void SetUp() override { feResetCoverageList(nullptr, false); }
  // A closed loop of straight arcs, clockwise or counter-clockwise as the corners go.
  std::vector<LoopArc> loop(Corners corners) { return CoverageBuilder::Along(b.Ring(corners)); }
  // Declared before b, so it exists while b is built and is destroyed after it.
  RecordingUserInterface ui;
  CoverageBuilder b;
};

TEST_F(GeometryQueriesTest, TheLabelPointSplitsTheSumOfSquaredSegmentLengths) {
  const struct {
    const char* name;
    Point3d start, end;
    std::vector<std::pair<double, double>> vertices;
    double x, y;
  } cases[] = {
      {"squares, not lengths", {0, 0, 0}, {3, 1, 0}, {{3, 0}}, 5.0 / 9.0 * 3.0, 0.0},
      {"straight arc: midpoint", {0, 0, 0}, {2, 2, 0}, {}, 1.0, 1.0},
      {"equal segments: middle", {0, 0, 0}, {4, 0, 0}, {{1, 0}, {2, 0}, {3, 0}}, 2.0, 0.0},
      {"zero-length last segment", {0, 0, 0}, {0, 0, 0}, {{0, 0}}, 0.0, 0.0},
  };
  // The label takes its z from this default and not from the nodes, which lie at z = 0.
  b.coverage->defaultElevation = 12.5;
  for (const auto& c : cases) {
    farcrec* arc = b.Arc(b.Node(c.start.x, c.start.y), b.Node(c.end.x, c.end.y));
    fvertexlink* last = nullptr;
    for (const auto& [x, y] : c.vertices) {
      // A link holds its point, the next link and the previous one. The first link is hung on the
      // arc, later ones on the link before them.
      auto* link = new fvertexlink{b.Point('v', x, y), nullptr, last};
      (last ? last->next : arc->vertices) = link;
      last = link;
    }
    feComputeArcLabelPoint(b.coverage, arc);
    EXPECT_NEAR(arc->labelPoint.x, c.x, 1e-12) << c.name;
    EXPECT_NEAR(arc->labelPoint.y, c.y, 1e-12) << c.name;
    EXPECT_EQ(arc->labelPoint.z, 12.5) << c.name;
  }
}

// Both outside directions and several mixes of hole directions must agree, so signed loop areas
// can't simply be added up: 100 - 10 - 20 = 70 in each case.
TEST_F(GeometryQueriesTest, NetAreaIgnoresTheLoopsOrientations) {
  const Corners outsideCw{{0, 0}, {0, 10}, {10, 10}, {10, 0}}, outsideCcw{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const Corners hole10Ccw{{1, 1}, {3, 1}, {3, 6}, {1, 6}}, hole10Cw{{1, 1}, {1, 6}, {3, 6}, {3, 1}};
  const Corners hole20Ccw{{5, 1}, {9, 1}, {9, 6}, {5, 6}}, hole20Cw{{5, 1}, {5, 6}, {9, 6}, {9, 1}};
  const struct {
    Corners outside, hole10, hole20;
  } cases[] = {{outsideCw, hole10Ccw, hole20Ccw}, {outsideCcw, hole10Cw, hole20Ccw}, {outsideCw, hole10Cw, hole20Cw}};
  for (const auto& c : cases) {
    fpolyrec* p = b.Polygon(loop(c.outside), {loop(c.hole10), loop(c.hole20)});
    EXPECT_DOUBLE_EQ(feGetPolygonNetArea(p), 70.0);
  }
}

TEST_F(GeometryQueriesTest, LoopsTakeEachArcsPointsOnceInTheWalkingDirection) {
  fpointrec* a = b.Node(0, 0);
  fpointrec* c = b.Node(4, 0);
  farcrec* forward = b.Arc(a, c, {{2, -1}});
  farcrec* back = b.Arc(a, c, {{1, 3}, {3, 3}});
  // The second arc is walked from c to a, so its vertices come out reversed: (3, 3) before (1, 3).
  fpolyrec* p = b.Polygon({{forward, false}, {back, true}});
  const std::unique_ptr<fpolyloopsrec> loops = feGetPolygonMpointArrays(p);
  ASSERT_NE(loops, nullptr);
  // Each arc leaves out its last point, because the next arc starts there. The ring isn't closed
  // by a repeated first point: 3 + 4 points less 2 shared ones make 5.
  const std::vector<std::pair<double, double>> expected{{0, 0}, {2, -1}, {4, 0}, {3, 3}, {1, 3}};
  ASSERT_EQ(loops->outside.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(loops->outside[i].x, expected[i].first) << i;
    EXPECT_EQ(loops->outside[i].y, expected[i].second) << i;
  }
  EXPECT_TRUE(loops->inside.empty());
}

TEST_F(GeometryQueriesTest, ASplicedRingHoldsEveryHolePlusTwoPointsPerCut) {
  fpolyrec* p = b.Polygon(loop({{0, 0}, {0, 10}, {10, 10}, {10, 0}}),
                          {loop({{1, 1}, {3, 1}, {3, 3}}), loop({{6, 6}, {8, 6}, {8, 8}, {6, 8}})});
  const std::vector<Point3d> ring = feGetPolygonMpoints(p);
  // Corners of the outside loop and both holes, then two extra points for each of the two cuts:
  // 15.
  EXPECT_EQ(ring.size(), 4u + 3u + 4u + 4u);
  // The ring still encloses the polygon's net area.
  EXPECT_NEAR(std::fabs(gmPolygonArea(ring.data(), static_cast<int>(ring.size()))), 100.0 - 2.0 - 4.0, 1e-9);
  ASSERT_FALSE(ui.statusTexts.empty());
  EXPECT_EQ(ui.statusTexts.back().text, "Determining points for polygon 1...");

  const std::size_t shown = ui.statusTexts.size();
  EXPECT_TRUE(feGetPolygonMpoints(b.coverage->polygons.head).empty());
  EXPECT_EQ(ui.statusTexts.size(), shown) << "the universal polygon leaves the status bar alone";
}

TEST_F(GeometryQueriesTest, APointInAHoleIsFoundInThePolygonThatFillsIt) {
  const Corners square{{4, 4}, {4, 6}, {6, 6}, {6, 4}};
  // Both list orders are tried, since the answer must not depend on which polygon is tested first.
  for (const bool fillerFirst : {true, false}) {
    CoverageBuilder local;
    const std::vector<LoopArc> holeArcs = CoverageBuilder::Along(local.Ring(square));
    std::vector<LoopArc> reversed;
    // The hole shares the filler's arcs. To walk them the other way, both the sequence and the
    // direction of each arc have to be turned round.
    for (auto it = holeArcs.rbegin(); it != holeArcs.rend(); ++it) reversed.push_back({it->arc, true});
    fpolyrec* q = nullptr;
    if (fillerFirst) q = local.Polygon(holeArcs);
    fpolyrec* p = local.Polygon(CoverageBuilder::Along(local.Ring({{0, 0}, {0, 10}, {10, 10}, {10, 0}})), {reversed});
    if (!fillerFirst) q = local.Polygon(holeArcs);
    fecoveragepolycache cache;
    // The first call builds the cache and the next ones reuse it. Release takes effect after that
    // call's own test.
    EXPECT_EQ(fePointInFeatPoly(cache, {5, 5}, kPipBuild | kPipTest, local.coverage, false), q);
    EXPECT_EQ(fePointInFeatPoly(cache, {1, 1}, kPipTest, local.coverage, false), p);
    EXPECT_EQ(fePointInFeatPoly(cache, {20, 1}, kPipTest | kPipRelease, local.coverage, false), nullptr);
    EXPECT_FALSE(cache.built);
    // A test without a built cache doesn't build one; it answers null although (1, 1) lies in p.
    EXPECT_EQ(fePointInFeatPoly(cache, {1, 1}, kPipTest, local.coverage, false), nullptr) << "released";
  }
}

TEST_F(GeometryQueriesTest, BoundaryCountsDecidesForPointsOnLoops) {
  fpolyrec* p = b.Polygon(loop({{0, 0}, {0, 10}, {10, 10}, {10, 0}}), {loop({{2, 2}, {4, 2}, {4, 4}, {2, 4}})});
  const struct {
    Point2d point;
    bool boundaryCounts;
    bool found;
  } cases[] = {{{0, 5}, true, true}, {{0, 5}, false, false}, {{3, 2}, true, false}, {{3, 2}, false, true}};
  fecoveragepolycache cache;
  // Only builds, so the empty point is not used for a test.
  fePointInFeatPoly(cache, {}, kPipBuild, b.coverage, false);
  for (const auto& c : cases)
    EXPECT_EQ(fePointInFeatPoly(cache, c.point, kPipTest, b.coverage, c.boundaryCounts), c.found ? p : nullptr)
        << c.point.x << "," << c.point.y << " boundary " << c.boundaryCounts;
  EXPECT_EQ(fePointInFeatPoly(cache, {5, 5}, kPipTest | kPipSelectedOnly, b.coverage, false), nullptr);
  // Selected after the cache was built and still honoured, so the selection is read at test time
  // and not stored in the cache.
  p->selected = 1;
  EXPECT_EQ(fePointInFeatPoly(cache, {5, 5}, kPipTest | kPipSelectedOnly | kPipRelease, b.coverage, false), p);

  fesinglepolycache single;
  // The result 0 has two meanings: no cache here, and a point on a loop in the last check. Inside
  // gives 1, and outside or in a hole gives -1.
  EXPECT_EQ(fePointInFeatPolyCached(single, {5, 5}, p, kPipTest), 0) << "no cache";
  EXPECT_EQ(fePointInFeatPolyCached(single, {5, 5}, p, kPipBuild | kPipTest), 1);
  // Once built, the cache answers alone and needs no polygon.
  EXPECT_EQ(fePointInFeatPolyCached(single, {3, 3}, nullptr, kPipTest), -1);
  EXPECT_EQ(fePointInFeatPolyCached(single, {3, 2}, nullptr, kPipTest | kPipRelease), 0);
}

TEST_F(GeometryQueriesTest, OnlyTheUniversalPolygonBuildsNoCache) {
  fecoveragepolycache cache;
  EXPECT_EQ(fePointInFeatPoly(cache, {0, 0}, kPipBuild | kPipTest, b.coverage, true), nullptr);
  EXPECT_FALSE(cache.built);
}

TEST_F(GeometryQueriesTest, ArcsAreClassifiedByTheirPointsAgainstAPolygon) {
  fpolyrec* p = b.Polygon(loop({{0, 0}, {0, 10}, {10, 10}, {10, 0}}));
  const struct {
    std::pair<double, double> start, vertex, end;
    int expected;
  } cases[] = {{{0, 5}, {5, 5}, {10, 5}, 1}, {{20, 0}, {21, 1}, {22, 0}, 0}, {{5, 5}, {15, 5}, {16, 5}, -1},
               {{0, 1}, {0, 2}, {0, 3}, 2}};
  for (const auto& c : cases)
    EXPECT_EQ(feClassifyArcInPolygon(b.Arc(b.Node(c.start.first, c.start.second), b.Node(c.end.first, c.end.second),
                                           {c.vertex}),
                                     p),
              c.expected);
  EXPECT_EQ(feClassifyArcInPolygon(p->outside->arc, p), 2) << "its own boundary arc";
}

TEST_F(GeometryQueriesTest, TheCentroidLiesInsideThePolygon) {
  // Clockwise outside loops, as polygon building makes them.
  fpolyrec* square = b.Polygon(loop({{0, 0}, {0, 4}, {4, 4}, {4, 0}}));
  feComputePolygonCentroid(square);
  EXPECT_NEAR(square->labelPoint.x, 2.0, 1e-12);
  EXPECT_NEAR(square->labelPoint.y, 2.0, 1e-12);
  // An L whose area centroid falls in its notch: the middle of the first crossing pair instead.
  fpolyrec* ell = b.Polygon(loop({{0, 0}, {0, 10}, {1, 10}, {1, 1}, {10, 1}, {10, 0}}));
  feComputePolygonCentroid(ell);
  EXPECT_NEAR(ell->labelPoint.x, 0.5, 1e-12);
  EXPECT_NEAR(ell->labelPoint.y, 5.0, 1e-12);
  b.coverage->defaultElevation = 3.0;
  // Without a loop there is no area to divide by; the label falls back to x = 0 and the default
  // elevation.
  fpolyrec* empty = b.Polygon({});
  feComputePolygonCentroid(empty);
  EXPECT_EQ(empty->labelPoint.x, 0.0);
  EXPECT_EQ(empty->labelPoint.z, 3.0);
}

TEST_F(GeometryQueriesTest, SidePolygonsFollowTheOutsideLoopsOrientation) {
  const std::vector<farcrec*> ring = b.Ring({{0, 0}, {0, 10}, {10, 10}, {10, 0}});  // clockwise
  fpolyrec* p = b.Polygon(CoverageBuilder::Along(ring));
  // Walking the clockwise loop along its arcs, the polygon lies on the right.
  EXPECT_EQ(feGetArcSidePolygon(ring[0], 0), p);
  EXPECT_EQ(feGetArcSidePolygon(ring[0], 1), nullptr);
  farcrec* lone = b.Arc(b.Node(20, 0), b.Node(21, 0));
  // The universal polygon is filtered out, so callers get null rather than a polygon without an
  // outline.
  lone->side1.polygon = b.coverage->polygons.head;
  EXPECT_EQ(feGetArcSidePolygon(lone, 0), nullptr) << "only the universal polygon";
}

TEST_F(GeometryQueriesTest, CoincidenceAndNearestPointUseTheirThresholdPerCoordinate) {
  EXPECT_TRUE(fePointsCoincide2D(1.0, 2.0, 1.0 + 5e-9, 2.0));
  EXPECT_FALSE(fePointsCoincide2D(1.0, 2.0, 1.0 + 2e-8, 2.0));
  EXPECT_FALSE(fePointsCoincide3D(1.0, 2.0, 3.0, 1.0, 2.0, 3.0 + 2e-8));

  // Its x coincides with that of the query but its y doesn't, so it must not count as a match; the
  // distance stays 1.
  b.Node(1e-9, 1.0);
  fpointrec* onTop = b.Node(50, 50);
  fpointrec* found = nullptr;
  EXPECT_DOUBLE_EQ(feFindNearestPoint2D(0.0, 0.0, &found, b.coverage), 1.0);
  EXPECT_NE(found, onTop);
  // Within the threshold the distance is reported as exactly 0, not as 5e-9.
  EXPECT_EQ(feFindNearestPoint2D(50 + 5e-9, 50, &found, b.coverage), 0.0);
  EXPECT_EQ(found, onTop);
  fpointrec* free = b.Point('p', 50, 50);
  EXPECT_EQ(feFindNearestPoint3D(50, 50, 0, &found, b.coverage), 0.0);
  EXPECT_EQ(found, free) << "free points are searched first";

  CoverageBuilder empty;
  // With no points the result is a huge distance, not 0 or a negative value, and found is cleared
  // from its earlier match.
  EXPECT_EQ(feFindNearestPoint2D(0, 0, &found, empty.coverage), std::sqrt(DBL_MAX));
  EXPECT_EQ(found, nullptr);
}

TEST_F(GeometryQueriesTest, ArcBoundsOverlapWithinTheirTolerance) {
  // The order is smallest x, largest x, smallest y, largest y. A gap of 0.00005 still counts as
  // overlap, one of 0.001 doesn't.
  const double a[4] = {0, 1, 0, 1};
  const double touching[4] = {1.00005, 2, 0, 1};
  const double apart[4] = {-5, 5, 1.001, 2};
  EXPECT_TRUE(feArcBoundsOverlap(a, touching));
  EXPECT_FALSE(feArcBoundsOverlap(a, apart));

  farcboundscache cache;
  farcrec* arc = b.Arc(b.Node(-5, 1), b.Node(-2, 3), {{-4, -1}});
  // With false a missing entry isn't computed; the caller gets null until a call with true fills
  // it.
  EXPECT_EQ(feGetCachedArcBounds(cache, arc, false), nullptr);
  const double* bounds = feGetCachedArcBounds(cache, arc, true);
  ASSERT_NE(bounds, nullptr);
  EXPECT_EQ(bounds[0], -5.0);
  EXPECT_EQ(bounds[1], -2.0);
  EXPECT_EQ(bounds[2], -1.0);
  EXPECT_EQ(bounds[3], 3.0);
}

TEST_F(GeometryQueriesTest, NeighboursAreTheOtherRealPolygonsAcrossSharedArcs) {
  const std::vector<farcrec*> ring = b.Ring({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
  fpolyrec* alone = b.Polygon(CoverageBuilder::Along(ring));
  // The universal polygon lies across each arc, but it isn't a neighbour, so the count is 0.
  for (farcrec* a : ring) a->side2.polygon = b.coverage->polygons.head;
  std::vector<fpolyrec*> adjacent;
  EXPECT_EQ(feGetAdjacentPolygons(alone, adjacent), 0);
  // A single arc isn't a closed outline, but neighbours are found through the arcs' side records
  // and need no valid shape.
  fpolyrec* other = b.Polygon({{ring[0], true}});
  ring[0]->side2.polygon = other;
  EXPECT_EQ(feGetAdjacentPolygons(alone, adjacent), 1);
  EXPECT_EQ(adjacent.front(), other);
  // Starts with old entries to show that the call replaces the list's content and leaves out the
  // polygon itself.
  std::list<fpolyrec*> listed{alone, alone};
  feGetAdjacentPolygonList(alone, listed);
  EXPECT_EQ(listed, std::list<fpolyrec*>{other});
}

TEST_F(GeometryQueriesTest, TheBusyHookAnswersOnlyWhenSet) {
  EXPECT_EQ(feCallBusyHook(1), 0);
  feSetHookRoutine([](int busy) { return busy + 40; });
  EXPECT_EQ(feCallBusyHook(2), 42);
  // The hook is global, so it is removed to keep later tests from calling it.
  feSetHookRoutine(nullptr);
}

}  // namespace
