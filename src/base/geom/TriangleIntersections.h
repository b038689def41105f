#pragma once
// Where lines, segments and planes meet a triangle, and the projections these tests use. Planes are
// four doubles (a, b, c, d) with a x + b y + c z + d = 0.
#include "base/geom/Point3d.h"

// out = (p.y, p.z), (p.x, p.z) or (p.x, p.y) for axis 0, 1, 2, (0, 0) for any other; out.z = 0.
Point3d& gmDropAxis(Point3d& out, const Point3d& p, int axis);
// Axis of the largest absolute component of gmTriangleNormal (ties go to the earlier axis).
int gmDominantAxis(const Point3d& a, const Point3d& b, const Point3d& c);

// The infinite line through p and q meets triangle abc; out (when not null) receives the point. A line
// parallel to the triangle's plane never meets it.
bool gmLineTriangleIntersection(const Point3d& p, const Point3d& q, const Point3d& a, const Point3d& b,
                                const Point3d& c, Point3d* out);
// Segment pq meets the triangle; out receives the point and dist its distance from p.
bool gmSegmentTriangleIntersection(const Point3d& p, const Point3d& q, const Point3d& a, const Point3d& b,
                                   const Point3d& c, double& dist, Point3d& out);

enum gmSegmentTriangleResult {
  GM_DEGENERATE_TRIANGLE = -1,
  GM_NO_INTERSECTION = 0,
  GM_INTERSECTION = 1,
  GM_SEGMENT_IN_PLANE = 2
};
int gmSegmentTriangleParametric(const Point3d& p, const Point3d& q, const Point3d triangle[3], Point3d& out);

// The segment where the triangle meets plane1, oriented so that the normal of plane1 times
// (out[1] - out[0]) x (normal of plane2) is not negative. Returns 1 with the segment, 0 when the
// triangle does not meet plane1 in a segment, 2 when plane2 equals plane1 within tol and 3 when it
// equals the negated plane1.
int gmTrianglePlaneIntersection(const double plane1[4], const Point3d triangle[3], const double plane2[4],
                                Point3d out[2], double tol);
// Three points spanning the plane (pa, pb, pc, pd): one on it and two more along the plane; the normal
// must not be zero.
void gmPlaneBasisPoints(Point3d& p0, Point3d& p1, Point3d& p2, double pa, double pb, double pc, double pd);
