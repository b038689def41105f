#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <vector>

#include "base/geom/Point3d.h"
#include "geom/tin/te/EarClipping.h"
#include "geom/tin/te/TeSwaps.h"
#include "geom/tin/te/TeTolerance.h"
#include "platform/RecordingUserInterface.h"

namespace {

struct Cut {
  int result = -1;
  int n = 0;
  std::vector<int> triangles, freeCounts;
};

Cut cutPolygon(const std::vector<Point3d>& points, std::vector<int> polygon, std::vector<int> boundary) {
  Cut cut;
  cut.n = int(polygon.size());
  std::vector<int> corner(polygon.size());
  std::vector<Point3d> normals(polygon.size());
  cut.triangles.assign(3 * polygon.size(), -1);
  cut.freeCounts.assign(polygon.size(), -1);
  int count = 0;
  cut.result = teTriangulatePolygon(points.data(), cut.n, polygon.data(), count, cut.triangles.data(),
                                    cut.freeCounts.data(), boundary.data(), corner.data(), normals.data());
  cut.triangles.resize(3 * count);
  cut.freeCounts.resize(count);
  return cut;
}

double triangleArea(const std::vector<Point3d>& p, const int* t) {
  const Point3d &a = p[t[0]], &b = p[t[1]], &c = p[t[2]];
  double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z, vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
  double cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
  return 0.5 * std::sqrt(cx * cx + cy * cy + cz * cz);
}

}  // namespace

