/*
 * Builds rows of unit hexahedra in memory and writes such a mesh to a file of its own, so a test
 * can hand the same shapes to the stitching either as arrays or as files.
 */
#pragma once
// Meshes of unit hexahedra in a row along x, as the stitching reads them, and their ZOPA files.
#include <string>

#include "io/project/groups/MeshGroups.h"
#include "models/wash123d/MeshStitching.h"
#include "platform/Guid.h"
#include "zopa/ZQCheckedMeshes.h"
#include "zopa/ZQFileRegistry.h"

// cells hexahedra from x0 along x, ids from firstId (nodes and elements), material 1.
inline WsStitchMesh hexRow(double x0, int cells, int firstId = 1) {
  WsStitchMesh mesh;
  const int columns = cells + 1;
  for (int k = 0; k < 2; ++k)
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < columns; ++i) {
        mesh.x.push_back(x0 + i), mesh.y.push_back(j), mesh.z.push_back(k);
        // The id is taken before the push, so the first node gets firstId itself.
        mesh.nodeIds.push_back(firstId + static_cast<int>(mesh.nodeIds.size()));
      }
  // Turns grid indices into a 1-based place in the node order made above, i running fastest, then
  // j, then k. With two cells there are 3 columns, so at(2, 1, 1) = 6 + 3 + 2 + 1 = 12, the last
  // node.
  const auto at = [&](int i, int j, int k) { return k * 2 * columns + j * columns + i + 1; };
  mesh.stride = 8;
  for (int i = 0; i < cells; ++i) {
    mesh.types.push_back(320), mesh.materials.push_back(1), mesh.elementIds.push_back(firstId + i);
    // Eight places per element: round the k = 0 face, then the k = 1 face in the same order. They
    // are places and not ids, so firstId does not change them.
    for (int k = 0; k < 2; ++k)
      for (int p : {at(i, 0, k), at(i + 1, 0, k), at(i + 1, 1, k), at(i, 1, k)}) mesh.nodes.push_back(p);
  }
  return mesh;
}

inline void writeMeshFile(const std::string& path, const WsStitchMesh& mesh) {
  hid_t file = -1, group = -1;
  zqCreateFile(path, &file, true);
  zqCreateMeshGroup(file, "3DMesh", &group);
  MeshGroupNodes nodes;
  nodes.x = mesh.x, nodes.y = mesh.y, nodes.z = mesh.z, nodes.ids = mesh.nodeIds;
  daiWriteHdf5MeshNodes(group, nodes, 0);
  MeshGroupElements elements;
  elements.types = mesh.types, elements.materials = mesh.materials, elements.ids = mesh.elementIds;
  elements.maxNodes = mesh.stride, elements.nodes = mesh.nodes;
  daiWriteHdf5MeshElements(group, elements, 0);
  daiWriteHdf5MeshProperties(group, true, newGuid(), "Mesh3D");
  // The group handle is given back before the file that holds it is closed.
  H5Gclose(group);
  zqCloseFile(file);
}
