#pragma once
// Paving: rows of new points grown inward from the boundary loops of the polygon being meshed, one
// row per pass and loop, each respaced by the size function, until the rows would cross or run into
// each other or a loop closes; the region left is then seeded with points at the local size. The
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
// The points inside the region bounded by the loops (the first the outside), placed at the size
// function: the loops are triangulated and the triangles walked, a point at the mean of their
// centroids whenever their summed area passes 2.5 x s^2 / 2.
std::vector<Point3d> myiSeedInteriorPoints(const std::vector<std::vector<Point3d>>& loops);
// Paves the current meshing polygon's boundary loops into the scratch mesh's nodes; false when
// Escape stopped it.
bool meiPavePolygon(meshrec& scratch);
