// Union, difference and intersection of closed solids: results are closed, hold the right volume, keep
// the faces each operation asks for, and leave the operands' points exactly as they came.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/geometry/TriList.h"
#include "geom/solid/SolidShapes.h"
#include "geom/solid/setops/FaceClassification.h"
#include "geom/solid/setops/IntersectionCurves.h"
#include "geom/solid/setops/SetOperations.h"
#include "geom/solid/setops/SetOpsWorkingSet.h"

namespace {

// Owns both operand lists and the working set built from them. As the destructor does the cleanup,
// an early return from a failed ASSERT or a continue in a loop still releases everything.
struct Operands {
  trilistrec* a;
  trilistrec* b;
  ~Operands() {
    sgiCleanup();
    soFreeTriList(a);
    soFreeTriList(b);
  }
};

// Any value other than union or difference is named intersection, so the text is only right for
// the three known operations.
const char* operationName(int operation) {
  return operation == SG_UNION ? "union" : operation == SG_DIFFERENCE ? "difference" : "intersection";
}

// A triangle centroid strictly inside the box [lo, hi].
bool centroidInside(const std::vector<Point3d>& points, const int* c, const Point3d& lo, const Point3d& hi) {
  const Point3d& p0 = points[static_cast<size_t>(c[0])];
  const Point3d& p1 = points[static_cast<size_t>(c[1])];
  const Point3d& p2 = points[static_cast<size_t>(c[2])];
  const Point3d m{(p0.x + p1.x + p2.x) / 3, (p0.y + p1.y + p2.y) / 3, (p0.z + p1.z + p2.z) / 3};
  // The comparisons are strict, so a centroid lying on a face of the box counts as outside.
  return m.x > lo.x && m.x < hi.x && m.y > lo.y && m.y < hi.y && m.z > lo.z && m.z < hi.z;
}

// Runs each placement of B through the three operations. For the overlapping boxes the common part
// is 0.5 * 0.75 * 0.7 = 0.2625, so the union is 2 - 0.2625 and the difference 1 - 0.2625.
TEST(SetOperationsTest, BoxesGiveClosedResultsOfTheRightVolume) {
  struct Case {
    const char* name;
    Point3d bCorner;
    double bSize;
    double volume[3];  // union, difference, intersection; 0: nothing kept (status 1)
  } cases[] = {
      {"disjoint", {3, 0, 0}, 1, {2, 1, 0}},
      {"sharing a face", {1, 0, 0}, 1, {2, 1, 0}},
      {"overlapping", {0.5, 0.25, 0.3}, 1, {2 - 0.2625, 1 - 0.2625, 0.2625}},
      {"B inside A", {0.25, 0.25, 0.25}, 0.5, {1, 0.875, 0.125}},
      {"sharing part of a face", {0.5, 0.5, 1}, 1, {2, 1, 0}},
      {"B's face inside A's face", {0.2, 0.3, 1}, 0.5, {1.125, 1, 0}},
  };
  for (const Case& c : cases)
    for (int operation : {SG_UNION, SG_DIFFERENCE, SG_INTERSECTION}) {
      // Operands are built anew for each operation, and the previous working set is gone by then.
      const Operands in{sgTestBox({0, 0, 0}, 1, 1, 1), sgTestBox(c.bCorner, c.bSize, c.bSize, c.bSize)};
      trilistrec result;
      const int status = sgPerformOperation(in.a, in.b, operation, &result);
      // The operation code is used as an index, so the volumes in the table must stand in the
      // order of the SG_ values: union, difference, intersection.
      const double volume = c.volume[operation];
      SCOPED_TRACE(std::string(c.name) + " " + operationName(operation));
      // The zeros in the table are written as exact literals, so comparing a double with 0 is
      // reliable here.
      ASSERT_EQ(status, volume == 0 ? 1 : 0);
      if (volume == 0) {
        EXPECT_EQ(result.numTriangles, 0);
        continue;
      }
      // A volume summed over triangles means little for a surface with gaps, so closedness is
      // checked as well.
      EXPECT_TRUE(sgiOpenEdges(result).empty());
      EXPECT_NEAR(soTriListVolume(&result), volume, 1e-9);
    }
}

TEST(SetOperationsTest, DisjointAndNestedSolidsKeepTheirOwnTriangles) {
  {
    const Operands in{sgTestBox({0, 0, 0}, 1, 1, 1), sgTestBox({3, 0, 0}, 1, 1, 1)};
    trilistrec united, difference;
    ASSERT_EQ(sgPerformOperation(in.a, in.b, SG_UNION, &united), 0);
    // No face is cut or dropped when the boxes are apart, which leaves 12 + 12 triangles.
    ASSERT_EQ(united.numTriangles, 24);
    for (int t = 0; t < 12; ++t)  // A's triangles first, as they were
      for (int k = 0; k < 3; ++k) {
        // Compares coordinates instead of indices, because the result numbers its points on its
        // own.
        const Point3d& got = united.points[static_cast<size_t>(united.triangles[static_cast<size_t>(t)].corner[k])];
        const Point3d& want = in.a->points[static_cast<size_t>(in.a->triangles[static_cast<size_t>(t)].corner[k])];
        EXPECT_EQ(got.x, want.x);
        EXPECT_EQ(got.y, want.y);
        EXPECT_EQ(got.z, want.z);
      }
    ASSERT_EQ(sgPerformOperation(in.a, in.b, SG_DIFFERENCE, &difference), 0);
    EXPECT_EQ(difference.numTriangles, 12);
    // Only A's 8 corners are expected, so B's points must not be carried along unused.
    EXPECT_EQ(difference.numPoints, 8);
  }
  // B wholly inside A: the difference is A and B turned inside out (a cavity).
  const Operands in{sgTestBox({0, 0, 0}, 4, 4, 4), sgTestBox({1, 1, 1}, 1, 1, 1)};
  trilistrec cavity;
  ASSERT_EQ(sgPerformOperation(in.a, in.b, SG_DIFFERENCE, &cavity), 0);
  ASSERT_EQ(cavity.numTriangles, 24);
  trilistrec inner;
  // Takes over all points, because the copied triangles keep their indices into the full array.
  inner.points = cavity.points;
  inner.numPoints = cavity.numPoints;
  // A's 12 triangles come first, so everything from position 12 on is B's share.
  inner.triangles.assign(cavity.triangles.begin() + 12, cavity.triangles.end());
  inner.numTriangles = 12;
  // The size is that of the unit box, and the sign turns negative because its triangles face the
  // other way.
  EXPECT_NEAR(soTriListVolume(&inner), -1.0, 1e-12);
}

TEST(SetOperationsTest, SharedFacesLeaveTheUnion) {
  const Operands in{sgTestBox({0, 0, 0}, 1, 1, 1), sgTestBox({1, 0, 0}, 1, 1, 1)};
  trilistrec result;
  ASSERT_EQ(sgPerformOperation(in.a, in.b, SG_UNION, &result), 0);
  // Two boxes have 24 triangles; the shared face takes 2 from each, which leaves 20.
  EXPECT_EQ(result.numTriangles, 20);
  for (const trianglerec& t : result.triangles) {
    bool onSharedPlane = true;
    // A triangle lies in the shared plane only if its three corners have x = 1. Exact comparison
    // works because the box coordinates are whole numbers.
    for (int k = 0; k < 3; ++k) onSharedPlane &= result.points[static_cast<size_t>(t.corner[k])].x == 1.0;
    EXPECT_FALSE(onSharedPlane);
  }
}

// Both placements run through the three operations. A spans x from 123456.1 to 123457.4, so B at
// 123456.7891 cuts into it and B at 123459.1 stays clear.
TEST(SetOperationsTest, TheOperandsComeBackExactly) {
  // Coordinates that moving about a centre and back would not give again bit for bit.
  struct Case {
    const char* name;
    Point3d bCorner;
  } cases[] = {{"overlapping", {123456.7891, 0.3, 0.1}}, {"disjoint", {123459.1, 0.7, 0.1}}};
  for (const Case& c : cases)
    for (int operation : {SG_UNION, SG_DIFFERENCE, SG_INTERSECTION}) {
      const Operands in{sgTestBox({123456.1, 0.1, 0.7}, 1.3, 1.1, 0.9), sgTestBox(c.bCorner, 0.7, 0.7, 0.7)};
      // Copies taken before the call, as the operation works on the lists themselves.
      const std::vector<Point3d> a = in.a->points, b = in.b->points;
      trilistrec result;
      // The status is not looked at, because it differs by case: the disjoint intersection keeps
      // nothing. Only the operands matter here.
      sgPerformOperation(in.a, in.b, operation, &result);
      for (size_t i = 0; i < a.size(); ++i)
        EXPECT_TRUE(a[i].x == in.a->points[i].x && a[i].y == in.a->points[i].y && a[i].z == in.a->points[i].z)
            << c.name << " " << operationName(operation);
      for (size_t i = 0; i < b.size(); ++i)
        EXPECT_TRUE(b[i].x == in.b->points[i].x && b[i].y == in.b->points[i].y && b[i].z == in.b->points[i].z)
            << c.name << " " << operationName(operation);
    }
}

// Curved surfaces give many slanted cuts, so the result is held to bounds and not to an exact
// volume.
TEST(SetOperationsTest, OverlappingSpheresGiveClosedResults) {
  for (int operation : {SG_UNION, SG_DIFFERENCE, SG_INTERSECTION}) {
    const Operands in{sgTestSphere({0, 0, 0}, 10, 6), sgTestSphere({7, 3, 2}, 8, 5)};
    trilistrec result;
    ASSERT_EQ(sgPerformOperation(in.a, in.b, operation, &result), 0) << operationName(operation);
    EXPECT_TRUE(sgiOpenEdges(result).empty()) << operationName(operation);
    const double va = soTriListVolume(in.a), vb = soTriListVolume(in.b), v = soTriListVolume(&result);
    EXPECT_GT(v, 0) << operationName(operation);
    // The overlap counts once in a union, so that stays below va + vb. A difference must be
    // smaller than A, and an intersection smaller than the lesser of the two.
    EXPECT_LT(v, operation == SG_UNION ? va + vb : std::min(va, operation == SG_DIFFERENCE ? va : vb));
  }
}

// Each triangle is judged by its centroid against the other box. One centroid can stand for a
// whole triangle only because the triangles no longer cross the other surface once they are
// classified.
TEST(FaceClassificationTest, OverlappingBoxesAreClassedByWhereTheirFacesLie) {
  const Point3d aLo{0, 0, 0}, aHi{1, 1, 1}, bLo{0.5, 0.25, 0.3}, bHi{1.5, 1.25, 1.3};
  const Operands in{sgTestBox(aLo, 1, 1, 1), sgTestBox(bLo, 1, 1, 1)};
  ASSERT_EQ(sgiLoadAndClassify(in.a, in.b), 0);
  const sgWorkingSet& w = sgiWorkingSet();
  // Pairs each solid's tables with the bounds of the other one: A's triangles are tested against
  // B's box and B's against A's.
  for (const auto& [tables, lo, hi] : {std::tuple{&w.a, bLo, bHi}, std::tuple{&w.b, aLo, aHi}})
    for (int t = 0; t < tables->count(); ++t)
      EXPECT_EQ(tables->classes[static_cast<size_t>(t)][0],
                centroidInside(w.points, tables->triangle(t), lo, hi) ? SG_INSIDE : SG_OUTSIDE)
          << (tables == &w.a ? "A " : "B ") << t;
}

TEST(FaceClassificationTest, ASolidInsideTheOtherFloodsFromOneRayTest) {
  const Operands in{sgTestBox({0, 0, 0}, 4, 4, 4), sgTestBox({1, 1, 1}, 1, 1, 1)};
  // The small box is passed first, so w.a holds the inner solid and w.b the outer one.
  ASSERT_EQ(sgiLoadAndClassify(in.b, in.a), 0);
  const sgWorkingSet& w = sgiWorkingSet();
  // The surfaces never meet, so no curve divides either solid and a single class has to hold for
  // all of its triangles.
  EXPECT_TRUE(w.segments.empty());
  for (int t = 0; t < w.a.count(); ++t) EXPECT_EQ(w.a.classes[static_cast<size_t>(t)][0], SG_INSIDE);
  for (int t = 0; t < w.b.count(); ++t) EXPECT_EQ(w.b.classes[static_cast<size_t>(t)][0], SG_OUTSIDE);
}

TEST(FaceClassificationTest, CoincidingFacesAreOnTheSurface) {
  // B sits on A's top face, sharing part of it: A's top and B's bottom face opposite ways.
  const Operands in{sgTestBox({0, 0, 0}, 1, 1, 1), sgTestBox({0.5, 0.5, 1}, 1, 1, 1)};
  ASSERT_EQ(sgiLoadAndClassify(in.a, in.b), 0);
  const sgWorkingSet& w = sgiWorkingSet();
  for (const sgSolidTables* tables : {&w.a, &w.b})
    for (int t = 0; t < tables->count(); ++t) {
      // The shared part lies at z = 1, so the test box reaches half a unit to both sides to have
      // those centroids strictly inside. The normal condition then leaves only faces that look up
      // or down.
      const bool shared = centroidInside(w.points, tables->triangle(t), {0.5, 0.5, 0.5}, {1, 1, 1.5}) &&
                          std::fabs(tables->normal(t).z) > 0.5;
      const unsigned char c = tables->classes[static_cast<size_t>(t)][0];
      EXPECT_EQ(c, shared ? SG_ON_OPPOSITE : SG_OUTSIDE) << (tables == &w.a ? "A " : "B ") << t;
    }
}

// Gives pairs of triangles straight to the intersection routine. The two boxes only set up the
// working set; their own triangles are not tested.
TEST(IntersectionCurvesTest, TrianglePairs) {
  // The working set's tolerances for a model of size about 10.
  const Operands in{sgTestBox({0, 0, 0}, 10, 10, 10), sgTestBox({20, 0, 0}, 1, 1, 1)};
  ASSERT_EQ(sgiInitialize(in.a, in.b), 0);
  struct Case {
    const char* name;
    Point3d a[3], b[3];
    int code;
  } cases[] = {
      {"touching at a corner",
       {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
       {{1, 0, 0}, {2, 0, 1}, {2, 1, -1}},
       SG_NO_INTERSECTION},
      {"crossing", {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}}, {{1, 1, -1}, {1, 1, 1}, {2, 0.5, 0}}, SG_CROSSING},
      {"apart", {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}}, {{1, 1, 1}, {1, 1, 2}, {2, 0.5, 1.5}}, SG_NO_INTERSECTION},
      {"coplanar, same way", {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}}, {{1, 1, 0}, {2, 1, 0}, {1, 2, 0}}, SG_COPLANAR_SAME},
      {"coplanar, opposite",
       {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}},
       {{1, 1, 0}, {1, 2, 0}, {2, 1, 0}},
       SG_COPLANAR_OPPOSITE},
      {"nearly coplanar, an edge outside",
       {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}},
       {{1, 1, 1e-7}, {5, -1, 0}, {5, 1, 0}},
       SG_NO_INTERSECTION},
  };
  for (const Case& c : cases) {
    const Point3d u{c.a[1].x - c.a[0].x, c.a[1].y - c.a[0].y, c.a[1].z - c.a[0].z};
    const Point3d v{c.a[2].x - c.a[0].x, c.a[2].y - c.a[0].y, c.a[2].z - c.a[0].z};
    // Divides by the length of the vector, so the triangles in the table must have an area above
    // zero.
    auto unit = [](Point3d n) {
      const double l = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
      return Point3d{n.x / l, n.y / l, n.z / l};
    };
    // The cross product follows the order of the corners. That is how the two coplanar cases
    // differ: the opposite one lists the same corners with the last two swapped, and its normal
    // points down.
    const Point3d na = unit({u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x});
    const Point3d p{c.b[1].x - c.b[0].x, c.b[1].y - c.b[0].y, c.b[1].z - c.b[0].z};
    const Point3d q{c.b[2].x - c.b[0].x, c.b[2].y - c.b[0].y, c.b[2].z - c.b[0].z};
    const Point3d nb = unit({p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x});
    Point3d out[2];
    EXPECT_EQ(sgiIntersectTriangles(c.a, na, c.b, nb, sgiTriangleFrame(c.a, na), out), c.code) << c.name;
    // B's vertical edge runs from z = -1 to z = 1 and meets the plane at (1, 1, 0), and its third
    // corner (2, 0.5, 0) already lies in it. The ends are therefore 1 apart in x; the absolute
    // value allows them in either order.
    if (c.code == SG_CROSSING) {
      // The segment is B's vertical edge from (1, 1) and its crossing with A's plane toward (2, 0.5).
      EXPECT_NEAR(std::fabs(out[0].x - out[1].x), 1.0, 1e-12) << c.name;
      EXPECT_NEAR(out[0].z, 0.0, 1e-12);
      EXPECT_NEAR(out[1].z, 0.0, 1e-12);
    }
  }
}

TEST(IntersectionCurvesTest, OpenEdgesAreFound) {
  trilistrec* cube = sgTestBox({0, 0, 0}, 1, 1, 1);
  EXPECT_TRUE(sgiOpenEdges(*cube).empty());
  std::swap(cube->triangles[3].corner[0], cube->triangles[3].corner[1]);  // one face turned over
  // The turned triangle now runs along its three edges in the same direction as its neighbours, so
  // these edges no longer pair up.
  EXPECT_EQ(sgiOpenEdges(*cube).size(), 3u);
  cube->triangles.pop_back();  // and a hole
  // The count is stored apart from the vector and has to be lowered with it.
  cube->numTriangles = 11;
  EXPECT_FALSE(sgiOpenEdges(*cube).empty());
  soFreeTriList(cube);
}

}  // namespace
