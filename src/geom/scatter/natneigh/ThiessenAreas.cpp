#include "geom/scatter/natneigh/ThiessenAreas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/Messages.h"
#include "geom/scatter/natneigh/PlanarTriangulation.h"
#include "geom/tin/VertexList.h"
#include "geom/tin/tetra/TetraRecords.h"

namespace {

bool inWindow(double x, double y, double z, const Point3d& lo, const Point3d& hi, bool useZ) {
  return x >= lo.x && x <= hi.x && y >= lo.y && y <= hi.y && (!useZ || (z >= lo.z && z <= hi.z));
}

// Keeps the part of the polygon where (p - m) . n <= 0 (Sutherland and Hodgman); the points where the
// polygon crosses the plane are also appended to cut.
std::vector<Point3d> clipPolygon(const std::vector<Point3d>& polygon, const Point3d& m, const Point3d& n,
                                 std::vector<Point3d>* cut) {
  auto side = [&](const Point3d& p) { return (p.x - m.x) * n.x + (p.y - m.y) * n.y + (p.z - m.z) * n.z; };
  std::vector<Point3d> out;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point3d& a = polygon[i];
    const Point3d& b = polygon[(i + 1) % polygon.size()];
    double sa = side(a), sb = side(b);
    if (sa <= 0) out.push_back(a);
    if ((sa < 0 && sb > 0) || (sa > 0 && sb < 0)) {
      double s = sa / (sa - sb);
      Point3d x{a.x + s * (b.x - a.x), a.y + s * (b.y - a.y), a.z + s * (b.z - a.z)};
      out.push_back(x);
      if (cut) cut->push_back(x);
    } else if (sa == 0 && cut) {
      cut->push_back(a);
    }
  }
  return out;
}

