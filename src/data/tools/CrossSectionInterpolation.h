#pragma once
// Linear interpolation of node values at a point on a triangle or quadrilateral face, as the
// cross-section mapping uses it. tol is an absolute distance from the face's plane and, as a
// margin, on the barycentric coordinates.
#include "base/geom/Point3d.h"

// The point lies on the triangle when it is within tol of the triangle's plane and each barycentric
// coordinate (taken in the coordinate plane the normal is most perpendicular to) lies in
// [-tol, 1 + tol]; value is then the barycentric mean. False, value untouched, otherwise and for a
// degenerate triangle.
bool fniTriangleInterp(const Point3d corners[3], const double values[3], const Point3d& point, double tol,
                       double& value);
bool fniTriangleInterp(const Point3d corners[3], const Point3d values[3], const Point3d& point, double tol,
                       Point3d& value);
// The quadrilateral A, B, C, D as the four triangles around its centre M (the mean of the corners,
// carrying the mean value): (A, B, M), (B, C, M), (C, D, M), (D, A, M), the first that holds the point
// giving the value.
bool fniQuadInterp(const Point3d corners[4], const double values[4], const Point3d& point, double tol,
                   double& value);
bool fniQuadInterp(const Point3d corners[4], const Point3d values[4], const Point3d& point, double tol,
                   Point3d& value);
