#include "geom/iso/GridIsoSurfaces.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "base/Messages.h"
#include "data/GridNodes.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"
#include "geom/iso/IsoBuildState.h"
#include "geom/iso/IsoCaps.h"
#include "geom/iso/IsoSurfaceRecords.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/solid/TriList.h"

namespace {

bool nodeUsable(int id) { return id > 0 && (ge3DGrid().nodes[id - 1]->flags & GRID_NODE_ACTIVE); }

double coordinate(const Point3d& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

// The slope at the node of the parabola through its minus and plus neighbours along one world axis;
// a missing side is the other mirrored through the node, which gives the one-sided slope.
double slopeAlong(int nodeId, int minus, int plus, int axis) {
  const isobuildstate& s = isoBuild;
  const double c = coordinate(s.positions[nodeId - 1], axis), f = s.values[nodeId - 1];
  const bool hasMinus = nodeUsable(minus), hasPlus = nodeUsable(plus);
  if (!hasMinus && !hasPlus) return 0.0;
  double cm, fm, cp, fp;
  if (hasMinus) {
    cm = coordinate(s.positions[minus - 1], axis);
    fm = s.values[minus - 1];
  }
  if (hasPlus) {
    cp = coordinate(s.positions[plus - 1], axis);
    fp = s.values[plus - 1];
  }
  if (!hasPlus) return (f - fm) / (c - cm);
  if (!hasMinus) return (fp - f) / (cp - c);
  return fm * (c - cp) / ((cm - c) * (cm - cp)) + f * (2 * c - cm - cp) / ((c - cm) * (c - cp)) +
         fp * (c - cm) / ((cp - cm) * (cp - c));
}

bool gridHasBoundaryLists() {
  const gridrec& g = ge3DGrid();
  for (const materialzone* z = g.materialZones.get(); z; z = z->next.get())
    if (z->trilist) return true;
  return false;
}

}  // namespace

bool isiLoadGridNodeData() {
  gridrec& g = ge3DGrid();
  isobuildstate& s = isoBuild;
  if (!gridHasBoundaryLists()) return false;
  try {
    const size_t n = g.nodes.size();
    s.values.resize(n);
    s.positions.resize(n);
    for (size_t id = 1; id <= n; ++id) {
      s.values[id - 1] = g.nodes[id - 1]->scalar;
      geGet3DNodeLocation(&s.positions[id - 1], static_cast<int>(id));
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory("isCreateGridIsoSurfaces");
    s.values = {};
    s.positions = {};
    return false;
  }
  const auto [low, high] = std::minmax_element(s.values.begin(), s.values.end());
  s.dataMin = *low;
  s.dataMax = *high;
  // The zone lists keep separate point arrays: their joint extents make the box.
  Point3d lo{kTriListEmptyMin, kTriListEmptyMin, kTriListEmptyMin},
      hi{kTriListEmptyMax, kTriListEmptyMax, kTriListEmptyMax};
  for (const materialzone* z = g.materialZones.get(); z; z = z->next.get()) {
    if (!z->trilist || soComputeTriListExtents(z->trilist) == 0) continue;
    lo = {std::min(lo.x, z->trilist->min.x), std::min(lo.y, z->trilist->min.y), std::min(lo.z, z->trilist->min.z)};
    hi = {std::max(hi.x, z->trilist->max.x), std::max(hi.y, z->trilist->max.y), std::max(hi.z, z->trilist->max.z)};
  }
  s.boxMin = lo;
  s.boxSize = {hi.x - lo.x, hi.y - lo.y, hi.z - lo.z};
  return true;
}

bool isiHashGridCellEdges(int material) {
  isobuildstate& s = isoBuild;
  int n1 = 0, n2 = 0, n3 = 0;
  const int cells = geGet3DGridDimensions(&n1, &n2, &n3);
  const long long gridEdges = static_cast<long long>(n1 + 1) * (n2 * (n3 + 1LL) + n3 * (n2 + 1LL)) +
                              static_cast<long long>(n3 + 1) * (n2 + 1) * n1;
  try {
    s.table.assign(static_cast<size_t>(cells) + 1, isoedgelist{});
  } catch (const std::bad_alloc&) {
    utOutOfMemory("isiHashGridCellEdges");
    return false;
  }
  if (!isiInitCellEdgeHashTable(cells) || !isiInitCellEdgeAvailStack(gridEdges)) {
    isiFreeEdgeTables();
    return false;
  }
  const gridrec& g = ge3DGrid();
  const bool visibleOnly = isIsoOptions.visibleRegionOnly != 0;
  for (int id = 1; id <= cells; ++id) {
    const gridcellrec* cell = g.cells[id - 1];
    if (!elIsGridCellActive(cell)) continue;
    if (visibleOnly && !(cell->gridFlags & GRID_CELL_VISIBLE)) continue;
    if (material != -1 && cell->material != material) continue;
    int corners[8];
    geGet3DCellNodes(id, corners);
    isoedgelist& entry = s.table[id];
    for (int e = 0; e < 12; ++e)
      entry.edges[e] =
          isiAddCellEdge(corners[kIsoHexahedron.edgeCorners[e][0]], corners[kIsoHexahedron.edgeCorners[e][1]], id);
    entry.count = 12;
  }
  return true;
}

void isiEstimateGradientAtCellNode(int nodeId) {
  Point3d& g = isoBuild.gradients[nodeId - 1];
  g = {};
  if (!nodeUsable(nodeId)) return;
  int around[6];
  geGet3DNodeNeighbors(nodeId, around);
  g = {slopeAlong(nodeId, around[1], around[0], 0), slopeAlong(nodeId, around[3], around[2], 1),
       slopeAlong(nodeId, around[5], around[4], 2)};
  const double length = std::sqrt(g.x * g.x + g.y * g.y + g.z * g.z);
  if (length > 1e-20) g = {g.x / length, g.y / length, g.z / length};
}

bool isiEstimateGradientsAtIsosurfaceCellNodes() {
  const int nodes = static_cast<int>(ge3DGrid().nodes.size());
  try {
    isoBuild.gradients.assign(static_cast<size_t>(nodes) + 1, Point3d{});
  } catch (const std::bad_alloc&) {
    utOutOfMemory("isiEstimateGradientsAtIsosurfaceCellNodes");
    return false;
  }
  for (int id = 1; id <= nodes; ++id) isiEstimateGradientAtCellNode(id);
  return true;
}

bool isiCellEdgeCross(isoedgerec& edge, trilistrec* surface, double iso) {
  return isiStoreEdgeCrossing(edge, surface, iso, false);
}

int isiComputeCellEdgeCrossings(trilistrec* surface, double iso) {
  return isiComputeCrossings(surface, iso, isiCellEdgeCross, "isiComputeCellEdgeCrossings");
}

bool isiContourCell(const isoedgelist& entry, trilistrec* surface) {
  if (isiContourEdges(entry, kIsoHexahedron, surface)) return true;
  utOutOfMemory("isiContourCell");
  return false;
}

trilistrec* isiIsoSurfaceFromGrid(double iso) {
  if (!gridHasBoundaryLists()) return nullptr;
  return isiBuildIsoSurface(iso, isiComputeCellEdgeCrossings, isiContourCell, "isiIsoSurfaceFromGrid");
}

void isCreateGridIsoSurfaces() {
  isomodulestate& state = isIsoState;
  int n1 = 0, n2 = 0, n3 = 0;
  geGet3DGridDimensions(&n1, &n2, &n3);
  if (n1 == 0 || n2 == 0 || n3 == 0 || !state.allocated || !gridHasBoundaryLists()) return;
  if (!isiAnyIsoSurfaceDue() || orGetOrthoMode() || !gd3DGridDisp.isosurfaces.IsOn()) return;
  if (!isiLoadGridNodeData()) return;
  if (!isiHashGridCellEdges(-1) || !isiEstimateGradientsAtIsosurfaceCellNodes()) {
    isiFreeEdgeTables();
    isiFreeNodeData();
    return;
  }
  for (auto& r : state.surfaces) {
    if (!r->rebuild) continue;
    r->rebuild = 0;
    soFreeTriList(r->surface);
    if (isIsoValueSet(r->value)) r->surface = isiIsoSurfaceFromGrid(r->value);
  }
  isiFreeEdgeTables();
  if (isiAnyIsoCapDue()) isiRebuildCaps(isiHashCellFaceEdges, isiGridIsoCap);
  isiFreeNodeData();
  gd3DGridDisp.isosurfaces.SetDirty(1);
  state.source = kIsoFromGrid;
}
