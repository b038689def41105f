/*
 * Builds triangle lists for cubes, prisms and spheres and turns them into solids, checking point
 * and triangle counts, extents and signed volume. A list that stays with the test is freed by it,
 * while one handed to spAddPrimitiveSolid is not. The volume check also covers orientation, since
 * a list facing inward has a negative volume. The remaining tests cover cleaning up the clicked
 * polygon corners, a missing list and the elevation range proposed from existing solids.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "app/solid/SolidPrimitives.h"
#include "geom/solid/records/SolidFixture.h"

namespace {

using SolidPrimitivesTest = SolidTest;

TEST_F(SolidPrimitivesTest, CubesFromTheOriginOrAroundTheCentre) {
  // Both cubes have the default edge of 100 and so a volume of 100 * 100 * 100 = 1e6. Only the
  // placement differs: 0 to 100, or -50 to 50 around the centre.
  struct Case {
    bool centred;
    Point3d min, max;
  } cases[] = {{false, {0, 0, 0}, {100, 100, 100}}, {true, {-50, -50, -50}, {50, 50, 50}}};
  for (const Case& c : cases) {
    CubeValues values;
    values.centred = c.centred;
    trilistrec* list = spBuildCubeList(values);
    ASSERT_NE(list, nullptr);
    // Brings min and max up to date before they are compared below.
    soComputeTriListExtents(list);
    EXPECT_EQ(list->numTriangles, 12);
    EXPECT_EQ(list->numPoints, 8);
    EXPECT_NEAR(soTriListVolume(list), 1e6, 1e-6) << "centred " << c.centred;
    EXPECT_EQ(list->min.x, c.min.x);
    EXPECT_EQ(list->min.z, c.min.z);
    EXPECT_EQ(list->max.y, c.max.y);
    soFreeTriList(list);
  }
}

TEST_F(SolidPrimitivesTest, PrismsFaceOutwardWhicheverWayTheRingRunsAndTheElevationsLie) {
  const std::vector<Point2d> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const std::vector<Point2d> clockwise(square.rbegin(), square.rend());
  // The ring covers 10 * 10 and the height is 5, so the volume is 500 in all three cases. A prism
  // turned inside out by a reversed ring or swapped elevations would give -500.
  struct Case {
    const char* name;
    std::vector<Point2d> ring;
    double top, bottom;
  } cases[] = {
      {"counter-clockwise", square, 5, 0},
      {"clockwise", clockwise, 5, 0},
      {"bottom above top", square, 0, 5},
  };
  for (const Case& c : cases) {
    trilistrec* list = spBuildPrismList(c.ring, c.top, c.bottom);
    ASSERT_NE(list, nullptr) << c.name;
    EXPECT_EQ(list->numPoints, 8) << c.name;
    EXPECT_EQ(list->numTriangles, 12) << c.name;
    EXPECT_NEAR(soTriListVolume(list), 500.0, 1e-9) << c.name;
    soFreeTriList(list);
  }
  // An L-shaped ring: the cap must stay inside the ring.
  trilistrec* ell = spBuildPrismList({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}, 1, 0);
  ASSERT_NE(ell, nullptr);
  // The L covers 20 * 10 + 10 * 10 = 300 at height 1. A cap that cut across the inner corner at
  // (10, 10) would add a triangle of 50 and give 350.
  EXPECT_NEAR(soTriListVolume(ell), 300.0, 1e-9);
  soFreeTriList(ell);
  // Two points enclose no area, so no list is made and there is nothing to free.
  EXPECT_EQ(spBuildPrismList({{0, 0}, {1, 0}}, 1, 0), nullptr);
}

// However the user ends the polygon (Enter at the last corner, Enter back at the first, a double click),
// every corner clicked is a corner of the prism, once.
TEST(PrismCornersTest, EveryClickedCornerOnce) {
  using Pixels = std::vector<IntPoint2d>;
  const Pixels square{{10, 10}, {90, 10}, {90, 90}, {10, 90}};
  struct Case {
    const char* name;
    Pixels tracked;
  } cases[] = {
      {"Enter at the last corner", {{10, 10}, {90, 10}, {90, 90}, {10, 90}, {10, 90}}},
      {"Enter back at the first corner", {{10, 10}, {90, 10}, {90, 90}, {10, 90}, {10, 10}}},
      {"double click", square},
      {"a corner clicked twice", {{10, 10}, {90, 10}, {90, 10}, {90, 90}, {10, 90}}},
  };
  for (const Case& c : cases) {
    // Both a repeat next to its twin and a last point equal to the first must go, while the order
    // of the remaining corners is kept.
    const Pixels corners = spPrismCorners(c.tracked);
    ASSERT_EQ(corners.size(), square.size()) << c.name;
    for (size_t i = 0; i < square.size(); ++i)
      EXPECT_TRUE(corners[i].x == square[i].x && corners[i].y == square[i].y) << c.name << " corner " << i;
  }
}

// A null list is reported in one message that carries the solid's name, and no record is added.
TEST_F(SolidPrimitivesTest, AFailedTessellationMakesNoSolid) {
  EXPECT_EQ(spAddPrimitiveSolid("ghost", nullptr), nullptr);
  EXPECT_EQ(soGetSolidCount(), 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("ghost"), std::string::npos);

  SphereValues sphere;
  solidrec* ball = spAddPrimitiveSolid(sphere.name, spBuildSphereList(sphere));
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->name, "New Sphere");
  EXPECT_EQ(soGetSolidTriangleCount(ball), 972);
}

// The cubes are 100 high, so they span -300 to -200 and -500 to -400. The result runs from the
// highest top, -200, to the lowest bottom, -500, and the zeros that top and bottom start with must
// not enter it. The return value is the number of solids.
TEST_F(SolidPrimitivesTest, TheProposedPrismElevationsComeFromTheSolids) {
  double top = 0, bottom = 0;
  EXPECT_EQ(spiGetSolidsElevationRange(top, bottom), 0);
  CubeValues low;
  low.point = {0, 0, -300};
  CubeValues lower;
  lower.point = {0, 0, -500};
  spAddPrimitiveSolid("low", spBuildCubeList(low));
  spAddPrimitiveSolid("lower", spBuildCubeList(lower));
  EXPECT_EQ(spiGetSolidsElevationRange(top, bottom), 2);
  EXPECT_EQ(top, -200.0);
  EXPECT_EQ(bottom, -500.0);
}

}  // namespace
