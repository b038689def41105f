/*
 * Checks how drTessellateRings splits polygons with holes into triangles or outlines. Each test
 * passes rings and a Recorder, which collects the primitives handed to the sink, and then examines
 * their types, areas and vertices. The area is measured in the x-y plane, so heights are checked
 * separately.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>

#include "wingui/draw/PolygonHoles.h"
#include "wingui/draw/ViewLink.h"

namespace {

// Keeps what the tessellator hands out: primitive types and their vertices.
struct Recorder : drTessSink {
  struct Primitive {
    unsigned type;
    std::vector<drTessVertex> vertices;
  };
  std::vector<Primitive> primitives;
  // The tessellator must call begin before vertex, because each vertex goes to the primitive
  // opened last.
  void begin(unsigned type) override { primitives.push_back({type, {}}); }
  void vertex(const drTessVertex& v) override { primitives.back().vertices.push_back(v); }
  void end() override {}

  // Adds the absolute areas, so winding does not matter and overlapping triangles count twice.
  // Vertices are read in threes, which is right for separate triangles but not for strips or fans;
  // the type is therefore checked with EXPECT, since ASSERT cannot be used in a function that
  // returns a value.
  double triangleArea() const {
    double area = 0.0;
    for (const Primitive& p : primitives) {
      EXPECT_EQ(p.type, static_cast<unsigned>(GL_TRIANGLES));
      for (size_t i = 0; i + 2 < p.vertices.size(); i += 3) {
        const Point3d &a = p.vertices[i].point, &b = p.vertices[i + 1].point, &c = p.vertices[i + 2].point;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
      }
    }
    return area;
  }
};

drRing square(double low, double high, double z = 0.0) {
  return {{low, low, z}, {high, low, z}, {high, high, z}, {low, high, z}};
}

// The margin keeps a centroid that rounding has put on the hole's edge from counting as inside.
bool insideHole(const Point3d& p) { return p.x > 3.0 + 1e-9 && p.x < 7.0 - 1e-9 && p.y > 3.0 + 1e-9 && p.y < 7.0 - 1e-9; }

TEST(PolygonHoles, FilledSquareWithSquareHoleIsAFrame) {
  const std::vector<drRing> holes = {square(3, 7)};
  Recorder out;
  ASSERT_TRUE(drTessellateRings(square(0, 10), nullptr, &holes, nullptr, false, out));
  EXPECT_NEAR(out.triangleArea(), 100.0 - 16.0, 1e-9);
  for (const auto& p : out.primitives) {
    ASSERT_EQ(p.vertices.size() % 3, 0u);
    for (size_t i = 0; i < p.vertices.size(); i += 3) {
      const Point3d centroid{(p.vertices[i].point.x + p.vertices[i + 1].point.x + p.vertices[i + 2].point.x) / 3,
                             (p.vertices[i].point.y + p.vertices[i + 1].point.y + p.vertices[i + 2].point.y) / 3, 0};
      // Area alone could come out at 84 with triangles in the wrong place, so the centroids are
      // tested too.
      EXPECT_FALSE(insideHole(centroid)) << "no triangle covers the hole";
    }
  }
}

TEST(PolygonHoles, OutlinesAreOneLoopPerRing) {
  const std::vector<drRing> holes = {square(3, 7)};
  Recorder out;
  ASSERT_TRUE(drTessellateRings(square(0, 10), nullptr, &holes, nullptr, true, out));
  // The hole gets its own loop beside the outer ring, and no edge joins the two.
  ASSERT_EQ(out.primitives.size(), 2u);
  for (const auto& p : out.primitives) {
    EXPECT_EQ(p.type, static_cast<unsigned>(GL_LINE_LOOP));
    EXPECT_EQ(p.vertices.size(), 4u);
  }
}

TEST(PolygonHoles, TooShortOuterRingsDrawNothing) {
  Recorder out;
  EXPECT_FALSE(drTessellateRings({{0, 0, 0}}, nullptr, nullptr, nullptr, false, out));
  EXPECT_FALSE(drTessellateRings({}, nullptr, nullptr, nullptr, true, out));
  EXPECT_TRUE(out.primitives.empty());
}

TEST(PolygonHoles, PointsKeepTheirOwnExaggeratedHeights) {
  // A tilted outer ring: tessellated flat, drawn at each point's height times the magnification.
  drViewLink link;
  // The height factor is read through the view link, which is shared state; it is put back to an
  // empty link once the rings are tessellated.
  link.zMagnification = [] { return 3.0; };
  drSetViewLink(link);
  const drRing outer = {{0, 0, 0}, {10, 0, 0}, {10, 10, 4}, {0, 10, 4}};
  const drRing normals(4, Point3d{0, -0.4, 1});
  Recorder out;
  ASSERT_TRUE(drTessellateRings(outer, &normals, nullptr, nullptr, false, out));
  drSetViewLink({});
  EXPECT_NEAR(out.triangleArea(), 100.0, 1e-9);
  for (const auto& p : out.primitives)
    for (const drTessVertex& v : p.vertices) {
      // Only the ends at y = 10 have height: 4 * 3 = 12. The normals pass through without
      // magnification.
      EXPECT_DOUBLE_EQ(v.point.z, v.point.y < 5 ? 0.0 : 12.0);
      EXPECT_DOUBLE_EQ(v.normal.y, -0.4);
    }
}

TEST(PolygonHoles, CrossingRingsGetNewVerticesAtTheCrossings) {
  // A bow tie crosses itself once: the tessellator makes a vertex there.
  const drRing bowTie = {{0, 0, 2}, {10, 10, 2}, {10, 0, 2}, {0, 10, 2}};
  Recorder out;
  ASSERT_TRUE(drTessellateRings(bowTie, nullptr, nullptr, nullptr, false, out));
  // The two lobes wind in opposite directions, yet both are filled: each has base 10 and height 5,
  // so 25 + 25 = 50.
  EXPECT_NEAR(out.triangleArea(), 50.0, 1e-9);
  bool crossing = false;
  for (const auto& p : out.primitives)
    for (const drTessVertex& v : p.vertices) {
      crossing |= std::fabs(v.point.x - 5) < 1e-9 && std::fabs(v.point.y - 5) < 1e-9;
      // The new vertex is not in the input, so its height has to come from the edges that cross,
      // here 2 throughout.
      EXPECT_DOUBLE_EQ(v.point.z, 2.0);
    }
  EXPECT_TRUE(crossing);
}

}  // namespace
