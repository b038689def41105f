#pragma once
// Forcing a polyline of existing vertices into a triangulation of a planar face in 3D (arrays as in
// TeSwaps.h): the free edges each segment crosses are swapped away until the segment is an edge,
// which is then marked fixed so that later swaps keep it. The solids force every intersection segment
// between two solids this way after inserting its end points.
#include <vector>

#include "base/geom/Point3d.h"

// Forces every segment of the polyline (point indices; vertices a segment runs through are inserted
// into it). With markFixed the forced edges also count as fixed in their triangles' free-edge counts.
// 0 when every segment has become an edge; 1 after the warning "This operation will result in an
// infinite loop.  Please contact ZELT." when a segment cannot be forced (the segments forced before
// stay forced), or after naming "teForceSwap" as out of memory. start is the triangle found for the
// last segment.
int teForceSwap(std::vector<int>& polyline, int& start, const Point3d* points, int* tri, int* adj, int* freeCounts,
                const double* normals, int count, bool markFixed);
// 0 when the edge that triangle t shares across its edge k with neighbour j (at its edge m) may be
// swapped; 2 when their normals differ beyond a 0.99 dot product; 1 or -1 when their quadrilateral is
// not strictly convex at one end of the edge.
int teCanForceSwap(const double* normals, int j, const int* tri, int t, int k, int m, const Point3d* points);
