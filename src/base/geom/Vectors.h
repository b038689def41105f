#pragma once
// Elementary vector arithmetic on Point3d records and the plan-view helpers built on it. No routine
// allocates, reports or fails; outputs may be the same record as an input.
#include "base/geom/Point3d.h"

void gmCrossProduct(const Point3d& a, const Point3d& b, Point3d& out);
double gmDotProduct(const Point3d& a, const Point3d& b);
void gmSubtractVectors(const Point3d& a, const Point3d& b, Point3d& out);
// out = (a + b) / 2.
Point3d& gmSetMidpoint(Point3d& out, const Point3d& a, const Point3d& b);
// The same in the argument order of the grid code; returns a.
const Point3d& gmMidpoint(const Point3d& a, const Point3d& b, Point3d& out);
// out = q - p.
Point3d& gmVectorBetween(Point3d& out, const Point3d& p, const Point3d& q);
// (q - p) / |q - p|; coincident points give the zero vector (the length is raised to 1e-20).
Point3d& gmUnitDirection(Point3d& out, const Point3d& p, const Point3d& q);
// out = base + t * dir.
void gmPointAlongVector(double t, const Point3d& base, const Point3d& dir, Point3d& out);

// Unit vector of v; a vector shorter than 1e-9 gives the zero vector and the result -1, else its length.
double gmNormalizeVectorLength(const Point3d& v, Point3d& out);
Point3d& gmNormalizeVector(const Point3d& v, Point3d& out);
void gmNormalizeFloatVector(const FloatVector3d& v, FloatVector3d& out);
// Plan unit vector of (x, y) into out[0..1]; len always receives the length. The threshold is 1e-4 when
// len holds exactly -1 on entry, else 1e-5; below it out = (0, 0) and the result is 1, else 0.
int gmNormalize2D(double x, double y, double out[2], double& len);

// The point at plan distance d from p towards q, z = 0. Coincident p and q give p (z = 0).
Point3d& gmPointAtDistance2D(Point3d& out, const Point3d& p, const Point3d& q, double d);
// Unit plan normal to the right of p -> q, z = 0; coincident points give the zero vector.
void gmRightNormal2D(const Point3d& p, const Point3d& q, Point3d& out);
double gmDeterminant2x2(double a, double b, double c, double d);
// z of the plane A x + B y + C z + D = 0 at (x, y); C must not be 0.
double gmPlaneZ(double x, double y, double A, double B, double C, double D);
