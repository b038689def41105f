// The shapes of a layer: bounds, hit tests of points, lines and polygons with holes, rectangle
// selection, and the tolerant point order.
#include <gtest/gtest.h>

#include "base/geom/Tolerance.h"
#include "core/view/DataExtents.h"
#include "gis/shapefile/ArcShape.h"
#include "gis/shapefile/TolerantPointOrder.h"

namespace {

// A closed ring of five points, the last equal to the first. The order (x0,y0), (x0,y1), (x1,y1),
// (x1,y0) is clockwise with y upwards; reversing it gives a counter-clockwise ring that still
// starts and ends at (x0,y0).
std::vector<Point3d> square(double x0, double y0, double x1, double y1, bool counterClockwise) {
  std::vector<Point3d> ring = {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}, {x0, y0, 0}};
  if (counterClockwise) std::reverse(ring.begin(), ring.end());
  return ring;
}

// A polygon of the rings, in order; clockwise rings are outer rings, counter-clockwise ones holes.
template <class Shape>
std::unique_ptr<Shape> shapeOfParts(const std::vector<std::vector<Point3d>>& rings) {
  auto shape = std::make_unique<Shape>();
  std::vector<std::int32_t> parts;
  std::vector<Point3d> points;
  for (const auto& ring : rings) {
    // A part starts at the number of points gathered so far, so this comes before the insert.
    // Three square rings of five points start at 0, 5 and 10.
    parts.push_back(static_cast<std::int32_t>(points.size()));
    points.insert(points.end(), ring.begin(), ring.end());
  }
  // The first ring must have a point for Begin. SetParts follows once all points are in, since
  // part starts are held to the points of the shape.
  shape->Begin(points.front(), 1);
  for (std::size_t i = 1; i < points.size(); ++i) shape->AddPoint(points[i]);
  shape->SetParts(parts);
  return shape;
}

