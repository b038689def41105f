#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <functional>
#include <set>
#include <vector>

#include "TinFixture.h"
#include "geom/tin/BreaklineCrossings.h"
#include "geom/tin/Breaklines.h"
#include "geom/tin/TinTriangulation.h"

namespace {

class BreaklinesTest : public TinTest {
 protected:
  static void expectSound(const tinrec& tin) {
    for (const tintrianglerec* t = tin.triangles.head; t; t = t->next) EXPECT_GT(trSignedArea2(*t), 0.0);
    expectLinksExact(tin);
  }
  tinrec* triangulated(std::initializer_list<Point3d> points) {
    tinrec* tin = tnNewTin(false, nullptr, "tin");
    v = addVertices(*tin, points);
    trTriangulateTinVertices(tin->vertices, tin->triangles);
    return tin;
  }
  std::vector<vertexrec*> v;
};

// a (0,0,0) to b (4,0,4) with one vertex above and one below its middle: the Delaunay TIN joins those two,
// so the segment crosses that one edge of a convex quadrilateral.
TEST_F(BreaklinesTest, EachMethodMakesTheCrossingSegmentAnEdge) {
  struct Case {
    const char* name;
    int method;
    size_t stringLength;  // the swap adds no vertex; the others split the segment at (2, 0)
    int triangles;
  } cases[] = {{"project points", BK_PROJECT_POINTS, 3, 4},
               {"swap edges", BK_SWAP_EDGES, 2, 2},
               {"insert intersections", BK_INSERT_INTERSECTIONS, 3, 4}};
  for (const Case& c : cases) {
    tnResetTinModule();
    tinrec* tin = triangulated({{0, 0, 0}, {4, 0, 4}, {2, 0.5, 9}, {2, -0.6, 9}});
    ASSERT_EQ(tin->triangles.count, 2);
    ASSERT_FALSE(vrVerticesConnected(v[0], v[1]));
    bkvertexstring string{v[0], v[1]};
    bool failed = true;
    bkProcessBreakline(tin->vertices, tin->triangles, string, c.method, failed);
    EXPECT_FALSE(failed) << c.name;
    ASSERT_EQ(string.size(), c.stringLength) << c.name;
    EXPECT_EQ(tin->triangles.count, c.triangles) << c.name;
    for (size_t i = 0; i + 1 < string.size(); ++i) EXPECT_TRUE(vrVerticesConnected(string[i], string[i + 1])) << c.name;
    if (c.stringLength == 3) {
      const vertexrec* w = string[1];
      EXPECT_NEAR(w->x, 2.0, 1e-9) << c.name;
      EXPECT_NEAR(w->y, 0.0, 1e-9) << c.name;
      EXPECT_NEAR(w->z, 2.0, 1e-9) << c.name << ": z along the segment, not from the surface";
    }
    expectSound(*tin);
  }
}

// The string turns at (9, 2) from (7, 2) up to (5, 6). A point projected onto the second segment lies
// in the diametral circle of the first, and the swaps around it take that edge away: every segment must
// still be an edge at the end, whichever method.
TEST_F(BreaklinesTest, EverySegmentOfATurningStringEndsAsAnEdge) {
  for (int method : {BK_PROJECT_POINTS, BK_SWAP_EDGES, BK_INSERT_INTERSECTIONS}) {
    tnResetTinModule();
    tinrec* tin = triangulated({{7, 2, 0}, {9, 2, 0}, {5, 6, 0}, {7, 6, 0}, {3, 9, 0}, {8, 1, 0}});
    bkvertexstring string{v[0], v[1], v[2]};
    bool failed = true;
    bkProcessBreakline(tin->vertices, tin->triangles, string, method, failed);
    EXPECT_FALSE(failed) << method;
    for (size_t i = 0; i + 1 < string.size(); ++i)
      EXPECT_TRUE(vrVerticesConnected(string[i], string[i + 1]))
          << "method " << method << ": (" << string[i]->x << ", " << string[i]->y << ") to (" << string[i + 1]->x
          << ", " << string[i + 1]->y << ")";
    expectSound(*tin);
  }
}

TEST_F(BreaklinesTest, SwappingReportsWhetherTheLastSegmentWasForced) {
  tinrec* tin = triangulated({{0, 0, 0}, {4, 0, 0}, {2, 0.5, 0}, {2, -0.6, 0}});
  bkvertexstring string{v[0], v[1]};
  bool failed = true, forced = false;
  bkProcessBreaklineBySwapping(tin->vertices, string, failed, false, &forced);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(forced);
  EXPECT_TRUE(vrVerticesConnected(v[0], v[1]));
  EXPECT_FALSE(vrVerticesConnected(v[2], v[3])) << "the crossed edge is gone";

  bkProcessBreaklineBySwapping(tin->vertices, string, failed, false, &forced);
  EXPECT_FALSE(forced) << "now an edge already";
  expectSound(*tin);
}

TEST_F(BreaklinesTest, AVertexLyingOnTheSegmentSplitsItAndEachHalfIsForced) {
  // a-b passes through m; the vertices beside it are placed so that a-m and m-b are not edges yet.
  tinrec* tin = triangulated({{0, 0, 0}, {6, 0, 0}, {3, 0, 0}, {1.5, 0.4, 0}, {1.6, -0.5, 0}, {4.5, 0.45, 0},
                              {4.4, -0.4, 0}, {3, 3, 0}, {3, -3, 0}});
  vertexrec *a = v[0], *b = v[1], *m = v[2];
  ASSERT_FALSE(vrVerticesConnected(a, m) && vrVerticesConnected(m, b)) << "the fixture must need forcing";
  bkvertexstring string{a, b};
  bool failed = true;
  bkProcessBreaklineBySwapping(tin->vertices, string, failed, false, nullptr);
  EXPECT_FALSE(failed);
  EXPECT_EQ(string, (bkvertexstring{a, m, b}));
  EXPECT_TRUE(vrVerticesConnected(a, m));
  EXPECT_TRUE(vrVerticesConnected(m, b));
  expectSound(*tin);
}

TEST_F(BreaklinesTest, SegmentsThatAreEdgesAlreadyChangeNothing) {
  for (int method : {BK_PROJECT_POINTS, BK_SWAP_EDGES, BK_INSERT_INTERSECTIONS}) {
    tnResetTinModule();
    tinrec* tin = triangulated({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1.2, 0}});
    std::set<std::set<int>> before;
    for (const tintrianglerec* t = tin->triangles.head; t; t = t->next)
      before.insert({t->corner[0]->id, t->corner[1]->id, t->corner[2]->id});
    bkvertexstring string{v[0], v[1], v[2]};
    bool failed = true;
    bkProcessBreakline(tin->vertices, tin->triangles, string, method, failed);
    EXPECT_FALSE(failed);
    EXPECT_EQ(tin->vertices.count, 4) << method;
    std::set<std::set<int>> after;
    for (const tintrianglerec* t = tin->triangles.head; t; t = t->next)
      after.insert({t->corner[0]->id, t->corner[1]->id, t->corner[2]->id});
    EXPECT_EQ(after, before) << method;
  }
}

