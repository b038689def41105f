#pragma once
// The straight piece of one contour value inside a triangle with a value at each corner, and the
// first value of a contour list that can cross a range of values. A corner whose value lies within
// the tolerance of the contour value is on the contour; an edge is crossed only where the value lies
// inside the edge's range by more than the tolerance at both ends. The Float twins work on the
// single-precision values of grids, with every difference of values in single precision.
#include "base/geom/Point3d.h"
#include "display/contour/ContourList.h"

// The first entry whose value is not below lo - tol, when it does not lie above hi + tol; false also
// for a missing record or one without values. Bisection over the ascending values. index may be null.
bool cnFindFirstContourValue(double lo, double hi, contourlistrec* list, contourvalueentry** entry, double tol,
                             int* index);
bool cnFindFirstContourValueFloat(float lo, float hi, contourlistrec* list, contourvalueentry** entry, float tol,
                                  int* index);

// True with the segment's ends when the contour value c crosses the triangle along a segment (a
// corner on the contour is the start); false when it misses it or only touches one corner.
bool cnGetTriangleContourSegment(const Point3d& p1, const Point3d& p2, const Point3d& p3, double f1, double f2,
                                 double f3, double c, Point3d& start, Point3d& end, double tol);
bool cnGetTriangleContourSegmentFloat(const Point3d& p1, const Point3d& p2, const Point3d& p3, float f1, float f2,
                                      float f3, float c, Point3d& start, Point3d& end, float tol);
