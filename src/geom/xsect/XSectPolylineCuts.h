#pragma once
// Cutting along a polyline drawn in the window: every segment is one cut, and all segments of one
// polyline add their layers to one new cross section.
#include <vector>

#include "base/geom/Point3d.h"

// Every visible solid along every segment; the new section stays even when nothing was cut.
void xsCutSolidsAlongPolyline(const IntPoint2d* points, int count);
// The 3D grid, cut on the UI thread from a copy of the points; a section nothing was cut into is
// deleted once the whole polyline is done.
void xsCutGridAlongPolyline(const IntPoint2d* points, int count);
// 0 for a null list, else 1.
int xsiCutGridSegments(const std::vector<IntPoint2d>* points);
// The 3D mesh, with the same rule for an empty section.
void xsCutMeshAlongPolyline(const IntPoint2d* points, int count);
