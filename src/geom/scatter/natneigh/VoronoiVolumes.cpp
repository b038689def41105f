#include "geom/scatter/natneigh/VoronoiVolumes.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "base/Messages.h"
#include "base/geom/ManifoldPointTable.h"
#include "base/geom/Tolerance.h"
#include "geom/scatter/natneigh/VisitFlags.h"
#include "geom/tin/VertexList.h"
#include "geom/tin/tetra/TetraRecords.h"

namespace {

// Far more tetrahedra than can share one edge: a ring walk that has not ended by then never will.
constexpr std::size_t kRingLimit = 10000;

Point3d minus(const Point3d& a, const Point3d& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Point3d cross(const Point3d& a, const Point3d& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double dot(const Point3d& a, const Point3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Point3d centreOf(const tetrarec* t) { return {t->cx, t->cy, t->cz}; }
std::vector<tetrarec*> tetrasAround(const vertexrec* v) {
  std::vector<tetrarec*> around;
  taTetrasAroundVertex(v, around);
  return around;
}
Point3d normalOf(const mnRecord* plane) { return {plane->value.coef[0], plane->value.coef[1], plane->value.coef[2]}; }

bool sameOnAllAxes(const Point3d& a, const Point3d& b) {
  return std::fabs(a.x - b.x) <= gmTolerance && std::fabs(a.y - b.y) <= gmTolerance &&
         std::fabs(a.z - b.z) <= gmTolerance;
}

bool insideWindow(const Point3d& c, const nbVoronoiWindow& w) {
  const Point3d lo = mnPointLocation(w.corners[0]->value), hi = mnPointLocation(w.corners[6]->value);
  return c.x >= lo.x && c.x <= hi.x && c.y >= lo.y && c.y <= hi.y && c.z >= lo.z && c.z <= hi.z;
}
bool strictlyInsideWindow(const Point3d& c, const nbVoronoiWindow& w) {
  const Point3d lo = mnPointLocation(w.corners[0]->value), hi = mnPointLocation(w.corners[6]->value);
  return c.x > lo.x && c.x < hi.x && c.y > lo.y && c.y < hi.y && c.z > lo.z && c.z < hi.z;
}

// Face i of a tetrahedron lies across from vertex i.
bool hullFaceThrough(const tetrarec* t, int face, const vertexrec* v, const vertexrec* q) {
  return !t->neighbor[face] && t->vertex[face] != v && t->vertex[face] != q;
}

// The tetrahedra around the edge (v, q) from the given one; an open ring is listed from one hull end
// to the other. failed when a walk does not end.
struct EdgeRing {
  std::vector<const tetrarec*> tetras;
  bool closed = false;
  bool failed = false;
};

EdgeRing ringAroundEdge(const vertexrec* v, const vertexrec* q, const tetrarec* from) {
  EdgeRing ring;
  ring.tetras.push_back(from);
  for (const tetrarec* t = taNextTetraAroundEdge(from, v, q); t; t = taNextTetraAroundEdge(t, v, q)) {
    if (t == from) {
      ring.closed = true;
      return ring;
    }
    ring.tetras.push_back(t);
    if (ring.tetras.size() > kRingLimit) return ring.failed = true, ring;
  }
  // Open: the walk the other way round reaches the other hull end.
  std::vector<const tetrarec*> back;
  for (const tetrarec* t = taNextTetraAroundEdge(from, q, v); t && t != from; t = taNextTetraAroundEdge(t, q, v)) {
    back.push_back(t);
    if (back.size() > kRingLimit) return ring.failed = true, ring;
  }
  ring.tetras.insert(ring.tetras.begin(), back.rbegin(), back.rend());
  return ring;
}

// The face of the cell on the bisector of (v, q), u the unit vector from v to q: the area of the
// polygon of the circumcentres around the edge, walked from tetra until the ring closes.
double nbiComputeInteriorSurfaceArea(const Point3d& u, const tetrarec* tetra, const vertexrec* v,
                                     const vertexrec* q) {
  const Point3d origin = taVertexLocation(v);
  Point3d sum{};
  Point3d previous = minus(centreOf(tetra), origin);
  std::size_t steps = 0;
  for (const tetrarec* t = tetra;;) {
    const tetrarec* next = taNextTetraAroundEdge(t, v, q);
    if (!next || ++steps > kRingLimit) {
      utMessage(MSG_ERROR, t == tetra ? "failure in nbiComputeInteriorSurfaceArea()"
                                      : "failure in nbiComputeInteriorSurfaceArea())");
      return -1.0;
    }
    const Point3d c = minus(centreOf(next), origin);
    if (!sameOnAllAxes(c, previous)) {
      const Point3d k = cross(previous, c);
      sum = {sum.x + k.x, sum.y + k.y, sum.z + k.z};
      previous = c;
    }
    if (next == tetra) break;
    t = next;
  }
  return 0.5 * std::fabs(dot(sum, u));
}

// Each Delaunay edge (v, q) adds the pyramid from v over its face: height |q - v| / 2.
double nbiInteriorVoronoiVolume(const vertexrec* v, int key) {
  const Point3d origin = taVertexLocation(v);
  double sum = 0.0;
  for (const tetrarec* t : tetrasAround(v)) {
    for (vertexrec* q : t->vertex) {
      if (q == v || q->mark == key) continue;
      q->mark = key;
      const Point3d d = minus(taVertexLocation(q), origin);
      const double length = std::sqrt(dot(d, d));
      const Point3d u{d.x / length, d.y / length, d.z / length};
      const double area = nbiComputeInteriorSurfaceArea(u, t, v, q);
      if (area < 0) return 0.0;
      sum += dot(u, minus(centreOf(t), origin)) * area;
    }
  }
  return sum / 3.0;
}

// ---------------------------------------------------------------------------------------------------
// Cells cut by the window or open to the outside
// ---------------------------------------------------------------------------------------------------

// The table's point at c; an end point outside the window is not valid.
mnRecord* endPoint(const Point3d& c, const nbVoronoiWindow& window) {
  mnRecord* p = mnFindOrAddPoint(mnMakePoint(c.x, c.y, c.z));
  if (!p) throw std::bad_alloc();
  if (!strictlyInsideWindow(c, window)) p->active = false;
  return p;
}

// The ray out of hull face f of tetrahedron t, from its circumcentre along the face's outward normal.
nbCellLine hullRay(const tetrarec* t, int face, const nbVoronoiWindow& window) {
  Point3d corner[3];
  for (int k = 0, n = 0; k < 4; ++k)
    if (k != face) corner[n++] = taVertexLocation(t->vertex[k]);
  Point3d normal = cross(minus(corner[1], corner[0]), minus(corner[2], corner[0]));
  if (dot(normal, minus(taVertexLocation(t->vertex[face]), corner[0])) > 0) normal = {-normal.x, -normal.y, -normal.z};
  const Point3d c = centreOf(t);
  nbCellLine ray;
  ray.line = mnMakeLine(c, {c.x + normal.x, c.y + normal.y, c.z + normal.z});
  ray.points.push_back(endPoint(c, window));
  ray.added = true;
  return ray;
}

// Completes the face on the bisector of (v, q) from the ring around the edge, or gives it the lines
// of its Voronoi edges. False when the ring cannot be walked.
bool defineVoronoiPlane(nbCellPlane& plane, const vertexrec* v, const vertexrec* q, const tetrarec* from,
                        const nbVoronoiWindow& window) {
  const EdgeRing ring = ringAroundEdge(v, q, from);
  if (ring.failed) return false;
  const bool inside = std::all_of(ring.tetras.begin(), ring.tetras.end(),
                                  [&](const tetrarec* t) { return insideWindow(centreOf(t), window); });
  if (ring.closed && inside) {
    const Point3d d = minus(taVertexLocation(q), taVertexLocation(v));
    const double length = std::sqrt(dot(d, d));
    plane.area = nbiComputeInteriorSurfaceArea({d.x / length, d.y / length, d.z / length}, from, v, q);
    plane.representative = centreOf(from);
    return plane.area >= 0;
  }
  plane.area = -1.0;
  const std::size_t n = ring.tetras.size();
  if (!ring.closed) {
    for (const tetrarec* end : {ring.tetras.front(), ring.tetras.back()}) {
      for (int f = 0; f < 4; ++f)
        if (hullFaceThrough(end, f, v, q)) plane.lines.push_back(hullRay(end, f, window));
      if (n == 1) break;
    }
  }
  const std::size_t pairs = ring.closed ? n : n - 1;
  for (std::size_t i = 0; i < pairs; ++i) {
    const Point3d a = centreOf(ring.tetras[i]), b = centreOf(ring.tetras[(i + 1) % n]);
    if (sameOnAllAxes(a, b)) continue;
    nbCellLine segment;
    segment.line = mnMakeLine(a, b);
    segment.points = {endPoint(a, window), endPoint(b, window)};
    segment.active = !(segment.points[0]->active && segment.points[1]->active);
    segment.added = true;
    plane.lines.push_back(std::move(segment));
  }
  return true;
}

bool nbiDefineInteriorVoronoiPlane(nbCellPlane& plane, const vertexrec* v, const vertexrec* q, const tetrarec* from,
                                   const nbVoronoiWindow& window) {
  try {
    return defineVoronoiPlane(plane, v, q, from, window);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("nbiDefineInteriorVoronoiPlane");
    return false;
  }
}

void freeCellPlanes(std::vector<nbCellPlane>& planes) {
  for (nbCellPlane& p : planes) mnFreePlane(p.plane);
  planes.clear();
}

// One plane per Delaunay neighbour q: the bisector of (v, q) through the circumcentre of the
// tetrahedron where q was met, its normal v - q pointing into the cell; the planes are chained.
bool nbiDefineCellPlanes(const vertexrec* v, int key, const nbVoronoiWindow& window, std::vector<nbCellPlane>& planes) {
  for (const tetrarec* t : tetrasAround(v)) {
    for (vertexrec* q : t->vertex) {
      if (q == v || q->mark == key) continue;
      q->mark = key;
      nbCellPlane plane;
      plane.plane = mnNewPlane();
      if (!plane.plane) return false;
      plane.plane->value = mnMakePlane(v->x - q->x, v->y - q->y, v->z - q->z, t->cx, t->cy, t->cz);
      if (!planes.empty()) planes.back().plane->next = plane.plane;
      planes.push_back(std::move(plane));
      if (!nbiDefineInteriorVoronoiPlane(planes.back(), v, q, t, window)) return false;
    }
  }
  return true;
}

void nbiAddLineToPlane(nbCellPlane& plane, const Manifold& line) {
  for (const nbCellLine& l : plane.lines)
    if (mnEqualManifolds(l.line, line)) return;
  nbCellLine added;
  added.line = line;
  added.added = true;
  plane.lines.push_back(std::move(added));
}

// Every incomplete face meets every window side not parallel to it in a line that both carry.
void nbiClipPlanesToWindow(std::vector<nbCellPlane>& planes, nbVoronoiWindow& window) {
  for (nbCellPlane& plane : planes) {
    if (plane.area >= 0) continue;
    for (nbCellPlane& side : window.sides) {
      if (mnParallelManifolds(plane.plane->value, side.plane->value)) continue;
      const std::optional<Manifold> line = mnIntersect(plane.plane->value, side.plane->value);
      if (!line) continue;
      nbiAddLineToPlane(plane, *line);
      nbiAddLineToPlane(side, *line);
    }
  }
}

// The crossings of the plane's active lines, at least one of each pair added for this cell.
void intersectLines(nbCellPlane& plane) {
  auto& lines = plane.lines;
  for (nbCellLine& l : lines)
    if (l.active) l.points.reserve(l.points.size() + lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (std::size_t j = i + 1; j < lines.size(); ++j) {
      nbCellLine &a = lines[i], &b = lines[j];
      if (!a.active || !b.active || (!a.added && !b.added) || mnParallelManifolds(a.line, b.line)) continue;
      const std::optional<Manifold> crossing = mnIntersect(a.line, b.line);
      if (!crossing) continue;
      mnRecord* p = mnFindOrAddPoint(*crossing);
      if (!p) throw std::bad_alloc();
      a.points.push_back(p);
      b.points.push_back(p);
    }
  }
}

// False after an out-of-memory report.
bool nbiIntersectLines(nbCellPlane& plane) {
  try {
    intersectLines(plane);
    return true;
  } catch (const std::bad_alloc&) {
    utOutOfMemory("nbiIntersectLines");
    return false;
  }
}

// Fan from the face's first valid point over the edge each line holds between its first two valid
// points.
void nbiFaceArea(nbCellPlane& plane) {
  const Point3d n = normalOf(plane.plane);
  const mnRecord* first = nullptr;
  double area = 0.0;
  for (const nbCellLine& line : plane.lines) {
    const mnRecord* q = nullptr;
    const mnRecord* r = nullptr;
    for (const mnRecord* p : line.points) {
      if (!p->active) continue;
      if (!first) first = p;
      if (!q) q = p;
      else if (p != q && !r) r = p;
    }
    if (!first || !r) continue;
    const Point3d p0 = mnPointLocation(first->value);
    const Point3d k = cross(minus(mnPointLocation(q->value), p0), minus(mnPointLocation(r->value), p0));
    area += 0.5 * std::fabs(dot(k, n));
  }
  plane.area = area;
  if (first) plane.representative = mnPointLocation(first->value);
}

// The divergence theorem over the faces, the normals pointing in: a third of the sum of each face's
// area times its distance from v.
double nbiCellVolumeFromFaces(const std::vector<nbCellPlane>& planes, const nbVoronoiWindow& window,
                              const Point3d& origin) {
  double sum = 0.0;
  auto add = [&](const nbCellPlane& p) {
    if (p.area > 0) sum += p.area * dot(normalOf(p.plane), minus(p.representative, origin));
  };
  for (const nbCellPlane& p : planes) add(p);
  for (const nbCellPlane& p : window.sides) add(p);
  return std::fabs(sum) * 0.33333333333333;
}

// Puts the window back as it was built: its sides hold their edge lines with their two corners only.
void restoreWindow(nbVoronoiWindow& window) {
  for (nbCellPlane& side : window.sides) {
    std::erase_if(side.lines, [](const nbCellLine& l) { return l.added; });
    for (nbCellLine& l : side.lines) l.points.resize(2);
  }
  for (mnRecord* corner : window.corners) corner->active = true;
}

double nbBoundaryVoronoiVolume(const vertexrec* v, int key, nbVoronoiWindow& window) {
  std::vector<nbCellPlane> planes;
  double volume = 0.0;
  try {
    if (nbiDefineCellPlanes(v, key, window, planes) && !planes.empty()) {
      nbiClipPlanesToWindow(planes, window);
      bool intersected = true;
      for (nbCellPlane& p : planes)
        if (p.area < 0 && intersected) intersected = nbiIntersectLines(p);
      for (nbCellPlane& side : window.sides)
        if (intersected) intersected = nbiIntersectLines(side);
      if (intersected) {
        mnClipPoints(planes.front().plane, window.corners);
        for (nbCellPlane& p : planes)
          if (p.area < 0) nbiFaceArea(p);
        for (nbCellPlane& side : window.sides) nbiFaceArea(side);
        volume = nbiCellVolumeFromFaces(planes, window, taVertexLocation(v));
      }
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory("nbBoundaryVoronoiVolume");
    volume = 0.0;
  }
  mnReleasePointTable();
  freeCellPlanes(planes);
  restoreWindow(window);
  return volume;
}

bool onHull(const vertexrec* v) {
  for (const tetrarec* t : tetrasAround(v))
    for (int f = 0; f < 4; ++f)
      if (!t->neighbor[f] && t->vertex[f] != v) return true;
  return false;
}

}  // namespace

bool nbiNewBoundaryLine(nbCellPlane& side, mnRecord* a, mnRecord* b) {
  try {
    nbCellLine line;
    line.line = mnLineThroughPoints(*a, *b);
    line.points = {a, b};
    side.lines.push_back(std::move(line));
    return true;
  } catch (const std::bad_alloc&) {
    utOutOfMemory("nbiNewBoundaryLine");
    return false;
  }
}

bool nbiBuildBoundingBox(const Point3d& lo, const Point3d& hi, nbVoronoiWindow& window) {
  nbiFreeBoundingBox(window);
  const double xs[2] = {lo.x, hi.x}, ys[2] = {lo.y, hi.y}, zs[2] = {lo.z, hi.z};
  const int ix[4] = {0, 1, 1, 0}, iy[4] = {0, 0, 1, 1};
  for (int k = 0; k < 8; ++k) {
    window.corners[k] = mnNewPoint();
    if (!window.corners[k]) return nbiFreeBoundingBox(window), false;
    window.corners[k]->value = mnMakePoint(xs[ix[k % 4]], ys[iy[k % 4]], zs[k / 4]);
  }
  // Each side: its inward normal, a point on it and its corners in order round it.
  struct Side {
    Point3d normal, at;
    int corner[4];
  };
  const Side sides[6] = {
      {{0, -1, 0}, hi, {3, 2, 6, 7}}, {{0, 1, 0}, lo, {0, 1, 5, 4}}, {{-1, 0, 0}, hi, {1, 2, 6, 5}},
      {{1, 0, 0}, lo, {0, 3, 7, 4}},  {{0, 0, -1}, hi, {4, 5, 6, 7}}, {{0, 0, 1}, lo, {0, 1, 2, 3}},
  };
  for (int s = 0; s < 6; ++s) {
    nbCellPlane& side = window.sides[s];
    side.plane = mnNewPlane();
    if (!side.plane) return nbiFreeBoundingBox(window), false;
    const Side& d = sides[s];
    side.plane->value = mnMakePlane(d.normal.x, d.normal.y, d.normal.z, d.at.x, d.at.y, d.at.z);
    for (int e = 0; e < 4; ++e)
      if (!nbiNewBoundaryLine(side, window.corners[d.corner[e]], window.corners[d.corner[(e + 1) % 4]]))
        return nbiFreeBoundingBox(window), false;
  }
  return true;
}

void nbiFreeBoundingBox(nbVoronoiWindow& window) {
  for (nbCellPlane& side : window.sides) {
    mnFreePlane(side.plane);
    side.lines.clear();
  }
  for (mnRecord*& corner : window.corners) mnFreePoint(corner);
}

double nbiVoronoiVolume(const vertexrec* v, nbVoronoiWindow& window) {
  if (!v->tetraLinks || !window.corners[0]) return 0.0;
  const int key = nbNextVertexFlag();
  bool interior = false;
  try {
    interior = !onHull(v);
    for (const tetrarec* t : tetrasAround(v)) {
      if (!interior) break;
      interior = insideWindow(centreOf(t), window);
    }
    if (interior) return nbiInteriorVoronoiVolume(v, key);
  } catch (const std::bad_alloc&) {  // the tetrahedra round the vertex could not be gathered
    utOutOfMemory("nbiVoronoiVolume");
    return 0.0;
  }
  return nbBoundaryVoronoiVolume(v, key, window);
}
