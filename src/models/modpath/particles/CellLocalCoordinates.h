#pragma once
// Where a MODFLOW particle's cell-local fractions lie in the world: x and y across the cell along
// the grid's own axes, z from the cell bottom (0) to its top (1), the top lowered to the cell's
// head where the current head lies below it.
#include "base/geom/Point3d.h"

// Cell id from 1; an unknown cell gives the fractions back unchanged.
Point3d mpCellLocalToWorld(int cellId, double x, double y, double z);
