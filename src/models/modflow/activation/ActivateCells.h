#pragma once
// Activate Cells in Coverage(s): every 3D grid cell whose centre lies inside a polygon of a
// coverage that defines the model boundary, within the polygon's layers, becomes active, as do the
// cells under the polygon's boundary arcs that carry a type; every other cell becomes inactive.
// With a MODFLOW simulation that is IBOUND (ICBUND follows with a transport simulation), without
// one only the cells' display flag, so that cells outside the polygons are hidden. The 2D grid's
// cells (nodes, on a grid of nodes) outside the polygons are hidden in either case.

// The coverages are those of the active coverage's conceptual model. True when the cells were set.
bool mfActivateMapPolygonCells();
