#pragma once
// The reference loop of the refinement benches: as many elements as a refinement makes, each made
// with elNewElement on consecutive nodes of the mesh and linked to them.
#include <cstddef>
#include <vector>

#include "geom/mesh/record/MeshRecord.h"

inline void createAndLinkElements(meshrec& mesh, const std::vector<noderec*>& nodes, int count, int numNodes) {
  for (int n = 0; n < count; ++n) {
    elementrec* e = nullptr;
    elNewElement(&mesh.elements, &e, 1, numNodes, -1);
    for (int c = 0; c < numNodes; ++c)
      e->nodes[static_cast<std::size_t>(c)] = nodes[(static_cast<std::size_t>(n) + c) % nodes.size()];
    noAddElementToNodes(e);
  }
}
