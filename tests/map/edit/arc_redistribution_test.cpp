// Resampling polylines and arcs: bias, spacing and count, closed paths, zero length, refused arguments,
// the reuse of vertex records and the count chosen from a minimum and a maximum length.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "map/edit/ArcRedistribution.h"
#include "map/edit/ArcVertexElevations.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/PointLists.h"

namespace {

// Checks resampling on bare point lists first, then on arcs built in a CoverageBuilder, where
// record identity and the end nodes matter as well as positions. The helper below turns a point
// list into its plan segment lengths, leaving z out, so n points give n - 1 lengths and an empty
// or single-point list gives none. Arc results are read back through feGetArcMpoints, which lists
// start node, vertices and end node, so an arc of five segments shows six points but a vertex
// count of four. The last tests cover totals over the selected arcs and elevations interpolated
// along them.
std::vector<double> SegmentLengths(const std::vector<Point3d>& p) {
  std::vector<double> d;
  for (std::size_t i = 1; i < p.size(); ++i) d.push_back(std::hypot(p[i].x - p[i - 1].x, p[i].y - p[i - 1].y));
  return d;
}

TEST(ArcRedistribution, BiasGivesGeometricLengths) {
  // The middle point splits the line into 3 and 7, so the equal lengths expected for a bias of 1
  // show that the old points do not steer the new ones.
  const std::vector<Point3d> line{{0, 0, 0}, {3, 0, 0}, {10, 0, 0}};
  struct Case {
    double bias;
    std::vector<double> ratios;  // to the first segment
  };
  // The bias is the ratio of the last length to the first. Four segments have three steps between
  // them, so a bias of 2 makes each one cbrt(2), about 1.26, times the one before.
  const double c = std::cbrt(2.0);
  const Case cases[] = {{2.0, {1, c, c * c, 2}}, {0.5, {1, 1 / c, 1 / (c * c), 0.5}}, {1.0, {1, 1, 1, 1}}};
  for (const Case& k : cases) {
    std::vector<Point3d> out;
    ASSERT_TRUE(feRedistributePolyline(line, out, 4, std::nullopt, k.bias, false));
    const std::vector<double> d = SegmentLengths(out);
    ASSERT_EQ(d.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(d[i] / d[0], k.ratios[i], 1e-9) << k.bias << " " << i;
    EXPECT_DOUBLE_EQ(out.back().x, 10.0);
  }
}

TEST(ArcRedistribution, SegmentCountsAndRefusals) {
  // Plan length 10 but 3D length about 14.1: spacing 2.5 must give 10 / 2.5 = 4 segments and so
  // five points, which shows that z takes no part in the measuring.
  const std::vector<Point3d> open{{0, 0, 0}, {10, 0, 10}};
  const std::vector<Point3d> closed{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0}};
  // The points differ in z alone, so the plan length is zero and there is nothing to divide; the
  // asked four segments still come back as five points.
  const std::vector<Point3d> point{{1, 1, 0}, {1, 1, 0}, {1, 1, 5}};
  struct Case {
    const char* name;
    const std::vector<Point3d>* path;
    std::optional<int> count;
    std::optional<double> spacing;
    bool accepted;
    int points;
  };
  const Case cases[] = {
      {"spacing over twice the length", &open, std::nullopt, 25.0, true, 1},
      {"spacing 2.5", &open, std::nullopt, 2.5, true, 5},
      {"closed, long spacing", &closed, std::nullopt, 100.0, true, 4},
      {"closed, one segment asked", &closed, 1, std::nullopt, true, 4},
      {"zero spacing", &open, std::nullopt, 0.0, false, 0},
      {"negative spacing", &open, std::nullopt, -1.0, false, 0},
      {"neither", &open, std::nullopt, std::nullopt, false, 0},
      {"zero plan length", &point, 4, std::nullopt, true, 5},
  };
  for (const Case& k : cases) {
    // The one point put in beforehand tells the outcomes apart: a refusal must leave it there, and
    // an accepted call must replace it instead of appending.
    std::vector<Point3d> out{{7, 7, 7}};
    EXPECT_EQ(feRedistributePolyline(*k.path, out, k.count, k.spacing, 1.0, false), k.accepted) << k.name;
    if (!k.accepted) {
      EXPECT_EQ(out.size(), 1u) << k.name;
      continue;
    }
    EXPECT_EQ(static_cast<int>(out.size()), k.points) << k.name;
  }
  std::vector<Point3d> out;
  ASSERT_TRUE(feRedistributePolyline(point, out, 4, std::nullopt, 1.0, false));
  for (std::size_t i = 0; i + 1 < out.size(); ++i) EXPECT_EQ(out[i].x, 1.0);
  ASSERT_TRUE(feRedistributePolyline(open, out, 4, std::nullopt, 1.0, true));
  EXPECT_NEAR(out[1].x, 2.5, 1e-9);  // a straight two-point spline stays on the line
  EXPECT_NEAR(out[1].z, 2.5, 1e-9);
}

TEST(ArcRedistribution, ArcReusesVerticesAndKeepsNodes) {
  CoverageBuilder b;
  farcrec* arc = b.Arc(b.Node(0, 0), b.Node(10, 0), {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
  fpointrec* first = arc->vertices->vertex;
  ASSERT_TRUE(feRedistributeArcVertices(arc, 2, std::nullopt, 1.0, false));
  // Two segments need one inner vertex, so four of the five records go, and the one that stays is
  // the old first record moved to the middle.
  EXPECT_EQ(CoverageBuilder::VertexCount(arc), 1);
  EXPECT_EQ(arc->vertices->vertex, first);
  EXPECT_DOUBLE_EQ(first->x, 5.0);
  ASSERT_TRUE(feRedistributeArcVertices(arc, 5, std::nullopt, 1.0, false));
  EXPECT_EQ(arc->vertices->vertex, first);
  // This arc starts without vertices, so all four inner ones must be new, with z taken along the
  // rise from 0 to 10 between the nodes.
  farcrec* sloped = b.Arc(b.Node(0, 5, 0), b.Node(10, 5, 10));
  ASSERT_TRUE(feRedistributeArcVertices(sloped, 5, std::nullopt, 1.0, false));
  for (const farcrec* a : {arc, sloped}) {
    const std::vector<Point3d> p = feGetArcMpoints(a);
    ASSERT_EQ(p.size(), 6u);
    for (std::size_t i = 0; i < p.size(); ++i) EXPECT_NEAR(p[i].x, 2.0 * i, 1e-9);
  }
  const std::vector<Point3d> p = feGetArcMpoints(sloped);
  for (std::size_t i = 0; i < p.size(); ++i) EXPECT_NEAR(p[i].z, 2.0 * i, 1e-9);
  // A refused spacing must leave the four vertices of the last accepted call in place.
  EXPECT_FALSE(feRedistributeArcVertices(arc, std::nullopt, 0.0, 1.0, false));
  EXPECT_EQ(CoverageBuilder::VertexCount(arc), 4);
  ASSERT_TRUE(feRedistributeArcVertices(arc, std::nullopt, 25.0, 1.0, false));
  EXPECT_EQ(CoverageBuilder::VertexCount(arc), 0);
}

TEST(ArcRedistribution, MinMaxChoosesCountAndBias) {
  CoverageBuilder b;
  farcrec* arc = b.Arc(b.Node(0, 0), b.Node(10, 0));
  // With minimum and maximum equal there is no room for lengths that grow along the arc, so all
  // must come out the same.
  ASSERT_TRUE(feRedistributeArcByMinMax(arc, 2.0, 2.0, false));
  const std::vector<double> d = SegmentLengths(feGetArcMpoints(arc));
  for (double x : d) EXPECT_NEAR(x, d[0], 1e-9);
  EXPECT_FALSE(feRedistributeArcByMinMax(arc, 0.0, 1.0, false));
  EXPECT_FALSE(feRedistributeArcByMinMax(arc, 1.0, -1.0, false));
}

TEST(ArcRedistribution, StatisticsOfTheSelectedArcs) {
  CoverageBuilder b;
  const std::initializer_list<std::pair<double, double>> three{{1, 0}, {2, 0}, {3, 0}};
  farcrec* four = b.Arc(b.Node(0, 0), b.Node(4, 0), three);
  farcrec* five = b.Arc(b.Node(0, 1), b.Node(5, 1), {{1, 1}, {2, 1}, {3, 1}, {4, 1}});
  // Six unit segments and a last one of 14 - 6 = 8. Over the three arcs that makes 4 + 5 + 7 = 16
  // segments, a mean of 5.33 that gives the default of 5, and a total of 4 + 5 + 14 = 23.
  farcrec* seven = b.Arc(b.Node(0, 2), b.Node(14, 2), {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}});
  EXPECT_EQ(feSelectedArcStatistics(b.coverage).arcs, 0);
  for (farcrec* a : {four, five, seven}) a->selected = 1;
  const feArcStatistics s = feSelectedArcStatistics(b.coverage);
  EXPECT_EQ(s.arcs, 3);
  EXPECT_EQ(s.segments, 16);
  EXPECT_EQ(s.DefaultSegmentCount(), 5);
  EXPECT_DOUBLE_EQ(s.total, 23.0);
  EXPECT_DOUBLE_EQ(s.minimum, 1.0);
  EXPECT_DOUBLE_EQ(s.maximum, 8.0);
}

TEST(ArcVertexElevations, LinearInPlanDistanceBetweenTheEndNodes) {
  CoverageBuilder b;
  // z falls by 10 over a plan length of 8, so x = 2 gets 10 - 10 * 2 / 8 = 7.5 and x = 6 gets 2.5.
  farcrec* arc = b.Arc(b.Node(0, 0, 10), b.Node(8, 0, 0), {{2, 0}, {6, 0}});
  farcrec* point = b.Arc(b.Node(1, 1, 3), b.Node(1, 1, 4), {{1, 1}});
  farcrec* unselected = b.Arc(b.Node(0, 5, 10), b.Node(8, 5, 0), {{4, 5}});
  arc->selected = point->selected = 1;
  feInterpolateSelectedArcVertexElevations(b.coverage);
  EXPECT_DOUBLE_EQ(arc->vertices->vertex->z, 7.5);
  EXPECT_DOUBLE_EQ(arc->vertices->next->vertex->z, 2.5);
  EXPECT_EQ(point->vertices->vertex->z, 0.0) << "zero plan length keeps z";
  EXPECT_EQ(unselected->vertices->vertex->z, 0.0);
}

}  // namespace
