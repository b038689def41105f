#pragma once
// Cutting one planar polygon lying anywhere in 3D into triangles by ear clipping, in the form of the
// constrained triangulation edits: each triangle lists its fixed edges (the polygon's boundary edges)
// first and carries its free-edge count (the diagonals the clipping made). O(n^2) for n corners; the
// polygon must be simple.
#include "base/geom/Point3d.h"

// Triangulates the polygon of n point indices (polygon[k] to polygon[k + 1], the last back to the
// first; boundary[k] non-zero when that edge is a boundary edge). Room for n - 2 triangles (three
// point indices each) and their free-edge counts is the caller's; corner and cornerNormal are work
// arrays of n entries. Returns 0 when triangulated directly, 1 when a degenerate (repeated) vertex was
// dropped first or every corner is straight (then no triangles). A polygon left without a convex
// corner warns "This operation will result in an infinite loop.  Please contact ZELT." and keeps the
// triangles cut so far. polygon and boundary lose the dropped vertices.
int teTriangulatePolygon(const Point3d* points, int& n, int* polygon, int& triangleCount, int* triangles,
                         int* freeCounts, int* boundary, int* corner, Point3d* cornerNormal);
