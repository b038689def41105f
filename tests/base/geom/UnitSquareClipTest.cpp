#include "base/geom/UnitSquareClip.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// w = u + v and the fourth value 2u - v: linear, so clipping must keep them exact on every vertex.
gmUnitSquareVertex linearVertex(double u, double v) { return {u, v, u + v, 2 * u - v}; }

void expectLinearValues(const std::vector<gmUnitSquareVertex>& ring) {
  for (const gmUnitSquareVertex& p : ring) {
    EXPECT_GE(p[0], 0);
    EXPECT_LE(p[0], 1);
    EXPECT_GE(p[1], 0);
    EXPECT_LE(p[1], 1);
    EXPECT_NEAR(p[2], p[0] + p[1], 1e-12);
    EXPECT_NEAR(p[3], 2 * p[0] - p[1], 1e-12);
  }
}

double ringArea(const std::vector<gmUnitSquareVertex>& ring) {
  double a = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const gmUnitSquareVertex& p = ring[i];
    const gmUnitSquareVertex& q = ring[(i + 1) % ring.size()];
    a += p[0] * q[1] - q[0] * p[1];
  }
  return a / 2;
}

TEST(UnitSquareClip, PolygonCases) {
  struct Case {
    const char* name;
    std::vector<gmUnitSquareVertex> ring;
    std::size_t count;
    double area;
  } cases[] = {
      {"inside", {linearVertex(0.2, 0.2), linearVertex(0.8, 0.2), linearVertex(0.5, 0.9)}, 3, 0.21},
      {"enclosing", {linearVertex(-1, -1), linearVertex(2, -1), linearVertex(2, 2), linearVertex(-1, 2)}, 4, 1},
      {"outside", {linearVertex(2, 2), linearVertex(3, 2), linearVertex(3, 3)}, 0, 0},
      {"across one side", {linearVertex(0.5, 0.25), linearVertex(1.5, 0.25), linearVertex(1.5, 0.75),
                           linearVertex(0.5, 0.75)}, 4, 0.25},
      {"corner cut off", {linearVertex(0.25, 0.25), linearVertex(1.5, 0.25), linearVertex(0.25, 1.5)}, 5, 0.53125},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    gmClipPolygonToUnitSquare(c.ring);
    EXPECT_EQ(c.ring.size(), c.count);
    EXPECT_NEAR(ringArea(c.ring), c.area, 1e-12);
    expectLinearValues(c.ring);
  }
  // A zero-area ring across the square stays flat and finite.
  std::vector<gmUnitSquareVertex> flat{linearVertex(-1, 0.5), linearVertex(2, 0.5), linearVertex(0.5, 0.5)};
  gmClipPolygonToUnitSquare(flat);
  EXPECT_FALSE(flat.empty());
  EXPECT_EQ(ringArea(flat), 0);
  expectLinearValues(flat);
}

gmShadedVertex shaded(double x, double y, unsigned char red, int tag) {
  gmShadedVertex v;
  v.position[0] = x;
  v.position[1] = y;
  v.position[2] = 0.5;
  v.position[3] = 1;
  v.colour[0] = red;
  v.tags[0] = tag;
  return v;
}

TEST(UnitSquareClip, Outcode) {
  double p[4] = {-0.5, 1.5, 0.25, 1}, b[6];
  EXPECT_EQ(gmUnitSquareOutcode(p, b), GM_SQUARE_X_LOW | GM_SQUARE_Y_HIGH);
  EXPECT_DOUBLE_EQ(b[1], 1.5);
  EXPECT_DOUBLE_EQ(b[3], -0.5);
  EXPECT_DOUBLE_EQ(b[5], 0.75);
}

TEST(UnitSquareClip, ShadedTriangle) {
  std::vector<gmShadedVertex> inside{shaded(0.1, 0.1, 10, 1), shaded(0.9, 0.1, 20, 2), shaded(0.5, 0.9, 30, 3)};
  EXPECT_EQ(gmClipShadedTriangle(inside), 3);
  EXPECT_EQ(inside[1].colour[0], 20);

  std::vector<gmShadedVertex> beyondLeft{shaded(-1, 0, 0, 0), shaded(-2, 0, 0, 0), shaded(-1, 5, 0, 0)};
  EXPECT_EQ(gmClipShadedTriangle(beyondLeft), 0);
  EXPECT_TRUE(beyondLeft.empty());

  // Crosses x = 1: the part beyond is cut off; red runs 0 at x = 0 to 200 at x = 2, so 100 at the cut.
  std::vector<gmShadedVertex> across{shaded(0, 0.2, 0, 7), shaded(2, 0.2, 200, 8), shaded(0, 0.8, 0, 9)};
  ASSERT_EQ(gmClipShadedTriangle(across), 4);
  ASSERT_EQ(across.size(), 4u);
  int onCut = 0;
  for (const gmShadedVertex& v : across) {
    EXPECT_LE(v.position[0], 1.0);
    EXPECT_DOUBLE_EQ(v.position[2], 0.5);
    EXPECT_NEAR(v.boundary[1], 1 - v.position[0], 1e-12);
    EXPECT_NE(v.tags[0], 8);  // the vertex beyond the square is gone, and so are its tags
    if (v.position[0] == 1.0) {
      ++onCut;
      EXPECT_EQ(v.colour[0], 100);
    }
  }
  EXPECT_EQ(onCut, 2);

  // The triangle straddles the corner region: no common outcode bit, yet nothing is inside.
  std::vector<gmShadedVertex> missing{shaded(1.5, 0.5, 0, 0), shaded(1.5, 1.5, 0, 0), shaded(0.5, 1.5, 0, 0)};
  missing[0].position[0] = 1.6;  // keeps the edge from (1.6, 0.5) to (0.5, 1.5) clear of the corner
  EXPECT_EQ(gmClipShadedTriangle(missing), 0);
}

}  // namespace
