#pragma once
// Equality and containment tests and point-list extents. Tolerance comparisons are inclusive and per
// coordinate (a square box, not a circle); a negative tolerance makes every equality test false.
#include "base/geom/Point3d.h"

bool gmPointsEqual2D(double x1, double y1, double x2, double y2, double tol);
bool gmPointRecordsEqual2D(const Point3d& p, const Point3d& q, double tol);
bool gmPointsEqual3D(double x1, double y1, double z1, double x2, double y2, double z2, double tol);
bool gmPointRecordsEqual3D(const Point3d& p, const Point3d& q, double tol);
// The same with gmTolerance.
bool gmPointsCoincide2D(double x1, double y1, double x2, double y2);
bool gmPointsCoincide3D(double x1, double y1, double z1, double x2, double y2, double z2);

bool gmIntPointsEqual(const IntPoint2d& p, const IntPoint2d& q);
// Bounds inclusive.
bool gmIntPointInRect(const IntPoint2d& p, int xmin, int ymin, int xmax, int ymax);
// p.x between x1 and x2 and p.y between y1 and y2, bounds inclusive and in either order.
bool gmPointInRanges(const Point3d& p, double y1, double y2, double x1, double x2);
// Strict on every axis: boxes that only touch do not overlap.
bool gmBoxesOverlap(const Point3d& aMin, const Point3d& aMax, const Point3d& bMin, const Point3d& bMax);
// max(a, b, c) - min(a, b, c) < tol (strict).
bool gmValuesClose3(double a, double b, double c, double tol);

// Extents of a singly linked list of nodes with members x, y, z and next (the shapefile reader's vertex
// nodes). The first node sets both max and min; an empty list leaves them untouched.
template <class Node>
void gmNodeListExtents(const Node* first, Point3d& max, Point3d& min) {
  if (!first) return;
  max = min = {first->x, first->y, first->z};
  for (const Node* n = first->next; n; n = n->next) {
    if (n->x > max.x) max.x = n->x;
    if (n->y > max.y) max.y = n->y;
    if (n->z > max.z) max.z = n->z;
    if (n->x < min.x) min.x = n->x;
    if (n->y < min.y) min.y = n->y;
    if (n->z < min.z) min.z = n->z;
  }
}
