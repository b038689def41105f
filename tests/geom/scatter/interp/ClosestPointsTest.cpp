#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <vector>

#include "EngineFixture.h"
#include "geom/scatter/interp/ClosestPoints.h"
#include "geom/tin/TinTriangulation.h"

namespace {

std::set<const vertexrec*> chosen(const closestrec* entries, int n) {
  std::set<const vertexrec*> result;
  for (int i = 0; i < n; ++i)
    if (entries[i].vertex) result.insert(entries[i].vertex);
  return result;
}

TEST_F(EngineTest, QuadrantsAndOctantsLeaveTheAxesAlone) {
  vertexrec* east = add({1, 0, 0, 0});
  vertexrec* above = add({0, 0, 5, 0});
  for (int q = 0; q < 4; ++q) EXPECT_FALSE(iniIsInQuadrant(0, 0, q, east));
  EXPECT_EQ(iniOctantOf(0, 0, 0, above), 1);
  EXPECT_EQ(iniOctantOf(1, 1, 1, add({0, 0, 0, 0})), 8);
  EXPECT_FALSE(iniIsInQuadrant(0, 0, 4, east));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error in iniIsInQuadrant");
}

TEST_F(EngineTest, EqualDistancesKeepListOrder) {
  vertexrec* first = add({1, 0, 0, 0});
  add({0, 1, 0, 0});
  closestrec entries[3];
  iniFindClosestVertices(vertices, 0, 0, 2, entries);
  EXPECT_EQ(entries[0].vertex, first);
}

TEST_F(EngineTest, PerQuadrantFillsUpFromTheNearestLeftOver) {
  // Six points in each of quadrants 0, 1, 2, none in 3, and two on the axes.
  std::vector<vertexrec*> byQuadrant[3];
  const double signs[3][2] = {{1, 1}, {1, -1}, {-1, 1}};
  for (int q = 0; q < 3; ++q)
    for (int k = 1; k <= 6; ++k) byQuadrant[q].push_back(add({signs[q][0] * k, signs[q][1] * (k + 0.5 * q), 0, 0}));
  vertexrec* axis = add({0.5, 0, 0, 0});
  add({0, 40, 0, 0});
  std::vector<closestrec> entries(17);
  const int found = iniFindClosestPerQuadrant(vertices, 0, 0, 4, entries.data());
  ASSERT_EQ(found, 16);
  const auto taken = chosen(entries.data(), 16);
  for (int q = 0; q < 3; ++q)
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(taken.count(byQuadrant[q][k])) << q << " " << k;
  // The fill-up block: the axis point and the three fifth points, nearer than the far axis point.
  EXPECT_TRUE(taken.count(axis));
  for (int q = 0; q < 3; ++q) EXPECT_TRUE(taken.count(byQuadrant[q][4]));
}

TEST_F(EngineTest, LocalSearchesFindWhatTheExhaustiveOnesFind) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> coordinate(0, 100);
  for (int i = 0; i < 300; ++i) add({coordinate(random), coordinate(random), 0, 0});
  trTriangulateTinVertices(vertices, triangles);
  ASSERT_GT(triangles.count, 0);
  iniResetSearchMarks(vertices);
  const int n = 12;
  std::vector<closestrec> local(4 * n + 1), global(4 * n + 1);
  for (int t = 0; t < 40; ++t) {
    const double x = coordinate(random), y = coordinate(random);
    ASSERT_EQ(iniFindClosestLocal(triangles, vertices, x, y, n, local.data(), -1), n);
    iniFindClosestVertices(vertices, x, y, n, global.data());
    EXPECT_EQ(chosen(local.data(), n), chosen(global.data(), n)) << x << ", " << y;
    EXPECT_EQ(local[n - 1].distance2, global[n - 1].distance2);  // the farthest is last

    const int a = iniFindClosestPerQuadrantLocal(triangles, vertices, x, y, n, local.data());
    const int b = iniFindClosestPerQuadrant(vertices, x, y, n, global.data());
    ASSERT_EQ(a, b);
    EXPECT_EQ(chosen(local.data(), a), chosen(global.data(), b));
  }
  vertexrec* v = vertices.head->next->next;
  iniFindClosestToVertexLocal(n, vertices, v, local.data());
  iniFindClosestToVertex(global.data(), vertices, v, n);
  EXPECT_EQ(chosen(local.data(), n), chosen(global.data(), n));
  EXPECT_FALSE(chosen(local.data(), n).count(v));
}

