#pragma once
// One of the project's two meshes, emptied before and after a test that builds elements into it.
#include <utility>
#include <vector>

#include "geom/mesh/MeshFixture.h"
#include "geom/mesh/record/MeshRecord.h"

// Builds elements into one of the project's meshes and empties it afterwards.
class GlobalMesh {
 public:
  explicit GlobalMesh(meshrec& mesh) : mesh_(mesh) { mesh_.Reset(); }
  // The mesh's project-tree item goes too: a later test may reset the tree under it.
  ~GlobalMesh() {
    mesh_.Reset();
    mesh_.DeleteTreeItem();
  }
  meshrec& operator*() { return mesh_; }
  meshrec* operator->() { return &mesh_; }

  std::vector<noderec*> nodes(const std::vector<Point3d>& points) {
    std::vector<noderec*> made;
    for (const Point3d& p : points) {
      noderec* n = noNewNode(&mesh_.nodes, true, false);
      n->x = p.x, n->y = p.y, n->z = p.z;
      made.push_back(n);
    }
    return made;
  }
  elementrec* element(const std::vector<noderec*>& corners, int material) {
    elementrec* e = nullptr;
    elNewElement(&mesh_.elements, &e, material, static_cast<int>(corners.size()), -1);
    for (std::size_t i = 0; i < corners.size(); ++i) e->nodes[i] = corners[i];
    noAddElementToNodes(e);
    elComputeCentroid(e);
    return e;
  }
  // Two unit cubes, one on the other, of materials 1 (lower) and 2 (upper); 12 nodes.
  std::pair<elementrec*, elementrec*> stackedCubes() {
    std::vector<noderec*> n = nodes(unitCubeCorners(0));
    std::vector<noderec*> top = nodes({{0, 0, 2}, {1, 0, 2}, {1, 1, 2}, {0, 1, 2}});
    elementrec* lower = element(n, 1);
    elementrec* upper = element({n[4], n[5], n[6], n[7], top[0], top[1], top[2], top[3]}, 2);
    return {lower, upper};
  }

 private:
  meshrec& mesh_;
};
