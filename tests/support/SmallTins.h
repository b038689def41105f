#pragma once
// Small TINs for tests: the points become vertices with ids 1..n, and each triangle, given by the
// 1-based places of its corners, is linked into its vertices.
#include <array>
#include <string>
#include <vector>

#include "base/geom/Point3d.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"

inline tinrec* makeSmallTin(const std::string& name, const std::vector<Point3d>& points,
                            const std::vector<std::array<int, 3>>& triangles) {
  tinrec* tin = tnNewTin(false, nullptr, name);
  std::vector<vertexrec*> vertices;
  for (const Point3d& p : points) {
    vertexrec* v = nullptr;
    vrAddVertex(tin->vertices, v, true);
    v->x = p.x, v->y = p.y, v->z = p.z;
    vertices.push_back(v);
  }
  for (const auto& corners : triangles) {
    tintrianglerec* t = nullptr;
    trNewTriangle(tin->triangles, t);
    for (int k = 0; k < 3; ++k) t->corner[k] = vertices[static_cast<size_t>(corners[static_cast<size_t>(k)] - 1)];
    trLinkTriangleToVertices(t);
  }
  return tin;
}
