#pragma once
// A structured mesh of a four-sided region: interior nodes by transfinite (Coons) interpolation
// between the sides, joined into quadrilaterals, or triangles where opposite sides differ in point
// count. Corners A, B, D, E: side 0 runs A to B, side 1 B to E, side 2 D to E, side 3 A to D. A side
// of one point is a degenerate side whose two corners coincide.
#include <array>
#include <vector>

#include "base/geom/Point3d.h"

struct nodelistrec;
struct elementlisttype;

using PatchSides = std::array<std::vector<Point3d>, 4>;

enum : int {
  PATCH_MODE_MESSAGES = 1,     // show the element-check warnings
  PATCH_MODE_LINEAR = 4,       // 3- and 4-node elements
  PATCH_MODE_TRIANGLES = 8,    // every cell split into two triangles on its shorter diagonal
};

// The sides may be swapped and reversed in place. Nodes and elements are made in the lists given; on
// a failed overlap or shape check everything made is taken back and the result is false. Only linear
// elements are made: every caller asks for them.
bool paBuildRectPatchElements(PatchSides& sides, nodelistrec* nodes, elementlisttype* elements, int mode);
