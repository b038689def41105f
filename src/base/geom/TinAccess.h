#pragma once
// What the TIN helpers read from a triangulated irregular network. The TIN implements it over its own
// records: triangles are numbered from 0 in the order of its triangle list, vertices from 0, and -1
// means none.
#include "base/geom/Point3d.h"

class trTinAccess {
 public:
  virtual ~trTinAccess() = default;

  virtual int triangleCount() const = 0;
  // Vertex 0, 1 or 2, counter-clockwise; edge i joins vertex i and vertex (i + 1) mod 3.
  virtual int triangleVertex(int triangle, int i) const = 0;
  // The triangle across edge i, or -1 on the hull.
  virtual int adjacentTriangle(int triangle, int edge) const = 0;

  virtual int vertexCount() const = 0;
  virtual Point3d vertexLocation(int vertex) const = 0;
  // The vertex's current scalar value.
  virtual float vertexValue(int vertex) const = 0;

  // The one edit the helpers make (a diagonal swap): the triangle's vertex i becomes vertex. The TIN keeps
  // its vertex-to-triangle lists and neighbour links in step.
  virtual void setTriangleVertex(int triangle, int i, int vertex) = 0;
};
