#pragma once
// Barycentric interpolation over a triangle. The set-up projects the triangle along the axis of its
// normal's largest component and is computed once per triangle; weights then cost six products.
#include "base/geom/Point3d.h"

// Axis dropped by the projection: 0 x, 1 y, 2 z (strict comparisons: ties go to the later axis). With
// computeOrigin the origin becomes the component-wise minimum of a, b, c; otherwise the caller's is
// used. A degenerate triangle gives infinite coefficients: test the triangle first.
void gmBarycentricSetup(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& normal,
                        Point3d& origin, double coef[6], int& axis, bool computeOrigin);
// Weights (w0, w1, w2) of p for a, b, c; an axis other than 0..2 leaves out untouched.
void gmBarycentricWeights(const Point3d& p, const Point3d& origin, const double coef[6], int axis,
                          Point3d& out);
// out = w.x a + w.y b + w.z c, component-wise.
void gmBarycentricCombine(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& w,
                          Point3d& out);
