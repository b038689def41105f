#pragma once
// Mouse helper of the interpolation tools: the triangle of a triangulation under a window point.
#include "base/geom/Point3d.h"

struct trianglelistrec;
struct tintrianglerec;

// Takes the window point to world coordinates on the view plane (x, y) and finds a triangle that
// holds (x, y) within the geometric tolerance: the one reached walking across the triangles from the
// list's first, else the first of the list. notFound when none does (or there is no triangle or no
// world point); triangle is null then.
void inFindTriangleAtPoint(trianglelistrec& triangles, const IntPoint2d& cursor, tintrianglerec*& triangle,
                           double& x, double& y, bool& notFound);
