#pragma once
// The project's 2D mesh made of two triangles over the square [lo, hi] x [lo, hi], its corners
// numbered with the given ids counter-clockwise from (lo, lo).
#include <vector>

#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/record/MeshRecord.h"

inline void makeSquare2DMesh(double lo, double hi, const std::vector<int>& ids = {1, 2, 3, 4}) {
  meshrec& mesh = me2DMesh();
  const double xy[4][2] = {{lo, lo}, {hi, lo}, {hi, hi}, {lo, hi}};
  noderec* nodes[4];
  for (std::size_t k = 0; k < 4; ++k) {
    nodes[k] = noNewListNode(&mesh.nodes, true, true);
    nodes[k]->id = ids[k];
    nodes[k]->x = xy[k][0], nodes[k]->y = xy[k][1];
  }
  mesh.nodes.maxNodeId = ids.back();
  for (const auto& corners : {std::vector<std::size_t>{0, 1, 2}, std::vector<std::size_t>{0, 2, 3}}) {
    elementrec* e = nullptr;
    elNewElement(&mesh.elements, &e, 1, 3, -1);
    for (std::size_t k = 0; k < 3; ++k) e->nodes[k] = nodes[corners[k]];
    noAddElementToNodes(e);
    elComputeCentroid(e);
  }
}
