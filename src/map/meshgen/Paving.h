#pragma once
// Paving: rows of new points grown inward from the front loops of the polygon being meshed, one row
// per pass and loop, each respaced by the size function. The rows of one front region are split
// where they cross (themselves or each other) and the fragments that bound the region still left become
// the next front: where a row pinches at a neck, each lobe goes on as a loop of its own; where a
// hole's row runs into the outside row, the two join. A region into which no row fits is seeded with
// points at the local size. The points of every finished front become nodes of the scratch mesh,
// which the tessellation driver triangulates. Loops carry the region on their right (the outside
// loop clockwise, holes counter-clockwise).
#include <vector>

#include "base/geom/Point3d.h"
#include "map/meshgen/PavingSupport.h"

struct meshrec;

// One new row inside a closed loop given without its closing copy: the apex of the equilateral
// triangle on every segment between two corners that together turn by more than 270 degrees through
// the region, and one, two or three fan points at every reflex point; in loop order, each appended by
// myiAddPointToArc.
std::vector<Point3d> meiPaveRow(const std::vector<Point3d>& loop);
// The loops that bound what the rows of one front region leave: every row split where it crosses
// itself or another row, and the fragments kept that have the region (inside the outside rows and
// outside the hole rows) on their right and the rest on their left. Inverted and open fragments go.
std::vector<PointLoop> meiClassifyRowLoops(const std::vector<PointLoop>& rows);
// Kept loops gathered into front regions: a clockwise loop starts a region of its own, a
// counter-clockwise one becomes a hole of the smallest region whose outside holds it (dropped when
// none does). Outside loops are added before holes.
void meiAddLoopToGroupList(std::vector<DensityPolygon>& groups, PointLoop loop);
void meiAddLoopToGroup(DensityPolygon& group, PointLoop loop);
// Paves the current meshing polygon's boundary loops into the scratch mesh's nodes; false when
// Escape stopped it.
bool meiPavePolygon(meshrec& scratch);
