#pragma once
// Small meshes made of subdomains for the tests of meshes and of what reads their nodes.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/SubdomainManager.h"
#include "geom/mesh/record/SubdomainMeshBuilder.h"

// A unit square of two counter-clockwise triangles with its lower-left corner at x0.
inline void addSquare(meshrec& mesh, double x0, int material) {
  noderec* corners[4];
  const double xs[4] = {x0, x0 + 1, x0 + 1, x0}, ys[4] = {0, 0, 1, 1};
  for (int i = 0; i < 4; ++i) {
    corners[i] = noNewNode(&mesh.nodes, true, false);
    corners[i]->x = xs[i], corners[i]->y = ys[i];
  }
  for (const auto& tri : {std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 3}}) {
    elementrec* e = nullptr;
    elNewElement(&mesh.elements, &e, material, 3, -1);
    for (int k = 0; k < 3; ++k) e->nodes[static_cast<std::size_t>(k)] = corners[tri[static_cast<std::size_t>(k)]];
    elComputeCentroid(e);
    noAddElementToNodes(e);
  }
}

// Two squares side by side, sharing the edge x = 1, as two subdomains.
inline void buildTwoSquares(meshrec& mesh, const std::string& first, const std::string& second) {
  ESubDomainMeshBuilder builder(true);
  for (int piece = 0; piece < 2; ++piece) {
    meshrec part(3);
    addSquare(part, piece, piece + 1);
    ASSERT_TRUE(builder.AddMesh(&part, piece == 0 ? first : second));
  }
  EXPECT_EQ(builder.NodeCount(), 6);
  EXPECT_EQ(builder.ElementCount(), 4);
  mesh.AdoptSubdomainBuilder(&builder, false);
}
