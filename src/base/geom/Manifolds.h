#pragma once
// Manifolds: the planes, lines and points of 3D space that the Voronoi-cell construction of the 3D
// natural-neighbour interpolation works with, in one normalised form so that they can be compared and
// intersected without caring which kind they are. Comparisons use gmTolerance (inclusive).
#include <optional>

#include "base/geom/Point3d.h"

enum mnClass { MN_PLANE = 0, MN_LINE = 1, MN_POINT = 2 };

// A manifold value. Coefficients by class:
//   plane: unit normal (nx, ny, nz) and offset d of nx x + ny y + nz z + d = 0, then two zeros;
//   line:  the point of the line nearest the origin, then the unit direction;
//   point: x, y, z, then three zeros.
struct Manifold {
  int kind = MN_POINT;  // an mnClass; other values are bogus and rejected by the routines below
  double coef[6] = {0, 0, 0, 0, 0, 0};
};

// Plane with normal (a, b, c) made unit through (x, y, z); a zero normal gives the all-zero plane.
Manifold mnMakePlane(double a, double b, double c, double x, double y, double z);
// Line through p1 and p2; coincident points give a zero direction anchored at p1's nearest point.
Manifold mnMakeLine(const Point3d& p1, const Point3d& p2);
// Line through q along the unit normal (p3 - p2) x (p1 - p2).
Manifold mnLineAlongNormal(const Point3d& p1, const Point3d& p2, const Point3d& p3, const Point3d& q);
Manifold mnMakePoint(double x, double y, double z);
// The coordinates of a point manifold.
Point3d mnPointLocation(const Manifold& point);

// Same class and parallel: planes by their normals, lines by their directions, either way round; two
// points are always parallel. A bogus class prints a line to standard output and gives false.
bool mnParallelManifolds(const Manifold& m1, const Manifold& m2);
// Same class and equal; a plane or line given with the opposite orientation is the same manifold.
bool mnEqualManifolds(const Manifold& m1, const Manifold& m2);

// Two planes meet in a line, two lines in a point (the point of the second line where the two cross in
// the coordinate plane across which they are most clearly skew). Nothing comes back for parallel planes
// or lines and for manifolds of different classes; a first manifold that is neither a plane nor a line
// also prints a line to standard output.
std::optional<Manifold> mnIntersect(const Manifold& m1, const Manifold& m2);

// n . p + d > -1e-8: on the plane or the side its normal points to.
bool mnPointAbovePlane(const Manifold& point, const Manifold& plane);
