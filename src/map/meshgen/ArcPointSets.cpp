/*
 * Keeps copies of the point lists of a polygon's arcs, keyed by arc id, and rebuilds the arcs from
 * them. meiPolygonArcs supplies the arcs to the functions that save, reapply and demote, so they
 * visit the same arcs in the same order. Saving must come first: an arc without an entry in the
 * map is skipped by the later steps.
 */
#include "map/meshgen/ArcPointSets.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "map/edit/ArcRedistribution.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PatchMeshing.h"
#include "map/features/PointLists.h"
#include "map/meshgen/ArcSpline.h"
#include "map/meshgen/MeshingPolygons.h"

std::vector<farcrec*> meiPolygonArcs(const fpolyrec* polygon) {
  std::vector<farcrec*> arcs;
  if (!polygon) return arcs;
  std::vector<const farcsiderec*> loops{polygon->outside};
  for (const finsidelooprec* hole = polygon->insideLoops; hole; hole = hole->next) loops.push_back(hole->sides);
  // An arc can be met twice, for instance when both of its sides belong to this polygon. The
  // search keeps the first occurrence, so the order of the loops is preserved.
  for (const farcsiderec* head : loops)
    for (const farcsiderec* side = head; side; side = side->next)
      if (side->arc && std::find(arcs.begin(), arcs.end(), side->arc) == arcs.end()) arcs.push_back(side->arc);
  return arcs;
}

void meiSaveArcPoints(const fpolyrec* polygon, SavedArcPoints& saved) {
  saved.clear();
  for (farcrec* arc : meiPolygonArcs(polygon)) {
    std::vector<Point3d>& points = saved[arc->id] = feGetArcMpoints(arc);
    // The count includes both end nodes: an arc with three vertices gets 5. Right after saving,
    // count and list size therefore agree, and meiDemotePatchNeighbours relies on a later
    // difference.
    arc->nodeCount = static_cast<int>(points.size());
  }
}

void meiReapplyArcDistributions(coveragerec* coverage, const fpolyrec* polygon, const SavedArcPoints& saved) {
  for (farcrec* arc : meiPolygonArcs(polygon)) {
    const auto found = saved.find(arc->id);
    if (found == saved.end()) continue;
    if (arc->distribution == 1)
      meiRedistributeArcBySpline(coverage, arc, arc->nodeCount - 1, arc->bias, found->second);
    else
      meiSetArcPoints(arc, found->second);
  }
}

void meiDemotePatchNeighbours(const fpolyrec* polygon, SavedArcPoints& saved) {
  for (farcrec* arc : meiPolygonArcs(polygon)) {
    const auto found = saved.find(arc->id);
    if (arc->distribution != 1 || found == saved.end() ||
        arc->nodeCount == static_cast<int>(found->second.size()))
      continue;
    // One side of the arc is normally the polygon itself, which is left alone; a side without a
    // polygon is null.
    for (fpolyrec* neighbour : {arc->side1.polygon, arc->side2.polygon})
      if (neighbour && neighbour != polygon && neighbour->props.meshType == MESH_PATCH &&
          meiCountPatchSides(neighbour) == 3)
        neighbour->props.meshType = MESH_TESSELLATE;
  }
  // With the map empty, a second call changes nothing until the points are saved again.
  saved.clear();
}

void meiSetArcPoints(farcrec* arc, const std::vector<Point3d>& points) {
  if (!arc || points.size() < 2) return;
  feSetArcVertices(arc, points);
  // The first and last points move the nodes themselves. If both ends are the same node, the last
  // point wins.
  for (auto [node, p] : {std::pair{arc->startNode, points.front()}, std::pair{arc->endNode, points.back()}})
    if (node) node->x = p.x, node->y = p.y, node->z = p.z;
}

bool meiSavedPointsExtents(const SavedArcPoints& saved, double& xmin, double& ymin, double& xmax, double& ymax) {
  // Starting from reversed limits lets the first point set all four bounds.
  const double big = std::numeric_limits<float>::max();
  double x0 = big, y0 = big, x1 = -big, y1 = -big;
  bool any = false;
  for (const auto& [id, points] : saved)
    for (const Point3d& p : points) {
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
      any = true;
    }
  if (!any) return false;
  // The padding is a share of each side's own length: x from 0 to 100 becomes -5 to 105. A single
  // point gives an extent of zero size and still returns true.
  const double dx = 0.05 * (x1 - x0), dy = 0.05 * (y1 - y0);
  xmin = x0 - dx, xmax = x1 + dx, ymin = y0 - dy, ymax = y1 + dy;
  return true;
}