TEST_F(BreaklinesTest, TheCrossingWalkListsTheCrossedEdgesInOrderFromAToB) {
  // A strip of triangles along the x axis: a-b crosses the rungs x = 1, 2, 3.
  tinrec* tin = tnNewTin(false, nullptr, "strip");
  v = addVertices(*tin, {{0, 0, 0}, {1, 1, 0}, {1, -1, 0}, {2, 1, 0}, {2, -1, 0}, {3, 1, 0}, {3, -1, 0}, {4, 0, 0}});
  addTriangle(tin->triangles, v[0], v[2], v[1]);
  addTriangle(tin->triangles, v[2], v[4], v[1]);
  addTriangle(tin->triangles, v[1], v[4], v[3]);
  addTriangle(tin->triangles, v[4], v[6], v[3]);
  addTriangle(tin->triangles, v[3], v[6], v[5]);
  addTriangle(tin->triangles, v[6], v[7], v[5]);
  const std::vector<bkcrossingrec> crossings = bkiGetListOfIntersectingEdges(v[0], v[7]);
  std::vector<double> xs;
  for (const bkcrossingrec& c : crossings) xs.push_back(c.x);
  // Rungs and the diagonals between them, each crossed once, x never going back.
  ASSERT_EQ(crossings.size(), 5u);
  for (size_t i = 1; i < xs.size(); ++i) EXPECT_LT(xs[i - 1], xs[i]);
  EXPECT_NEAR(xs.front(), 1.0, 1e-12);
  EXPECT_NEAR(xs.back(), 3.0, 1e-12);
}

