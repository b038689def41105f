#pragma once
// The grid cells of the polygons and arcs of a Map -> MODFLOW run, intersected with the 3D grid's
// top layer once and kept until the run frees them, so that every step reads the same cells.
#include <vector>

#include "map/features/gridcells/ArcGridCells.h"
#include "map/features/gridcells/PolygonGridCells.h"

class coveragerec;

// Every polygon and arc of the coverages that have attribute sets; in a coverage with areal
// properties a column under several polygons is supplied by the one covering most of it.
void mfiIntersectFeaturesWithGrid(const std::vector<coveragerec*>& coverages);
// Per column of the polygon's cells, whether the polygon supplies its areal values and cell
// properties; every column until the intersection above decides otherwise.
std::vector<bool> mfiPolygonArealUse(const fpolyrec& polygon);
// Forgets every feature's cells; a run starts and ends with this.
void mfiFreeFeatureCells();

// A feature's cells, intersected on first use when the run has not done so; none when it misses
// the grid or a cell position fell outside it.
const fegridcells& mfiPolygonCells(const fpolyrec& polygon);
const fearcgridcells& mfiArcCells(const farcrec& arc);
