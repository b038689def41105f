#pragma once
// The intersection curves of the two solids of the working set: every segment along which a triangle
// of A meets a triangle of B (crossing, or overlapping in a common plane), kept in the sorted segment
// table, and both triangulations cut so that every segment becomes a chain of edges in A and in B.
// The pair search goes through a grid of B's triangles, so it grows with the number of pairs that
// are near each other, not with the product of the triangle counts.
#include "base/geom/Point3d.h"

// Result codes of sgiIntersectTriangles.
enum { SG_NO_INTERSECTION = 0, SG_CROSSING = 1, SG_COPLANAR_SAME = 2, SG_COPLANAR_OPPOSITE = 3 };

// The barycentric frame of one triangle: projection axis, origin (its minimum corner), coefficients.
struct sgTriangleFrame {
  Point3d origin;
  double coef[6] = {0, 0, 0, 0, 0, 0};
  int axis = 2;
};
sgTriangleFrame sgiTriangleFrame(const Point3d t[3], const Point3d& normal);

// 1 when the triangle's extent meets the box within the length tolerance.
int sgiTriangleOverlapsBox(const Point3d& boxMin, const Point3d& boxMax, const Point3d t[3]);
Point3d sgiTriangleCentroid(const Point3d t[3]);
// Clips the segment between two barycentric positions (ends[0..2], ends[3..5]) to the triangle, in
// place: -1 when it misses the triangle (ends as given), 0 when nothing was clipped, else 1 (first
// end moved), 2 (second end moved) or 3 (both).
int sgiClipSegmentToTriangle(double ends[6]);
// How triangle a (unit normal na, frame fa) meets triangle b: one of the codes above; for a crossing
// the segment's two points are written to out.
int sgiIntersectTriangles(const Point3d a[3], const Point3d& na, const Point3d b[3], const Point3d& nb,
                          const sgTriangleFrame& fa, Point3d out[2]);

// Stores the segment between merged points p and q (in either order) once; a stored coplanar segment
// takes the tags of a crossing one. Its position, or -1 after an out-of-memory report.
int sgiStoreSegment(int p, int q, int aTag, int bTriangle, bool crossing);
void sgiDeleteSegment(int position);

// The intersection pass over every A triangle near B. 0, or 1 when a segment could not be stored.
int sgiFindIntersectionSegments();
// Inserts every segment's points into B's and then A's triangulation and forces the segment as an
// edge, storing the pieces back. 0, or 1 when a table cannot grow or an edge cannot be forced.
int sgiCutTriangulations();
