#pragma once
// Record helpers shared by the constrained triangulation edits (see TeSwaps.h for the arrays' form).
#include "base/geom/Point3d.h"

inline bool teEdgeIsFree(const int* freeCounts, int t, int edge) { return edge >= 3 - freeCounts[t]; }
inline int teCorner(const int* tri, int t, int k) { return tri[3 * t + (k % 3)]; }
// The unit normal of triangle t, from the array when given; false for a degenerate triangle.
bool teNormalOf(int t, const int* tri, const double* normals, const Point3d* points, Point3d& n);
// In the neighbour's row, the reference to oldTriangle becomes one to newTriangle, sign kept.
void teReplaceNeighbor(int* adj, int neighbor, int oldTriangle, int newTriangle);
// Writes triangle t from three corners and their edges' references and kinds, rotated so that the
// fixed edges come first, with its free-edge count.
void teWriteTriangle(int t, const int corners[3], const int refs[3], const bool free[3], int* tri, int* adj,
                     int* freeCounts);
// The edge of t whose reference names triangle j (either sign), or -1.
int teEdgeTowards(const int* adj, int t, int j);
