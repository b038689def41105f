#pragma once
// What the observation writers ask of one 3D grid cell: where a point lies in it and the horizontal
// conductivity that weights the layers of a well screen.
#include <string>

#include "base/geom/Point3d.h"

struct gridcellrec;

// COFF (offsets[0]) and ROFF (offsets[1]) of a world point from the cell's world centroid, in the
// grid's own frame: COFF grows with x, ROFF with the row number (against y). Always true.
bool mfGetCellOffsets(const Point3d& point, const Point3d& centroid, const gridcellrec* cell, double offsets[2]);
// The cell's horizontal conductivity: HUF's thickness-weighted mean, the material's "HK" with LPF
// material ids, else the cell's value with a parameter key replaced by its value. 0 for a null
// cell, a cell without MODFLOW data, or without a simulation.
double mfGetCellHK(const gridcellrec* cell);
// The thickness-weighted mean over the HUF units overlapping the cell of their materials' property;
// 0 when none overlaps.
double mfGetHufCellProperty(const gridcellrec* cell, const std::string& property);