TEST(ShapesTest, PolygonHitTestsOfHolesAndIslands) {
  struct Case {
    const char* name;
    std::vector<std::vector<Point3d>> rings;
    double x, y;
    bool hit;
  };
  const auto outer = square(0, 0, 10, 10, false);
  const auto hole = square(2, 2, 8, 8, true);
  const auto island = square(4, 4, 6, 6, false);
  // The point (5, 5) lies in the outer ring, the hole and the island, and still misses: being in a
  // hole outweighs an outer ring within it. A counter-clockwise ring with no outer ring encloses
  // nothing.
  const Case cases[] = {
      {"inside the outer ring", {outer, hole}, 1, 1, true},
      {"in the hole", {outer, hole}, 5, 5, false},
      {"on the hole's edge", {outer, hole}, 2, 5, true},
      {"outside", {outer, hole}, 11, 5, false},
      {"in an island inside the hole", {outer, hole, island}, 5, 5, false},
      {"inside a counter-clockwise ring alone", {square(0, 0, 10, 10, true)}, 5, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(shapeOfParts<ArcPolygon>(c.rings)->HitTest(c.x, c.y, 0, 0.1, 0.1, 0), c.hit);
  }
}

TEST(ShapesTest, PointAndLineHitsAndTypes) {
  auto one = shapeOfParts<ArcPoint>({{{1, 1, 0}}});
  auto two = shapeOfParts<ArcPoint>({{{1, 1, 0}, {5, 5, 2}}});
  EXPECT_EQ(one->GetShapeType(), 1);
  EXPECT_EQ(two->GetShapeType(), 8);
  // The helper passed a part start of 0, but a point shape keeps no parts.
  EXPECT_TRUE(two->GetParts().empty());
  // Points are tested per axis, limits included: 0.5 away in both x and y is a hit, while 0.6 in x
  // alone is a miss.
  EXPECT_TRUE(two->HitTest(5.5, 4.5, 0, 0.5, 0.5, 0));
  EXPECT_FALSE(two->HitTest(5.6, 5, 0, 0.5, 0.5, 0));
  Point3d min, max;
  ASSERT_TRUE(two->GetBounds(min, max));
  EXPECT_EQ(max.z, 2.0);

  auto line = shapeOfParts<ArcLine>({{{0, 0, 0}, {10, 0, 0}}, {{0, 5, 0}, {10, 5, 0}}});
  // The line is 0.4 away in y, over the y tolerance of 0.1 but under the x tolerance of 0.5, and
  // is hit. Lines do not hold each axis to its own tolerance as points do.
  EXPECT_TRUE(line->HitTest(5, 0.4, 0, 0.5, 0.1, 0));
  EXPECT_TRUE(line->HitTest(5, 5.2, 0, 0.5, 0.5, 0));
  // No segment joins the two parts.
  EXPECT_FALSE(line->HitTest(10, 2.5, 0, 0.5, 0.5, 0));
  // One point makes no segment, so not even a click exactly on it hits.
  auto single = shapeOfParts<ArcLine>({{{0, 0, 0}}});
  EXPECT_FALSE(single->HitTest(0, 0, 0, 1, 1, 0));
}

TEST(ShapesTest, ClicksAndRectanglesFlipTheSelection) {
  auto polygon = shapeOfParts<ArcPolygon>({square(0, 0, 100, 100, false)});
  // This rectangle lies wholly inside the polygon and touches no edge, so nothing is selected. The
  // next one runs from x = -10 to 20 and crosses the edge at x = 0.
  polygon->SelectInRectangle({10, 10, 0}, {20, 20, 0}, false);
  EXPECT_FALSE(polygon->IsSelected());
  polygon->SelectInRectangle({-10, 10, 0}, {20, 20, 0}, false);
  EXPECT_TRUE(polygon->IsSelected());
  // A plain click on a selected shape keeps it selected, a Shift click drops it.
  polygon->ToggleSelectionAt(50, 50, 0, 1, 1, 0, false);
  EXPECT_TRUE(polygon->IsSelected());
  polygon->ToggleSelectionAt(50, 50, 0, 1, 1, 0, true);
  EXPECT_FALSE(polygon->IsSelected());
  polygon->Select();
  // A plain click that misses drops the selection.
  polygon->ToggleSelectionAt(500, 50, 0, 1, 1, 0, false);
  EXPECT_FALSE(polygon->IsSelected());
}

// Part starts that the parts array does not keep inside the points are held to them.
TEST(ShapesTest, PartsOutsideThePointsAreHeldInside) {
  auto line = shapeOfParts<ArcLine>({{{0, 0, 0}, {10, 0, 0}}});
  // The line has only points 0 and 1, so starts 7 and -3 are both out of range. Its one segment
  // must still be found.
  line->SetParts({0, 7, -3});
  EXPECT_TRUE(line->HitTest(5, 0, 0, 0.1, 0.1, 0));
  EXPECT_FALSE(line->HitTest(5, 3, 0, 0.1, 0.1, 0));
}

TEST(TolerantPointOrderTest, CoordinatesWithinTheTolerancesAreEqual) {
  maResetDataExtents();
  // The cases below write the z tolerance out as 1e-6, so they hold only while it has this value.
  ASSERT_EQ(gmToleranceZ, 1e-6);
  const double xy = GetXYTolerance();
  struct Case {
    Point3d p, q;
    bool less3D, less2D;
  };
  // The order goes by x, then y, then z, moving on when two coordinates are within tolerance; a
  // difference of exactly the tolerance counts as equal. With y apart by 3 * xy, y decides and the
  // larger z of 5 no longer matters.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 1}, true, false},
      {{0, 0, 1}, {0, 0, 0}, false, false},
      {{0, 0, 0}, {0, 0, 1e-6}, false, false},
      {{0, 0, 0}, {xy, xy, 1e-6}, false, false},
      {{0, 0, 5}, {0, 3 * xy, 0}, true, true},
      {{5, 0, 0}, {0, 9, 9}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::vector<double>{c.p.x, c.p.y, c.p.z, c.q.x, c.q.y, c.q.z}));
    EXPECT_EQ(gmTolerantLess3D(c.p, c.q), c.less3D);
    EXPECT_EQ(gmTolerantLess2DOf3D(c.p, c.q), c.less2D);
    EXPECT_EQ(gmTolerantLess2D({c.p.x, c.p.y}, {c.q.x, c.q.y}), c.less2D);
  }
}

}  // namespace
