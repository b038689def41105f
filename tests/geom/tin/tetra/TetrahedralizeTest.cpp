#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "TetraFixture.h"
#include "base/Messages.h"
#include "geom/meshrefine/AllocationFailures.h"
#include "geom/tin/tetra/TetraPredicates.h"
#include "geom/tin/tetra/Tetrahedralize.h"

TEST_F(TetraTest, PointsThatSpanNoVolumeGiveTheCoplanarWarningAndNoTetrahedra) {
  struct Case {
    const char* name;
    std::vector<Point3d> points;
  };
  const Case cases[] = {
      {"plane", {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}, {0.5, 0.2, 1}, {0.7, 0.9, 1}}},
      {"tilted plane", {{0, 0, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 2}, {2, 3, 5}}},
      {"three points", {{0, 0, 0}, {1, 0, 0}, {0, 1, 5}}},
      {"no points", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    vrFreeVertexList(vertices);
    addPoints(c.points);
    ttTetrate(vertices, tetras);
    EXPECT_EQ(tetras.count, 0);
    EXPECT_EQ(messageTexts(),
              std::vector<std::string>{"Error: 3D scatter points ill-defined. (All 3D scatter points are co-planar)"});
  }
}

TEST_F(TetraTest, FivePointsFillTheirHullWithPositiveTetrahedra) {
  // A triangular bipyramid: hull volume 2 x (1/3 x base area 0.5 x height 1).
  addPoints({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.2, 0.2, 1}, {0.3, 0.3, -1}});
  ttTetrate(vertices, tetras);
  EXPECT_GE(tetras.count, 2);
  EXPECT_TRUE(taCheckTetrahedralization(tetras).empty());
  EXPECT_NEAR(totalVolume(), 1.0 / 3.0, 1e-12);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TetraTest, ARepeatedPointIsDeletedAndTakesNoPart) {
  addPoints({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.2, 0.2, 0.2}, {0.2, 0.2, 0.2 + 1e-13}});
  ttTetrate(vertices, tetras);
  EXPECT_EQ(vertices.count, 5);
  EXPECT_EQ(tetras.count, 4);
  EXPECT_TRUE(taCheckTetrahedralization(tetras).empty());
  EXPECT_NEAR(totalVolume(), 1.0 / 6.0, 1e-12);
}

// The insertion order is not the list's, yet the list decides which of two coincident points stays.
TEST_F(TetraTest, OfTwoCoincidentPointsTheOneListedFirstStays) {
  std::vector<Point3d> points;
  for (int corner = 0; corner < 8; ++corner)
    points.push_back({double(corner & 1), double(corner >> 1 & 1), double(corner >> 2)});
  std::mt19937 random(7);
  std::uniform_real_distribution<double> inside(0.1, 0.9);
  constexpr int kInterior = 40;
  for (int i = 0; i < kInterior; ++i) points.push_back({inside(random), inside(random), inside(random)});
  const int firstCount = int(points.size());
  // Each interior point again, later in the list; half of them exactly, half within the tolerance.
  for (int i = 0; i < kInterior; ++i) {
    Point3d again = points[std::size_t(8 + i)];
    if (i % 2) again.z += 1e-13;
    points.push_back(again);
  }
  addPoints(points);
  ttTetrate(vertices, tetras);
  std::vector<int> kept;
  for (const vertexrec* v = vertices.head; v; v = v->next) kept.push_back(v->id);
  std::sort(kept.begin(), kept.end());
  std::vector<int> expected(static_cast<std::size_t>(firstCount));
  for (int i = 0; i < firstCount; ++i) expected[std::size_t(i)] = i + 1;
  EXPECT_EQ(kept, expected);
  EXPECT_TRUE(taCheckTetrahedralization(tetras).empty());
  EXPECT_NEAR(totalVolume(), 1.0, 1e-12);
}

