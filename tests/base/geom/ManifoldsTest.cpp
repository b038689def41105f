/*
 * Checks points, lines and planes held in one tagged record of six coefficients, and the pool and
 * point table that hand such records out. Planes keep a unit normal and an offset, lines the point
 * nearest the origin and a unit direction, so that equal shapes can be compared by their numbers.
 * The pool recycles freed records, the table returns one shared record for coincident points, and
 * clipping switches off the points that fall outside. Pool, table and tolerance are shared state,
 * which is why the fixture resets them around each test.
 */
#include "base/geom/Manifolds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/geom/ManifoldPointTable.h"
#include "base/geom/ManifoldPool.h"
#include "base/geom/Tolerance.h"

namespace {

class ManifoldsTest : public ::testing::Test {
 protected:
  // The pool reset also restarts the numbering; the pool test relies on this when it expects its
  // first point to have id 0.
  void SetUp() override {
    gmResetTolerance();
    mnResetManifolds();
  }
  void TearDown() override { mnResetManifolds(); }
};

TEST_F(ManifoldsTest, EqualityAndParallelism) {
  Manifold zUp = mnMakePlane(0, 0, 5, 0, 0, -2);      // z = -2, normal made unit: (0, 0, 1, 2)
  // Coefficients 0 to 2 are the normal and 3 the offset, so this reads -z - 2 = 0, again z = -2.
  // Comparing raw numbers would miss the match, as every sign is flipped.
  Manifold zDown{MN_PLANE, {0, 0, -1, -2, 0, 0}};     // the same plane, opposite normal
  Manifold zOther = mnMakePlane(0, 0, 1, 0, 0, 3);
  Manifold xLine = mnMakeLine({0, 0, 0}, {1, 0, 0});
  Manifold xLineBack = mnMakeLine({5, 0, 0}, {-3, 0, 0});
  Manifold shiftedLine = mnMakeLine({0, 1, 0}, {1, 1, 0});
  // Points have no direction, so two of them count as parallel even when they are distinct.
  struct Case {
    const char* name;
    Manifold a, b;
    bool equal, parallel;
  } cases[] = {
      {"plane with opposite normal", zUp, zDown, true, true},
      {"parallel planes", zUp, zOther, false, true},
      {"line with opposite direction", xLine, xLineBack, true, true},
      {"parallel lines", xLine, shiftedLine, false, true},
      {"different classes", zUp, xLine, false, false},
      {"distinct points", mnMakePoint(1, 2, 3), mnMakePoint(1, 2, 3.1), false, true},
      {"points within tolerance", mnMakePoint(1, 2, 3), mnMakePoint(1, 2, 3 + 1e-10), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(mnEqualManifolds(c.a, c.b), c.equal);
    EXPECT_EQ(mnParallelManifolds(c.a, c.b), c.parallel);
  }
  EXPECT_DOUBLE_EQ(zUp.coef[3], 2.0);
  // An unknown class is unequal even to itself, and each call reports it with one line on standard
  // output.
  Manifold bogus{7, {}};
  testing::internal::CaptureStdout();
  EXPECT_FALSE(mnEqualManifolds(bogus, bogus));
  EXPECT_FALSE(mnParallelManifolds(bogus, bogus));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "bogus manifold class in mnEqualManifolds()\nbogus manifold class in mnParallelManifolds()\n");
}

TEST_F(ManifoldsTest, LinesAreAnchoredNearestTheOrigin) {
  // The line runs along z through x = 3, y = 1, so its point nearest the origin is (3, 1, 0),
  // whichever two points defined it.
  Manifold l = mnMakeLine({3, 1, 7}, {3, 1, 9});
  EXPECT_NEAR(l.coef[0], 3, 1e-12);
  EXPECT_NEAR(l.coef[1], 1, 1e-12);
  EXPECT_NEAR(l.coef[2], 0, 1e-12);
  EXPECT_NEAR(l.coef[5], 1, 1e-12);
  // Normal of the counter-clockwise triangle is +z; the line runs through q along it.
  Manifold n = mnLineAlongNormal({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 3, 4});
  EXPECT_TRUE(mnEqualManifolds(n, mnMakeLine({2, 3, 0}, {2, 3, 1})));
  // Coincident points and a zero normal give finite manifolds.
  Manifold flat = mnMakeLine({1, 1, 1}, {1, 1, 1});
  Manifold noPlane = mnMakePlane(0, 0, 0, 1, 2, 3);
  for (double c : flat.coef) EXPECT_TRUE(std::isfinite(c));
  for (double c : noPlane.coef) EXPECT_TRUE(std::isfinite(c));
}

TEST_F(ManifoldsTest, Intersections) {
  std::optional<Manifold> line = mnIntersect(mnMakePlane(0, 0, 1, 0, 0, 1), mnMakePlane(0, 1, 0, 0, 2, 0));
  ASSERT_TRUE(line);
  EXPECT_TRUE(mnEqualManifolds(*line, mnMakeLine({0, 2, 1}, {1, 2, 1})));

  // Oblique planes: the line lies in both and is anchored nearest the origin.
  std::optional<Manifold> oblique = mnIntersect(mnMakePlane(1, 1, 0, 1, 0, 0), mnMakePlane(0, 1, 1, 0, 0, 2));
  ASSERT_TRUE(oblique);
  Point3d anchor{oblique->coef[0], oblique->coef[1], oblique->coef[2]};
  // The planes are x + y = 1 and y + z = 2. Their line has direction (1, -1, 1) up to sign and
  // scale, and its point nearest the origin is (0, 1, 1).
  EXPECT_NEAR(anchor.x + anchor.y, 1, 1e-12);
  EXPECT_NEAR(anchor.y + anchor.z, 2, 1e-12);
  // Position and direction are perpendicular only at the point nearest the origin, hence the zero
  // dot product.
  EXPECT_NEAR(anchor.x * oblique->coef[3] + anchor.y * oblique->coef[4] + anchor.z * oblique->coef[5], 0,
              1e-12);

  // Lines crossing in each coordinate plane.
  struct Case {
    // No fixed pair of axes can solve all three cases: in the planes x = 4 and y = -1 the second
    // line runs along z, so in x and y it shrinks to a single point.
    const char* name;
    Point3d a0, a1, b0, b1, expected;
  } cases[] = {
      {"in a plane z = 1", {0, 0, 1}, {1, 0, 1}, {2, -1, 1}, {2, 3, 1}, {2, 0, 1}},
      {"in a plane x = 4", {4, 0, 0}, {4, 1, 1}, {4, 3, 0}, {4, 3, 5}, {4, 3, 3}},
      {"in a plane y = -1", {0, -1, 0}, {1, -1, 0}, {5, -1, 2}, {5, -1, 9}, {5, -1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<Manifold> p = mnIntersect(mnMakeLine(c.a0, c.a1), mnMakeLine(c.b0, c.b1));
    ASSERT_TRUE(p);
    EXPECT_TRUE(mnEqualManifolds(*p, mnMakePoint(c.expected.x, c.expected.y, c.expected.z)));
  }

  // Parallel manifolds and mixed classes have no intersection (and never a NaN one).
  EXPECT_FALSE(mnIntersect(mnMakePlane(0, 0, 1, 0, 0, 1), mnMakePlane(0, 0, -1, 0, 0, 3)));
  EXPECT_FALSE(mnIntersect(mnMakeLine({0, 0, 0}, {1, 0, 0}), mnMakeLine({0, 1, 0}, {2, 1, 0})));
  EXPECT_FALSE(mnIntersect(mnMakePlane(0, 0, 1, 0, 0, 1), mnMakeLine({0, 0, 0}, {1, 0, 0})));
  testing::internal::CaptureStdout();
  // Even coincident points give no intersection, as points are not a class that can be
  // intersected.
  EXPECT_FALSE(mnIntersect(mnMakePoint(0, 0, 0), mnMakePoint(0, 0, 0)));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "bogus manifold class in mnIntersect()\n");
}

TEST_F(ManifoldsTest, PointAbovePlaneIncludesThePlane) {
  Manifold z0 = mnMakePlane(0, 0, 1, 0, 0, 0);
  EXPECT_TRUE(mnPointAbovePlane(mnMakePoint(0, 0, 1), z0));
  // The plane has a little thickness: half of 1e-8 below it still counts as above, while a full
  // 1e-8 does not.
  EXPECT_TRUE(mnPointAbovePlane(mnMakePoint(0, 0, -0.5e-8), z0));
  EXPECT_FALSE(mnPointAbovePlane(mnMakePoint(0, 0, -1e-8), z0));
}

TEST_F(ManifoldsTest, PoolReusesFreedRecordsAndKeepsNumbering) {
  mnRecord* p1 = mnNewPlane();
  mnRecord* p2 = mnNewPlane();
  mnRecord* pt = mnNewPoint();
  ASSERT_TRUE(p1 && p2 && pt);
  EXPECT_EQ(p1->value.kind, MN_PLANE);
  EXPECT_EQ(p2->id, p1->id + 1);
  EXPECT_EQ(pt->id, 0);  // points are counted apart from planes
  EXPECT_TRUE(pt->active);
  // Freeing sets the caller's pointer to null, so the address is kept here to recognise the record
  // when it returns.
  mnRecord* freed = p1;
  mnFreePlane(p1);
  EXPECT_EQ(p1, nullptr);
  mnRecord* again = mnNewPlane();
  EXPECT_EQ(again, freed);
  // A reused record gets the next number, not its old one, so an id is not handed out twice
  // between resets.
  EXPECT_EQ(again->id, p2->id + 1);
  EXPECT_EQ(again->next, nullptr);

  // A chain goes back whole; lines come from their own free list.
  mnRecord* l1 = mnNewLine();
  mnRecord* l2 = mnNewLine();
  l1->next = l2;
  mnFreeLineList(l1);
  // Either order is accepted, since only the return of both records matters.
  mnRecord* fromLines[2] = {mnNewLine(), mnNewLine()};
  EXPECT_TRUE((fromLines[0] == l1 && fromLines[1] == l2) || (fromLines[0] == l2 && fromLines[1] == l1));
  EXPECT_NE(mnNewPlane(), l1);

  mnRecord* points[3] = {mnNewPoint(), nullptr, mnNewPoint()};
  // The null slot is skipped and left out of the count.
  EXPECT_EQ(mnFreePoints(points, 3), 2);
  EXPECT_TRUE(points[0] == nullptr && points[2] == nullptr);
}

TEST_F(ManifoldsTest, PointTableMergesCoincidentPoints) {
  mnRecord* a = mnFindOrAddPoint(mnMakePoint(0.1, 0.2, 0.3));
  EXPECT_EQ(mnFindOrAddPoint(mnMakePoint(0.1 + 5e-9, 0.2, 0.3)), a);
  EXPECT_NE(mnFindOrAddPoint(mnMakePoint(0.1 + 2e-8, 0.2, 0.3)), a);
  // Regression: points within 1e-8 on either side of a cell boundary (x = 1/1023) were entered twice.
  const double edge = 1.0 / 1023.0;
  // This pair straddles a cell boundary in x and in y at once, 6e-9 apart on each axis, so a
  // search of one cell alone would miss the match.
  mnRecord* below = mnFindOrAddPoint(mnMakePoint(edge - 3e-9, -edge - 3e-9, 0));
  EXPECT_EQ(mnFindOrAddPoint(mnMakePoint(edge + 3e-9, -edge + 3e-9, 0)), below);
  // Far and non-finite coordinates still hash.
  EXPECT_NE(mnFindOrAddPoint(mnMakePoint(1e300, -1e300, NAN)), nullptr);

  mnClearPointTable();
  EXPECT_NE(mnFindOrAddPoint(mnMakePoint(0.1, 0.2, 0.3)), a);  // the table forgot a, a was not released
  mnReleasePointTable();
  // Whatever a record held before, it must come out of the pool as an active point.
  mnRecord* reused = mnNewPoint();
  EXPECT_EQ(reused->value.kind, MN_POINT);
  EXPECT_TRUE(reused->active);
}

TEST_F(ManifoldsTest, ClipPointsAgainstBoxAndPlanes) {
  mnRecord* corners[8];
  for (int i = 0; i < 8; ++i) {
    corners[i] = mnNewPoint();
    // Bits 0, 1 and 2 of the index choose x, y and z, each 0 or 2.
    corners[i]->value = mnMakePoint(i & 1 ? 2 : 0, i & 2 ? 2 : 0, i & 4 ? 2 : 0);
  }
  // By its bits corner 6 is (0, 2, 2), which together with corner 0 would give a box of no width
  // in x.
  corners[6]->value = mnMakePoint(2, 2, 2);  // corners 0 and 6 span the box
  mnRecord* cut = mnNewPlane();
  // The side the normal points to is kept, so a downward normal keeps what lies below.
  cut->value = mnMakePlane(0, 0, -1, 0, 0, 1.5);  // keeps z <= 1.5
  mnRecord* inside = mnFindOrAddPoint(mnMakePoint(1, 1, 1));
  mnRecord* onBox = mnFindOrAddPoint(mnMakePoint(2 + 1e-10, 1, 1));
  mnRecord* outside = mnFindOrAddPoint(mnMakePoint(3, 1, 1));
  mnRecord* abovePlane = mnFindOrAddPoint(mnMakePoint(1, 1, 1.9));
  mnClipPoints(cut, corners);
  EXPECT_TRUE(inside->active);
  EXPECT_TRUE(onBox->active);
  EXPECT_FALSE(outside->active);
  EXPECT_FALSE(abovePlane->active);
  EXPECT_FALSE(inside->toCheck);
  EXPECT_TRUE(corners[0]->active);
  // The corners are clipped along with the table's points: this one has z = 2, above the cut at
  // 1.5.
  EXPECT_FALSE(corners[6]->active);

  // Points already checked are left alone by the next clip.
  mnRecord* tighter = mnNewPlane();
  tighter->value = mnMakePlane(0, 0, -1, 0, 0, 0.5);
  // With z = 1 the inside point fails this plane, yet it stays active because the first clip
  // cleared its toCheck flag.
  mnClipPoints(tighter, corners);
  EXPECT_TRUE(inside->active);
}

}  // namespace
