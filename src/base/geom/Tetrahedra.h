#pragma once
// Tetrahedra and circumscribed spheres and circles, as the Delaunay tetrahedralisation and the
// natural-neighbour interpolation use them.
#include "base/geom/Point3d.h"

// Signed volume ((b - a) x (c - a)) . (p - a) / 6: positive when p lies on the side the
// counter-clockwise triangle abc faces.
double gmTetrahedronVolume(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& p);
// Some vertex within tol of the plane of the other three.
bool gmTetrahedronIsDegenerate(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& d,
                               double tol);
// Centre and squared radius of the sphere through the four points. A degenerate tetrahedron shows
// "Badly formed tetrahedron in gmComputeCircumsphere" and the computation goes on. When the points
// admit no sphere (the system is singular) the result is false and the outputs hold the centroid and
// the squared distance to the farthest vertex, so callers never meet a NaN.
bool gmComputeCircumsphere(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& d,
                           double& cx, double& cy, double& cz, double& r2, double tol);
// The same sphere without the degenerate-tetrahedron report, for tetrahedra their maker has already
// found sound. With centreError, a bound on the distance (summed over the axes) between the centre
// computed and the true one, rounding included; infinite when the solve is too ill-conditioned to bound.
bool gmSolveCircumsphere(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& d, double& cx,
                         double& cy, double& cz, double& r2, double* centreError = nullptr);
// Plan circumcircle; false for a degenerate triangle (|det| < tol), whose centre is then computed with
// tol (or, when tol is not positive, the default geometric tolerance) as the divisor.
bool gmCircumcircle2D(const Point3d& a, const Point3d& b, const Point3d& c, double& cx, double& cy,
                      double& r2, double tol);
bool gmCircumcircle2DG(const Point3d& a, const Point3d& b, const Point3d& c, double& cx, double& cy,
                       double& r2);
