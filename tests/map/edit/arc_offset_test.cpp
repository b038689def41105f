// Offset copies of arcs: right and left of a straight arc, the unscaled average normal at a bend, and the
// copy's own nodes and vertices.
#include <gtest/gtest.h>

#include <vector>

#include "map/edit/ArcOffset.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/PointLists.h"

namespace {

TEST(ArcOffset, CopiesMoveSidewaysByTheDistance) {
  struct Case {
    const char* name;
    std::pair<double, double> end;
    std::vector<std::pair<double, double>> vertices;  // none or one
    bool right;
    std::vector<Point3d> expected;
  };
  // At the right-angle bend the two unit normals (0, 1) and (-1, 0) average to (-0.5, 0.5), not scaled to 1.
  const Case cases[] = {
      {"right", {10, 0}, {}, true, {{0, -10, 1}, {10, -10, 2}}},
      {"left", {10, 0}, {}, false, {{0, 10, 1}, {10, 10, 2}}},
      {"bend", {10, 10}, {{10, 0}}, false, {{0, 10, 1}, {5, 5, 0}, {0, 10, 2}}},
  };
  for (const Case& c : cases) {
    CoverageBuilder b;
    fpointrec* start = b.Node(0, 0, 1);
    fpointrec* end = b.Node(c.end.first, c.end.second, 2);
    farcrec* arc = c.vertices.empty() ? b.Arc(start, end) : b.Arc(start, end, {c.vertices.front()});
    farcrec* copy = feOffsetArc(b.coverage, arc, 10.0, c.right);
    ASSERT_TRUE(copy) << c.name;
    EXPECT_NE(copy->startNode, start) << c.name;
    EXPECT_NE(copy->endNode, end) << c.name;
    EXPECT_NE(copy->startNode, copy->endNode) << c.name;
    const std::vector<Point3d> p = feGetArcMpoints(copy);
    ASSERT_EQ(p.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < p.size(); ++i) {
      EXPECT_NEAR(p[i].x, c.expected[i].x, 1e-9) << c.name << " " << i;
      EXPECT_NEAR(p[i].y, c.expected[i].y, 1e-9) << c.name << " " << i;
      EXPECT_EQ(p[i].z, c.expected[i].z) << c.name << " " << i;
    }
    EXPECT_EQ(feGetArcMpoints(arc).front().y, 0.0) << "the source arc stays";
  }
}

}  // namespace
