/*
 * Improves a triangulation in place by swapping diagonals. teImproveTriangulation rebuilds the
 * adjacency and offers each edge to teSwapIfNeeded, which checks that both triangles are nearly
 * coplanar, applies the circle test and has teSwapEdge rewrite both records. A swap then spreads
 * by recursion to the outer edges of the two triangles. The tri, adj and freeCounts arrays must
 * agree before each call, since every step finds its way by them alone.
 */
#include "geom/tin/te/TeSwaps.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "base/geom/Vectors.h"
#include "geom/tin/te/TeTolerance.h"
#include "geom/tin/te/TeTriangles.h"

// ---------------------------------------------------------------------------------------------------
// Projection into the face plane
// ---------------------------------------------------------------------------------------------------
namespace {

// The two coordinates kept when the normal's largest component is dropped, ordered so that their 2D
// cross product is the dropped component of the 3D one; and whether that component is positive.
struct Projection {
  int u, v;
  bool positive;
  explicit Projection(const Point3d& n) {
    // Ties fall through to a later axis of the same size, so the dropped component is zero only
    // for a zero normal.
    const double ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
    if (ax > ay && ax > az)
      u = 1, v = 2, positive = n.x > 0;
    else if (ay > az)
      u = 2, v = 0, positive = n.y > 0;
    else
      u = 0, v = 1, positive = n.z > 0;
  }
  static double coordinate(const Point3d& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }
  double du(const Point3d& a, const Point3d& b) const { return coordinate(b, u) - coordinate(a, u); }
  double dv(const Point3d& a, const Point3d& b) const { return coordinate(b, v) - coordinate(a, v); }
};

// X lies strictly inside the circle through the corners of t (the angles opposite the shared edge k
// sum to more than a half turn), in the plane of normal n.
bool teDelaunaySwapTest(int t, int k, const Point3d& x, const Point3d& n, const int* tri, const Point3d* points) {
  const Projection proj(n);
  const Point3d& p = points[teCorner(tri, t, k)];
  const Point3d& q = points[teCorner(tri, t, k + 1)];
  const Point3d& r = points[teCorner(tri, t, k + 2)];
  // The cos and sin values are dot and cross products, scaled by the same two side lengths at each
  // corner, so only the sign of the final sum has a meaning.
  const double cosR = proj.du(r, p) * proj.du(r, q) + proj.dv(r, p) * proj.dv(r, q);
  const double cosX = proj.du(x, p) * proj.du(x, q) + proj.dv(x, p) * proj.dv(x, q);
  // Two angles of at most 90 degrees cannot sum to more than 180, and two obtuse ones must; only
  // the mixed case needs the sines.
  if (cosR >= 0 && cosX >= 0) return false;
  if (cosR < 0 && cosX < 0) return true;
  const double sinR = std::fabs(proj.du(r, q) * proj.dv(r, p) - proj.dv(r, q) * proj.du(r, p));
  const double sinX = std::fabs(proj.du(x, p) * proj.dv(x, q) - proj.dv(x, p) * proj.du(x, q));
  // This is the sign of sin(R + X). With p = (0, 0), q = (2, 0), r = (1, 0.5) and x = (1, -1.5),
  // cosR = -0.75, sinR = 1, cosX = 1.25 and sinX = 3, giving 1.25 - 2.25 = -1, so the edge is
  // swapped. With x = (1, -2), on the circle, the sum is 0 and the edge stays.
  return sinR * cosX + cosR * sinX < 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Services
// ---------------------------------------------------------------------------------------------------
double teLeftOfLine(const Point3d& x, const Point3d& a, const Point3d& b, const Point3d& n) {
  const Projection proj(n);
  const double du = proj.du(a, b), dv = proj.dv(a, b);
  const double length = std::sqrt(du * du + dv * dv);
  // When a and b coincide in the projection there is no direction to measure from, and the result
  // reads as "on the line".
  if (length == 0.0) return 0.0;
  const double distance = (du * proj.dv(a, x) - dv * proj.du(a, x)) / length;
  // With n = (0, 0, -1), a = (0, 0, 0), b = (2, 0, 0) and x = (1, 1, 0), distance is 1 and the
  // result -1: seen from below, x lies to the right.
  return proj.positive ? distance : -distance;
}

double teProjectedLengthSquared(const Point3d& a, const Point3d& b, const Point3d& n) {
  const Projection proj(n);
  return proj.du(a, b) * proj.du(a, b) + proj.dv(a, b) * proj.dv(a, b);
}

// Each open edge is searched for in all other triangles, so the time grows with the square of
// count. A match fills both sides at once, with the sign taken from triangle i. If edge 1 of
// triangle 0 is free and meets edge 2 of triangle 4, adj[1] becomes 5 and adj[14] becomes 1.
void teBuildAdjacency(const int* tri, int count, const int* freeCounts, int* adj) {
  for (int i = 0; i < 3 * count; ++i) adj[i] = 0;
  for (int i = 0; i < count; ++i) {
    for (int k = 0; k < 3; ++k) {
      if (adj[3 * i + k] != 0) continue;
      const int a = teCorner(tri, i, k), b = teCorner(tri, i, k + 1);
      for (int j = 0; j < count && adj[3 * i + k] == 0; ++j) {
        if (j == i) continue;
        for (int m = 0; m < 3; ++m) {
          if (teCorner(tri, j, m) != b || teCorner(tri, j, m + 1) != a) continue;
          const int sign = teEdgeIsFree(freeCounts, i, k) ? 1 : -1;
          adj[3 * i + k] = sign * (j + 1);
          adj[3 * j + m] = sign * (i + 1);
          break;
        }
      }
    }
  }
}

int teSwapType(int loCount, int hiCount, int eL, int eH) {
  const int pL = eL + 1, pH = eH + 1;  // positions 1 to 3
  // A triangle with n free edges has them at positions 4 - n to 3, so the lower bounds reject
  // fixed edges.
  const bool valid = loCount >= 1 && loCount <= hiCount && hiCount <= 3 && pL >= 4 - loCount && pL <= 3 &&
                     pH >= 4 - hiCount && pH <= 3;
  if (valid) {
    // The count pairs take consecutive ranges: 1, 2 to 3, 4 to 6, 7 to 10, 11 to 16 and 17 to 25.
    // Counts 2 and 3 with eL = 2 and eH = 0 give pL = 3 and pH = 1, hence 11 + 3 + 0 = 14.
    // teSwapEdge looks only at the sign of the type.
    if (loCount == 1 && hiCount == 1) return 1;
    if (loCount == 1 && hiCount == 2) return pH == 2 ? 2 : 3;
    if (loCount == 1 && hiCount == 3) return 3 + pH;
    if (loCount == 2 && hiCount == 2) return 7 + 2 * (pL - 2) + (pH - 2);
    if (loCount == 2 && hiCount == 3) return 11 + 3 * (pL - 2) + (pH - 1);
    return 17 + 3 * (pL - 1) + (pH - 1);
  }
  std::fputs("BAD SWAP TYPE-CONTACT TORB\n", stdout);
  return -1;
}

void teSwapEdge(int lo, int hi, int* freeCounts, int* tri, int* adj, int type) {
  if (type < 0) return;
  const int k = teEdgeTowards(adj, lo, hi), m = teEdgeTowards(adj, hi, lo);
  if (k < 0 || m < 0) return;
  // lo = (p, q, r) across p -> q from hi = (q, p, x); the new diagonal joins r and x.
  const int p = teCorner(tri, lo, k), q = teCorner(tri, lo, k + 1), r = teCorner(tri, lo, k + 2);
  const int x = teCorner(tri, hi, m + 2);
  // References and kinds of the four outer edges are read before any write, because
  // teWriteTriangle overwrites the rows and free counts they come from.
  const int qr = adj[3 * lo + (k + 1) % 3], rp = adj[3 * lo + (k + 2) % 3];
  const int px = adj[3 * hi + (m + 1) % 3], xq = adj[3 * hi + (m + 2) % 3];
  const bool qrFree = teEdgeIsFree(freeCounts, lo, (k + 1) % 3), rpFree = teEdgeIsFree(freeCounts, lo, (k + 2) % 3);
  const bool pxFree = teEdgeIsFree(freeCounts, hi, (m + 1) % 3), xqFree = teEdgeIsFree(freeCounts, hi, (m + 2) % 3);
  // lo becomes (p, x, r) and hi becomes (x, q, r), both keeping the turning sense. lo retains the
  // edge r to p and hi the edge x to q; the other two outer edges change sides.
  const int a[3] = {p, x, r}, aRefs[3] = {px, hi + 1, rp};
  const bool aFree[3] = {pxFree, true, rpFree};
  const int b[3] = {x, q, r}, bRefs[3] = {xq, qr, lo + 1};
  const bool bFree[3] = {xqFree, qrFree, true};
  teWriteTriangle(lo, a, aRefs, aFree, tri, adj, freeCounts);
  teWriteTriangle(hi, b, bRefs, bFree, tri, adj, freeCounts);
  // The edges that changed triangle tell their neighbours.
  if (px != 0) teReplaceNeighbor(adj, std::abs(px) - 1, hi, lo);
  if (qr != 0) teReplaceNeighbor(adj, std::abs(qr) - 1, lo, hi);
}

int teSwapIfNeeded(int t, int r, int* tri, int* adj, const double* normals, int* freeCounts, const Point3d* points) {
  // Zero (nothing across) and negative (fixed edge) references end here, so callers may pass any
  // entry of adj.
  if (r <= 0) return 0;
  const int j = r - 1;
  Point3d nt, nj;
  if (!teNormalOf(t, tri, normals, points, nt) || !teNormalOf(j, tri, normals, points, nj)) {
    std::fputs("Error: Degenerate triangle\n", stdout);
    return 0;
  }
  // A cosine of 0.95 is an angle of about 18 degrees; a larger bend between the triangles is left
  // alone.
  if (gmDotProduct(nt, nj) <= 0.95) return 0;
  const double tol = teGetTolerance();
  for (int k = 0; k < 3; ++k) {
    Point3d d;
    if (std::fabs(gmDotProduct(gmVectorBetween(d, points[teCorner(tri, t, 0)], points[teCorner(tri, j, k)]), nt)) >= tol ||
        std::fabs(gmDotProduct(gmVectorBetween(d, points[teCorner(tri, j, 0)], points[teCorner(tri, t, k)]), nj)) >= tol)
      return 0;
  }
  int k = -1, m = -1;
  for (int e = 0; e < 3; ++e) {
    // The match is on the positive reference, so an edge that either side records as fixed is not
    // found and not swapped.
    if (adj[3 * t + e] == r) k = e;
    if (adj[3 * j + e] == t + 1) m = e;
  }
  if (k < 0 || m < 0) return 0;
  const Point3d& x = points[teCorner(tri, j, m + 2)];
  if (!teDelaunaySwapTest(t, k, x, nt, tri, points)) return 0;
  // teSwapType accepts only the smaller free count first; on a tie t is lo.
  const bool tIsLo = freeCounts[t] <= freeCounts[j];
  const int lo = tIsLo ? t : j, hi = tIsLo ? j : t;
  const int type = teSwapType(freeCounts[lo], freeCounts[hi], tIsLo ? k : m, tIsLo ? m : k);
  if (type < 0) return 0;
  teSwapEdge(lo, hi, freeCounts, tri, adj, type);
  for (int side : {lo, hi}) {
    const int other = side == lo ? hi : lo;
    for (int e = 0; e < 3; ++e) {
      // The reference is read afresh for each edge, since a recursive call may have rewritten this
      // row. The new diagonal is skipped.
      const int ref = adj[3 * side + e];
      if (std::abs(ref) != other + 1) teSwapIfNeeded(side, ref, tri, adj, normals, freeCounts, points);
    }
  }
  return 1;
}

int teImproveTriangulation(int count, int* tri, int* adj, int* freeCounts, const Point3d* points) {
  teBuildAdjacency(tri, count, freeCounts, adj);
  for (int pass = 1; pass <= 2; ++pass) {
    bool swapped = false;
    for (int t = 0; t < count; ++t)
      for (int e = 0; e < 3; ++e)
        if (teSwapIfNeeded(t, adj[3 * t + e], tri, adj, nullptr, freeCounts, points)) swapped = true;
    // A result of 1 means that nothing needed a swap; 2 comes back whether or not the second pass
    // still swapped.
    if (!swapped) return pass;
  }
  return 2;
}
