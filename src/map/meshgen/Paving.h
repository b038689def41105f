#pragma once
// Paving: rows of new points grown inward from the boundary loops of the polygon being meshed, one
// row per pass and loop, each respaced by the size function. A row that crosses itself loses the
// smaller loop it makes, and points that run into another row go; once rows still cross, or a loop
// closes, the region left is seeded with points at the local size. The
// points of every finished front become nodes of the scratch mesh, which the tessellation driver
// triangulates. Loops carry the region on their right (the outside loop clockwise, holes
// counter-clockwise).
#include <vector>

#include "base/geom/Point3d.h"

struct meshrec;

// One new row inside a closed loop given without its closing copy: the apex of the equilateral
// triangle on every segment between two corners that together turn by more than 270 degrees through
// the region, and one, two or three fan points at every reflex point; in loop order.
std::vector<Point3d> meiPaveRow(const std::vector<Point3d>& loop);
// Paves the current meshing polygon's boundary loops into the scratch mesh's nodes; false when
// Escape stopped it.
bool meiPavePolygon(meshrec& scratch);