// Whether the work ends within the deadline: it runs in a child process, which the alarm ends when it
// hangs, so that a hang fails the test instead of stalling the suite.
bool endsWithin(unsigned seconds, const std::function<void()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    alarm(seconds);
    work();
    _exit(0);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Segments no swap can make an edge. Before the walk ended there, it circled the vertex lying on the
// segment for ever, or the swaps turned one edge beside the hull to and fro.
TEST_F(BreaklinesTest, ASegmentThroughAVertexOrOutOfTheTinEndsWithoutAnEdge) {
  struct Case {
    const char* name;
    std::vector<Point3d> points;
    std::vector<std::array<int, 3>> triangles;  // in list order, head first
    int a, b;
  } cases[] = {
      {"vertex 5 lies on a-b",
       {{9, 5, 0}, {3, 9, 0}, {9, 4, 0}, {0, 0, 0}, {1, 4, 0}, {2, 6, 0}, {7, 1, 0}, {5, 10, 0}, {1, 10, 0}},
       {{5, 6, 2}, {1, 7, 8}, {5, 0, 7}, {5, 7, 1}, {2, 0, 5}, {4, 3, 6}, {5, 8, 4}, {8, 5, 1}, {5, 4, 6}, {3, 4, 8}},
       1, 3},
      {"a-b leaves the TIN across the hull edge 4-6",
       {{5, 2, 0}, {8, 4, 0}, {2, 3, 0}, {8, 3, 0}, {5, 4, 0}, {9, 4, 0}, {7, 2, 0}},
       {{6, 1, 4}, {5, 1, 3}, {6, 3, 1}, {2, 0, 4}},
       5, 0},
  };
  for (const Case& c : cases) {
    tnResetTinModule();
    tinrec* tin = tnNewTin(false, nullptr, "tin");
    v.clear();
    for (const Point3d& p : c.points) v.push_back(addVertices(*tin, {p}).front());
    for (auto t = c.triangles.rbegin(); t != c.triangles.rend(); ++t)
      addTriangle(tin->triangles, v[(*t)[0]], v[(*t)[1]], v[(*t)[2]]);
    vertexrec *a = v[c.a], *b = v[c.b];
    const bool ended = endsWithin(10, [&] {
      bool changed = true;
      if (bkInsertEdgeBySwapping(tin->vertices, a, b, changed) || changed) _exit(1);
      bkvertexstring string{a, b};
      bool failed = false;
      bkProcessBreaklineByInsertingIntersections(tin->vertices, tin->triangles, string, failed);
    });
    if (!ended) {
      ADD_FAILURE() << c.name << ": did not end";
      continue;
    }
    // Then here: nothing was swapped.
    bool changed = true;
    EXPECT_FALSE(bkInsertEdgeBySwapping(tin->vertices, a, b, changed)) << c.name;
    EXPECT_FALSE(changed) << c.name;
    EXPECT_EQ(tin->triangles.count, static_cast<int>(c.triangles.size())) << c.name;
    for (const auto& t : c.triangles)
      EXPECT_NE(trTriangleWithEdge(v[t[0]], v[t[1]]), nullptr) << c.name << ": the triangles stay as they were";
    expectSound(*tin);
  }
}

// a-b runs through the vertex m, and the vertex above m lies in the diametral circle of a-b: its foot on
// the segment is m itself. The projecting method must take m into the string, not put a second vertex on
// top of it, which would leave zero-area triangles in the TIN.
TEST_F(BreaklinesTest, AFootOnAVertexOfTheSegmentTakesThatVertex) {
  tinrec* tin = triangulated({{0, 0, 0}, {10, 0, 0}, {5, 0, 3}, {5, 1, 0}, {5, -4, 0}, {5, 6, 0}});
  vertexrec *a = v[0], *b = v[1], *m = v[2];
  ASSERT_FALSE(vrVerticesConnected(a, b)) << "m lies between a and b";
  bkvertexstring string{a, b};
  bool ended = endsWithin(10, [&] {
    bkProcessBreaklineByProjectingPoints(tin->vertices, tin->triangles, string, false);
    _exit(0);
  });
  ASSERT_TRUE(ended) << "the breakline did not end";
  bkProcessBreaklineByProjectingPoints(tin->vertices, tin->triangles, string, false);
  EXPECT_EQ(tin->vertices.count, 6) << "no vertex is added on top of m";
  EXPECT_EQ(string, (bkvertexstring{a, m, b}));
  for (size_t i = 0; i + 1 < string.size(); ++i) EXPECT_TRUE(vrVerticesConnected(string[i], string[i + 1]));
  expectSound(*tin);
}

TEST_F(BreaklinesTest, DiametralCircleAndProjection) {
  tinrec* tin = tnNewTin(false, nullptr, "points");
  v = addVertices(*tin, {{0, 0, 1}, {4, 0, 5}, {2, 2, 0}, {2, 2.01, 0}, {1, -0.5, 0}});
  EXPECT_TRUE(bkiPointInDiametralCircle(v[0], v[1], v[2])) << "on the circle";
  EXPECT_FALSE(bkiPointInDiametralCircle(v[0], v[1], v[3]));
  EXPECT_TRUE(bkiPointInDiametralCircle(v[0], v[1], v[4]));
  double x = 0, y = 0, z = 0;
  bkiProjectOntoSegment(v[0], v[1], v[4], x, y, z);
  EXPECT_DOUBLE_EQ(x, 1.0);
  EXPECT_DOUBLE_EQ(y, 0.0);
  EXPECT_DOUBLE_EQ(z, 2.0);
}

}  // namespace
