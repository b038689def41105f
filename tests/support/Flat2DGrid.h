#pragma once
// The project's 2D grid of nx x ny cells over [0, lengthX] x [0, lengthY], all of material 1.
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"

inline bool buildFlat2DGrid(int nx, int ny, double lengthX, double lengthY) {
  gridcreaterec flat;
  flat.is2D = 1;
  flat.numCellsX = nx, flat.numCellsY = ny;
  flat.lengthX = lengthX, flat.lengthY = lengthY;
  return fdiBuild2DGrid(flat, 1, nullptr, nullptr, nullptr, false);
}
