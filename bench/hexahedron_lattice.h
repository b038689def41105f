/*
 * Builds the mesh in two passes: nodes first, kept by pointer in creation order, then cells that
 * look their eight corners up in that list. The lookup works only while the node loops and the
 * index formula agree on the order. Nodes and elements are appended to the caller's mesh.
 */
#pragma once
// A 3D mesh of nx x ny x nz unit hexahedra from the origin, nodes numbered x fastest, then y, then z.
#include <cstddef>
#include <vector>

#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/record/MeshRecord.h"

inline void buildHexahedronLattice(meshrec& mesh, int nx, int ny, int nz) {
  std::vector<noderec*> nodes;
  for (int k = 0; k <= nz; ++k)
    for (int j = 0; j <= ny; ++j)
      for (int i = 0; i <= nx; ++i) {
        noderec* node = noNewNode(&mesh.nodes, true, false);
        node->x = i, node->y = j, node->z = k;
        nodes.push_back(node);
      }
  // With nx = 2 and ny = 1, at(1, 1, 1) is (1 * 2 + 1) * 3 + 1 = 10.
  const auto at = [nx, ny](int i, int j, int k) { return static_cast<std::size_t>((k * (ny + 1) + j) * (nx + 1) + i); };
  for (int k = 0; k < nz; ++k)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        elementrec* e = nullptr;
        elNewElement(&mesh.elements, &e, 1, 8, -1);
        // The k face in turn around its edge, then the k + 1 face in the same order.
        const std::size_t corners[8] = {at(i, j, k),         at(i + 1, j, k),         at(i + 1, j + 1, k),
                                        at(i, j + 1, k),     at(i, j, k + 1),         at(i + 1, j, k + 1),
                                        at(i + 1, j + 1, k + 1), at(i, j + 1, k + 1)};
        for (int c = 0; c < 8; ++c) e->nodes[static_cast<std::size_t>(c)] = nodes[corners[c]];
        noAddElementToNodes(e);
      }
}
