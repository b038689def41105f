#pragma once
// A 2D mesh file of a 4 x 4 lattice of nodes 10 apart (ids 1..16 row by row) with two triangles on its
// lower-left square: small enough to reason about node by node, big enough to pick free nodes.
#include <filesystem>
#include <fstream>

inline void writeLatticeMeshFile(const std::filesystem::path& path) {
  std::ofstream out(path);
  out << "MESH2D\nE3T 1 1 2 6 1\nE3T 2 1 6 5 1\n";
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) out << "ND " << 4 * j + i + 1 << ' ' << 10 * i << ' ' << 10 * j << " 0\n";
}
