// The Delaunay triangulator through its client interface.
#include "geom/tin/tri/Triangulate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include "DelaunayCheck.h"
#include "RecordingClient.h"
#include "geom/tin/tri/TriMesh.h"

namespace {

using Triangles = std::vector<std::array<int, 3>>;

RecordingClient triangulate(std::vector<Point3d> points) {
  RecordingClient client(std::move(points));
  triTriangulate(client);
  return client;
}

class TriangulateTest : public ::testing::Test {
 protected:
  void SetUp() override { triReset(); }
};

struct EdgeCase {
  const char* name;
  std::vector<Point3d> points;
  std::string calls;  // after reading: P PrepareVertexArray, A AddTriangle, F Finish
  Triangles triangles;
};

TEST_F(TriangulateTest, EdgeCases) {
  // Coordinates where the last bit is a unit: the corner (3g, g - 1) lies just outside the circle of the
  // other three corners, while its differences to the far corners round back onto the square.
  constexpr double g = 9007199254740992.0;  // 2^53
  const EdgeCase cases[] = {
      {"no points", {}, "F", {}},
      {"one point", {{1, 2, 3}}, "F", {}},
      {"two points", {{0, 0, 0}, {1, 1, 0}}, "F", {}},
      {"three coincident", {{2, 2, 0}, {2, 2, 1}, {2, 2, 2}}, "PF", {}},
      {"collinear", {{0, 0, 0}, {3, 3, 0}, {1, 1, 0}, {2, 2, 0}, {-1, -1, 0}}, "PF", {}},
      {"collinear falling", {{0, 4, 0}, {3, 1, 0}, {1, 3, 0}, {4, 0, 0}, {2, 2, 0}, {5, -1, 0}, {6, -2, 0}}, "PF", {}},
      {"collinear vertical", {{1, 0, 0}, {1, 5, 0}, {1, 2, 0}, {1, 1, 0}, {1, 3, 0}, {1, 4, 0}}, "PF", {}},
      {"clockwise three", {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, "PAF", {{1, 3, 2}}},
      {"square", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, "PAAF", {{3, 1, 2}, {2, 4, 3}}},
      {"square reversed", {{1, 1, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 0}}, "PAAF", {{2, 4, 3}, {3, 1, 2}}},
      {"square with a corner off its circle by a unit",
       {{g, g, 0}, {3 * g, g - 1, 0}, {g, 3 * g, 0}, {3 * g, 3 * g, 0}},
       "PAAF",
       {{3, 1, 4}, {2, 4, 1}}},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    triReset();
    const RecordingClient client = triangulate(c.points);
    EXPECT_EQ(client.pointReads, static_cast<int>(c.points.size()));
    EXPECT_EQ(client.calls, c.calls);
    EXPECT_EQ(client.triangles, c.triangles);
  }
}

// Of coincident points the first read appears, in every run, and the numbers of the points after them do
// not shift.
TEST_F(TriangulateTest, DuplicatesKeepTheirNumbers) {
  const std::vector<Point3d> points = {{0, 0, 0}, {0, 1, 0}, {0, 0, 5}, {1, 0, 0}, {0, 1, 9}, {1, 1, 0}};
  for (int run = 0; run < 3; ++run) {
    const RecordingClient client = triangulate(points);
    ASSERT_EQ(client.triangles.size(), 2u);
    EXPECT_EQ(checkDelaunay(points, client.triangles), "");
    std::set<int> used;
    for (const auto& t : client.triangles) used.insert(t.begin(), t.end());
    EXPECT_EQ(used, (std::set<int>{1, 2, 4, 6}));
  }
}

// A point with a NaN or infinite coordinate has no place in the plane: the run ends, the point joins no
// triangle and the others are triangulated as if it were not there, as a repeated point is.
TEST_F(TriangulateTest, PointsWithoutAFinitePlaceJoinNoTriangle) {
  const double nan = std::nan(""), inf = INFINITY;
  const std::vector<Point3d> square = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0.3, 0.6, 0}};
  const struct {
    const char* name;
    Point3d odd;
  } cases[] = {{"NaN x", {nan, 0.5, 0}}, {"NaN y", {0.5, nan, 0}}, {"both NaN", {nan, nan, 0}},
               {"infinite x", {inf, 0.5, 0}}, {"infinite y", {0.5, -inf, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Point3d> points = square;
    points.insert(points.begin() + 2, c.odd);
    const RecordingClient client = triangulate(points);
    EXPECT_EQ(client.triangles.size(), 4u);
    std::set<int> used;
    for (const auto& t : client.triangles) used.insert(t.begin(), t.end());
    EXPECT_EQ(used, (std::set<int>{1, 2, 4, 5, 6}));
    std::vector<Point3d> finite = square;
    finite.insert(finite.begin() + 2, square[0]);  // a copy of the first, which the check lets go unused
    EXPECT_EQ(checkDelaunay(finite, client.triangles), "");
  }
  for (const auto& points : {std::vector<Point3d>{{0, 0, 0}, {1, 0, 0}, {nan, 0.5, 0}},
                             std::vector<Point3d>{{nan, nan, 0}, {inf, 0, 0}, {0, -inf, 0}}}) {
    const RecordingClient client = triangulate(points);
    EXPECT_EQ(client.calls, "PF");
    EXPECT_TRUE(client.triangles.empty());
  }
}

// The same distinct points give the same triangles in any order, cocircular lattice points included.
TEST_F(TriangulateTest, TrianglesDoNotDependOnTheOrderOfThePoints) {
  std::vector<Point3d> points;
  for (int i = 0; i < 12; ++i) {
    for (int j = 0; j < 9; ++j) points.push_back({double(i), double(j), 0});
  }
  auto byCoordinates = [](const RecordingClient& client) {
    std::set<std::vector<double>> result;
    for (const auto& t : client.triangles) {
      std::array<int, 3> r = t;
      std::rotate(r.begin(), std::min_element(r.begin(), r.end(), [&](int a, int b) {
        const Point3d &p = client.points()[a - 1], &q = client.points()[b - 1];
        return p.x < q.x || (p.x == q.x && p.y < q.y);
      }), r.end());
      std::vector<double> key;
      for (int v : r) key.insert(key.end(), {client.points()[v - 1].x, client.points()[v - 1].y});
      result.insert(key);
    }
    return result;
  };
  const auto reference = byCoordinates(triangulate(points));
  std::mt19937 random(5);
  for (int shuffle = 0; shuffle < 4; ++shuffle) {
    std::shuffle(points.begin(), points.end(), random);
    EXPECT_EQ(byCoordinates(triangulate(points)), reference);
  }
  EXPECT_EQ(reference.size(), 2u * 11u * 8u);
}

// The run leaves nothing behind in its pools.
TEST_F(TriangulateTest, RunFreesItsPools) {
  triangulate({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0.5, 0.5, 0}});
  EXPECT_EQ(triState.vertexPool.firstBlock, nullptr);
  EXPECT_EQ(triState.trianglePool.firstBlock, nullptr);
}

// ------------------------------------------------------------------------------------------------------
// Property: every run yields the Delaunay triangulation of the distinct points.
// ------------------------------------------------------------------------------------------------------

std::vector<Point3d> uniformPoints(int n, std::mt19937_64& random) {
  std::uniform_real_distribution<double> u(-1000.0, 1000.0);
  std::vector<Point3d> p(n);
  for (auto& q : p) q = {u(random), u(random), 0};
  return p;
}

std::vector<Point3d> clusteredPoints(int n, std::mt19937_64& random) {
  std::uniform_real_distribution<double> centre(0.0, 1e6);
  std::normal_distribution<double> spread(0.0, 1.0);
  std::vector<Point3d> p;
  while (static_cast<int>(p.size()) < n) {
    const double cx = centre(random), cy = centre(random), scale = std::pow(10.0, spread(random) * 2);
    for (int k = 0; k < 200 && static_cast<int>(p.size()) < n; ++k) {
      p.push_back({cx + scale * spread(random), cy + scale * spread(random), 0});
    }
  }
  return p;
}

// A shuffled lattice with some points repeated: many cocircular quadruples, collinear hull sides, duplicates.
std::vector<Point3d> latticePoints(int n, std::mt19937_64& random) {
  const int side = static_cast<int>(std::sqrt(static_cast<double>(n)));
  std::vector<Point3d> p;
  for (int i = 0; i < side; ++i) {
    for (int j = 0; j < side; ++j) p.push_back({0.5 * i, 0.25 * j, 0});
  }
  std::uniform_int_distribution<std::size_t> pick(0, p.size() - 1);
  while (static_cast<int>(p.size()) < n) p.push_back(p[pick(random)]);
  std::shuffle(p.begin(), p.end(), random);
  return p;
}

// Points on a line off by an ulp or so, with a few exactly on it, over a huge coordinate range.
std::vector<Point3d> nearlyCollinearPoints(int n, std::mt19937_64& random) {
  std::uniform_real_distribution<double> t(0.0, 1.0);
  std::uniform_int_distribution<int> ulps(-2, 2);
  std::vector<Point3d> p(n);
  for (auto& q : p) {
    const double x = 1e6 + 1e3 * t(random);
    double y = 0.3 * x + 17.0;
    for (int k = ulps(random); k != 0; k += k > 0 ? -1 : 1) y = std::nextafter(y, k > 0 ? 1e300 : -1e300);
    q = {x, y, 0};
  }
  return p;
}

// Points on one circle (integer Pythagorean points) plus its centre: every quadruple is cocircular.
std::vector<Point3d> cocircularPoints(int, std::mt19937_64& random) {
  std::vector<Point3d> p = {{0, 0, 0}};
  const int r = 5 * 13 * 17 * 29;
  for (int x = -r; x <= r; ++x) {
    const long long y2 = static_cast<long long>(r) * r - static_cast<long long>(x) * x;
    const long long y = std::llround(std::sqrt(static_cast<double>(y2)));
    if (y * y != y2) continue;
    p.push_back({double(x), double(y), 0});
    if (y) p.push_back({double(x), double(-y), 0});
  }
  std::shuffle(p.begin(), p.end(), random);
  return p;
}

struct PointSet {
  const char* name;
  std::vector<Point3d> (*make)(int, std::mt19937_64&);
  std::vector<int> sizes;
};

TEST_F(TriangulateTest, ResultIsDelaunayForEveryKindOfPointSet) {
  const PointSet sets[] = {
      {"uniform", uniformPoints, {3, 4, 5, 7, 10, 50, 1000, 100000}},
      {"clustered", clusteredPoints, {20, 3000}},
      {"lattice", latticePoints, {9, 30, 2000, 10000}},
      {"nearly collinear", nearlyCollinearPoints, {3, 6, 20, 500, 2000}},
      {"cocircular", cocircularPoints, {0}},
  };
  std::mt19937_64 random(2024);
  for (const PointSet& set : sets) {
    for (int n : set.sizes) {
      SCOPED_TRACE(std::string(set.name) + " " + std::to_string(n));
      const std::vector<Point3d> points = set.make(n, random);
      const RecordingClient client = triangulate(points);
      ASSERT_EQ(checkDelaunay(points, client.triangles), "");
      EXPECT_EQ(client.calls.back(), 'F');
    }
  }
}

}  // namespace
