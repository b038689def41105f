#pragma once
// Small meshes for the WASH123D files: elements of any node count over listed nodes, in the project's
// 2D or 3D mesh, and the project's 1D mesh from points and segments.
#include <memory>
#include <vector>

#include "base/geom/Point3d.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/OneDMeshStore.h"

struct WashElement {
  int material;
  std::vector<int> nodes;  // 0-based places in the node list
};

// Node ids 1, 2, ... and element ids 1, 2, ... in list order.
inline void makeWashMesh(meshrec& mesh, const std::vector<Point3d>& points, const std::vector<WashElement>& elements) {
  std::vector<noderec*> nodes;
  for (const Point3d& p : points) {
    noderec* n = noNewListNode(&mesh.nodes, true, true);
    n->id = static_cast<int>(nodes.size()) + 1;
    n->x = p.x, n->y = p.y, n->z = p.z;
    nodes.push_back(n);
  }
  mesh.nodes.maxNodeId = static_cast<int>(points.size());
  for (const WashElement& w : elements) {
    elementrec* e = nullptr;
    elNewElement(&mesh.elements, &e, w.material, static_cast<int>(w.nodes.size()), -1);
    for (std::size_t k = 0; k < w.nodes.size(); ++k) e->nodes[k] = nodes[w.nodes[k]];
    noAddElementToNodes(e);
    elComputeCentroid(e);
  }
}

// A 2D mesh of four triangles around the centre (node 5) of the square [0, 10] x [0, 10].
inline void makeWashFan2DMesh() {
  makeWashMesh(me2DMesh(), {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {5, 5, 0}},
               {{1, {0, 1, 4}}, {1, {1, 2, 4}}, {2, {2, 3, 4}}, {2, {3, 0, 4}}});
}

inline void makeWash1DMesh(const std::vector<Point3d>& points, const std::vector<E1DMesh::Segment>& segments,
                           const std::vector<int>& materials) {
  auto mesh = std::make_unique<E1DMeshWASH>();
  mesh->points = points;
  mesh->segments = segments;
  mesh->elementMaterials = materials;
  meSet1DMesh(std::move(mesh));
}
