#pragma once
// The grid cells (cell-centred grid) or nodes (mesh-centred grid) whose plan position lies inside a
// polygon, for transfers from map polygons to the grids. A position on the polygon's edge does not
// count.
#include <vector>

#include "base/geom/Point3d.h"

// bits gets one entry per cell or node id (id - 1), set for those inside. On the 3D grid only
// layers firstLayer..lastLayer count, and the cells found are made visible. Nothing happens for a
// null polygon.
void fdiFindGridItemsInPolygon(const Point3d* polygon, int count, bool is2D, int firstLayer, int lastLayer,
                               std::vector<bool>& bits);

// The 3D grid's cells in layers firstLayer..lastLayer whose centres lie inside the polygon, on a grid
// of nodes as on a grid of cells: they are made visible and set in bits (one entry per cell id).
void fdiShow3DCellsInPolygon(const Point3d* polygon, int count, int firstLayer, int lastLayer,
                             std::vector<bool>& bits);