// Targets close together share start triangles, whose layers the searches reuse: a later target may
// need more of them than the first, and moved vertices must not be searched at their old places.
TEST_F(EngineTest, NearbyTargetsFindWhatTheExhaustiveSearchFinds) {
  std::mt19937 random(3);
  std::uniform_real_distribution<double> coordinate(0, 100);
  for (int i = 0; i < 300; ++i) add({coordinate(random), coordinate(random), 0, 0});
  std::vector<closestrec> local(4 * 30 + 1), global(4 * 30 + 1);
  auto searchAlongARow = [&](double scale) {
    trTriangulateTinVertices(vertices, triangles);
    ASSERT_GT(triangles.count, 0);
    iniResetSearchMarks(vertices);
    for (int t = 0; t <= 200; ++t) {
      const int i = t < 200 ? t : 0;  // back to the start: its triangle's layers are there already
      const double x = scale * (30 + 0.2 * i), y = scale * (40 + 0.03 * i);
      const int n = 1 + (7 * t) % 30;
      ASSERT_EQ(iniFindClosestLocal(triangles, vertices, x, y, n, local.data(), -1), n);
      iniFindClosestVertices(vertices, x, y, n, global.data());
      EXPECT_EQ(chosen(local.data(), n), chosen(global.data(), n)) << scale << ": " << t;
      EXPECT_EQ(local[n - 1].distance2, global[n - 1].distance2) << scale << ": " << t;
      const int q = 1 + n / 4;
      const int a = iniFindClosestPerQuadrantLocal(triangles, vertices, x, y, q, local.data());
      const int b = iniFindClosestPerQuadrant(vertices, x, y, q, global.data());
      ASSERT_EQ(a, b);
      EXPECT_EQ(chosen(local.data(), a), chosen(global.data(), b)) << scale << ": " << t;
    }
  };
  searchAlongARow(1.0);
  // Scaled, the triangulation keeps its shape and every vertex its place in the search index.
  inFinishStep2D(&vertices, triangles);
  for (vertexrec* v = vertices.head; v; v = v->next) v->x *= 2, v->y *= 2;
  searchAlongARow(2.0);
}

