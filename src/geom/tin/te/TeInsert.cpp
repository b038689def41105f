/*
 * Inserts points into a triangulation of planar faces in 3D and finds the triangle that holds a
 * given vertex or edge. teWalkToPoint steps from neighbour to neighbour towards the point, and its
 * code decides what follows: an inner point splits the triangle in three, a point on an edge
 * splits the triangles on both sides, an existing vertex splits nothing. The splits reuse the old
 * slots, append the rest at count, relink the neighbours and only then try swaps. When walking
 * fails, the searches scan all triangles.
 */
#include "geom/tin/te/TeInsert.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "base/geom/Vectors.h"
#include "geom/tin/te/TeSwaps.h"
#include "geom/tin/te/TeTolerance.h"
#include "geom/tin/te/TeTriangles.h"

namespace {

// Distances of point p from the three edges of t, in t's plane.
void edgeDistances(int t, int p, const Point3d* points, const int* tri, const Point3d& n, double d[3]) {
  // d[k] belongs to the edge from corner k to corner k + 1 and is negative when p lies beyond it.
  for (int k = 0; k < 3; ++k)
    d[k] = teLeftOfLine(points[p], points[teCorner(tri, t, k)], points[teCorner(tri, t, k + 1)], n);
}

int cornerPositionOf(const int* tri, int t, int p) {
  for (int k = 0; k < 3; ++k)
    if (teCorner(tri, t, k) == p) return k;
  return -1;
}

int singleBit(int mask) { return mask == 1 || mask == 2 || mask == 4; }

void copyNormal(double* normals, int from, int to) {
  if (!normals) return;
  for (int k = 0; k < 3; ++k) normals[3 * to + k] = normals[3 * from + k];
}

// Splits t (and its neighbour across edge k, if any) at point p on that edge.
void teSplitOnEdge(int& count, int t, int k, int p, int* tri, int* adj, int* freeCounts, double* normals,
                 const Point3d* points) {
  const int a = teCorner(tri, t, k), b = teCorner(tri, t, k + 1), c = teCorner(tri, t, k + 2);
  const int ref = adj[3 * t + k];
  const bool splitFree = teEdgeIsFree(freeCounts, t, k);
  const int bc = adj[3 * t + (k + 1) % 3], ca = adj[3 * t + (k + 2) % 3];
  const bool bcFree = teEdgeIsFree(freeCounts, t, (k + 1) % 3), caFree = teEdgeIsFree(freeCounts, t, (k + 2) % 3);
  const int u = ref == 0 ? -1 : std::abs(ref) - 1;
  // A neighbour reference is the triangle index plus one, negative on a fixed edge and 0 where
  // there is none. Both halves of the split edge take their sign from here.
  const int sign = splitFree ? 1 : -1;
  const int tNew = count++;
  const int uNew = u >= 0 ? count++ : -1;
  // t = (a, p, c), tNew = (p, b, c); u = (b, p, d), uNew = (p, a, d) with d across.
  const int tc[3] = {a, p, c}, tr[3] = {uNew >= 0 ? sign * (uNew + 1) : 0, tNew + 1, ca};
  const bool tf[3] = {splitFree, true, caFree};
  const int nc[3] = {p, b, c}, nr[3] = {u >= 0 ? sign * (u + 1) : 0, bc, t + 1};
  const bool nf[3] = {splitFree, bcFree, true};
  int m = -1, d = -1, bd = 0, da = 0;
  bool bdFree = true, daFree = true;
  if (u >= 0) {
    // Triangle u runs along the shared edge the other way, from b to a, so its next edge is a-d
    // and its last one d-b. They must be read before u is overwritten.
    m = teEdgeTowards(adj, u, t);
    d = teCorner(tri, u, m + 2);
    da = adj[3 * u + (m + 1) % 3], bd = adj[3 * u + (m + 2) % 3];
    daFree = teEdgeIsFree(freeCounts, u, (m + 1) % 3), bdFree = teEdgeIsFree(freeCounts, u, (m + 2) % 3);
  }
  teWriteTriangle(t, tc, tr, tf, tri, adj, freeCounts);
  teWriteTriangle(tNew, nc, nr, nf, tri, adj, freeCounts);
  copyNormal(normals, t, tNew);
  // Edge b-c moved from t to tNew, so its outer neighbour is relinked; c-a stays with t.
  if (bc != 0) teReplaceNeighbor(adj, std::abs(bc) - 1, t, tNew);
  if (u >= 0) {
    const int uc[3] = {b, p, d}, ur[3] = {sign * (tNew + 1), uNew + 1, bd};
    const bool uf[3] = {splitFree, true, bdFree};
    const int wc[3] = {p, a, d}, wr[3] = {sign * (t + 1), da, u + 1};
    const bool wf[3] = {splitFree, daFree, true};
    teWriteTriangle(u, uc, ur, uf, tri, adj, freeCounts);
    teWriteTriangle(uNew, wc, wr, wf, tri, adj, freeCounts);
    copyNormal(normals, u, uNew);
    if (da != 0) teReplaceNeighbor(adj, std::abs(da) - 1, u, uNew);
  }
  // The old outline, then the halves of the split edge (swaps skip fixed and missing neighbours).
  teSwapIfNeeded(t, ca, tri, adj, normals, freeCounts, points);
  teSwapIfNeeded(tNew, bc, tri, adj, normals, freeCounts, points);
  if (u >= 0) {
    teSwapIfNeeded(u, bd, tri, adj, normals, freeCounts, points);
    teSwapIfNeeded(uNew, da, tri, adj, normals, freeCounts, points);
    teSwapIfNeeded(t, sign * (uNew + 1), tri, adj, normals, freeCounts, points);
    teSwapIfNeeded(tNew, sign * (u + 1), tri, adj, normals, freeCounts, points);
  }
}

// Splits t into three at the inner point p.
void splitInside(int& count, int f, int p, int* tri, int* adj, int* freeCounts, double* normals, const Point3d* points) {
  const int p1 = teCorner(tri, f, 0), p2 = teCorner(tri, f, 1), p3 = teCorner(tri, f, 2);
  const int r1 = adj[3 * f], r2 = adj[3 * f + 1], r3 = adj[3 * f + 2];
  const int c = freeCounts[f];
  const int a = count++, b = count++;
  const int fc[3] = {p1, p2, p}, fr[3] = {r1, a + 1, b + 1};
  const int ac[3] = {p2, p3, p}, ar[3] = {r2, b + 1, f + 1};
  const int bcs[3] = {p3, p1, p}, br[3] = {r3, f + 1, a + 1};
  // Fixed edges come first in a triangle, so the free count tells which are free. With c = 2 edge
  // 0 is fixed and the others are free, so only f gets a fixed outer edge; the new edges to p are
  // free.
  const bool ff[3] = {c == 3, true, true}, af[3] = {c >= 2, true, true}, bf[3] = {c >= 1, true, true};
  teWriteTriangle(f, fc, fr, ff, tri, adj, freeCounts);
  teWriteTriangle(a, ac, ar, af, tri, adj, freeCounts);
  teWriteTriangle(b, bcs, br, bf, tri, adj, freeCounts);
  copyNormal(normals, f, a);
  copyNormal(normals, f, b);
  if (r2 != 0) teReplaceNeighbor(adj, std::abs(r2) - 1, f, a);
  if (r3 != 0) teReplaceNeighbor(adj, std::abs(r3) - 1, f, b);
  teSwapIfNeeded(f, r1, tri, adj, normals, freeCounts, points);
  teSwapIfNeeded(a, r2, tri, adj, normals, freeCounts, points);
  teSwapIfNeeded(b, r3, tri, adj, normals, freeCounts, points);
}

// Codes with two or more edge bits: there is neither a single edge to split nor an inner point.
bool blockedOrOutside(int r) { return r == 3 || r == 5 || r == 6 || r == 7; }

}  // namespace

