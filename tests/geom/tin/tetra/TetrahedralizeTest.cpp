#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "TetraFixture.h"
#include "base/Messages.h"
#include "geom/meshrefine/AllocationFailures.h"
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
    taFreeTetraList(tetras);
    vrClearTetraLinks(vertices);
    vrFreeVertexList(vertices);
    addPoints(c.points);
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
    if (c.hullVolume > 0) EXPECT_NEAR(totalVolume(), c.hullVolume, 1e-9 * c.hullVolume);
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
        taFreeTetraList(tetras);
        vrClearTetraLinks(vertices);
        vrFreeVertexList(vertices);
        addPoints(points);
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
