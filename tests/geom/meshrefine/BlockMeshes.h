#pragma once
// Conforming meshes of 3 x 3 x 3 unit cells in the box (0, 0, 0) to (3, 3, 3), of one shape or mixed.
#include <vector>

#include "geom/mesh/GlobalMeshFixture.h"

enum class BlockKind { Hexahedra, Wedges, Tetrahedra, Mixed };

// Builds the cells into the mesh; every element has positive volume.
void buildBlockMesh(GlobalMesh& mesh, BlockKind kind);