// Moves t towards p and returns where the walk ended: -(k + 1) when p is corner k of t, 0 when p
// is inside, otherwise edge bits (1, 2, 4 for edges 0, 1, 2). 7 also stands for a negative t or a
// point outside.
int teWalkToPoint(int p, int& t, const Point3d* points, const int* tri, const int* adj, const double* normals,
                  const int* freeCounts) {
  if (t < 0) return 7;
  const double tol = teGetTolerance();
  int previous = -1;
  for (int steps = 0;; ++steps) {
    const int at = cornerPositionOf(tri, t, p);
    if (at >= 0) return -(at + 1);
    Point3d n;
    teNormalOf(t, tri, normals, points, n);
    double d[3];
    edgeDistances(t, p, points, tri, n, d);
    int on = 0, out = 0;
    for (int k = 0; k < 3; ++k) {
      if (std::fabs(d[k]) < tol) on |= 1 << k;
      if (d[k] < -tol) out |= 1 << k;
    }
    if (on == 0 && out == 0) return 0;
    int next = -1;
    for (int k = 2; k >= 0 && next < 0; --k) {
      const int ref = adj[3 * t + k];
      if (!(out & (1 << k)) || ref == 0) continue;
      Point3d m;
      // A neighbour whose normal turns away is not entered, which keeps the walk on nearly
      // coplanar triangles. Fixed edges do not stop it.
      if (!teNormalOf(std::abs(ref) - 1, tri, normals, points, m) || gmDotProduct(n, m) <= 0.99) continue;
      next = std::abs(ref) - 1;
    }
    // A back-and-forth, or more steps than a walk across the whole triangulation could need.
    if (next < 0 || next == previous || steps > 1000000) {
      if (out != 0 && on == 0) return 7;
      // With on = 1, out = 2 and edge 0 free, blocked becomes 2: p is on the line of edge 0 but
      // beyond edge 1, and the result is 7. With edge 0 fixed it is 3.
      int blocked = 0;
      for (int k = 0; k < 3; ++k)
        if (((on & (1 << k)) && !teEdgeIsFree(freeCounts, t, k)) || d[k] <= -tol) blocked |= 1 << k;
      // A lone edge the point lies beyond would read as the edge it lies on, and be split there.
      if (singleBit(blocked) && !(blocked & on)) return 7;
      return blocked == 0 && singleBit(on) ? on : blocked;
    }
    previous = t;
    t = next;
  }
}

