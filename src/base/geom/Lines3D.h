#pragma once
// Lines and segments in space: meeting a plane, closest points of two lines, meeting a sphere.
#include <vector>

#include "base/geom/Point3d.h"

// True when segment pq meets the plane a x + b y + c z + d = 0 (ends included, with relative slack);
// out receives the point. A segment parallel to the plane never meets it.
bool gmSegmentPlaneIntersection(const Point3d& p, const Point3d& q, double a, double b, double c, double d,
                                Point3d& out);
// Closest points of the infinite lines p0p1 and q0q1 with their parameters s and t; returns the squared
// distance between them, or -1 for parallel lines (nothing written).
double gmClosestPointsOfLines(const Point3d& p0, const Point3d& p1, const Point3d& q0, const Point3d& q1,
                              Point3d& outP, Point3d& outQ, double& s, double& t, double tol);
// The 0, 1 or 2 points where the infinite line through p0 and p1 meets the sphere; points is emptied
// first. Coincident p0 and p1 give no point.
void gmLineSphereIntersections(const Point3d& p0, const Point3d& p1, const Point3d& centre, double r,
                               std::vector<Point3d>& points);
