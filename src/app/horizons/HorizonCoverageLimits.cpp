/*
 * Limits each horizon surface to the polygons of its coverage in the conceptual model.
 * AddCoverageEdgePoints selects currentCoverage for the current horizon and adds points along its
 * inner arcs at the work TIN's elevation. StoreSurfaceRow then writes the interpolated values into
 * a row of surfaces, testing each point against the polygons of that same currentCoverage. Both
 * lean on state carried between calls: runningTop holds the highest elevation stored so far at
 * each point, so rows have to be stored from row 0 upwards.
 */
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "app/horizons/Horizons.h"
#include "base/geom/Tolerance.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "geom/scatter/interp/ClosestPoints.h"
#include "geom/scatter/interp/TrianglePatches.h"
#include "geom/tin/Tin.h"
#include "geom/tin/VertexList.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageTreeItem.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointInPolygon.h"
#include "map/features/PointLists.h"

namespace {

// Plan coordinates equal relative to their size.
bool relativelyEqual(double a, double b) { return std::fabs(a - b) <= std::fabs((a + b) * gmTolerance); }
bool samePlanPoint(const Point3d& a, const Point3d& b) {
  return relativelyEqual(a.x, b.x) && relativelyEqual(a.y, b.y);
}

// Compares the slopes from p to both ends. For a = (0,0) and b = (10,10), p = (5,5) gives 1 and 1
// and lies on the segment, while p = (5,6) gives 1.2 and 0.8 and does not. The earlier returns
// deal with end points, zero-length and vertical segments, which keeps both divisors away from
// zero.
bool onSegment(const Point3d& p, const Point3d& a, const Point3d& b) {
  if (samePlanPoint(p, a) || samePlanPoint(p, b)) return true;
  if (samePlanPoint(a, b)) return false;
  if (relativelyEqual(a.x, p.x))
    return relativelyEqual(b.x, p.x) && p.y >= std::min(a.y, b.y) && p.y <= std::max(a.y, b.y);
  if (p.x <= std::min(a.x, b.x) || p.x >= std::max(a.x, b.x)) return false;
  const double s1 = (a.y - p.y) / (a.x - p.x);
  const double s2 = (p.y - b.y) / (p.x - b.x);
  return std::fabs(s1 - s2) <= std::fabs((s1 + s2) * gmTolerance);
}

bool onPolylines(const Point3d& p, const std::vector<std::vector<Point3d>>& polylines) {
  for (const std::vector<Point3d>& line : polylines)
    for (std::size_t i = 1; i < line.size(); ++i)
      if (onSegment(p, line[i - 1], line[i])) return true;
  return false;
}

bool isTransitionNode(const Point3d& p, const std::vector<Point3d>& nodes) {
  return std::any_of(nodes.begin(), nodes.end(), [&p](const Point3d& n) {
    return std::fabs(n.x - p.x) <= gmTolerance && std::fabs(n.y - p.y) <= gmTolerance;
  });
}

// An arc without the attribute, or a coverage without attributes, counts as an inner arc.
bool isOutsideBoundaryArc(const ECovAtts* atts, const farcrec* arc) {
  int value = 0;
  return atts && atts->GetIntValue(FK_ARC, arc->id, "Outside Boundary", value) && value != 0;
}

Point3d nodePoint(const fpointrec* node) { return {node->x, node->y, node->z}; }

// The node two consecutive arcs of a loop share.
Point3d sharedNode(const farcrec* arc, const farcrec* next) {
  // The coordinates are compared exactly because a shared node is expected to have identical
  // values in both arcs. If the start matches neither end of the next arc, the end node is taken
  // without a check.
  const Point3d start = nodePoint(arc->startNode);
  for (const fpointrec* n : {next->startNode, next->endNode}) {
    const Point3d q = nodePoint(n);
    if (q.x == start.x && q.y == start.y && q.z == start.z) return start;
  }
  return nodePoint(arc->endNode);
}

// The work TIN's elevation at the point: the plane of the triangle holding it, else its nearest
// vertex; false for a TIN without vertices.
bool workTinElevation(tinrec& tin, tintrianglerec*& remembered, double x, double y, double& z) {
  // The walk starts from the triangle that held the previous point, which is quick for points that
  // follow each other along an arc. Only when it finds nothing is the whole TIN searched, and the
  // nearest vertex serves points outside all triangles.
  tintrianglerec* last = nullptr;
  tintrianglerec* found = tin.triangles.head ? iniWalkToTriangle(tin.triangles, remembered, x, y, last) : nullptr;
  if (!found) found = tnFindTriangleContaining(tin, x, y);
  if (found) {
    remembered = found;
    z = inTrianglePlaneZ(found, x, y);
    return true;
  }
  const vertexrec* nearest = nullptr;
  double best = DBL_MAX;
  for (const vertexrec* v = tin.vertices.head; v; v = v->next) {
    const double d = (v->x - x) * (v->x - x) + (v->y - y) * (v->y - y);
    if (d < best) best = d, nearest = v;
  }
  if (!nearest) return false;
  z = nearest->z;
  return true;
}

}  // namespace

// The first coverage below the options' conceptual model whose attribute set carries the horizon id,
// as the auto-build makes them.
const coveragerec* EHorizons::FindHorizonCoverage(int horizonId) const {
  ETreeItem* root = ptGetModuleRoot(MK_MAP);
  ETreeItem* model = root ? ptFindItemByPath(root, options.conceptualModelPath) : nullptr;
  if (!model) return nullptr;
  std::vector<ETreeItem*> items;
  ptFindItemsOfKind(model, TI_COVER, items);
  for (ETreeItem* item : items) {
    const coveragerec* coverage = static_cast<ETreeItemCover*>(item)->Coverage();
    const ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
    if (atts && atts->m_horizonId == horizonId) return coverage;
  }
  return nullptr;
}

