#include "geom/grid/GridOrientation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <tuple>

#include "geom/grid/GridCreate.h"

namespace {

TEST(GridOrientation, KnownOrdersGiveTheirTriples) {
  struct Case {
    int i, j, k, orientation, corner, direction;
  };
  const Case cases[] = {
      {-2, 1, -3, 1, 8, -2},  // the default order
      {1, 2, 3, 0, 1, 1},
      {2, 1, 3, 1, 1, 2},
      {-3, -2, -1, 0, 7, -3},
      {1, 1, 3, 1, 8, -2},  // not an order
  };
  for (const Case& c : cases) {
    const GridOrientation o = geOrientationOf3DCodes(c.i, c.j, c.k);
    EXPECT_EQ(std::make_tuple(o.orientation, o.corner, o.direction),
              std::make_tuple(c.orientation, c.corner, c.direction))
        << c.i << " " << c.j << " " << c.k;
  }
}

TEST(GridOrientation, EveryThreeDimensionalOrderRoundTripsToOneTriple) {
  std::set<std::tuple<int, int, int>> triples;
  int orders = 0;
  for (int i = -3; i <= 3; ++i)
    for (int j = -3; j <= 3; ++j)
      for (int k = -3; k <= 3; ++k) {
        const int a = std::abs(i), b = std::abs(j), c = std::abs(k);
        if (!a || !b || !c || a == b || b == c || a == c) continue;
        ++orders;
        const GridOrientation o = geOrientationOf3DCodes(i, j, k);
        triples.insert({o.orientation, o.corner, o.direction});
        gridcreaterec p;
        geSet3DGridCodesFromOrientation(o.orientation, o.corner, o.direction, p);
        EXPECT_EQ(std::make_tuple(p.iAxis, p.jAxis, p.kAxis), std::make_tuple(i, j, k));
      }
  EXPECT_EQ(orders, 48);
  EXPECT_EQ(triples.size(), 48u);
}

TEST(GridOrientation, EveryPlanOrderRoundTrips) {
  const int orders[8][2] = {{1, 2}, {1, -2}, {-1, 2}, {-1, -2}, {2, 1}, {2, -1}, {-2, 1}, {-2, -1}};
  for (const auto& order : orders) {
    const GridOrientation o = geOrientationOf2DCodes(order[0], order[1]);
    gridcreaterec p;
    geSet2DGridCodesFromOrientation(o.orientation, o.corner, o.direction, p);
    EXPECT_EQ(std::make_tuple(p.iAxis, p.jAxis), std::make_tuple(order[0], order[1]));
  }
  const GridOrientation defaultOrder = geOrientationOf2DCodes(-2, 1);
  EXPECT_EQ(std::make_tuple(defaultOrder.orientation, defaultOrder.corner, defaultOrder.direction),
            std::make_tuple(0, 4, -2));
  const GridOrientation vertical = geOrientationOf2DCodes(1, 3);
  EXPECT_EQ(std::make_tuple(vertical.orientation, vertical.corner, vertical.direction), std::make_tuple(1, 4, 1));
}

TEST(GridOrientation, UnusableAttributesGiveAnOrder) {
  struct Case {
    int orientation, corner, direction;
  };
  // An unknown direction, a corner off the box, and a corner at the wrong end of i with record
  // codes that clash with the new i.
  const Case cases[] = {{0, 1, 7}, {0, 0, 1}, {0, 2, 1}};
  for (const Case& c : cases) {
    gridcreaterec p;
    p.iAxis = -2, p.jAxis = 1, p.kAxis = -3;
    geSet3DGridCodesFromOrientation(c.orientation, c.corner, c.direction, p);
    EXPECT_EQ(std::make_tuple(p.iAxis, p.jAxis, p.kAxis), std::make_tuple(1, 2, 3)) << c.corner;
  }
}

}  // namespace
