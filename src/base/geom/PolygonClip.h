#pragma once
// Liang-Barsky clipping of a polygon to an axis-aligned rectangle; the rectangle's corners become
// turning vertices where the polygon wraps around them. Used to measure how much of a polygon falls in
// a grid cell.
#include <vector>

#include "base/geom/Point3d.h"

// Clips the ring to the rectangle into out (emptied first; z of the output is 0). False after an
// out-of-memory report, out then empty.
bool gmClipMpoint3PolyToRect(const Point3d* points, int n, std::vector<Point3d>& out, double xmax,
                             double xmin, double ymax, double ymin);
// Appends one output vertex; false after an out-of-memory report.
bool cpiOutputVert(std::vector<Point3d>& out, double x, double y);
