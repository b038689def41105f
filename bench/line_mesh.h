#pragma once
// A 3D mesh of n nodes on a line, numbered 1..n, with one tetrahedron over its first four: enough
// for the solution readers, whose datasets have one value per node.
#include <vector>

#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/record/MeshRecord.h"

inline void buildLineMesh(meshrec& mesh, int n) {
  std::vector<noderec*> nodes;
  for (int i = 0; i < n; ++i) {
    noderec* node = noNewListNode(&mesh.nodes, true, true);
    node->id = i + 1;
    node->x = i, node->y = 0.0, node->z = 0.1 * (i % 100);
    nodes.push_back(node);
  }
  mesh.nodes.maxNodeId = n;
  elementrec* e = nullptr;
  elNewElement(&mesh.elements, &e, 1, 4, -1);
  for (int k = 0; k < 4; ++k) e->nodes[k] = nodes[k];
  noAddElementToNodes(e);
}
