#pragma once
// Orders of points that take coordinates closer than the program-wide tolerances (those of the data
// extents) as equal: the comparison of ordered sets and maps keyed by points, and of sorts that look
// for coincident points. x first, then y, then (for the 3D order) z.
#include "base/geom/Point3d.h"

bool gmTolerantLess3D(Point3d p, Point3d q);
// z is ignored.
bool gmTolerantLess2DOf3D(Point3d p, Point3d q);
bool gmTolerantLess2D(Point2d p, Point2d q);