TEST(TeEarClipping, PolygonsBecomeTrianglesWithTheirBoundaryEdgesFirst) {
  // A square standing upright in the plane x = 2 (so the projection drops x), an L-shape with a reflex
  // corner in z = 0, degenerate inputs, and a sliver whose reflex corner lies inside the triangles of
  // both its convex corners while its three nearly flat corners give the only true ears.
  RecordingUserInterface ui;
  const std::vector<Point3d> points = {{2, 0, 0}, {2, 1, 0}, {2, 1, 1}, {2, 0, 1},                  // 0-3
                                       {0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0},  // 4-9
                                       {5, 5, 5}, {6, 6, 6}, {7, 7, 7},                                // 10-12
                                       {0, 0, 0}, {3, -0.02, 0}, {7.5, -0.01, 0}, {8.8, -0.092, 0},      // 13-16
                                       {9.6, -0.107, 0}, {16, 0, 0}};                                  // 17-18
  struct Case {
    const char* name;
    std::vector<int> polygon, boundary;
    int result;
    int triangles;
    double area;
    std::vector<int> freeCounts;  // empty: not checked
  };
  const Case cases[] = {
      {"three vertices", {0, 1, 2}, {0, 0, 0}, 0, 1, 0.5, {0}},
      {"square, all boundary", {0, 1, 2, 3}, {1, 1, 1, 1}, 0, 2, 1.0, {1, 1}},
      {"L-shape with a reflex corner", {4, 5, 6, 7, 8, 9}, {1, 1, 1, 1, 1, 1}, 0, 4, 3.0, {}},
      {"repeated vertex", {0, 1, 1, 2, 3}, {1, 1, 1, 1, 1}, 1, 2, 1.0, {1, 1}},
      {"all corners straight", {10, 11, 12, 11}, {1, 1, 1, 1}, 1, 0, 0.0, {}},
      {"sliver cut at its flat corners", {13, 14, 15, 16, 17, 18}, {1, 1, 1, 1, 1, 1}, 0, 4, 0.5858, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Cut cut = cutPolygon(points, c.polygon, c.boundary);
    EXPECT_EQ(cut.result, c.result);
    ASSERT_EQ(int(cut.freeCounts.size()), c.triangles);
    double area = 0.0;
    for (int t = 0; t < c.triangles; ++t) area += triangleArea(points, &cut.triangles[3 * t]);
    EXPECT_NEAR(area, c.area, 1e-12) << "the triangles tile the polygon without overlap";
    if (!c.freeCounts.empty()) { EXPECT_EQ(cut.freeCounts, c.freeCounts); }
    EXPECT_TRUE(ui.takeMessageTexts().empty());
  }
}

TEST(TeEarClipping, AFinelyDividedCircleIsCutWholeWithoutAWarning) {
  // 200 points turn 1.8 degrees at each corner: every corner is too flat to count as convex.
  RecordingUserInterface ui;
  const int n = 200;
  std::vector<Point3d> points;
  std::vector<int> polygon;
  double area = 0.0;
  for (int k = 0; k < n; ++k) {
    const double a = 2.0 * M_PI * k / n, b = 2.0 * M_PI * (k + 1) / n;
    points.push_back({10.0 * std::cos(a), 10.0 * std::sin(a), 3.0});
    polygon.push_back(k);
    area += 50.0 * std::sin(b - a);
  }
  Cut cut = cutPolygon(points, polygon, std::vector<int>(n, 1));
  EXPECT_EQ(cut.result, 0);
  ASSERT_EQ(int(cut.freeCounts.size()), n - 2);
  double covered = 0.0;
  for (int t = 0; t < n - 2; ++t) covered += triangleArea(points, &cut.triangles[3 * t]);
  EXPECT_NEAR(covered, area, 1e-9 * area);
  EXPECT_TRUE(ui.messageTexts().empty());
}

TEST(TeEarClipping, StarShapedOutlinesInATiltedPlaneAreTiledExactly) {
  // Every corner of a star-shaped outline sees its centre, so the outline is simple however jagged:
  // its n - 2 triangles must cover exactly its area, running either way round, with no warning.
  RecordingUserInterface ui;
  std::mt19937 random(7);
  const auto uniform = [&random](double low, double high) { return low + (high - low) * (random() / 4294967296.0); };
  const double tiltX = 0.4, tiltY = 0.7;
  for (int trial = 0; trial < 10000; ++trial) {
    const int n = 4 + int(random() % 30);
    std::vector<double> xs, ys;
    for (int k = 0; k < n; ++k) {
      const int step = trial % 2 ? n - 1 - k : k;  // odd trials run clockwise
      const double angle = 2.0 * M_PI * (step + uniform(0.05, 0.95)) / n, radius = uniform(0.2, 10.0);
      xs.push_back(radius * std::cos(angle));
      ys.push_back(radius * std::sin(angle));
    }
    double area = 0.0;
    std::vector<Point3d> points;
    for (int k = 0; k < n; ++k) {
      const int next = (k + 1) % n;
      area += 0.5 * (xs[k] * ys[next] - xs[next] * ys[k]);
      const double y = ys[k] * std::cos(tiltX), z = ys[k] * std::sin(tiltX);
      points.push_back({xs[k] * std::cos(tiltY) + z * std::sin(tiltY), y, -xs[k] * std::sin(tiltY) + z * std::cos(tiltY)});
    }
    std::vector<int> polygon(n);
    for (int k = 0; k < n; ++k) polygon[k] = k;
    Cut cut = cutPolygon(points, polygon, std::vector<int>(n, 1));
    double covered = 0.0;
    for (size_t t = 0; t < cut.freeCounts.size(); ++t) covered += triangleArea(points, &cut.triangles[3 * t]);
    ASSERT_EQ(cut.result, 0) << "trial " << trial;
    ASSERT_EQ(int(cut.freeCounts.size()), n - 2) << "trial " << trial;
    ASSERT_NEAR(covered, std::fabs(area), 1e-9 * std::fabs(area)) << "trial " << trial << ": the triangles overlap";
    ASSERT_TRUE(ui.takeMessageTexts().empty()) << "trial " << trial;
  }
}

TEST(TeEarClipping, TheSquaresDiagonalIsEachTrianglesLastEdge) {
  const std::vector<Point3d> points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  Cut cut = cutPolygon(points, {0, 1, 2, 3}, {1, 1, 1, 1});
  ASSERT_EQ(cut.triangles.size(), 6u);
  for (int t = 0; t < 2; ++t) {
    // Edges 0 and 1 run along the square's sides: consecutive corners differ by one (mod 4).
    for (int k = 0; k < 2; ++k) {
      int a = cut.triangles[3 * t + k], b = cut.triangles[3 * t + k + 1];
      EXPECT_EQ((b - a + 4) % 4, 1) << "triangle " << t << " edge " << k;
    }
    int a = cut.triangles[3 * t + 2], b = cut.triangles[3 * t];
    EXPECT_EQ((b - a + 4) % 4, 2) << "the diagonal closes triangle " << t;
  }
}

TEST(TeSwaps, ImprovingSwapsTheLongDiagonalOfAThinQuadAndStopsWithinTwoPasses) {
  // Two triangles over the long diagonal of a flat rhombus, inside a tilted plane.
  auto lift = [](double x, double y) { return Point3d{x, y, 0.3 * x + 0.2 * y}; };
  const std::vector<Point3d> points = {lift(0, 0), lift(10, 0), lift(5, 1), lift(5, -1)};
  std::vector<int> tri = {0, 3, 1, 1, 2, 0};  // both counter-clockwise seen from above
  std::vector<int> freeCounts = {3, 3};
  std::vector<int> adj(6);
  const int passes = teImproveTriangulation(2, tri.data(), adj.data(), freeCounts.data(), points.data());
  EXPECT_EQ(passes, 2) << "the second pass finds nothing more to swap";
  std::set<std::set<int>> corners = {{tri[0], tri[1], tri[2]}, {tri[3], tri[4], tri[5]}};
  EXPECT_EQ(corners, (std::set<std::set<int>>{{0, 2, 3}, {1, 2, 3}}));
  // The new diagonal is free and each triangle names the other across it.
  for (int t = 0; t < 2; ++t) {
    int across = 0;
    for (int k = 0; k < 3; ++k) across += adj[3 * t + k] == (1 - t) + 1;
    EXPECT_EQ(across, 1);
  }

  // A fixed diagonal is never swapped, however thin the triangles.
  std::vector<int> fixedTri = {1, 0, 3, 0, 1, 2};  // edge 0 of each is the diagonal
  std::vector<int> fixedCounts = {2, 2};
  EXPECT_EQ(teImproveTriangulation(2, fixedTri.data(), adj.data(), fixedCounts.data(), points.data()), 1);
  EXPECT_EQ(fixedTri, (std::vector<int>{1, 0, 3, 0, 1, 2}));
  EXPECT_EQ(adj[0], -2);
  EXPECT_EQ(adj[3], -1);

  // Folded 30 degrees about the diagonal, the pair is no face to improve, even with a plane tolerance
  // so loose that every corner counts as on the other triangle's plane.
  std::vector<Point3d> folded = {{0, 0, 0}, {10, 0, 0}, {5, std::cos(M_PI / 6), std::sin(M_PI / 6)}, {5, -1, 0}};
  std::vector<int> foldTri = {0, 3, 1, 1, 2, 0};
  std::vector<int> foldCounts = {3, 3};
  teSetTolerance(1.0);
  EXPECT_EQ(teImproveTriangulation(2, foldTri.data(), adj.data(), foldCounts.data(), folded.data()), 1);
  teSetTolerance(1e-6);
  EXPECT_EQ(foldTri, (std::vector<int>{0, 3, 1, 1, 2, 0}));
}

TEST(TeSwaps, SwapTypesCoverOnlyFreeSharedEdges) {
  struct Case {
    int lo, hi, eL, eH, type;
  };
  const Case cases[] = {
      {1, 1, 2, 2, 1},  {1, 2, 2, 1, 2},  {1, 2, 2, 2, 3},  {1, 3, 2, 0, 4},  {2, 2, 1, 2, 8},
      {2, 3, 2, 2, 16}, {3, 3, 0, 0, 17}, {3, 3, 2, 2, 25}, {1, 1, 0, 2, -1}, {3, 1, 0, 2, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(teSwapType(c.lo, c.hi, c.eL, c.eH), c.type) << c.lo << c.hi << c.eL << c.eH;
}

TEST(TeSwaps, LeftOfLineIsSeenFromTheNormalsSide) {
  const Point3d a{0, 0, 0}, b{1, 0, 0}, x{0.5, 2, 0};
  EXPECT_DOUBLE_EQ(teLeftOfLine(x, a, b, {0, 0, 1}), 2.0);
  EXPECT_DOUBLE_EQ(teLeftOfLine(x, a, b, {0, 0, -1}), -2.0);
  EXPECT_DOUBLE_EQ(teProjectedLengthSquared(a, x, {0, 0, 1}), 4.25);
}
