/*
 * Walks "barrier" arcs across the grid as paths of nodes. mfiMapBarrierArcs picks the arcs that
 * have grid cells and hands over the first cell; mfiAddMODFLOWBarrierToCell re-spaces the arc,
 * starts at the face node nearest its first point and asks mfiStepGridNode for one node at a time
 * until a segment offers no better one. A step is a grid edge, and the cells on its two sides get
 * the barriers. The path carries over between segments: its last node is where the next one
 * begins.
 */
#include "models/modflow/maptomf/BarrierArcs.h"

#include <algorithm>
#include <limits>
#include <set>

#include "base/geom/Distances.h"
#include "base/geom/Lines.h"
#include "base/geom/Point3d.h"
#include "geom/grid/GridEdgeCells.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "map/conmod/CovAtts.h"
#include "map/edit/ArcRedistribution.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"
#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/maptomf/FeatureCellLinks.h"
#include "models/modflow/maptomf/MapContext.h"
#include "models/modflow/maptomf/SourcesSinksToCells.h"
#include "models/modflow/observations/FlowObsFeatures.h"
#include "models/modflow/simulation/BarrierPairs.h"
#include "models/modflow/simulation/PackageRecords.h"

namespace {

constexpr double kLargestSpacing = 2.0;

// The narrowest column or row of the grid, at most 2 model units.
double pointSpacing() {
  const gridrec& grid = ge3DGrid();
  double spacing = kLargestSpacing;
  // Differences of neighbouring edges are the widths; zero or negative ones are skipped so that
  // the spacing stays positive. Widths 5, 1.5 and 3 give 1.5, and a grid of 10s gives 2.0.
  for (const std::vector<double>* edges : {&grid.edgesX, &grid.edgesY})
    for (std::size_t n = 1; n < edges->size(); ++n) {
      const double width = (*edges)[n] - (*edges)[n - 1];
      if (width > 0.0) spacing = std::min(spacing, width);
    }
  return spacing;
}

double planDistance(int node, const Point3d& start, const Point3d& end) {
  Point3d at, nearest;
  geGet3DNodeLocation(&at, node);
  const double dx = end.x - start.x, dy = end.y - start.y;
  return gmClosestPointOnSegment2D(start, end, at, dx, dy, dx * dx + dy * dy, nearest);
}

void ensureBarrierPackage() {
  // Called once per barrier arc, so it must leave a package that is already set up alone.
  if (mfBarrierData()) return;
  if (mfbasicrec* basic = mfPackages().basic.get()) basic->iunit[mfIunitSlots().hfb1] = 18;
  mfInitializeBarrier();
}

// A barrier on each layer of the range between the cells of the edge's two columns.
void addBarriers(int from, int to, const gridcellrec& first, const gridcellrec& second, double characteristic,
                 const std::string& key) {
  for (int k = from; k <= to; ++k) {
    gridcellrec* a = geGet3DCell(first.i(), first.j(), k);
    gridcellrec* b = geGet3DCell(second.i(), second.j(), k);
    // A missing or inactive cell skips just this layer. A pair that already has a barrier keeps
    // it, so overlapping arcs do not add a second.
    if (!a || !b || !elIsGridCellActive(a) || !elIsGridCellActive(b) || mfHasBarrier(a, b)) continue;
    mfAddNewBarrier(a, b, characteristic, key.c_str());
  }
}

}  // namespace

int mfiFindStartGridNode(const gridcellrec& cell, const Point3d& at) {
  int corners[4];
  geGetCellFaceNodes(&cell, 5, corners);
  int best = corners[0];
  double nearest = std::numeric_limits<double>::max();
  for (int node : corners) {
    Point3d location;
    geGet3DNodeLocation(&location, node);
    const double d = gmDistance3D(location, at);
    if (d < nearest) nearest = d, best = node;
  }
  return best;
}

int mfiStepGridNode(const Point3d& start, const Point3d& end, const std::vector<int>& path) {
  const int current = path.back();
  // -1 means no previous node at the start of a path; it excludes no neighbour, since numbers
  // below 1 are passed over anyway.
  const int previous = path.size() > 1 ? path[path.size() - 2] : -1;
  int neighbours[6];
  geGetNodeNeighbours(current, neighbours);
  int winner = -1;
  double nearest = std::numeric_limits<double>::max();
  for (int n = 0; n < 4; ++n) {
    if (neighbours[n] < 1 || neighbours[n] == previous) continue;
    const double d = planDistance(neighbours[n], start, end);
    if (d < nearest) nearest = d, winner = neighbours[n];
  }
  // Returning the current node tells the caller that the segment is done. With the current node at
  // 0.3 and the best neighbour at 0.4 the walk stops; with both at 0.3 it steps on, since the test
  // is strict.
  if (winner < 0 || planDistance(current, start, end) < nearest) return current;
  return winner;
}

void mfiAddMODFLOWBarrierToCell(const farcrec& arc, const ECovAtts& atts, const gridcellrec& firstCell,
                                const std::string& key) {
  ensureBarrierPackage();
  double characteristic = 0.0;
  atts.GetDoubleValue(FK_ARC, arc.id, "Hyd. char.", characteristic);
  int from = 1, to = 1;
  mfiGetFeatureLayerRange(to, atts, FK_ARC, arc.id, mfiGridLayers(), from);
  const std::vector<Point3d> arcPoints = feGetArcMpoints(&arc);
  std::vector<Point3d> points;
  if (!feRedistributePolyline(arcPoints, points, std::nullopt, pointSpacing(), 1.0, false)) return;
  // An arc shorter than half the spacing gets no segment from the re-spacing; as an arc it keeps its
  // two nodes, and the walk follows the one segment between them.
  if (points.size() < 2) points = {arcPoints.front(), arcPoints.back()};
  std::vector<int> path{mfiFindStartGridNode(firstCell, points.front())};
  // A walk that comes back to a node it passed on the same segment stops there, so that nodes at
  // equal distances cannot hold it forever.
  std::set<int> visited{path.back()};
  // s moves on only when the walk stops; after a step the same segment is tried again from the new
  // node.
  for (std::size_t s = 0; s + 1 < points.size();) {
    const int next = mfiStepGridNode(points[s], points[s + 1], path);
    if (next == path.back() || visited.count(next)) {
      ++s;
      // Just the current node stays marked, so the next segment may pass nodes of this one again.
      visited = {path.back()};
      continue;
    }
    gridcellrec *first = nullptr, *second = nullptr;
    geGetCellsAcrossEdge(path.back(), next, &first, &second);
    // An edge with a cell on one side only gets no barrier, but its node still joins the path so
    // that the walk continues.
    if (first && second) addBarriers(from, to, *first, *second, characteristic, key);
    path.push_back(next);
    visited.insert(next);
  }
}

void mfiMapBarrierArcs(const coveragerec& coverage, const ECovAtts& atts) {
  for (farcrec* arc = coverage.arcs.head; arc; arc = arc->next) {
    if (mfiFeatureType(atts, FK_ARC, arc->id) != "barrier") continue;
    const fearcgridcells& cells = mfiArcCells(*arc);
    // An arc without cells has no first cell to start from.
    if (cells.cells.empty()) continue;
    mfiAddMODFLOWBarrierToCell(*arc, atts, *cells.cells.front(),
                               mfFeatureMapId(coverage, "ARC", arc->id, arc->labelPoint.x, arc->labelPoint.y));
  }
}