void EHorizons::CollectInnerArcPoints(HorizonPointSet& points) const {
  points.clear();
  if (!currentCoverage) return;
  const ECovAtts* atts = fcGetCoverageAtts(currentCoverage);
  for (const farcrec* arc = currentCoverage->arcs.head; arc; arc = arc->next)
    if (!isOutsideBoundaryArc(atts, arc))
      for (const Point3d& p : feGetArcMpoints(arc)) points.insert(p);
}

bool EHorizons::AddCoverageEdgePoints(HorizonPointSet& points) {
  // Set even when the result is null: StoreSurfaceRow reads it later, and null there means the
  // horizon is not limited by polygons.
  currentCoverage = FindHorizonCoverage(currentHorizonId);
  if (!currentCoverage) return true;
  HorizonPointSet edges;
  CollectInnerArcPoints(edges);
  if (!workTin) return true;
  // Along the inner edges the horizon meets the surfaces below it: the running top, held by the work TIN.
  tintrianglerec* remembered = nullptr;
  for (const Point3d& p : edges) {
    double z = 0.0;
    if (workTinElevation(*workTin, remembered, p.x, p.y, z)) points.insert({p.x, p.y, z});
  }
  return true;
}

void EHorizons::CollectOutsideBoundaryArcs(const fpolyrec* polygon, std::vector<std::vector<Point3d>>& polylines,
                                           std::vector<Point3d>& transitionNodes) const {
  polylines.clear();
  transitionNodes.clear();
  if (!polygon || !currentCoverage) return;
  const ECovAtts* atts = fcGetCoverageAtts(currentCoverage);
  std::vector<const farcsiderec*> loops;
  if (polygon->outside) loops.push_back(polygon->outside);
  for (const finsidelooprec* hole = polygon->insideLoops; hole; hole = hole->next)
    if (hole->sides) loops.push_back(hole->sides);
  for (const farcsiderec* first : loops) {
    for (const farcsiderec* side = first; side; side = side->next) {
      // The last side is paired with the first, so the change at the loop's closing node is seen
      // too. Flags outside, outside, inner give two transition nodes: between the second and third
      // arcs, and between the third and first.
      const farcsiderec* next = side->next ? side->next : first;
      const bool outside = isOutsideBoundaryArc(atts, side->arc);
      if (outside) polylines.push_back(feGetArcMpoints(side->arc));
      if (outside != isOutsideBoundaryArc(atts, next->arc)) transitionNodes.push_back(sharedNode(side->arc, next->arc));
    }
  }
}

void EHorizons::StoreSurfaceRow(const std::vector<Point3d>& points, const std::vector<float>& values, int row,
                                int firstIndex) {
  std::vector<float>& surface = surfaces[static_cast<size_t>(row)];
  const size_t end = std::min(surface.size(), values.size());
  const size_t first = static_cast<size_t>(firstIndex);
  // Row 0 is the bottom of the stack and has nothing below it to rest on. With a conceptual model
  // it also restarts runningTop, discarding what an earlier stack left there.
  if (row == 0 || !options.useConceptualModel) {
    for (size_t i = first; i < end; ++i) surface[i] = values[i];
    if (row == 0 && options.useConceptualModel) runningTop = surface;
    return;
  }
  // Added entries start at -FLT_MAX so that the first value stored there wins the maximum.
  if (runningTop.size() < surface.size()) runningTop.resize(surface.size(), -FLT_MAX);
  // The surface takes the value even when it lies under the running top, which itself never drops:
  // a value of 10 over a running top of 12 stores 10 and keeps 12.
  const auto raise = [&](size_t i) {
    surface[i] = values[i];
    runningTop[i] = std::max(runningTop[i], surface[i]);
  };
  if (!currentCoverage) {
    for (size_t i = first; i < end; ++i) raise(i);
    return;
  }
  // Outside the horizon's polygons its layer has no thickness: it lies on the surfaces below.
  for (size_t i = first; i < end; ++i) surface[i] = runningTop[i];
  std::vector<std::vector<Point3d>> outsideArcs;
  std::vector<Point3d> transitions;
  for (const fpolyrec* polygon = currentCoverage->polygons.head; polygon; polygon = polygon->next) {
    if (!polygon->outside) continue;  // the universal polygon
    CollectOutsideBoundaryArcs(polygon, outsideArcs, transitions);
    fesinglepolycache cache;
    // The cache is built once per polygon, used for all its points and released after the loop.
    // The point passed to the build and release calls is only a placeholder.
    fePointInFeatPolyCached(cache, {0.0, 0.0}, polygon, kPipBuild);
    for (size_t i = first; i < end && i < points.size(); ++i) {
      const int where = fePointInFeatPolyCached(cache, {points[i].x, points[i].y}, polygon, kPipTest);
      if (where > 0) {
        raise(i);
        AdjustLayerCell(row, static_cast<int>(i));
      } else if (where < 0) {
        // Here the value may lower the surface but leaves runningTop alone. A point already raised
        // through another polygon holds this same value, so the order of the polygons does not
        // change the result.
        if (values[i] < runningTop[i]) surface[i] = values[i];
      } else if (!isTransitionNode(points[i], transitions) && onPolylines(points[i], outsideArcs)) {
        raise(i);
      }
    }
    fePointInFeatPolyCached(cache, {0.0, 0.0}, polygon, kPipRelease);
  }
}
