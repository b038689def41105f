// A shape of any kind becomes a free feature point of a coverage at its first point, or at the point
// asked for, through the maker the map installs.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gis/shapefile/ArcShape.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/ShapeFeaturePoints.h"

namespace {

// Builds a shape of the given kind from a flat point list. The list must hold at least one point,
// because Begin takes points.front(). The result is returned as the base ArcShape, so one case
// table can hold points, lines and polygons together.
template <class Shape>
std::unique_ptr<ArcShape> shapeOf(const std::vector<Point3d>& points) {
  auto shape = std::make_unique<Shape>();
  shape->Begin(points.front(), 1);
  for (std::size_t i = 1; i < points.size(); ++i) shape->AddPoint(points[i]);
  return shape;
}

TEST(ShapeFeaturePointsTest, EveryKindMakesAFreePointOfTheCoverage) {
  // ToFeaturePoint works through the maker installed here, so this comes before the first
  // conversion.
  feInstallShapeFeaturePoints();
  struct Case {
    const char* name;
    std::unique_ptr<ArcShape> shape;
    std::size_t index;
    Point3d expected;
  };
  Case cases[] = {
      {"a point", shapeOf<ArcPoint>({{1, 2, 3}}), 0, {1, 2, 3}},
      {"a multipoint's second point", shapeOf<ArcPoint>({{1, 2, 3}, {4, 5, 6}}), 1, {4, 5, 6}},
      {"a line's first point", shapeOf<ArcLine>({{7, 8, 0}, {9, 9, 1}}), 0, {7, 8, 0}},
      {"a polygon's third point", shapeOf<ArcPolygon>({{0, 0, 0}, {0, 5, 0}, {5, 5, 2}, {0, 0, 0}}), 2, {5, 5, 2}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new coverage for each case, so the count of 1 and the list head below can only come from
    // this case's point.
    CoverageBuilder built;
    fpointrec* point = c.shape->ToFeaturePoint(built.coverage, c.index);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->owner, built.coverage);
    EXPECT_EQ(point->type, 'p');
    ASSERT_NE(point->info, nullptr);  // a free point has its feature id
    EXPECT_EQ(built.coverage->points.head, point);
    EXPECT_EQ(built.coverage->points.count, 1);
    // The point goes into the coverage's point list and leaves the node list empty.
    EXPECT_EQ(built.coverage->nodes.count, 0);
    EXPECT_DOUBLE_EQ(point->x, c.expected.x);
    EXPECT_DOUBLE_EQ(point->y, c.expected.y);
    EXPECT_DOUBLE_EQ(point->z, c.expected.z);
  }
}

TEST(ShapeFeaturePointsTest, APointThatIsNotThereMakesNothing) {
  feInstallShapeFeaturePoints();
  CoverageBuilder built;
  const auto line = shapeOf<ArcLine>({{0, 0, 0}, {1, 1, 0}});
  // The line has points 0 and 1, so index 2 is the first one past the end.
  EXPECT_EQ(line->ToFeaturePoint(built.coverage, 2), nullptr);
  // A polygon that never had Begin called has no points, so even the default index gives null.
  EXPECT_EQ(ArcPolygon().ToFeaturePoint(built.coverage), nullptr);
  EXPECT_EQ(line->ToFeaturePoint(nullptr), nullptr);
  EXPECT_EQ(built.coverage->points.count, 0);
}

}  // namespace