Point3d cross(const Point3d& a, const Point3d& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double dot(const Point3d& a, const Point3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Point3d minus(const Point3d& a, const Point3d& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// Twice the vector area of a planar polygon.
Point3d vectorArea2(const std::vector<Point3d>& polygon) {
  Point3d sum{};
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    Point3d c = cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    sum = {sum.x + c.x, sum.y + c.y, sum.z + c.z};
  }
  return sum;
}

// The points of a plane section put in order around their centre, so they form the cap polygon.
std::vector<Point3d> orderAround(std::vector<Point3d> points, const Point3d& normal) {
  Point3d centre{};
  for (const Point3d& p : points) centre = {centre.x + p.x, centre.y + p.y, centre.z + p.z};
  const double k = 1.0 / double(points.size());
  centre = {centre.x * k, centre.y * k, centre.z * k};
  Point3d u = std::fabs(normal.x) < 0.9 ? cross(normal, Point3d{1, 0, 0}) : cross(normal, Point3d{0, 1, 0});
  Point3d w = cross(normal, u);
  std::sort(points.begin(), points.end(), [&](const Point3d& a, const Point3d& b) {
    Point3d da = minus(a, centre), db = minus(b, centre);
    return std::atan2(dot(da, w), dot(da, u)) < std::atan2(dot(db, w), dot(db, u));
  });
  return points;
}

// The window box cut by the half-spaces nearer v than each neighbour; its volume.
double clippedCellVolume(const Point3d& v, const std::vector<Point3d>& neighbours, const Point3d& lo,
                         const Point3d& hi) {
  std::vector<std::vector<Point3d>> faces = {
      {{lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, lo.y, lo.z}},
      {{lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}},
      {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z}},
      {{lo.x, hi.y, lo.z}, {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z}},
      {{lo.x, lo.y, lo.z}, {lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, hi.y, lo.z}},
      {{hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {hi.x, lo.y, hi.z}},
  };
  for (const Point3d& q : neighbours) {
    const Point3d m{(v.x + q.x) / 2, (v.y + q.y) / 2, (v.z + q.z) / 2};
    const Point3d n = minus(q, v);
    std::vector<std::vector<Point3d>> kept;
    std::vector<Point3d> cut;
    for (const auto& face : faces) {
      std::vector<Point3d> part = clipPolygon(face, m, n, &cut);
      if (part.size() >= 3) kept.push_back(std::move(part));
    }
    if (cut.size() >= 3) kept.push_back(orderAround(cut, n));
    faces = std::move(kept);
    if (faces.empty()) return 0.0;
  }
  // Pyramids from a point inside the cell over each face.
  Point3d inner{};
  int count = 0;
  for (const auto& face : faces)
    for (const Point3d& p : face) inner = {inner.x + p.x, inner.y + p.y, inner.z + p.z}, ++count;
  inner = {inner.x / count, inner.y / count, inner.z / count};
  double volume = 0.0;
  for (const auto& face : faces) {
    Point3d a2 = vectorArea2(face);
    volume += std::fabs(dot(a2, minus(face[0], inner))) / 6.0;
  }
  return volume;
}

}  // namespace

double nbiThiessenArea(const PlanarTriangulation& tri, int v, const Point3d& windowMin, const Point3d& windowMax) {
  const int start = tri.vertexTriangle[v];
  if (start < 0) return 0.0;
  // Around the fan: the next triangle lies across the edge that leaves v.
  auto leaving = [&](int t) {
    const auto& c = tri.corners[t];
    return c[0] == v ? 0 : c[1] == v ? 1 : 2;
  };
  std::vector<int> fan{start};
  bool closed = false;
  for (int t = tri.across[start][leaving(start)]; t >= 0; t = tri.across[t][leaving(t)]) {
    if (t == start) {
      closed = true;
      break;
    }
    fan.push_back(t);
  }
  bool allInside = closed;
  for (int t : fan) allInside = allInside && inWindow(tri.circles[t].x, tri.circles[t].y, 0, windowMin, windowMax, false);
  if (allInside) {
    double sum = 0.0;
    for (std::size_t i = 0; i < fan.size(); ++i) {
      const Point3d& a = tri.circles[fan[i]];
      const Point3d& b = tri.circles[fan[(i + 1) % fan.size()]];
      sum += a.x * b.y - a.y * b.x;
    }
    return std::fabs(sum) / 2;
  }
  const Point3d p = tri.points[v];
  std::vector<Point3d> cell = {{windowMin.x, windowMin.y, 0}, {windowMax.x, windowMin.y, 0},
                               {windowMax.x, windowMax.y, 0}, {windowMin.x, windowMax.y, 0}};
  // An open fan ends at a hull triangle; walking it the other way from start reaches every neighbour.
  std::vector<int> all = fan;
  if (!closed) {
    auto arriving = [&](int t) { return (leaving(t) + 2) % 3; };
    for (int t = tri.across[start][arriving(start)]; t >= 0; t = tri.across[t][arriving(t)]) all.push_back(t);
  }
  for (int t : all) {
    for (int w : tri.corners[t]) {
      if (w == v) continue;
      const Point3d& q = tri.points[w];
      cell = clipPolygon(cell, {(p.x + q.x) / 2, (p.y + q.y) / 2, 0}, {q.x - p.x, q.y - p.y, 0}, nullptr);
    }
  }
  if (cell.size() < 3) return 0.0;
  return std::fabs(vectorArea2(cell).z) / 2;
}

double nbiVoronoiVolume(const vertexrec* v, const Point3d& windowMin, const Point3d& windowMax) {
  const Point3d p{v->x, v->y, v->z};
  std::vector<const vertexrec*> neighbours;
  bool interior = v->tetraLinks != nullptr;
  for (const tetralinkrec* l = v->tetraLinks; l; l = l->next) {
    const tetrarec* t = l->tetra;
    interior = interior && inWindow(t->cx, t->cy, t->cz, windowMin, windowMax, true);
    for (int i = 0; i < 4; ++i) {
      if (t->vertex[i] == v) continue;
      if (!t->neighbor[i]) interior = false;  // a hull face through v
      if (std::find(neighbours.begin(), neighbours.end(), t->vertex[i]) == neighbours.end())
        neighbours.push_back(t->vertex[i]);
    }
  }
  if (!interior) {
    std::vector<Point3d> points;
    for (const vertexrec* q : neighbours) points.push_back({q->x, q->y, q->z});
    return clippedCellVolume(p, points, windowMin, windowMax);
  }
  // Each Delaunay edge (v, q) bounds the cell by the polygon of the circumcentres around it, at height
  // |q - v| / 2 from v.
  double sum = 0.0;
  for (const vertexrec* q : neighbours) {
    const Point3d d = minus({q->x, q->y, q->z}, p);
    const double length = std::sqrt(dot(d, d));
    const Point3d u{d.x / length, d.y / length, d.z / length};
    const tetrarec* first = taNextTetraAroundEdge(nullptr, v, q);
    std::vector<Point3d> ring;
    for (const tetrarec* t = first; t;) {
      ring.push_back(minus({t->cx, t->cy, t->cz}, p));
      t = taNextTetraAroundEdge(t, v, q);
      // A ring that does not close cannot bound the face: the measurement fails.
      if (!t || ring.size() > 10000) {
        utMessage(MSG_ERROR, ring.size() == 1 ? "failure in nbiComputeInteriorSurfaceArea()"
                                              : "failure in nbiComputeInteriorSurfaceArea())");
        return 0.0;
      }
      if (t == first) break;
    }
    double area = 0.5 * std::fabs(dot(vectorArea2(ring), u));
    sum += 0.5 * length * area;
  }
  return sum / 3.0;
}
