#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "base/geom/TinDiagonalSwap.h"
#include "base/geom/TinHull.h"
#include "base/geom/TinSearch.h"
#include "base/geom/TinTriangles.h"
#include "base/geom/Tolerance.h"

namespace {

// A TIN held in arrays; neighbours are found from the vertices, as the TIN's own lists would give them.
class TinyTin : public trTinAccess {
 public:
  TinyTin(std::vector<Point3d> vertices, std::vector<std::array<int, 3>> triangles)
      : vertices_(std::move(vertices)), triangles_(std::move(triangles)) {}

  int triangleCount() const override { return static_cast<int>(triangles_.size()); }
  int triangleVertex(int t, int i) const override { return triangles_[t][i]; }
  int adjacentTriangle(int t, int edge) const override {
    int a = triangles_[t][edge], b = triangles_[t][(edge + 1) % 3];
    for (int u = 0; u < triangleCount(); ++u)
      for (int i = 0; i < 3; ++i)
        if (u != t && triangles_[u][i] == b && triangles_[u][(i + 1) % 3] == a) return u;
    return -1;
  }
  int vertexCount() const override { return static_cast<int>(vertices_.size()); }
  Point3d vertexLocation(int v) const override { return vertices_[v]; }
  float vertexValue(int v) const override { return static_cast<float>(vertices_[v].x - vertices_[v].y); }
  void setTriangleVertex(int t, int i, int v) override { triangles_[t][i] = v; }

  std::vector<Point3d> vertices_;
  std::vector<std::array<int, 3>> triangles_;
};

// Nine vertices on a 2 x 2 grid of unit squares (vertex = 3 * row + column), z = x + 2y, each square
// split along the diagonal from its lower left corner.
TinyTin gridTin() {
  std::vector<Point3d> v;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) v.push_back({double(c), double(r), c + 2.0 * r});
  std::vector<std::array<int, 3>> t;
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c) {
      int ll = 3 * r + c;
      t.push_back({ll, ll + 1, ll + 4});
      t.push_back({ll, ll + 4, ll + 3});
    }
  return TinyTin(v, t);
}

class TinHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gmResetTolerance();
    tnForgetRememberedTriangle();
  }
};

TEST_F(TinHelpersTest, TriangleGeometry) {
  TinyTin tin({{0, 0, 0}, {1, 0, 1}, {0, 1, 2}, {2, 0, 0}}, {{0, 1, 2}, {0, 2, 1}, {0, 1, 3}});
  EXPECT_DOUBLE_EQ(trSignedArea2D(tin, 0), 0.5);
  EXPECT_DOUBLE_EQ(trSignedArea2D(tin, 1), -0.5);
  EXPECT_DOUBLE_EQ(trSignedArea2D(tin, 2), 0);

  double a, b, c, d;
  trPlaneOfElevations(tin, 0, a, b, c, d);  // z = x + 2y
  EXPECT_DOUBLE_EQ(c, -1);  // minus twice the plan area
  EXPECT_DOUBLE_EQ(a / c, -1);
  EXPECT_DOUBLE_EQ(b / c, -2);
  EXPECT_DOUBLE_EQ(d, 0);
  trPlaneOfValues(tin, 0, a, b, c, d);  // value = x - y
  EXPECT_DOUBLE_EQ(a / c, -1);
  EXPECT_DOUBLE_EQ(b / c, 1);

  double cx, cy, r2;
  bool degenerate;
  trCircumcircle(tin, 0, cx, cy, r2, degenerate);
  EXPECT_FALSE(degenerate);
  EXPECT_DOUBLE_EQ(cx, 0.5);
  EXPECT_DOUBLE_EQ(cy, 0.5);
  EXPECT_DOUBLE_EQ(r2, 0.5);
  trCircumcircle(tin, 2, cx, cy, r2, degenerate);  // collinear vertices
  EXPECT_TRUE(degenerate);
  EXPECT_TRUE(std::isfinite(cx) && std::isfinite(cy) && std::isfinite(r2));

  EXPECT_TRUE(trContainsPoint(tin, 0, 0.5, 0.5));  // on the border
  EXPECT_FALSE(trContainsPoint(tin, 0, 0.6, 0.6));
  EXPECT_FALSE(trContainsPoint(tin, 2, 1, 0));  // a degenerate triangle holds nothing

  // Nearest vertex: ties go to the lower vertex.
  EXPECT_EQ(trNearestVertex(tin, 0, 0.9, 0.1), 1);
  EXPECT_EQ(trNearestVertex(tin, 0, 0.5, 0.5), 0);
  EXPECT_EQ(trNearestVertex(tin, 0, 0.5, 0.6), 2);
  EXPECT_EQ(trNearestVertex(tin, 0, 0.0, 0.5), 0);
  EXPECT_EQ(trNearestVertex(tin, 0, 0.1, 0.9), 2);

  double max = 7, min = 7;
  vrElevationRange(tin, max, min);
  EXPECT_EQ(max, 2);
  EXPECT_EQ(min, 0);
  TinyTin empty({}, {});
  vrElevationRange(empty, max, min);
  EXPECT_EQ(max, 0);
  EXPECT_EQ(min, 0);
}