TEST_F(TetraTest, RandomAndLatticePointsGiveEmptyCircumspheresAndStayInPlace) {
  struct Case {
    const char* name;
    std::vector<Point3d> points;
    double hullVolume;  // 0: not checked
  };
  const Case cases[] = {
      {"random", randomPoints(400, 7), 0.0},
      {"lattice", lattice(5, 2.5), 10.0 * 10.0 * 10.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restartWith(c.points);
    gmTolerance = 3e-7;
    ttTetrate(vertices, tetras);
    EXPECT_EQ(gmTolerance, 3e-7);
    ASSERT_EQ(vertices.count, int(c.points.size()));
    int k = 0;
    std::vector<Point3d> after;
    for (const vertexrec* v = vertices.head; v; v = v->next) after.push_back({v->x, v->y, v->z});
    for (const Point3d& p : c.points) {
      bool found = false;
      for (const Point3d& q : after) found = found || (p.x == q.x && p.y == q.y && p.z == q.z);
      EXPECT_TRUE(found) << "point " << k++ << " moved";
    }
    EXPECT_TRUE(taCheckTetrahedralization(tetras).empty());
    EXPECT_EQ(circumspheresHoldingVertices(), 0);
    EXPECT_EQ(circumspheresOffTheirCorners(), 0);
    if (c.hullVolume > 0) { EXPECT_NEAR(totalVolume(), c.hullVolume, 1e-9 * c.hullVolume); }
    // Every vertex belongs to some tetrahedron.
    for (const vertexrec* v = vertices.head; v; v = v->next) EXPECT_NE(v->tetraLinks, nullptr);
    EXPECT_TRUE(ui.messages.empty());
  }
  gmResetTolerance();
}

// Memory running out at each allocation of a run in turn: where a tetrahedron or a face could not be
// made the run ends with the report and takes its tetrahedra back (other allocations throw out).
// Before, the corners of a cube sent the next point's walk round the hole for ever: the runs go in a child
// process under an alarm, so a run that never ends fails the test instead of hanging it.
TEST_F(TetraTest, MemoryRunningOutInAnInsertionEndsTheRunWithNoTetrahedra) {
  const auto failEachAllocationInTurn = [this] {
    alarm(60);
    const std::vector<std::string> reports = {utOutOfMemoryText("taNewTetra"), utOutOfMemoryText("faNewFace")};
    int outOfMemoryRuns = 0, leftovers = 0;
    for (const std::vector<Point3d>& points : {lattice(2, 1.0), randomPoints(20, 7)}) {
      bool failed = true;
      for (long n = 1; failed; ++n) {
        restartWith(points);
        ui.messages.clear();
        failAllocationAfter(n);
        bool thrown = false;
        try {
          ttTetrate(vertices, tetras);
        } catch (const std::bad_alloc&) {
          thrown = true;
        }
        failed = allocationFailed();
        failAllocationAfter(0);
        const std::vector<std::string> texts = messageTexts();
        if (thrown || std::find_first_of(texts.begin(), texts.end(), reports.begin(), reports.end()) == texts.end())
          continue;
        ++outOfMemoryRuns;
        bool linked = false;
        for (const vertexrec* v = vertices.head; v; v = v->next) linked = linked || v->tetraLinks;
        if (tetras.head || linked) {
          ++leftovers;
          std::fprintf(stderr, "failing allocation %ld of %zu points left %d tetrahedra\n", n, points.size(),
                       tetras.count);
        }
      }
    }
    std::fprintf(stderr, "%d runs ran out of memory\n", outOfMemoryRuns);
    std::_Exit(outOfMemoryRuns > 0 && leftovers == 0 ? 0 : 1);
  };
  EXPECT_EXIT(failEachAllocationInTurn(), ::testing::ExitedWithCode(0), "");
}

// Memory running out at any allocation of a run, the work arrays and the copies of the points
// included: nothing is thrown, the failure is reported, no tetrahedra or links are left, and every
// point is back where it was, bit for bit. Before, those allocations threw out of the run, and one
// failing among the copies left the points before it moved by the centre.
TEST_F(TetraTest, MemoryRunningOutAnywhereInARunIsReportedAndMovesNoPoint) {
  const std::vector<Point3d> points = randomPoints(12, 3);
  const double tolerance = gmTolerance;
  int failures = 0;
  bool failed = true;
  for (long n = 1; failed; ++n) {
    restartWith(points);
    ui.messages.clear();
    failAllocationAfter(n);
    EXPECT_NO_THROW(ttTetrate(vertices, tetras)) << "failure at allocation " << n;
    failed = allocationFailed();
    failAllocationAfter(0);
    if (!failed) break;
    ++failures;
    EXPECT_FALSE(ui.messages.empty()) << "failure at allocation " << n;
    EXPECT_EQ(tetras.head, nullptr) << "failure at allocation " << n;
    int k = 0;
    for (const vertexrec* v = vertices.head; v; v = v->next, ++k) {
      EXPECT_EQ(v->tetraLinks, nullptr) << "failure at allocation " << n;
      // The list keeps its points; the run only reorders them.
      EXPECT_NE(std::find_if(points.begin(), points.end(),
                             [v](const Point3d& p) { return p.x == v->x && p.y == v->y && p.z == v->z; }),
                points.end())
          << "failure at allocation " << n << ": a point moved to " << v->x << " " << v->y << " " << v->z;
    }
    EXPECT_EQ(k, int(points.size())) << "failure at allocation " << n;
    EXPECT_EQ(gmTolerance, tolerance) << "failure at allocation " << n;
  }
  EXPECT_GT(failures, 0);
  EXPECT_NE(tetras.head, nullptr);
}

TEST_F(TetraTest, EveryTetrahedronOfAVertexWithHundredsIsReachedAroundIt) {
  // A centre inside a shell of points: every tetrahedron with a shell face on the hull has the
  // centre as a corner, far more than the walk round a vertex scans before it keeps a set.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> unit(-1.0, 1.0), radius(0.97, 1.0);
  std::vector<Point3d> points{{0.01, -0.02, 0.015}};
  while (points.size() < 400) {
    const Point3d d{unit(random), unit(random), unit(random)};
    const double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (length < 0.1 || length > 1.0) continue;
    const double r = radius(random) / length;
    points.push_back({d.x * r, d.y * r, d.z * r});
  }
  addPoints(points);
  ttTetrate(vertices, tetras);
  ASSERT_TRUE(taCheckTetrahedralization(tetras).empty());
  const vertexrec* centre = vertices.head;
  for (const vertexrec* v = vertices.head; v; v = v->next)
    if (v->x == points[0].x && v->y == points[0].y && v->z == points[0].z) centre = v;
  int holding = 0;
  for (const tetrarec* t = tetras.head; t; t = t->next) holding += std::count(t->vertex, t->vertex + 4, centre);
  std::vector<tetrarec*> around;
  taTetrasAroundVertex(centre, around);
  EXPECT_GT(holding, 200);
  EXPECT_EQ(int(around.size()), holding);
}

namespace {

// The in-sphere sign of points with integer coordinates, exact in 128-bit integers: the determinant of
// the rows (p - e, |p - e|^2) over the orientation of a, b, c, d.
int integerInSphere(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& d, const Point3d& e) {
  using Wide = __int128;
  const Point3d* p[4] = {&a, &b, &c, &d};
  Wide row[4][4];
  for (int i = 0; i < 4; ++i) {
    const Wide x = Wide(p[i]->x - e.x), y = Wide(p[i]->y - e.y), z = Wide(p[i]->z - e.z);
    row[i][0] = x, row[i][1] = y, row[i][2] = z, row[i][3] = x * x + y * y + z * z;
  }
  auto det3 = [](Wide m00, Wide m01, Wide m02, Wide m10, Wide m11, Wide m12, Wide m20, Wide m21, Wide m22) {
    return m00 * (m11 * m22 - m12 * m21) - m01 * (m10 * m22 - m12 * m20) + m02 * (m10 * m21 - m11 * m20);
  };
  Wide lifted = 0;
  for (int i = 0; i < 4; ++i) {
    Wide m[3][3];
    for (int r = 0, k = 0; r < 4; ++r)
      if (r != i) m[k][0] = row[r][0], m[k][1] = row[r][1], m[k][2] = row[r][2], ++k;
    const Wide minor = det3(m[0][0], m[0][1], m[0][2], m[1][0], m[1][1], m[1][2], m[2][0], m[2][1], m[2][2]);
    lifted += ((i % 2 == 0) ? -1 : 1) * row[i][3] * minor;
  }
  const Wide orientation = det3(Wide(a.x - d.x), Wide(a.y - d.y), Wide(a.z - d.z), Wide(b.x - d.x), Wide(b.y - d.y),
                                Wide(b.z - d.z), Wide(c.x - d.x), Wide(c.y - d.y), Wide(c.z - d.z));
  const int lift = lifted > 0 ? 1 : lifted < 0 ? -1 : 0, turn = orientation > 0 ? 1 : orientation < 0 ? -1 : 0;
  return lift * turn;
}

}  // namespace

TEST(TetraInSphere, TheExactTestGivesTheTrueSignOnTiesAndNearTies) {
  const Point3d o{0, 0, 0}, x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};  // sphere centre (0.5, 0.5, 0.5)
  const double tiny = 0x1p-50;
  struct Case {
    const char* name;
    Point3d point;
    int expected;
  };
  const Case cases[] = {
      {"centre", {0.5, 0.5, 0.5}, 1},
      {"far", {3, 3, 3}, -1},
      {"on the sphere", {1, 1, 1}, 0},
      {"on the sphere in a corner's plane", {1, 1, 0}, 0},
      {"a bit past the sphere", {1, 1, 1 + tiny}, -1},
      {"a bit short of it", {1, 1, 1 - tiny}, 1},
      {"a bit below a corner's plane", {1, 1, -tiny}, -1},
      // Differences from 1 that need more than a double's digits: the points' own determinant decides.
      {"a hair below a corner's plane", {1, 1, -0x1p-60}, -1},
      {"a hair above it", {1, 1, 0x1p-60}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(taInSphereExact(o, x, y, z, c.point), c.expected);
    EXPECT_EQ(taInSphereExact(x, o, y, z, c.point), c.expected) << "the other orientation";
    EXPECT_EQ(taInSphere(x, o, y, z, c.point), c.expected) << "filtered";
  }
  // Large integer coordinates, where the squared lengths and their products lose digits in doubles;
  // half of the fifth points are moved onto the sphere of a lattice cube's corners.
  std::mt19937_64 random(5);
  std::uniform_int_distribution<int> coordinate(-(1 << 20), 1 << 20), small(-2, 2);
  int ties = 0;
  for (int k = 0; k < 4000; ++k) {
    Point3d p[5];
    for (Point3d& q : p) q = {double(coordinate(random)), double(coordinate(random)), double(coordinate(random))};
    if (k % 2 == 0) {  // a cube's corners about a centre, and a point near its sphere
      const Point3d centre = p[0];
      const double h = double(1 + (coordinate(random) & 1023));
      p[1] = {centre.x + h, centre.y + h, centre.z + h}, p[2] = {centre.x - h, centre.y - h, centre.z + h};
      p[3] = {centre.x - h, centre.y + h, centre.z - h}, p[4] = {centre.x + h, centre.y - h, centre.z - h};
      p[0] = {centre.x + h + small(random), centre.y + h, centre.z - h};
      ties += p[0].x == centre.x + h;
    }
    const int expected = integerInSphere(p[1], p[2], p[3], p[4], p[0]);
    ASSERT_EQ(taInSphereExact(p[1], p[2], p[3], p[4], p[0]), expected) << "configuration " << k;
    ASSERT_EQ(taInSphere(p[1], p[2], p[3], p[4], p[0]), expected) << "filtered, configuration " << k;
  }
  EXPECT_GT(ties, 100);
}

// Every interior face of the tetrahedra passes the exact in-sphere test, and together they fill the
// hull. The cluster inside a far box once failed: a tolerance on the squared radius relative to the
// whole box took points just outside small spheres for points inside them, as ever larger point sets
// in one box did.
TEST_F(TetraTest, EveryInteriorFacePassesTheExactInSphereTest) {
  struct Case {
    const char* name;
    std::vector<Point3d> points;
    double hullVolume;  // 0: not checked
  };
  std::mt19937_64 random(9);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<Point3d> uniform(4000), cluster(3000);
  for (Point3d& p : uniform) p = {unit(random), unit(random), unit(random)};
  for (Point3d& p : cluster) p = {unit(random), unit(random), unit(random)};
  for (double cx : {-100.0, 101.0})
    for (double cy : {-100.0, 101.0})
      for (double cz : {-100.0, 101.0}) cluster.push_back({cx, cy, cz});
  std::vector<Point3d> farLattice = lattice(12, 0.1);
  for (Point3d& p : farLattice) p.x += 5e6;
  const Case cases[] = {
      {"uniform in a cube", uniform, 0.0},
      {"cluster inside a far box", cluster, 201.0 * 201.0 * 201.0},
      {"lattice far from the origin", farLattice, 1.1 * 1.1 * 1.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restartWith(c.points);
    ttTetrate(vertices, tetras);
    ASSERT_EQ(vertices.count, int(c.points.size()));
    EXPECT_TRUE(taCheckTetrahedralization(tetras).empty());
    EXPECT_EQ(taCountNonDelaunayFaces(tetras), 0);
    EXPECT_EQ(taCountReflexHullEdges(tetras), 0);
    if (c.hullVolume > 0) {
      EXPECT_NEAR(totalVolume(), c.hullVolume, 1e-9 * c.hullVolume);
    }
    EXPECT_TRUE(ui.messages.empty());
  }
}

// Enough points in the unit cube that a sphere test trusting a rounding band or tolerance a little
// too far, or a cavity or hull flood stopping early, shows on some face: every interior face passes
// the exact in-sphere test, the hull is convex, and every point is a corner of some tetrahedron.
TEST_F(TetraTest, ALargeUniformSetIsDelaunayOnEveryFaceAndFillsItsConvexHull) {
  std::mt19937_64 random(17);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<Point3d> points(40000);
  for (Point3d& p : points) p = {unit(random), unit(random), unit(random)};
  addPoints(points);
  ttTetrate(vertices, tetras);
  ASSERT_EQ(vertices.count, int(points.size()));
  EXPECT_TRUE(taCheckTetrahedralization(tetras).empty());
  EXPECT_EQ(taCountNonDelaunayFaces(tetras), 0);
  EXPECT_EQ(taCountReflexHullEdges(tetras), 0);
  int unused = 0;
  for (const vertexrec* v = vertices.head; v; v = v->next) unused += v->tetraLinks == nullptr;
  EXPECT_EQ(unused, 0);
  // One closed surface of triangles bounds the tetrahedra (no void inside): by Euler's relation its
  // faces number twice its corners less four.
  int hullFaces = 0;
  std::vector<const vertexrec*> hullCorners;
  for (const tetrarec* t = tetras.head; t; t = t->next)
    for (int f = 0; f < 4; ++f) {
      if (t->neighbor[f]) continue;
      ++hullFaces;
      for (int k = 0; k < 4; ++k)
        if (k != f) hullCorners.push_back(t->vertex[k]);
    }
  std::sort(hullCorners.begin(), hullCorners.end());
  hullCorners.erase(std::unique(hullCorners.begin(), hullCorners.end()), hullCorners.end());
  EXPECT_EQ(hullFaces, 2 * int(hullCorners.size()) - 4);
  EXPECT_TRUE(ui.messages.empty());
}
