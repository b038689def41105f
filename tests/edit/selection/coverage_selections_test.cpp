// The selected feature objects of the current coverage: none without a coverage, the universal
// polygon never, points only of the kinds asked for.
#include <gtest/gtest.h>

#include "edit/selection/CoverageSelections.h"
#include "edit/selection/MapSelections.h"

namespace {

TEST(CoverageSelections, SelectedPolygonsAndPointsOfTheCurrentCoverage) {
  std::vector<CoveragePolygon*> polygons;
  std::vector<CoveragePoint*> points;
  // Both getters must cope with a missing coverage and report zero.
  seSetCurrentCoverage(nullptr);
  EXPECT_EQ(seGetSelectedPolygons(polygons), 0) << "no current coverage";
  EXPECT_EQ(seGetSelectedPoints(points, 7), 0);

  CoverageFeatures coverage;
  coverage.polygons = {{3, 1.0, 1}, {3, 1.0, 2}, {3, 1.0, 3}, {3, 1.0, 4}};
  // The first number is the point's kind as a bit: 1 for a point, 2 for a node, 4 for a vertex.
  // The second is x, which equals the index here and so identifies the point in the results. The
  // last node is never selected.
  coverage.points = {{1, 0, 0, 0}, {2, 1, 0, 0}, {4, 2, 0, 0}, {2, 3, 0, 0}};
  seSetCurrentCoverage(&coverage);
  for (int id : {0, 1, 3}) seToggleFeaturePoly(id, false);
  seToggleFeaturePoint(seFeatureKind::Point, 0);
  seToggleFeaturePoint(seFeatureKind::Node, 1);
  seToggleFeaturePoint(seFeatureKind::Vertex, 2);
  ASSERT_EQ(seGetSelectedPolygons(polygons), 2) << "the universal polygon is left out";
  // The results point into the coverage's own vector, in index order, so they are valid only while
  // it exists unchanged.
  EXPECT_EQ(polygons[0], &coverage.polygons[1]);
  EXPECT_EQ(polygons[1], &coverage.polygons[3]);
  struct Case {
    // The kinds add up as bits: 6 is 2 + 4 and gives the node and the vertex at x = 1 and 2, while
    // 7 takes all three.
    int kinds;
    std::vector<double> xs;
  } cases[] = {{1, {0}}, {2, {1}}, {6, {1, 2}}, {7, {0, 1, 2}}};
  for (const Case& c : cases) {
    // The vector is reused without clearing, so each call must replace its contents.
    seGetSelectedPoints(points, c.kinds);
    std::vector<double> xs;
    for (const CoveragePoint* p : points) xs.push_back(p->x);
    EXPECT_EQ(xs, c.xs) << c.kinds;
  }
  // Going through no coverage and back drops the selection, even though the same coverage returns.
  seSetCurrentCoverage(nullptr);
  seSetCurrentCoverage(&coverage);
  EXPECT_EQ(seGetSelectedPolygons(polygons), 0) << "another coverage starts with nothing selected";
  // The coverage is a local variable, so the pointer to it must be withdrawn before the test ends.
  seSetCurrentCoverage(nullptr);
}

}  // namespace
