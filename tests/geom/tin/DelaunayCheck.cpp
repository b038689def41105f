/*
 * Judges a triangulation by a chain of tests that returns a message at the first failure and an
 * empty string at the end. Coincident points are first gathered into groups, then each triangle is
 * validated and its three directed edges are stored with the opposite vertex. Looking up the
 * reverse of each edge separates interior edges, which get the in-circle test, from boundary
 * edges, which are compared with a separately built convex hull. The order matters, since the
 * in-circle sign means something only once the triangles are known to be counter-clockwise.
 */
#include "DelaunayCheck.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_map>

#include "geom/tin/tri/TriPredicates.h"

namespace {

// The predicates read two consecutive doubles from this pointer, so y must directly follow x in
// Point3d.
const double* xy(const Point3d& p) { return &p.x; }

// The start vertex fills the upper 32 bits, so 3 -> 7 and 7 -> 3 get different keys and a twin is
// found by swapping the arguments.
std::uint64_t edgeKey(int from, int to) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(from)) << 32) | static_cast<std::uint32_t>(to);
}

// Convex hull vertices counter-clockwise, collinear boundary points included (monotone chain).
std::vector<int> hullWithCollinear(const std::vector<Point3d>& pts, std::vector<int> order) {
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    return pts[a].x < pts[b].x || (pts[a].x == pts[b].x && pts[a].y < pts[b].y);
  });
  std::vector<int> hull;
  auto build = [&](auto begin, auto end) {
    const std::size_t start = hull.size();
    for (auto it = begin; it != end; ++it) {
      // Only strict right turns are popped, which keeps collinear points. The start + 2 bound
      // stops the second pass from removing points of the first chain.
      while (hull.size() >= start + 2 &&
             triOrientation(xy(pts[hull[hull.size() - 2]]), xy(pts[hull.back()]), xy(pts[*it])) < 0) {
        hull.pop_back();
      }
      hull.push_back(*it);
    }
    // The last point of each chain is also the first of the other, so it is dropped here to appear
    // once.
    hull.pop_back();
  };
  build(order.begin(), order.end());
  build(order.rbegin(), order.rend());
  return hull;
}

bool allCollinear(const std::vector<Point3d>& pts, const std::vector<int>& distinct) {
  for (std::size_t i = 2; i < distinct.size(); ++i) {
    if (triOrientation(xy(pts[distinct[0]]), xy(pts[distinct[1]]), xy(pts[distinct[i]])) != 0) return false;
  }
  return true;
}

}  // namespace

std::string checkDelaunay(const std::vector<Point3d>& points, const std::vector<std::array<int, 3>>& triangles) {
  triInitPredicates();
  const int n = static_cast<int>(points.size());
  // The distinct points; the representative of each coincident group must be the only copy used.
  std::map<std::pair<double, double>, int> groupOf;
  std::vector<int> group(n);
  std::vector<int> distinct;
  for (int i = 0; i < n; ++i) {
    // Group numbers are indices into distinct. The map compares by value, so 0.0 and -0.0 fall
    // into one group.
    auto [it, fresh] = groupOf.try_emplace({points[i].x, points[i].y}, static_cast<int>(distinct.size()));
    if (fresh) distinct.push_back(i);
    group[i] = it->second;
  }
  std::vector<int> usedCopy(distinct.size(), -1);
  std::unordered_map<std::uint64_t, int> edges;  // directed edge -> third vertex
  for (const auto& t : triangles) {
    for (int k = 0; k < 3; ++k) {
      const int v = t[k] - 1;
      if (v < 0 || v >= n) return "vertex number out of range";
      if (usedCopy[group[v]] >= 0 && usedCopy[group[v]] != v) return "two copies of a coincident point used";
      usedCopy[group[v]] = v;
    }
    if (triOrientation(xy(points[t[0] - 1]), xy(points[t[1] - 1]), xy(points[t[2] - 1])) <= 0) {
      return "triangle not counter-clockwise";
    }
    for (int k = 0; k < 3; ++k) {
      // Counter-clockwise neighbours run along their common edge in opposite directions, so a
      // repeated direction means that two triangles lie on the same side of it.
      if (!edges.emplace(edgeKey(t[k] - 1, t[(k + 1) % 3] - 1), t[(k + 2) % 3] - 1).second) {
        return "directed edge used twice";
      }
    }
  }
  const std::size_t d = distinct.size();
  if (triangles.empty()) return allCollinear(points, distinct) ? "" : "no triangles for points that span an area";
  if (std::count(usedCopy.begin(), usedCopy.end(), -1) != 0) return "a distinct point is in no triangle";

  // Interior edges are locally Delaunay; boundary edges are counted.
  std::unordered_map<int, int> boundaryNext;
  for (const auto& [key, apex] : edges) {
    const int from = static_cast<int>(key >> 32), to = static_cast<int>(key & 0xFFFFFFFFu);
    const auto twin = edges.find(edgeKey(to, from));
    if (twin == edges.end()) {
      // Groups rather than point numbers are stored because the hull is built from first-read
      // copies, while the triangles may use another copy.
      boundaryNext[group[from]] = group[to];
      continue;
    }
    // Zero passes, so either diagonal of a square is accepted.
    if (triInCircle(xy(points[from]), xy(points[to]), xy(points[apex]), xy(points[twin->second])) > 0) {
      return "a point lies strictly inside the circumcircle of a neighbouring triangle";
    }
  }
  // The boundary must run along the convex hull, through every hull point, and nothing else.
  std::vector<int> hull = hullWithCollinear(points, distinct);
  if (boundaryNext.size() != hull.size()) return "boundary is not the convex hull";
  for (std::size_t i = 0; i < hull.size(); ++i) {
    const auto it = boundaryNext.find(group[hull[i]]);
    if (it == boundaryNext.end() || it->second != group[hull[(i + 1) % hull.size()]]) {
      return "boundary is not the convex hull";
    }
  }
  // A square has d = 4 and 4 hull points, giving 2 * 4 - 4 - 2 = 2 triangles; adding its centre
  // gives 10 - 4 - 2 = 4.
  if (triangles.size() != 2 * d - hull.size() - 2) return "Euler count does not match";
  return "";
}
