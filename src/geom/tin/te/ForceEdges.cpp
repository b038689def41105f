#include "geom/tin/te/ForceEdges.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <new>
#include <utility>

#include "base/Messages.h"
#include "base/geom/Vectors.h"
#include "geom/tin/te/TeInsert.h"
#include "geom/tin/te/TeSwaps.h"
#include "geom/tin/te/TeTolerance.h"
#include "geom/tin/te/TeTriangles.h"

namespace {

constexpr const char* kLoopWarning = "This operation will result in an infinite loop.  Please contact ZELT.";

struct Segment {
  const Point3d* points;
  int a, b;
  Point3d n;
  double left(int v) const { return teLeftOfLine(points[v], points[a], points[b], n); }
  // v lies on the line a -> b and no farther from b than a is.
  bool runsThrough(int v) const {
    return std::fabs(left(v)) < teGetTolerance() &&
           teProjectedLengthSquared(points[v], points[b], n) <= teProjectedLengthSquared(points[a], points[b], n);
  }
};

int positionOf(const int* tri, int t, int p) {
  for (int k = 0; k < 3; ++k)
    if (teCorner(tri, t, k) == p) return k;
  return -1;
}

int across(const int* adj, int t, int k) {
  const int ref = adj[3 * t + k];
  return ref == 0 ? -1 : std::abs(ref) - 1;
}

constexpr int kCrossesOpposite = -2;

// Turns around a until the segment leaves the current triangle t through its edge opposite a
// (kCrossesOpposite) or runs through a vertex of it (that vertex; b when the segment already is an
// edge). -1 when the turn runs off the face or comes back to the triangle it left two steps before.
int teFirstCrossing(const Segment& s, int& t, const int* tri, const int* adj) {
  const double tol = teGetTolerance();
  int twoBefore = -1, before = -1;
  for (int turns = 0; turns <= 10000; ++turns) {
    const int ia = positionOf(tri, t, s.a);
    if (ia < 0) return -1;
    const int nv = teCorner(tri, t, ia + 1), vv = teCorner(tri, t, ia + 2);
    if (nv == s.b || vv == s.b) return s.b;
    const double dN = s.left(nv), dV = s.left(vv);
    int turnEdge;
    if (std::fabs(dN) < tol) {
      if (s.runsThrough(nv)) return nv;
      turnEdge = (ia + 2) % 3;
    } else if (std::fabs(dV) < tol) {
      if (s.runsThrough(vv)) return vv;
      turnEdge = ia;
    } else if (dN > 0 && dV > 0) {
      turnEdge = ia;
    } else if (dN < 0 && dV < 0) {
      turnEdge = (ia + 2) % 3;
    } else if (teLeftOfLine(s.points[s.b], s.points[nv], s.points[vv], s.n) > tol) {
      turnEdge = ia;
    } else {
      return kCrossesOpposite;
    }
    const int next = across(adj, t, turnEdge);
    if (next < 0 || next == twoBefore) return -1;
    twoBefore = before, before = t, t = next;
  }
  return -1;
}

// From triangle t, left through edge `entry`, steps from triangle to triangle collecting the edges
// crossed, until b (returned) or a vertex on the segment (returned); -1 when it runs off the face.
int teNextCrossing(const Segment& s, int t, int entry, const int* tri, const int* adj,
                   std::deque<std::pair<int, int>>& crossed) {
  for (int steps = 0; steps < 1000000; ++steps) {
    crossed.push_back({teCorner(tri, t, entry), teCorner(tri, t, entry + 1)});
    const int next = across(adj, t, entry);
    if (next < 0) return -1;
    const int e = teEdgeTowards(adj, next, t);
    t = next;
    const int o = teCorner(tri, t, e + 2);
    if (o == s.b) return s.b;
    if (std::fabs(s.left(o)) < teGetTolerance()) return o;
    // Out through the edge whose ends lie on either side of the segment.
    const bool oLeft = s.left(o) > 0;
    const bool yLeft = s.left(teCorner(tri, t, e + 1)) > 0;
    entry = oLeft != yLeft ? (e + 1) % 3 : (e + 2) % 3;
  }
  return -1;
}

// Walks the segment from a: the edges it crosses go to crossed; returns the vertex it runs through
// (b itself when it reaches b), or -1.
int collectCrossings(const Segment& s, int& t, const int* tri, const int* adj, std::deque<std::pair<int, int>>& crossed) {
  const int first = teFirstCrossing(s, t, tri, adj);
  if (first != kCrossesOpposite) return first;
  return teNextCrossing(s, t, (positionOf(tri, t, s.a) + 1) % 3, tri, adj, crossed);
}

// Makes the edge a -> b fixed on both sides; with markFixed also in the free-edge counts.
void markEdge(int t, int k, bool markFixed, int* tri, int* adj, int* freeCounts) {
  const int ref = adj[3 * t + k];
  const int j = ref == 0 ? -1 : std::abs(ref) - 1;
  adj[3 * t + k] = -std::abs(ref);
  if (j >= 0 && ref > 0) adj[3 * j + teEdgeTowards(adj, j, t)] = -(t + 1);
  if (!markFixed) return;
  for (int side : {t, j}) {
    if (side < 0) continue;
    const int e = side == t ? k : teEdgeTowards(adj, j, t);
    if (!teEdgeIsFree(freeCounts, side, e)) continue;
    int corners[3], refs[3];
    bool free[3];
    for (int q = 0; q < 3; ++q) {
      corners[q] = teCorner(tri, side, q);
      refs[q] = adj[3 * side + q];
      free[q] = q != e && teEdgeIsFree(freeCounts, side, q);
    }
    teWriteTriangle(side, corners, refs, free, tri, adj, freeCounts);
  }
}

int forceSegments(std::vector<int>& polyline, int& start, const Point3d* points, int* tri, int* adj, int* freeCounts,
                  const double* normals, int count, bool markFixed);

}  // namespace

