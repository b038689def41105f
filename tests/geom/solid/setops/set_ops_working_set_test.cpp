// The set operations' working set: tolerances from the operands' joint size, points merged across
// both solids, and the result assembled from the triangles each operation keeps by their classes.
#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/TriList.h"
#include "geom/solid/SolidShapes.h"
#include "geom/solid/setops/SetOpsWorkingSet.h"
#include "geom/tin/te/TeTolerance.h"

namespace {

// Holds the operands as members so that TearDown can release them even when a test stops early.
// Tests fill a and b, call load, and then read or change the global working set.
class SetOpsWorkingSetTest : public ::testing::Test {
 protected:
  void TearDown() override {
    sgiCleanup();
    soFreeTriList(a);
    soFreeTriList(b);
  }
  // Initializing comes before loading. The function returns void because the ASSERT macros need
  // that.
  void load() {
    ASSERT_EQ(sgiInitialize(a, b), 0);
    ASSERT_EQ(sgiLoadTriangles(a, b), 0);
  }
  // Sets the classes by hand, so that assembling a result can be tested without any intersecting
  // or classifying.
  static void classify(sgSolidTables& tables, unsigned char c) {
    for (auto& entry : tables.classes) entry[0] = c;
  }
  trilistrec* a = nullptr;
  trilistrec* b = nullptr;
};

// The length tolerance is the joint extent over 1e9. For the tiny boxes 0.002 / 1e9 would be
// 2e-12, which is under the floor, so 1e-11 is expected.
TEST_F(SetOpsWorkingSetTest, TolerancesFollowTheJointSizeWithTheirFloors) {
  struct Case {
    const char* name;
    Point3d bCorner;
    double size;
    double length;
  } cases[] = {
      // A from 0 to 500, B from 500 to 1000 in x: joint extent 1000 plus the margins.
      {"extent 1000", {500, 0, 0}, 500, 1000.002 / 1e9},
      {"tiny solids", {0.001, 0, 0}, 0.001, 1e-11},
  };
  for (const Case& c : cases) {
    a = sgTestBox({0, 0, 0}, c.size, c.size, c.size);
    b = sgTestBox(c.bCorner, c.size, c.size, c.size);
    load();
    const sgWorkingSet& w = sgiWorkingSet();
    EXPECT_NEAR(w.lengthTolerance, c.length, c.length * 1e-12) << c.name;
    EXPECT_EQ(teGetTolerance(), w.lengthTolerance) << c.name << ": the edits work to the same tolerance";
    EXPECT_EQ(w.initialCapacity, 30) << c.name << ": 24 triangles still get room for 30";
    EXPECT_DOUBLE_EQ(w.barycentricTolerance, w.lengthTolerance / 60) << c.name;
    EXPECT_GE(w.angleTolerance, 1e-6) << c.name;
    // Cleanup must also put back the tolerance of the edits, which loading had changed; the next
    // line checks for 1e-6.
    sgiCleanup();
    EXPECT_EQ(teGetTolerance(), 1e-6) << c.name;
    soFreeTriList(a);
    soFreeTriList(b);
  }
}

TEST_F(SetOpsWorkingSetTest, SharedCornersAreMergedAndNormalsPointOut) {
  a = sgTestBox({0, 0, 0}, 10, 10, 10);
  b = sgTestBox({10, 0, 0}, 10, 10, 10);  // shares the face x = 10
  load();
  const sgWorkingSet& w = sgiWorkingSet();
  // Two boxes have 8 + 8 corners, and the 4 on the shared face are stored once: 12.
  EXPECT_EQ(w.points.size(), 12u);
  ASSERT_EQ(w.a.count(), 12);
  ASSERT_EQ(w.b.count(), 12);
  for (const auto* tables : {&w.a, &w.b}) {
    const double centreX = tables == &w.a ? 5 : 15;
    for (int t = 0; t < tables->count(); ++t) {
      const Point3d n = tables->normal(t);
      EXPECT_NEAR(n.x * n.x + n.y * n.y + n.z * n.z, 1.0, 1e-12);
      const Point3d& p = w.points[static_cast<size_t>(tables->triangle(t)[0])];
      // The vector from the box's centre to a corner of the triangle must point the same way as
      // the normal. For the face x = 10 of the first box that is 1 * (10 - 5) = 5, above zero.
      EXPECT_GT(n.x * (p.x - centreX) + n.y * (p.y - 5) + n.z * (p.z - 5), 0.0) << "triangle " << t;
      EXPECT_EQ(tables->classes[static_cast<size_t>(t)][0], SG_UNCLASSIFIED);
    }
  }
}

TEST_F(SetOpsWorkingSetTest, EachOperationKeepsItsClassesAndADifferenceReversesB) {
  a = sgTestBox({0, 0, 0}, 1, 1, 1);
  b = sgTestBox({5, 0, 0}, 1, 1, 1);
  // Read with the counts, the rows give the rules: a union keeps outside triangles and A's
  // same-facing ones, a difference keeps A's outside and opposite-facing ones plus B's inside
  // ones, and an intersection keeps inside triangles and A's same-facing ones.
  struct Case {
    int operation;
    unsigned char aClass, bClass;
    int triangles;  // 0: nothing kept
  } cases[] = {
      {SG_UNION, SG_OUTSIDE, SG_OUTSIDE, 24},       {SG_UNION, SG_ON_SAME, SG_INSIDE, 12},
      {SG_UNION, SG_ON_OPPOSITE, SG_INSIDE, 0},     {SG_DIFFERENCE, SG_ON_OPPOSITE, SG_INSIDE, 24},
      {SG_DIFFERENCE, SG_OUTSIDE, SG_OUTSIDE, 12},  {SG_INTERSECTION, SG_INSIDE, SG_INSIDE, 24},
      {SG_INTERSECTION, SG_OUTSIDE, SG_OUTSIDE, 0}, {SG_INTERSECTION, SG_ON_SAME, SG_OUTSIDE, 12},
  };
  for (const Case& c : cases) {
    // Loaded again for each case, because the cleanup at the end of the loop discards the working
    // set and the classes with it.
    load();
    classify(sgiWorkingSet().a, c.aClass);
    classify(sgiWorkingSet().b, c.bClass);
    trilistrec result;
    const int status = sgiAssembleResult(c.operation, result, "sgPerformOperation");
    EXPECT_EQ(status, c.triangles ? 0 : 1) << c.operation << " " << int(c.aClass) << " " << int(c.bClass);
    EXPECT_EQ(result.numTriangles, c.triangles);
    // A kept box brings its 8 corners, so both give 16 and one gives 8.
    EXPECT_EQ(result.numPoints, c.triangles == 24 ? 16 : c.triangles == 12 ? 8 : 0);
    // Only the points of kept triangles, numbered in first use; a reversed B turns its volume inside out.
    if (c.triangles == 24) {
      trilistrec bPart;
      bPart.points = result.points;
      bPart.numPoints = result.numPoints;
      bPart.triangles.assign(result.triangles.begin() + 12, result.triangles.end());
      bPart.numTriangles = 12;
      EXPECT_NEAR(soTriListVolume(&bPart), c.operation == SG_DIFFERENCE ? -1.0 : 1.0, 1e-12);
      EXPECT_EQ(result.points[0].x, a->points[static_cast<size_t>(a->triangles[0].corner[0])].x) << "A first";
    }
    sgiCleanup();
  }
}

TEST(SetOpsReversalTest, AReversedTriangleKeepsItsInnerEdgesInPlace) {
  // One triangle of each type as B, reversed by a difference: the corners follow the type.
  trilistrec* a = sgTestBox({0, 0, 0}, 1, 1, 1);
  trilistrec* b = soInitTriList();
  b->points = {{5, 0, 0}, {6, 0, 0}, {5, 1, 0}};
  b->numPoints = 3;
  struct Case {
    int type;
    // Which two corners are swapped depends on the type: the last two for 0 and 3, the first and
    // last for 1, the first two for 2. Each swap reverses the triangle.
    int expected[3];
  } cases[] = {{0, {0, 2, 1}}, {1, {2, 1, 0}}, {2, {1, 0, 2}}, {3, {0, 2, 1}}};
  for (const Case& c : cases) {
    trianglerec t;
    t.corner[0] = 0, t.corner[1] = 1, t.corner[2] = 2;
    t.type = c.type;
    b->triangles = {t};
    b->numTriangles = 1;
    ASSERT_EQ(sgiInitialize(a, b), 0);
    ASSERT_EQ(sgiLoadTriangles(a, b), 0);
    // A difference drops A's inside triangles and keeps B's, so the one triangle of B is all that
    // remains.
    for (auto& entry : sgiWorkingSet().a.classes) entry[0] = SG_INSIDE;
    sgiWorkingSet().b.classes[0][0] = SG_INSIDE;
    trilistrec result;
    ASSERT_EQ(sgiAssembleResult(SG_DIFFERENCE, result, "sgPerformOperation"), 0);
    ASSERT_EQ(result.numTriangles, 1);
    const trianglerec& out = result.triangles[0];
    EXPECT_EQ(out.type, c.type);
    for (int k = 0; k < 3; ++k) {
      // Compared by position, since the result numbers points in the order of their first use.
      const Point3d& got = result.points[static_cast<size_t>(out.corner[k])];
      const Point3d& want = b->points[static_cast<size_t>(c.expected[k])];
      EXPECT_TRUE(got.x == want.x && got.y == want.y) << "type " << c.type << " corner " << k;
    }
    sgiCleanup();
  }
  soFreeTriList(a);
  soFreeTriList(b);
}

}  // namespace
