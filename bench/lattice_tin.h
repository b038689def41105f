#pragma once
// A TIN of side x side vertices on the unit lattice, each square cut in two, with a sloping
// elevation and its elevation dataset, named "lattice".
#include <array>
#include <cstddef>
#include <vector>

#include "geom/tin/Tin.h"
#include "geom/tin/VertexDataSets.h"

inline tinrec* makeLatticeTin(int side) {
  tinrec* tin = tnNewTin(true, nullptr, "lattice");
  std::vector<vertexrec*> vertices;
  vertices.reserve(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
  for (int j = 0; j < side; ++j)
    for (int i = 0; i < side; ++i) {
      vertexrec* v = nullptr;
      vrAddVertex(tin->vertices, v, true);
      v->x = i, v->y = j, v->z = (i * 7 + j * 3) % 101;
      vertices.push_back(v);
    }
  auto at = [&](int i, int j) { return vertices[static_cast<std::size_t>(j) * static_cast<std::size_t>(side) + i]; };
  for (int j = 0; j + 1 < side; ++j)
    for (int i = 0; i + 1 < side; ++i)
      for (const auto& corners : {std::array{at(i, j), at(i + 1, j), at(i + 1, j + 1)},
                                  std::array{at(i, j), at(i + 1, j + 1), at(i, j + 1)}}) {
        tintrianglerec* t = nullptr;
        trNewTriangle(tin->triangles, t);
        for (int k = 0; k < 3; ++k) t->corner[k] = corners[static_cast<std::size_t>(k)];
        trLinkTriangleToVertices(t);
      }
  vrBuildVertexElevationFunction(tin->vertices, tin->treeItem);
  return tin;
}