int teCanForceSwap(const double* normals, int j, const int* tri, int t, int k, int m, const Point3d* points) {
  Point3d nt, nj;
  if (!teNormalOf(t, tri, normals, points, nt) || !teNormalOf(j, tri, normals, points, nj) ||
      gmDotProduct(nt, nj) < 0.99)
    return 2;
  const int p = teCorner(tri, t, k), q = teCorner(tri, t, k + 1), r = teCorner(tri, t, k + 2);
  const int x = teCorner(tri, j, m + 2);
  const double tol = teGetTolerance();
  if (teLeftOfLine(points[p], points[x], points[r], nt) < tol) return 1;
  if (teLeftOfLine(points[q], points[r], points[x], nt) < tol) return -1;
  return 0;
}

int teForceSwap(std::vector<int>& polyline, int& start, const Point3d* points, int* tri, int* adj, int* freeCounts,
                const double* normals, int count, bool markFixed) {
  // The polyline and the list of crossed edges grow while forcing; running out of memory ends the
  // operation with what was forced so far, as any other failure does.
  try {
    return forceSegments(polyline, start, points, tri, adj, freeCounts, normals, count, markFixed);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("teForceSwap");
    return 1;
  }
}

namespace {

int forceSegments(std::vector<int>& polyline, int& start, const Point3d* points, int* tri, int* adj, int* freeCounts,
                  const double* normals, int count, bool markFixed) {
  const double tol = teGetTolerance();
  for (std::size_t i = 0; i + 1 < polyline.size(); ++i) {
    int t = start;
    if (teFindVertexTriangle(adj, t, polyline[i], count, tri, points, normals, freeCounts) == 0)
      std::fputs("Unable to find first pt when forcing swap\n", stderr);
    Point3d n;
    teNormalOf(t, tri, normals, points, n);
    Segment s{points, polyline[i], polyline[i + 1], n};
    std::deque<std::pair<int, int>> crossed;
    const int reached = collectCrossings(s, t, tri, adj, crossed);
    if (reached < 0) {
      utMessage(MSG_WARNING, kLoopWarning);
      return 1;
    }
    if (reached != s.b) {
      polyline.insert(polyline.begin() + std::ptrdiff_t(i) + 1, reached);
      s.b = reached;
    }
    // Swap the crossed edges away; a round over the list without a swap can never end. Nor can
    // rounds that only flip one quadrilateral's diagonal back and forth (the segment crosses both)
    // while the other crossed edges wait for a convexity their points, a few tolerances apart, never
    // give: forcing a segment takes about as many rounds as it crosses edges, so far more rounds than
    // that end the operation the same way.
    const std::size_t roundLimit = 4 * (crossed.size() + 1) * (crossed.size() + 1);
    for (std::size_t rounds = 0; !crossed.empty(); ++rounds) {
      if (rounds == roundLimit) {
        utMessage(MSG_WARNING, kLoopWarning);
        return 1;
      }
      bool swapped = false;
      for (std::size_t round = crossed.size(); round > 0 && !crossed.empty(); --round) {
        auto [p, q] = crossed.front();
        crossed.pop_front();
        int u = t, code = 0;
        if (teFindEdgeTriangle(p, q, u, code, points, tri, adj, normals, count, freeCounts) != 0) continue;
        const int k = std::abs(code) - 1;
        const int j = across(adj, u, k);
        const int m = j < 0 ? -1 : teEdgeTowards(adj, j, u);
        if (j < 0 || adj[3 * u + k] < 0 || teCanForceSwap(normals, j, tri, u, k, m, points) != 0) {
          crossed.push_back({p, q});
          continue;
        }
        const bool uIsLo = freeCounts[u] <= freeCounts[j];
        const int lo = uIsLo ? u : j, hi = uIsLo ? j : u;
        const int r = teCorner(tri, u, k + 2), x = teCorner(tri, j, m + 2);
        teSwapEdge(lo, hi, freeCounts, tri, adj,
                   teSwapType(freeCounts[lo], freeCounts[hi], uIsLo ? k : m, uIsLo ? m : k));
        swapped = true;
        const double dr = s.left(r), dx = s.left(x);
        const bool stillCrosses = ((dr > tol && dx < -tol) || (dr < -tol && dx > tol)) && r != s.a && r != s.b &&
                                  x != s.a && x != s.b;
        if (stillCrosses) crossed.push_back({r, x});
      }
      if (!swapped && !crossed.empty()) {
        utMessage(MSG_WARNING, kLoopWarning);
        return 1;
      }
    }
    int code = 0;
    if (teFindEdgeTriangle(s.a, s.b, t, code, points, tri, adj, normals, count, freeCounts) != 0) {
      utMessage(MSG_WARNING, kLoopWarning);
      return 1;
    }
    const int k = std::abs(code) - 1;
    const int j = across(adj, t, k);
    const bool wasFree = teEdgeIsFree(freeCounts, t, k);
    markEdge(t, k, markFixed, tri, adj, freeCounts);
    for (int side : {t, wasFree ? j : -1}) {
      if (side < 0) continue;
      for (int e = 0; e < 3; ++e) teSwapIfNeeded(side, adj[3 * side + e], tri, adj, normals, freeCounts, points);
    }
    start = t;
  }
  return 0;
}

}  // namespace