// Needs points[p] filled in and room for two more triangles. Returns the triangle that was split
// or already has p as a corner, or -1 when none takes the point.
int teInsertPoint(int& count, int* tri, int* adj, int* freeCounts, double* normals, const Point3d* points, int start,
                  int p) {
  int t = start;
  int r = teWalkToPoint(p, t, points, tri, adj, normals, freeCounts);
  if (blockedOrOutside(r)) {
    const double tol = teGetTolerance();
    for (int s = 0; s < count && blockedOrOutside(r); ++s) {
      const int at = cornerPositionOf(tri, s, p);
      if (at >= 0) {
        t = s, r = -(at + 1);
        break;
      }
      Point3d n, w;
      if (!teNormalOf(s, tri, normals, points, n)) continue;
      double d[3];
      edgeDistances(s, p, points, tri, n, d);
      if (d[0] <= -tol || d[1] <= -tol || d[2] <= -tol) continue;
      // The edge distances are measured in the plane of s, so a point above or below the triangle
      // would pass without this height test.
      if (std::fabs(gmDotProduct(gmVectorBetween(w, points[teCorner(tri, s, 0)], points[p]), n)) >= tol) continue;
      t = s;
      r = teWalkToPoint(p, t, points, tri, adj, normals, freeCounts);
    }
    if (blockedOrOutside(r)) {
      std::fputs("FAILURE INSERTING A PT IN THE TIN\n", stdout);
      return -1;
    }
  }
  if (r < 0) return t;
  if (singleBit(r)) {
    teSplitOnEdge(count, t, r == 1 ? 0 : r == 2 ? 1 : 2, p, tri, adj, freeCounts, normals, points);
    return t;
  }
  splitInside(count, t, p, tri, adj, freeCounts, normals, points);
  return t;
}

// Returns the corner position plus one (1 to 3) with t set to a triangle holding p, or 0 with t
// unchanged.
int teFindVertexTriangle(const int* adj, int& t, int p, int count, const int* tri, const Point3d* points,
                         const double* normals, const int* freeCounts) {
  int at = t;
  int r = teWalkToPoint(p, at, points, tri, adj, normals, freeCounts);
  if (r < 0) return t = at, -r;
  const int stopped = at;
  for (int k = 0; k < 3 && stopped >= 0; ++k) {
    const int ref = adj[3 * stopped + k];
    at = ref == 0 ? -1 : std::abs(ref) - 1;
    r = teWalkToPoint(p, at, points, tri, adj, normals, freeCounts);
    if (r < 0) return t = at, -r;
  }
  std::fputs("USING BRUTE FORCE, SHOULDN'T HAVE TO DO THIS-CONTACT TORB\n", stdout);
  for (int s = 0; s < count; ++s) {
    const int pos = cornerPositionOf(tri, s, p);
    if (pos >= 0) return t = s, pos + 1;
  }
  return 0;
}

int teFindEdgeTriangle(int a, int b, int& t, int& edgeCode, const Point3d* points, const int* tri, const int* adj,
                       const double* normals, int count, const int* freeCounts) {
  auto codeIn = [&](int s) {
    const int pa = cornerPositionOf(tri, s, a), pb = cornerPositionOf(tri, s, b);
    if (pa < 0 || pb < 0) return 0;
    // The code is k + 1 when the triangle runs from a to b along its edge k, negative when it runs
    // from b to a. With corners (7, 4, 9), a = 4 and b = 9 give 2, the reverse gives -2; the edge
    // is abs(code) - 1 either way.
    return pb == (pa + 1) % 3 ? pa + 1 : -(pb + 1);
  };
  if (teFindVertexTriangle(adj, t, a, count, tri, points, normals, freeCounts) == 0)
    std::fputs("Unable to find first pt when finding tri from edge\n", stderr);
  // Around a, first across the edges leaving it, then across the edges arriving at it.
  for (int leaving : {1, 0}) {
    int s = t;
    for (int steps = 0; s >= 0 && steps <= count; ++steps) {
      if (const int code = codeIn(s)) return t = s, edgeCode = code, 0;
      const int pa = cornerPositionOf(tri, s, a);
      if (pa < 0) break;
      // Edge pa starts at a and the one before it ends there, so the two passes turn opposite
      // ways. One pass alone would stop at a border and miss the triangles on the other side.
      const int ref = adj[3 * s + (leaving ? pa : (pa + 2) % 3)];
      s = ref == 0 ? -1 : std::abs(ref) - 1;
      if (s == t) break;
    }
  }
  // Triangles at a that are not linked to the fan just turned through can be found only by this
  // scan.
  for (int s = 0; s < count; ++s)
    if (const int code = codeIn(s)) return t = s, edgeCode = code, 0;
  std::fputs("Unable to find triangle from edge\n", stderr);
  return 1;
}
