/*
 * Nodes come first: node or nodesAt makes them, and elementOf then stores the returned pointers as
 * corners in the given order.
 */
#pragma once
// A node list and an element list that tests build elements on, linked into their nodes.
#include <vector>

#include "geom/mesh/ElementRecords.h"

struct MeshFixture {
  nodelistrec nodes;
  elementlisttype elements;

  // The body runs before the members are destroyed, so the elements go while the nodes they point
  // to still exist.
  ~MeshFixture() { elDeleteAllElements(&elements); }

  noderec* node(double x, double y, double z) {
    noderec* n = noNewNode(&nodes, true, false);
    n->x = x, n->y = y, n->z = z;
    return n;
  }
  // Nodes from coordinates, in order.
  std::vector<noderec*> nodesAt(const std::vector<Point3d>& points) {
    std::vector<noderec*> made;
    for (const Point3d& p : points) made.push_back(node(p.x, p.y, p.z));
    return made;
  }
  elementrec* elementOf(const std::vector<noderec*>& corners, bool link = true) {
    elementrec* e = nullptr;
    elNewElement(&elements, &e, 1, static_cast<int>(corners.size()), -1);
    for (size_t i = 0; i < corners.size(); ++i) e->nodes[i] = corners[i];
    if (link) noAddElementToNodes(e);
    elComputeCentroid(e);
    return e;
  }
};

// Corner i + 4 lies straight above corner i: with z0 = 1, corner 2 is (1, 1, 1) and corner 6 is
// (1, 1, 2).
inline std::vector<Point3d> unitCubeCorners(double z0 = 0.0) {
  return {{0, 0, z0}, {1, 0, z0}, {1, 1, z0}, {0, 1, z0}, {0, 0, z0 + 1}, {1, 0, z0 + 1}, {1, 1, z0 + 1}, {0, 1, z0 + 1}};
}
