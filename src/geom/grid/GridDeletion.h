#pragma once
// Deleting the 2D or the 3D grid with everything that hangs on it: selections, datasets, material
// zones and boundary lists, the tree item, and (3D) the simulation data that only make sense with it.
// The record keeps its kind and orientation for the next grid.
#include <functional>

// Bits of daDelete3DGridData's keep flags.
enum : int { kKeepModflow = 1, kKeepModpath = 2, kKeepTransport = 4 };

void daDelete2DGridData();
void daDelete3DGridData(int keepFlags);
// Clears the iso-surfaces cut from the 3D grid; run when an existing 3D grid goes (the grid module
// installs it; empty removes it).
void daSet3DGridIsoSurfaceClearing(std::function<void()> clearing);
// Before a read replaces the grid of a dimension: when one exists, asks "Only one 2D (3D) grid can be
// displayed; delete existing grid?" and deletes it on OK. False when the user keeps it.
bool daMayReplaceGrid(bool is2D);
