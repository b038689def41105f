#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "base/geom/Point3d.h"
#include "geom/tin/te/ForceEdges.h"
#include "geom/tin/te/TeInsert.h"
#include "geom/meshrefine/AllocationFailures.h"
#include "geom/tin/te/TeSwaps.h"
#include "geom/tin/te/TeTolerance.h"
#include "platform/RecordingUserInterface.h"

namespace {

// A square in the tilted plane z = 0.1 x, cut along the diagonal 0-2; the boundary is fixed.
struct Face {
  std::vector<Point3d> points = {{0, 0, 0}, {2, 0, 0.2}, {2, 2, 0.2}, {0, 2, 0}, {1, 1, 0.1}};
  std::vector<int> tri;
  std::vector<int> freeCounts;
  std::vector<int> adj;
  int count = 0;

  Face(std::vector<int> triangles, std::vector<int> counts) : tri(std::move(triangles)), freeCounts(std::move(counts)) {
    count = int(freeCounts.size());
    adj.assign(tri.size(), 0);
    teBuildAdjacency(tri.data(), count, freeCounts.data(), adj.data());
  }
  int force(std::vector<int>& polyline, bool markFixed) {
    int start = 0;
    return teForceSwap(polyline, start, points.data(), tri.data(), adj.data(), freeCounts.data(), nullptr, count,
                       markFixed);
  }
  // The reference across the edge a-b (0 when the edge does not exist).
  int edgeReference(int a, int b) const {
    int t = 0, code = 0;
    if (teFindEdgeTriangle(a, b, t, code, points.data(), tri.data(), adj.data(), nullptr, count, freeCounts.data()))
      return 0;
    return adj[3 * t + std::abs(code) - 1];
  }
  std::set<std::set<int>> triangles() const {
    std::set<std::set<int>> out;
    for (int t = 0; t < count; ++t) out.insert({tri[3 * t], tri[3 * t + 1], tri[3 * t + 2]});
    return out;
  }
};

}  // namespace

TEST(TeForceSwap, AnExistingEdgeIsOnlyMarked) {
  RecordingUserInterface ui;
  Face face({0, 1, 2, 2, 3, 0}, {1, 1});
  const auto before = face.triangles();
  std::vector<int> polyline = {0, 2};
  EXPECT_EQ(face.force(polyline, true), 0);
  EXPECT_EQ(face.triangles(), before);
  EXPECT_LT(face.edgeReference(0, 2), 0);
  EXPECT_LT(face.edgeReference(2, 0), 0);
  EXPECT_EQ(face.freeCounts, (std::vector<int>{0, 0}));
  // Forcing it again changes no count.
  EXPECT_EQ(face.force(polyline, true), 0);
  EXPECT_EQ(face.freeCounts, (std::vector<int>{0, 0}));
  EXPECT_TRUE(ui.messages.empty());
}

TEST(TeForceSwap, ACrossingDiagonalIsSwappedIntoPlaceAndFixed) {
  RecordingUserInterface ui;
  Face face({0, 1, 2, 2, 3, 0}, {1, 1});
  std::vector<int> polyline = {1, 3};
  EXPECT_EQ(face.force(polyline, true), 0);
  EXPECT_EQ(face.triangles(), (std::set<std::set<int>>{{0, 1, 3}, {1, 2, 3}}));
  EXPECT_LT(face.edgeReference(1, 3), 0);
  EXPECT_EQ(face.freeCounts, (std::vector<int>{0, 0}));
  EXPECT_TRUE(ui.messages.empty());
}

TEST(TeForceSwap, ASegmentThroughAVertexIsForcedAsTwoEdges) {
  RecordingUserInterface ui;
  // A fan of four triangles round the centre 4.
  Face face({0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4}, {1, 1, 1, 1});
  std::vector<int> polyline = {0, 2};
  EXPECT_EQ(face.force(polyline, false), 0);
  EXPECT_EQ(polyline, (std::vector<int>{0, 4, 2}));
  EXPECT_LT(face.edgeReference(0, 4), 0);
  EXPECT_LT(face.edgeReference(4, 2), 0);
  EXPECT_EQ(face.freeCounts, (std::vector<int>{1, 1, 1, 1})) << "without the flag the counts stay";
}

