/*
 * Finds the mesh nodes and elements lying under map points, arcs and polygons by scanning the
 * lists of the shared 2D or 1D mesh. Nodes along an arc come from one routine, and the boundary
 * test, the boundary edges and the node chain build on its result. Polygon searches prepare the
 * loops once and test each candidate position against them.
 */
#include "models/femwater/meshlookups/MeshLookups2D.h"

#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

#include "base/geom/Tolerance.h"
#include "data/NodeList.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "map/features/FeatureRecords.h"
#include "models/femwater/meshlookups/FeatureShapes.h"

namespace {

constexpr double kNoExtent = 3.4028234663852886e38;

// The permitted gap scales with the size of the coordinates, and <= lets 0 match 0.
bool coincides(double p, double n) { return std::fabs(p - n) <= std::fabs((p + n) * gmTolerance); }

}  // namespace

// Extents of 3000 by 4000 have a diagonal of 5000, giving 0.00005.
double fmCompute2DNodeTolerance() {
  double xmin = kNoExtent, ymin = kNoExtent, xmax = -kNoExtent, ymax = -kNoExtent;
  for (const noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get()) {
    xmin = std::min(xmin, n->x), xmax = std::max(xmax, n->x);
    ymin = std::min(ymin, n->y), ymax = std::max(ymax, n->y);
  }
  return std::hypot(xmax - xmin, ymax - ymin) / 1e8;
}

// fractions is cleared while nodes and elevations are appended to, so the lists share indexes only
// when the caller passes the other two empty.
void fmGet2DNodesAlongArc(const farcrec* arc, double tolerance, std::vector<noderec*>& nodes,
                          std::vector<double>& fractions, std::vector<double>* elevations) {
  fractions.clear();
  if (!arc) return;
  const FmArcPolyline line(arc);
  for (noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get()) {
    if (line.OutsideExtents(n->x, n->y, tolerance)) continue;
    double t = 0.0, z = 0.0;
    if (!fmiPointOnArcPolyline(line, n->x, n->y, tolerance, t, &z)) continue;
    nodes.push_back(n);
    fractions.push_back(t);
    if (elevations) elevations->push_back(z);
  }
}

void fmGet2DNodeAtPoint(const fpointrec* point, std::vector<noderec*>& nodes) {
  if (!point) return;
  // Closest in plan: the point's elevation says nothing about the mesh's, so a 3D distance could
  // pass over the node right under the point.
  noderec* closest = nullptr;
  double best = 0.0;
  for (noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get()) {
    const double d = (n->x - point->x) * (n->x - point->x) + (n->y - point->y) * (n->y - point->y);
    // Squared distances sort as true ones do, and the strict test keeps the first of equally near
    // nodes.
    if (!closest || d < best) closest = n, best = d;
  }
  if (closest && coincides(point->x, closest->x) && coincides(point->y, closest->y)) nodes.push_back(closest);
}

void fmGet2DNodesInPolygon(const fpolyrec* polygon, std::vector<noderec*>& nodes) {
  if (!polygon) return;
  const FmPolygonLoops loops(polygon);
  for (noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get())
    if (loops.Contains(n->x, n->y, true)) nodes.push_back(n);
}

void fmGet2DElementsInPolygon(const fpolyrec* polygon, std::vector<elementrec*>& elements, unsigned char mask) {
  if (!polygon) return;
  const FmPolygonLoops loops(polygon);
  // Sharing one bit is enough: mask 6 accepts flags 4. The mask is tested first, which spares the
  // costlier loop test.
  for (elementrec* e = me2DMesh().elements.head; e; e = e->next)
    if ((mask == 0 || (e->flags & mask)) && loops.Contains(e->centroid.x, e->centroid.y, true)) elements.push_back(e);
}

// index counts from 0, unlike the numbers fmGet1DElementsInPolygon returns. The segment's end
// indexes are checked too, since a bad one would read outside the point array.
Point3d fmGet1DElementMidpoint(int index) {
  const E1DMesh* mesh = ptGet1DMesh();
  if (!mesh || index < 0 || index >= static_cast<int>(mesh->segments.size())) return {0.0, 0.0, 0.0};
  const E1DMesh::Segment& s = mesh->segments[static_cast<std::size_t>(index)];
  const int count = static_cast<int>(mesh->points.size());
  if (s.first < 0 || s.second < 0 || s.first >= count || s.second >= count) return {0.0, 0.0, 0.0};
  const Point3d& a = mesh->points[static_cast<std::size_t>(s.first)];
  const Point3d& b = mesh->points[static_cast<std::size_t>(s.second)];
  return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0};
}

void fmGet1DElementsInPolygon(const fpolyrec* polygon, std::vector<int>& elements) {
  const E1DMesh* mesh = ptGet1DMesh();
  if (!mesh || !polygon) return;
  const FmPolygonLoops loops(polygon);
  for (int i = 0; i < static_cast<int>(mesh->segments.size()); ++i) {
    const Point3d mid = fmGet1DElementMidpoint(i);
    // Segment 0 is reported as 1, so subtract 1 before passing a number to fmGet1DElementMidpoint.
    if (loops.Contains(mid.x, mid.y, true)) elements.push_back(i + 1);
  }
}

// A null arc finds no nodes and so also yields true.
bool fmArcOnMeshBoundary(double tolerance, const farcrec* arc) {
  std::vector<noderec*> nodes;
  std::vector<double> fractions;
  fmGet2DNodesAlongArc(arc, tolerance, nodes, fractions);
  for (const noderec* n : nodes)
    if (!elIsBoundaryNode(n)) return false;
  return true;
}

void fmGetBoundaryEdgesAlongArc(const farcrec* arc, double tolerance, std::vector<FmMeshEdge>& edges) {
  std::vector<noderec*> nodes;
  std::vector<double> fractions;
  fmGet2DNodesAlongArc(arc, tolerance, nodes, fractions);
  // The set makes the test of each follower quick. With boundary order A, B, C, D and the arc on
  // A, B and C, the edges are A-B and B-C, because D is not on the arc.
  const std::set<const noderec*> onArc(nodes.begin(), nodes.end());
  for (noderec* n : nodes) {
    noderec* next = elGetNextBoundaryNode(n);
    if (next && onArc.count(next)) edges.push_back({n, next});
  }
}

void fmGetNodeChainAlongArc(const farcrec* arc, std::vector<FmMeshEdge>& edges, double tolerance) {
  std::vector<noderec*> nodes;
  std::vector<double> fractions;
  fmGet2DNodesAlongArc(arc, tolerance, nodes, fractions);
  std::map<double, noderec*> byFraction;
  // The map's keys sort the nodes along the arc: fractions 0.5, 0 and 1 in list order become the
  // chain 0, 0.5, 1 and give two edges. Neighbours are decided by fraction alone, interior nodes
  // included; nothing here checks that an element side joins them.
  for (std::size_t i = 0; i < nodes.size(); ++i) byFraction[fractions[i]] = nodes[i];
  noderec* previous = nullptr;
  for (const auto& [t, n] : byFraction) {
    if (previous) edges.push_back({previous, n});
    previous = n;
  }
}
