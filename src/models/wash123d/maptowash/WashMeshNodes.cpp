/*
 * Finds the mesh nodes that lie along a feature arc or within a polygon, for the 1D, 2D and 3D
 * meshes alike. The mesh kind selects the look-up and the tolerance, and results come back as node
 * ids appended to the caller's vectors. For 1D nodes the id is the point's index plus one. Polygon
 * searches in 3D work on candidate boundary nodes supplied by the caller, such as the top-surface
 * nodes gathered here.
 */
#include "models/wash123d/maptowash/WashMeshNodes.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "data/NodeList.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "map/features/FeatureRecords.h"
#include "models/femwater/meshlookups/FeatureShapes.h"
#include "models/femwater/meshlookups/MeshLookups2D.h"
#include "models/femwater/meshlookups/MeshLookups3D.h"

namespace {

// Starting bound for the extents, so large that the first point replaces it.
constexpr double kNoExtent = 3.4028234663852886e38;

// Exact comparison, without tolerance: a 1D node counts as on an arc only if it has the very
// coordinates of an arc point.
bool washMeshNodesSamePlace(const Point3d& a, const Point3d& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// The position of the first arc point at exactly the place; -1 when none.
double pointPosition(const FmArcPolyline& line, const Point3d& at) {
  for (std::size_t i = 0; i < line.points.size(); ++i)
    if (washMeshNodesSamePlace(line.points[i], at))
      return line.points.size() > 1 ? double(i) / double(line.points.size() - 1) : 0.0;
  return -1.0;
}

// Works by segment: a node is taken only if both ends of one of its segments lie on arc points, so
// a river merely touching the arc at one node adds nothing. A node shared by two segments has the
// same position key and is stored once. The caller must have checked that a 1D mesh exists.
void nodesAlong1D(const FmArcPolyline& line, std::map<double, int>& byPosition) {
  const E1DMesh* mesh = ptGet1DMesh();
  const double t = fmWash1DMeshTolerance();
  const int count = static_cast<int>(mesh->points.size());
  auto position = [&](int index) {
    if (index < 0 || index >= count) return -1.0;
    const Point3d& p = mesh->points[static_cast<std::size_t>(index)];
    // The extents test spares most nodes the search through all arc points.
    return line.OutsideExtents(p.x, p.y, t) ? -1.0 : pointPosition(line, p);
  };
  for (const E1DMesh::Segment& s : mesh->segments) {
    const double a = position(s.first), b = position(s.second);
    if (a < 0.0 || b < 0.0) continue;
    byPosition[a] = s.first + 1;
    byPosition[b] = s.second + 1;
  }
}

}  // namespace

// A hundred-millionth of the diagonal of the mesh's plan extents: 300 by 400 gives 500 / 1e8 =
// 5e-6.
double fmWash1DMeshTolerance() {
  const E1DMesh* mesh = ptGet1DMesh();
  if (!mesh) return 0.0;
  double xmin = kNoExtent, ymin = kNoExtent, xmax = -kNoExtent, ymax = -kNoExtent;
  for (const Point3d& p : mesh->points) {
    xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
    ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
  }
  return std::hypot(xmax - xmin, ymax - ymin) / 1e8;
}

void fmWashArcMeshNodes(int meshKind, const farcrec* arc, std::vector<int>& ids, std::vector<double>& positions,
                        bool skipStart) {
  if (!arc) return;
  // The map sorts the nodes from the arc's start to its end and keeps one id per position.
  std::map<double, int> byPosition;
  double t = 0.0;
  if (meshKind == FM_MESH_1D) {
    if (!ptGet1DMesh()) return;
    t = fmWash1DMeshTolerance();
    nodesAlong1D(FmArcPolyline(arc), byPosition);
  } else if (meshKind == FM_MESH_2D) {
    t = fmCompute2DNodeTolerance();
    std::vector<noderec*> nodes;
    std::vector<double> fractions;
    fmGet2DNodesAlongArc(arc, t, nodes, fractions);
    for (std::size_t i = 0; i < nodes.size(); ++i) byPosition[fractions[i]] = nodes[i]->id;
  } else if (meshKind == FM_MESH_3D) {
    std::vector<bdnoderec*> nodes;
    std::vector<double> fractions;
    fmGetNodesAlongArc(arc, nodes, fractions, false);
    t = fmNodeTolerance();
    // Nodes above one another share a fraction along the arc, so the one with the greatest z is
    // kept. With z of 2, 9 and 5 at one fraction, the node at 9 remains.
    std::map<double, const noderec*> highest;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      const auto [at, added] = highest.emplace(fractions[i], nodes[i]->node);
      if (!added && nodes[i]->node->z > at->second->z) at->second = nodes[i]->node;
    }
    for (const auto& [fraction, node] : highest) byPosition[fraction] = node->id;
  }
  for (const auto& [position, id] : byPosition) {
    if (skipStart && position <= t) continue;
    ids.push_back(id);
    positions.push_back(position);
  }
}

// Appends the nodes for which the polygon test returns exactly the wanted value; the vector is not
// cleared, so results of several calls can be joined.
void fmGetMeshNodesInPolygon(const std::vector<bdnoderec*>* candidates, int meshKind, const fpolyrec* polygon,
                             std::vector<int>& nodes, int wanted) {
  if (!polygon) return;
  const FmPolygonLoops loops(polygon);
  const Point3d& min = loops.Min();
  const Point3d& max = loops.Max();
  auto take = [&](double x, double y, double t, int number) {
    // A cheap test against the polygon's extents, widened by the tolerance, before the full loop
    // test.
    if (x < min.x - t || y < min.y - t || x > max.x + t || y > max.y + t) return;
    if (loops.Test(x, y) == wanted) nodes.push_back(number);
  };
  if (meshKind == FM_MESH_1D) {
    const E1DMesh* mesh = ptGet1DMesh();
    if (!mesh) return;
    const double t = fmWash1DMeshTolerance();
    for (std::size_t i = 0; i < mesh->points.size(); ++i)
      take(mesh->points[i].x, mesh->points[i].y, t, static_cast<int>(i) + 1);
  } else if (meshKind == FM_MESH_2D) {
    const double t = fmCompute2DNodeTolerance();
    for (const noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get()) take(n->x, n->y, t, n->id);
  } else if (meshKind == FM_MESH_3D && candidates) {
    // The stored tolerance is brought up to date before it is read on the next line.
    fmComputeNodeTolerance();
    const double t = fmNodeTolerance();
    for (const bdnoderec* b : *candidates)
      if (b && b->node) take(b->node->x, b->node->y, t, b->node->id);
  }
}

std::vector<bdnoderec*> fmiWashTopSurfaceNodes() {
  meshrec& mesh = me3DMesh();
  // The boundary lists may be absent, for instance after a subdomain switch, and the upward faces
  // are taken from them.
  if (!mesh.boundaryFaces && mesh.elements.count > 0)
    bdBuildBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, false);
  std::vector<bdfacerec*> faces;
  std::vector<bdnoderec*> nodes;
  elGetUpwardBoundaryFaces(mesh, faces);
  fmGetFaceNodes(faces, nodes);
  return nodes;
}

// Joins the nodes with test result 0 and then those with 1. One node has one result, so the two
// calls do not add it twice.
void fmiMeshNodesOnAndInPolygon(const std::vector<bdnoderec*>* candidates, int meshKind, const fpolyrec* polygon,
                                std::vector<int>& nodes) {
  fmGetMeshNodesInPolygon(candidates, meshKind, polygon, nodes, 0);
  fmGetMeshNodesInPolygon(candidates, meshKind, polygon, nodes, 1);
}