TEST(TeForceSwap, ACrossedEdgeOfAConcaveQuadrilateralWaitsForItsNeighbourSwap) {
  RecordingUserInterface ui;
  // From a (0) to b (4) the segment crosses L1-U, whose quadrilateral a L1 L2 U is concave at L1,
  // and then L2-U; only once L2-U is swapped away can L1-U be.
  Face face({3, 0, 1, 1, 2, 3, 2, 4, 3}, {1, 2, 1});
  face.points = {{0, 0, 0}, {1, -0.5, 0}, {6, -6, 0}, {5, 1, 0}, {10, 0, 0}};
  std::vector<int> polyline = {0, 4};
  EXPECT_EQ(face.force(polyline, true), 0);
  EXPECT_EQ(face.triangles(), (std::set<std::set<int>>{{0, 1, 4}, {0, 4, 3}, {1, 2, 4}}));
  EXPECT_LT(face.edgeReference(0, 4), 0);
  EXPECT_TRUE(ui.messages.empty());
}

TEST(TeForceSwap, ASegmentAcrossAFixedEdgeWarnsAndStops) {
  RecordingUserInterface ui;
  Face face({0, 1, 2, 2, 3, 0}, {0, 0});
  std::vector<int> polyline = {1, 3};
  EXPECT_EQ(face.force(polyline, true), 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "This operation will result in an infinite loop.  Please contact ZELT.");
}

// A face whose points stand a few tolerances apart: the segment 6-9 crosses a convex quadrilateral
// through two opposite sides, so both its diagonals cross it, while the quadrilaterals of the other
// crossed edges are never strictly convex by the tolerance. Flipping that one diagonal back and forth
// swaps something in every round and empties nothing; the operation must end with its warning
// instead of turning for good.
TEST(TeForceSwap, DiagonalsFlippedBackAndForthWarnAndStop) {
  RecordingUserInterface ui;
  Face face({1, 2, 6, 2, 3, 9, 3, 0, 9, 6, 7, 1, 4, 5, 8, 4, 2, 9, 4, 10, 2, 0, 1, 7,
             7, 10, 0, 6, 2, 7, 0, 4, 8, 5, 4, 9, 0, 8, 9, 8, 5, 9, 10, 4, 0, 10, 7, 2},
            {2, 2, 2, 3, 3, 3, 3, 2, 3, 3, 3, 3, 3, 3, 3, 3});
  face.points = {{0, 0, 0},     {10, 0, 0},   {10, 10, 0},  {0, 10, 0},   {4, 5, 0},    {3.6, 5.1, 0},
                 {9.5, 0.9, 0}, {8.1, 2.1, 0}, {3, 5, 0},   {1.5, 6.7, 0}, {7.8, 2.3, 0}};
  teSetTolerance(0.05);
  std::vector<int> polyline = {6, 9};
  const int result = face.force(polyline, true);
  teSetTolerance(1e-6);
  EXPECT_EQ(result, 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "This operation will result in an infinite loop.  Please contact ZELT.");
  // What was swapped before the stop leaves a whole face: each triangle turns counter-clockwise and
  // the kept adjacency is the one its triangles give.
  for (int t = 0; t < face.count; ++t) {
    const Point3d &a = face.points[face.tri[3 * t]], &b = face.points[face.tri[3 * t + 1]],
                  &c = face.points[face.tri[3 * t + 2]];
    EXPECT_GT((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y), 0.0) << "triangle " << t;
  }
  std::vector<int> rebuilt(face.adj.size(), 0);
  teBuildAdjacency(face.tri.data(), face.count, face.freeCounts.data(), rebuilt.data());
  EXPECT_EQ(rebuilt, face.adj);
}

// Memory running out at any allocation of the operation names it and stops with 1, leaving the face
// whole; once memory is back the same segment is forced.
TEST(TeForceSwap, RunningOutOfMemoryNamesTheOperationAndStops) {
  struct Case {
    const char* name;
    std::vector<int> triangles, counts, polyline;
  } cases[] = {
      {"a crossed diagonal", {0, 1, 2, 2, 3, 0}, {1, 1}, {1, 3}},
      {"a segment through a vertex", {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4}, {1, 1, 1, 1}, {0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int failures = 0;
    for (long n = 1;; ++n) {
      RecordingUserInterface ui;
      Face face(c.triangles, c.counts);
      const auto before = face.triangles();
      std::vector<int> polyline = c.polyline;
      failAllocationAfter(n);
      const int result = face.force(polyline, true);
      const bool failed = allocationFailed();
      failAllocationAfter(0);
      if (!failed) {
        EXPECT_EQ(result, 0);
        break;
      }
      ++failures;
      EXPECT_EQ(result, 1) << "allocation " << n;
      ASSERT_FALSE(ui.messages.empty());
      EXPECT_NE(ui.messages.back().text.find("teForceSwap"), std::string::npos) << ui.messages.back().text;
      EXPECT_EQ(face.triangles().size(), before.size());
      EXPECT_EQ(face.force(polyline, true), 0) << "forced once memory is back";
    }
    EXPECT_GT(failures, 0);
  }
}
