/*
 * Reads and rewrites single triangle records in the caller's arrays. Corners, references and free
 * count of a triangle depend on each other's order, so teWriteTriangle sets them together, while
 * teReplaceNeighbor and teEdgeTowards work on references alone and ignore their sign when
 * matching.
 */
#include "geom/tin/te/TeTriangles.h"

#include <cstdlib>

#include "base/geom/Vectors.h"

bool teNormalOf(int t, const int* tri, const double* normals, const Point3d* points, Point3d& n) {
  if (normals) {
    n = {normals[3 * t], normals[3 * t + 1], normals[3 * t + 2]};
    return true;
  }
  Point3d a, b, c;
  gmVectorBetween(a, points[teCorner(tri, t, 0)], points[teCorner(tri, t, 1)]);
  gmVectorBetween(b, points[teCorner(tri, t, 0)], points[teCorner(tri, t, 2)]);
  gmCrossProduct(a, b, c);
  return gmNormalizeVectorLength(c, n) >= 0;
}

void teReplaceNeighbor(int* adj, int neighbor, int oldTriangle, int newTriangle) {
  for (int k = 0; k < 3; ++k) {
    int& ref = adj[3 * neighbor + k];
    if (std::abs(ref) == oldTriangle + 1) ref = ref > 0 ? newTriangle + 1 : -(newTriangle + 1);
  }
}

void teWriteTriangle(int t, const int corners[3], const int refs[3], const bool free[3], int* tri, int* adj,
                     int* freeCounts) {
  const int count = int(free[0]) + int(free[1]) + int(free[2]);
  int start = 0;
  // Looks for the rotation that puts the fixed edges first. One always exists, as the fixed edges
  // among three are always adjacent in the cycle. For free = {true, false, true} count is 2 and
  // start becomes 1, so corners (a, b, c) are stored as (b, c, a).
  for (; start < 3; ++start) {
    bool ordered = true;
    for (int k = 0; k < 3; ++k) ordered = ordered && (free[(start + k) % 3] == (k >= 3 - count));
    if (ordered) break;
  }
  for (int k = 0; k < 3; ++k) {
    tri[3 * t + k] = corners[(start + k) % 3];
    adj[3 * t + k] = refs[(start + k) % 3];
  }
  freeCounts[t] = count;
}

int teEdgeTowards(const int* adj, int t, int j) {
  for (int k = 0; k < 3; ++k)
    if (std::abs(adj[3 * t + k]) == j + 1) return k;
  return -1;
}

