#pragma once
// The card form of a mesh shared by the MESH2D and MESH3D files: one line per element (sorted by
// id), one per node (sorted by id), and the HIDDEN block when some element is hidden.
#include <cstdio>
#include <string>

struct meshrec;

// The card names of one file kind by element node count.
struct MeshCardNames {
  std::string triangle3, quad4, shape6, quad8, shape5;  // 2D: E3T E4Q E6T E8Q; 3D: E4T E6W E8H E5P
  std::string node = "ND";
  // The name for an element of n nodes; empty when the file kind has none.
  const std::string& ForNodeCount(int n) const;
};

const MeshCardNames& meMesh2DCardNames();
const MeshCardNames& meMesh3DCardNames();

// Sorts the mesh's nodes and elements by id (a failed sort warns and writes them unsorted), then
// writes the cards. An element whose node count has no card name is skipped. False on a write error.
bool meWriteMeshCards(std::FILE* file, meshrec& mesh, const MeshCardNames& names, bool hiddenSection);
