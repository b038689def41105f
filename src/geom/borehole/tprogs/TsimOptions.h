#pragma once
// What the TSIM options decide before a run: whether TSIM needs a background grid of its own (the
// 3D grid's cells differ in size or its layers are not flat), the background grid over the active
// cells, and whether the simulation's name may be used for the new material sets.
#include <string>

// True when a cell differs in size from cell (1, 1, 1) by more than 1e-6 of their sum along x and y
// (and z unless layersIgnored), or a node layer is not flat.
bool tpGridNeedsBackgroundGrid(bool layersIgnored);
// The background grid of nx x ny x nz cells over the 3D grid's extent in x and y and over the active
// cells' range in z; its origin is (0, 0, lowest bottom).
void tpSetUpTsimGrid(int nx, int ny, int nz);
// Takes the name into the simulation, refuses an empty, reserved or too long one with a message,
// and asks before a simulation of that name is overwritten (which it then deletes). False: the
// name cannot be used (yet).
bool tpAcceptTsimName(const std::string& name, bool hufOutput);