// The distance in plan from (x, y) to the triangle's nearest edge on the hull; -1 for a triangle
// without one.
double hullEdgeDistance(const tintrianglerec* t, double x, double y) {
  double best = -1;
  for (int e = 0; e < 3; ++e) {
    if (trAdjacentTriangle(t, e)) continue;
    const vertexrec* a = t->corner[e];
    const vertexrec* b = t->corner[(e + 1) % 3];
    const double dx = b->x - a->x, dy = b->y - a->y;
    const double u = std::clamp(((x - a->x) * dx + (y - a->y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    const double d = std::hypot(a->x + u * dx - x, a->y + u * dy - y);
    if (best < 0 || d < best) best = d;
  }
  return best;
}

// The local search walks its own copy of the triangles; inside the hull it must stop where the walk
// over the triangle records stops from the same start, on edges and corners of a lattice too. A target
// outside starts from the hull triangle nearest to it, wherever the walk left the triangulation: a
// search from the far side of the hull would give up before it reached the target's nearest points.
TEST_F(EngineTest, TheLocalSearchStartsInTheTargetsTriangleOrTheNearestHullTriangle) {
  for (int j = 0; j < 8; ++j)
    for (int i = 0; i < 8; ++i) add({10.0 * i, 10.0 * j, 0, 0});
  trTriangulateTinVertices(vertices, triangles);
  ASSERT_GT(triangles.count, 0);
  iniResetSearchMarks(vertices);
  const double targets[][2] = {{35, 35}, {40, 40}, {45, 40},  {-5, 30}, {120, 33},   {30, -50},  {33, 71},
                               {71, 71}, {0, 0},   {70, 70},  {-30, -30}, {100, -40}, {5, 5},   {120, 75},
                               {5, 5},   {75, 200}, {-40, 66}, {64, -3}};
  closestrec entries[5];
  for (const auto& target : targets) {
    const double x = target[0], y = target[1];
    tintrianglerec* last = nullptr;
    tintrianglerec* holding = iniWalkToTriangle(triangles, iniSearchStart(), x, y, last);
    ASSERT_EQ(iniFindClosestLocal(triangles, vertices, x, y, 4, entries, -1), 4);
    if (holding) {
      EXPECT_EQ(iniSearchStart(), holding) << x << ", " << y;
      continue;
    }
    double nearest = -1;
    for (const tintrianglerec* t = triangles.head; t; t = t->next)
      if (const double d = hullEdgeDistance(t, x, y); d >= 0 && (nearest < 0 || d < nearest)) nearest = d;
    ASSERT_TRUE(iniSearchStart());
    EXPECT_DOUBLE_EQ(hullEdgeDistance(iniSearchStart(), x, y), nearest) << x << ", " << y;
  }
}

// On a lattice most distances tie, and which of the tied vertices a search keeps, and in what order
// (the order the weights are summed in), follows its layers: a start triangle's layers built for the
// target, deepened after a nearby target needed fewer, replayed whole, or taken back after searches
// elsewhere must select alike.
TEST_F(EngineTest, TiesAreBrokenAlikeByBuiltDeepenedReplayedAndTakenBackLayers) {
  addGrid(12, [](double, double) { return 0.0; });
  trTriangulateTinVertices(vertices, triangles);
  ASSERT_GT(triangles.count, 0);
  const double targets[][2] = {{3.5, 3.2}, {5.5, 6.8}, {4.2, 7.5}, {8.5, 2.2}, {1.5, 9.8}};
  const double elsewhere[][2] = {{0.2, 0.3}, {10.6, 10.2}, {6.3, 0.4}};
  for (const auto& target : targets)
    for (const int n : {3, 6, 13, 25}) {
      const double x = target[0], y = target[1];
      std::vector<closestrec> built(n + 1), deepened(n + 1), replayed(n + 1), takenBack(n + 1), scratch(14);
      auto search = [&](double u, double v, int m, closestrec* out) {
        return iniFindClosestLocal(triangles, vertices, u, v, m, out, -1);
      };
      iniResetSearchMarks(vertices);  // each start with no layers kept
      search(0.2, 0.3, 1, scratch.data());
      ASSERT_EQ(search(x, y, n, built.data()), n);
      iniResetSearchMarks(vertices);
      search(x + 0.01, y + 0.02, 1, scratch.data());
      ASSERT_EQ(search(x, y, n, deepened.data()), n);
      ASSERT_EQ(search(x, y, n, replayed.data()), n);
      // Shallow layers of two targets, shelved while the searches go elsewhere, then deepened.
      iniResetSearchMarks(vertices);
      search(x + 0.01, y + 0.02, 1, scratch.data());
      search(x - 0.01, y + 0.01, 1, scratch.data());
      for (const auto& other : elsewhere)
        for (const int m : {1, 13}) search(other[0], other[1], m, scratch.data());
      ASSERT_EQ(search(x, y, n, takenBack.data()), n);
      for (int i = 0; i < n; ++i) {
        EXPECT_EQ(deepened[i].vertex, built[i].vertex) << x << ", " << y << " n " << n << " at " << i;
        EXPECT_EQ(replayed[i].vertex, built[i].vertex) << x << ", " << y << " n " << n << " at " << i;
        EXPECT_EQ(takenBack[i].vertex, built[i].vertex) << x << ", " << y << " n " << n << " at " << i;
        EXPECT_EQ(takenBack[i].distance2, built[i].distance2);
      }
    }
}

TEST_F(EngineTest, ALocalSearchThatFindsTooFewStillEndsWithTheFarthest) {
  add({{0, 0, 0, 0}, {10, 0, 0, 0}, {0, 10, 0, 0}});
  trTriangulateTinVertices(vertices, triangles);
  iniResetSearchMarks(vertices);
  closestrec entries[6];
  // Near the top corner: left in heap order, the nearest corner would end up last.
  const int found = iniFindClosestLocal(triangles, vertices, 1, 8, 5, entries, -1);
  ASSERT_EQ(found, 3);
  EXPECT_GE(entries[2].distance2, entries[0].distance2);
  EXPECT_GE(entries[2].distance2, entries[1].distance2);
  EXPECT_EQ(entries[3].vertex, nullptr);
}

TEST_F(EngineTest, PerOctantMergeTakesTheNearestOfEachOctantFirst) {
  for (int octant = 0; octant < 8; ++octant) {
    const double sx = octant & 4 ? -1 : 1, sy = octant & 2 ? -1 : 1, sz = octant & 1 ? -1 : 1;
    for (int k = 1; k <= 3; ++k) add({sx * k, sy * k, sz * k, 0});
  }
  std::vector<closestrec> entries(17);
  ASSERT_EQ(iniFindClosestPerOctant(vertices, 0, 0, 0, 2, entries.data()), 16);
  for (int i = 0; i < 16; ++i) EXPECT_LE(std::fabs(entries[i].vertex->x), 2.0) << i;
  for (int i = 1; i < 16; ++i) EXPECT_LE(entries[i - 1].distance2, entries[i].distance2);
}

}  // namespace
