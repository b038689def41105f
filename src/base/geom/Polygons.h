#pragma once
// Vertex rings in plan view: signed area, orientation and the crossing-count point-in-polygon test.
// Rings close from the last vertex back to the first; the first vertex is not repeated.
#include <cstdint>

#include "base/geom/Point3d.h"

// Point-in-polygon results.
enum gmPolygonSide { GM_OUTSIDE = -1, GM_ON_BORDER = 0, GM_INSIDE = 1, GM_INCONSISTENT_POLYGON = -999 };

// Shoelace area: positive for a counter-clockwise ring, 0 for fewer than three vertices.
double gmPolygonArea(const Point3d* points, int n);
double gmIntPolygonArea(const IntPoint2d* points, int n);
// Reverse the ring in place (whole records) when its area has the unwanted sign; zero area is kept.
void gmMakePolygonCCW(Point3d* points, int n);
void gmMakePolygonCW(Point3d* points, int n);
void gmMakeIntPolygonCCW(IntPoint2d* points, int n);
void gmMakeIntPolygonCW(IntPoint2d* points, int n);

// 1 inside, -1 outside, 0 within tol of the border (measured along the horizontal test line). An empty
// polygon gives -1; so do crossing counts of different parity on the two sides.
int gmIntPointInPolygon(const IntPoint2d* points, int n, double px, double py, double tol);
int gmIntPointInPolygonG(const IntPoint2d* points, int n, double px, double py);
int gmIntPointInPolygonG(const IntPoint2d* points, int n, int px, int py);
// The same rules on a Point3d ring with the tolerance given, and with gmTolerance.
int bxPointInPolygon(const Point3d* points, int n, double x, double y, double tol);
int gmPointInPolygon(const Point3d* points, int n, double x, double y);
// A planar 3D polygon (vertices reached through indices in ring order) is projected along its normal's
// largest component. Inconsistent crossing counts print "error here in CLPT" and give -999.
int gmPointInPolygon3D(const Point3d& p, int n, const Point3d* vertices, const std::int32_t* indices,
                       const Point3d& normal, double tol);
