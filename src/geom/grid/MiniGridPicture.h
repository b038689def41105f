#pragma once
// The Mini Grid's picture: a small block standing for the 3D grid, with the slice the ortho view
// shows drawn across it.
#include <vector>

#include "core/shell/FrameBars.h"

// The block's edges (hidden ones dashed) and the current slice's outline: a slab between its two
// planes on a cell-centred grid, one plane on a mesh-centred one. Empty without grid cells.
std::vector<MiniGridLine> orDrawMiniGrid();
