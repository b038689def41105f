#pragma once
// Distances between points, in 3D and in plan view.
#include "base/geom/Point3d.h"

double gmDistance3D(const Point3d& p, const Point3d& q);
double gmDistanceSquared3D(const Point3d& p, const Point3d& q);
double gmDistance2D(const Point3d& p, const Point3d& q);
double gmDistance2DCoords(double x1, double y1, double x2, double y2);
double gmDistanceSquared2D(const Point3d& p, const Point3d& q);
