#pragma once
// Cutting along a polyline drawn in the window: every segment is one cut, and all segments of one
// polyline add their layers to one new cross section.
#include "base/geom/Point3d.h"

// Every visible solid along every segment; the new section stays even when nothing was cut.
void xsCutSolidsAlongPolyline(const IntPoint2d* points, int count);
