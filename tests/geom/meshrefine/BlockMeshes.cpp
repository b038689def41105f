#include "geom/meshrefine/BlockMeshes.h"

#include <array>
#include <utility>

#include "geom/meshrefine/MeshConformity.h"

namespace {

using Corners = std::array<noderec*, 8>;

void addElement(GlobalMesh& mesh, std::vector<noderec*> nodes) {
  elementrec* e = mesh.element(nodes, 1);
  if (signedVolume(e) > 0) return;
  // A tetrahedron built the other way round: two corners swapped turn it over.
  noRemoveElementFromNode(e->nodes[0], e);
  noRemoveElementFromNode(e->nodes[1], e);
  std::swap(e->nodes[0], e->nodes[1]);
  noAddElementToNode(e->nodes[0], e, 0);
  noAddElementToNode(e->nodes[1], e, 1);
}

// Six pyramids from the cell's centre over its faces; with tetrahedralTop the one over the top face
// is two tetrahedra instead (the top face lies on the hull).
void addPyramidCell(GlobalMesh& mesh, const Corners& c, bool tetrahedralTop) {
  Point3d centre;
  for (const noderec* n : c) centre = {centre.x + n->x / 8, centre.y + n->y / 8, centre.z + n->z / 8};
  noderec* m = mesh.nodes({centre})[0];
  addElement(mesh, {c[0], c[1], c[2], c[3], m});
  addElement(mesh, {c[0], c[4], c[5], c[1], m});
  addElement(mesh, {c[1], c[5], c[6], c[2], m});
  addElement(mesh, {c[2], c[6], c[7], c[3], m});
  addElement(mesh, {c[3], c[7], c[4], c[0], m});
  if (!tetrahedralTop) {
    addElement(mesh, {c[7], c[6], c[5], c[4], m});
    return;
  }
  addElement(mesh, {c[4], c[5], c[6], m});
  addElement(mesh, {c[4], c[6], c[7], m});
}

void addWedgePair(GlobalMesh& mesh, const Corners& c) {
  addElement(mesh, {c[0], c[1], c[2], c[4], c[5], c[6]});
  addElement(mesh, {c[0], c[2], c[3], c[4], c[6], c[7]});
}

// The six tetrahedra of a cell around its diagonal c0-c6; every cell cuts its faces alike.
void addTetrahedralCell(GlobalMesh& mesh, const Corners& c) {
  const int paths[6][2] = {{1, 2}, {1, 5}, {3, 2}, {3, 7}, {4, 5}, {4, 7}};
  for (const auto& p : paths) addElement(mesh, {c[0], c[p[0]], c[p[1]], c[6]});
}

}  // namespace

void buildBlockMesh(GlobalMesh& mesh, BlockKind kind) {
  std::vector<Point3d> places;
  for (int k = 0; k < 4; ++k)
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < 4; ++i) places.push_back({double(i), double(j), double(k)});
  const std::vector<noderec*> grid = mesh.nodes(places);
  auto at = [&](int i, int j, int k) { return grid[static_cast<std::size_t>(i + 4 * j + 16 * k)]; };
  for (int k = 0; k < 3; ++k)
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        const Corners c = {at(i, j, k),     at(i + 1, j, k),     at(i + 1, j + 1, k),     at(i, j + 1, k),
                           at(i, j, k + 1), at(i + 1, j, k + 1), at(i + 1, j + 1, k + 1), at(i, j + 1, k + 1)};
        switch (kind) {
          case BlockKind::Hexahedra:
            addElement(mesh, {c.begin(), c.end()});
            break;
          case BlockKind::Wedges:
            addWedgePair(mesh, c);
            break;
          case BlockKind::Tetrahedra:
            addTetrahedralCell(mesh, c);
            break;
          case BlockKind::Mixed:
            // Hexahedra around a column of wedges, a cell of pyramids, and a corner cell whose top
            // pyramid is two tetrahedra.
            if (i == 0 && j == 0)
              addWedgePair(mesh, c);
            else if (i == 1 && j == 1 && k == 1)
              addPyramidCell(mesh, c, false);
            else if (i == 2 && j == 2 && k == 2)
              addPyramidCell(mesh, c, true);
            else
              addElement(mesh, {c.begin(), c.end()});
            break;
        }
      }
}
