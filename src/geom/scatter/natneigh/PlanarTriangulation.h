#pragma once
// The Delaunay triangulation of a plain point array, with the neighbour across every edge, one
// triangle at every vertex and every triangle's circumcircle: what the 2D natural-neighbour kernels
// walk and search. Triangles are counter-clockwise; edge i runs from corner i to corner (i + 1) mod 3.
#include <array>
#include <vector>

#include "base/geom/Point3d.h"
#include "base/geom/TinAccess.h"

struct PlanarTriangulation {
  std::vector<Point3d> points;              // only x and y take part
  std::vector<std::array<int, 3>> corners;  // per triangle
  std::vector<std::array<int, 3>> across;   // neighbour across edge i, -1 on the hull
  std::vector<int> vertexTriangle;          // a triangle at each vertex, -1 for a dropped duplicate
  std::vector<Point3d> circles;             // circumcentre x, y and squared radius (as z) per triangle
};

// Triangulates the points (their x and y); false when they give no triangle (fewer than three,
// coincident or collinear).
bool gmTriangulatePoints(const std::vector<Point3d>& points, PlanarTriangulation& out);

// The triangulation seen through the TIN helpers' interface, for point location.
class PlanarTriangulationAccess : public trTinAccess {
 public:
  explicit PlanarTriangulationAccess(const PlanarTriangulation& tri) : tri_(tri) {}
  int triangleCount() const override { return int(tri_.corners.size()); }
  int triangleVertex(int triangle, int i) const override { return tri_.corners[triangle][i]; }
  int adjacentTriangle(int triangle, int edge) const override { return tri_.across[triangle][edge]; }
  int vertexCount() const override { return int(tri_.points.size()); }
  Point3d vertexLocation(int vertex) const override { return tri_.points[vertex]; }
  float vertexValue(int) const override { return 0.0f; }
  // The kernels never edit the triangulation.
  void setTriangleVertex(int, int, int) override {}

 private:
  const PlanarTriangulation& tri_;
};
