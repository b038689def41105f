#include "geom/scatter/natneigh/ThiessenStealing.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "base/geom/Tetrahedra.h"
#include "base/geom/Tolerance.h"
#include "geom/scatter/natneigh/PlanarTriangulation.h"
#include "geom/scatter/natneigh/ThiessenAreas.h"

namespace {

// A directed edge of the star around the new point (the point on its left), with the triangle that
// stays on its other side and that triangle's edge index (-1 for none).
struct StarEdge {
  int from, to;
  int outer = -1, outerEdge = -1;
};

// The boundary of the region the point takes over: the cavity's edges and the visible hull edges
// reversed; an edge met in both directions lies inside the region and drops out.
std::vector<StarEdge> starBoundary(const PlanarTriangulation& tri, const std::vector<int>& cavity,
                                   const std::vector<std::pair<int, int>>& visibleHull) {
  std::vector<char> inCavity(tri.corners.size(), 0);
  for (int t : cavity) inCavity[t] = 1;
  std::vector<StarEdge> edges;
  auto add = [&edges](const StarEdge& e) {
    auto twin = std::find_if(edges.begin(), edges.end(), [&e](const StarEdge& o) { return o.from == e.to && o.to == e.from; });
    if (twin != edges.end()) edges.erase(twin);
    else edges.push_back(e);
  };
  for (int t : cavity)
    for (int e = 0; e < 3; ++e) {
      const int n = tri.across[t][e];
      StarEdge edge{tri.corners[t][e], tri.corners[t][(e + 1) % 3]};
      if (n >= 0 && !inCavity[n]) {
        edge.outer = n;
        edge.outerEdge = int(std::find(tri.across[n].begin(), tri.across[n].end(), t) - tri.across[n].begin());
      }
      add(edge);
    }
  for (const auto& [t, e] : visibleHull) {
    StarEdge edge{tri.corners[t][(e + 1) % 3], tri.corners[t][e]};
    if (!inCavity[t]) edge.outer = t, edge.outerEdge = e;
    add(edge);
  }
  return edges;
}

// Every entry the insertion changes, to be put back.
struct Saved {
  std::size_t triangles, points;
  std::vector<std::pair<std::pair<int, int>, int>> across;  // (triangle, edge) and the old neighbour
  std::vector<std::pair<int, int>> vertexTriangle;

  void restore(PlanarTriangulation& tri) const {
    for (auto it = across.rbegin(); it != across.rend(); ++it) tri.across[it->first.first][it->first.second] = it->second;
    for (auto it = vertexTriangle.rbegin(); it != vertexTriangle.rend(); ++it) tri.vertexTriangle[it->first] = it->second;
    tri.corners.resize(triangles);
    tri.across.resize(triangles);
    tri.circles.resize(triangles);
    tri.points.resize(points);
    tri.vertexTriangle.resize(points);
  }
};

}  // namespace

void nbiStolenAreaWeights(PlanarTriangulation& tri, const std::vector<double>& stored, const std::vector<int>& cavity,
                          const std::vector<std::pair<int, int>>& visibleHull, const Point3d& point,
                          const Point3d& windowMin, const Point3d& windowMax,
                          std::vector<std::pair<int, double>>& weights) {
  const std::vector<StarEdge> boundary = starBoundary(tri, cavity, visibleHull);
  Saved saved{tri.corners.size(), tri.points.size(), {}, {}};
  const int p = int(tri.points.size());
  tri.points.push_back(point);
  tri.vertexTriangle.push_back(-1);
  std::unordered_map<int, int> byFrom, byTo;  // new triangle by its edge's first or second vertex
  for (const StarEdge& e : boundary) {
    const Point3d& a = tri.points[e.from];
    const Point3d& b = tri.points[e.to];
    Point3d circle;
    // Only exact collinearity drops a triangle: a point a hair off the edge's line still makes a (thin)
    // triangle, and dropping it would leave the star's links broken.
    if (!gmCircumcircle2D(a, b, point, circle.x, circle.y, circle.z, 0.0)) continue;
    const int k = int(tri.corners.size());
    tri.corners.push_back({e.from, e.to, p});
    tri.across.push_back({e.outer, -1, -1});
    tri.circles.push_back(circle);
    if (e.outer >= 0) {
      saved.across.push_back({{e.outer, e.outerEdge}, tri.across[e.outer][e.outerEdge]});
      tri.across[e.outer][e.outerEdge] = k;
    }
    for (int v : {e.from, e.to}) {
      saved.vertexTriangle.push_back({v, tri.vertexTriangle[v]});
      tri.vertexTriangle[v] = k;
    }
    tri.vertexTriangle[p] = k;
    byFrom[e.from] = k;
    byTo[e.to] = k;
  }
  for (std::size_t k = saved.triangles; k < tri.corners.size(); ++k) {
    const auto next = byFrom.find(tri.corners[k][1]), previous = byTo.find(tri.corners[k][0]);
    tri.across[k][1] = next != byFrom.end() ? next->second : -1;
    tri.across[k][2] = previous != byTo.end() ? previous->second : -1;
  }

  weights.clear();
  if (tri.vertexTriangle[p] >= 0) {
    const double own = std::max(nbiThiessenArea(tri, p, windowMin, windowMax), 1e-20);
    for (const StarEdge& e : boundary)
      for (int v : {e.from, e.to}) {
        if (std::any_of(weights.begin(), weights.end(), [v](const auto& w) { return w.first == v; })) continue;
        const double t = (stored[v] - nbiThiessenArea(tri, v, windowMin, windowMax)) / own;
        weights.push_back({v, t * t * (3 - 2 * t)});
      }
  }
  saved.restore(tri);
}