TEST_F(TinHelpersTest, FindingTriangles) {
  TinyTin tin = gridTin();
  struct Case {
    const char* name;
    double x, y;
    int triangle;  // -1: outside
  } cases[] = {
      {"first triangle", 0.7, 0.2, 0},
      {"far corner", 1.2, 1.7, 7},
      {"on an inner edge", 1.5, 1.5, 6},
      {"outside", 2.5, 0.5, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool notFound = false;
    bool steppedOffHull = false;
    int walked = trWalkToPoint(tin, -1, c.x, c.y, notFound, steppedOffHull);
    EXPECT_EQ(notFound, c.triangle < 0);
    EXPECT_EQ(steppedOffHull, c.triangle < 0);
    if (c.triangle >= 0) {
      EXPECT_TRUE(trContainsPoint(tin, walked, c.x, c.y));
    }
    int found = trFindTriangle(tin, c.x, c.y, notFound);
    EXPECT_EQ(notFound, c.triangle < 0);
    if (c.triangle >= 0) {
      EXPECT_TRUE(trContainsPoint(tin, found, c.x, c.y));
    }
    EXPECT_EQ(trFindTriangleLinear(tin, c.x, c.y, notFound), c.triangle);
  }
  bool notFound = false;
  TinyTin empty({}, {});
  EXPECT_EQ(trFindTriangle(empty, 0, 0, notFound), -1);
  EXPECT_TRUE(notFound);
}

// Every edge leads back to the same triangle: a walk there can only go round in circles.
class LoopingTin : public TinyTin {
 public:
  using TinyTin::TinyTin;
  int adjacentTriangle(int t, int) const override { return t == 0 ? 1 : 0; }
};

TEST_F(TinHelpersTest, WalkInInconsistentTinEndsAndLinearSearchTakesOver) {
  TinyTin grid = gridTin();
  LoopingTin tin(grid.vertices_, grid.triangles_);
  bool notFound = false;
  bool steppedOffHull = true;
  EXPECT_EQ(trWalkToPoint(tin, 0, 1.2, 1.7, notFound, steppedOffHull), -1);
  EXPECT_TRUE(notFound);
  EXPECT_FALSE(steppedOffHull);  // given up, not outside: the linear search must look
  EXPECT_EQ(trFindTriangle(tin, 1.2, 1.7, notFound), 7);
  EXPECT_FALSE(notFound);
}

TEST_F(TinHelpersTest, NearestVertex) {
  TinyTin tin = gridTin();
  EXPECT_EQ(vrNearestVertex(tin, 1.9, 0.2), 2);
  EXPECT_EQ(vrNearestVertex(tin, 0.5, 0), 0);  // the first of equally near vertices
  EXPECT_EQ(tnFindNearestVertex(tin, 1.9, 1.8), 8);
  EXPECT_EQ(tnFindNearestVertex(tin, 0.2, 1.9), 6);
  EXPECT_EQ(tnFindNearestVertex(tin, 5, -1), 2);  // outside the TIN: linear search
  TinyTin empty({}, {});
  tnForgetRememberedTriangle();
  EXPECT_EQ(tnFindNearestVertex(empty, 0, 0), -1);
}

TEST_F(TinHelpersTest, Hull) {
  TinyTin tin = gridTin();
  int edge = -1;
  EXPECT_EQ(trFindHullTriangle(tin, edge), 0);
  EXPECT_EQ(edge, 0);  // 0 -> 1 along the bottom

  // Triangle 0 is (0, 1, 4). Pivot vertex 4, the centre: no hull edge ends there.
  int t = 0, e = 2;
  EXPECT_FALSE(trTurnToHullEnd(tin, t, e));
  EXPECT_EQ(t, 0);
  EXPECT_EQ(e, 2);

  // Pivot vertex 1 (bottom middle): the hull edge ending there is 0 -> 1, the one starting there 1 -> 2.
  e = 1;
  ASSERT_TRUE(trTurnToHullEnd(tin, t, e));
  EXPECT_EQ(tin.triangleVertex(t, (e + 1) % 3), 1);
  EXPECT_EQ(tin.adjacentTriangle(t, e), -1);
  EXPECT_EQ(tin.triangleVertex(t, e), 0);
  t = 0;
  e = 0;  // pivot (edge + 1) = vertex 1
  ASSERT_TRUE(trTurnToHullStart(tin, t, e));
  EXPECT_EQ(tin.triangleVertex(t, e), 1);
  EXPECT_EQ(tin.triangleVertex(t, (e + 1) % 3), 2);
  EXPECT_EQ(tin.adjacentTriangle(t, e), -1);

  // Nearest hull edge of an outside point; a point inside leaves the caller's values alone.
  t = e = 99;
  trNearestHullEdge(tin, 2.5, 1.5, t, e);
  EXPECT_EQ(tin.triangleVertex(t, e), 5);
  EXPECT_EQ(tin.triangleVertex(t, (e + 1) % 3), 8);
  t = e = 99;
  trNearestHullEdge(tin, 1.2, 0.7, t, e);
  EXPECT_EQ(t, 99);
  EXPECT_EQ(e, 99);
}

TEST_F(TinHelpersTest, DiagonalSwap) {
  // Convex quadrilateral 0 1 2 3 split along 0-2.
  TinyTin convex({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, {{0, 1, 2}, {0, 2, 3}});
  bool notSwapped = true;
  int edge = trSwapDiagonal(convex, 0, 1, notSwapped);
  EXPECT_FALSE(notSwapped);
  // The new edge 1-3 joins the two triangles, both still counter-clockwise.
  EXPECT_EQ(convex.adjacentTriangle(0, edge), 1);
  int diagonal[2] = {convex.triangleVertex(0, edge), convex.triangleVertex(0, (edge + 1) % 3)};
  EXPECT_TRUE((diagonal[0] == 1 && diagonal[1] == 3) || (diagonal[0] == 3 && diagonal[1] == 1));
  EXPECT_GT(trSignedArea2D(convex, 0), 0);
  EXPECT_GT(trSignedArea2D(convex, 1), 0);

  // Non-convex (an arrowhead): the swap would fold the triangles over, so nothing changes.
  TinyTin dart({{0, 0, 0}, {3, 1, 0}, {1, 1, 0}, {0, 3, 0}}, {{0, 1, 2}, {0, 2, 3}});
  auto before = dart.triangles_;
  EXPECT_EQ(trSwapDiagonal(dart, 0, 1, notSwapped), -1);
  EXPECT_TRUE(notSwapped);
  EXPECT_EQ(dart.triangles_, before);

  // Triangles that share no edge.
  TinyTin grid = gridTin();
  EXPECT_EQ(trSwapDiagonal(grid, 0, 7, notSwapped), -1);
  EXPECT_TRUE(notSwapped);
}

}  // namespace
