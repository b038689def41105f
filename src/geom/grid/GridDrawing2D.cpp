#include "geom/grid/GridDrawing2D.h"

#include "base/geom/Point3d.h"
#include "display/DrawCallbacks.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"

namespace {

constexpr int kPointMarker = 1;

// The neighbour direction across each side (corner n to corner n + 1) of a cell's corners (i, j),
// (i + 1, j), (i + 1, j + 1), (i, j + 1): j - 1, i + 1, j + 1, i - 1.
constexpr int kAcrossSide[4] = {3, 0, 2, 1};

bool isActive(const gridcellrec* cell) { return ge2DGrid().IsCellActive(static_cast<int>(cell->id)); }

}  // namespace

void gdDrawPointMarker(double x, double y, double z) { dpDrawPoint(x, y, z, kPointMarker); }

void gdDrawAll2DNodes() {
  const grid2ddisprec& o = gd2DGridDisp;
  for (const gridnoderec* node : ge2DGrid().nodes) {
    if (!(node->flags & GRID_NODE_SHOWN)) continue;
    const bool active = node->flags & GRID_NODE_ACTIVE;
    if (!active && !o.inactiveCell.IsOn()) continue;
    dpSetDispAtt(active ? static_cast<const EDispAtt&>(o.node) : o.inactiveCell);
    Point3d p;
    geGet2DNodeLocation(&p, node->id);
    gdDrawPointMarker(p.x, p.y, p.z);
  }
}

void gdiDraw2DCellBoundaryEdges(const gridcellrec* cell) {
  int corners[4];
  geGet2DCellNodeIds(static_cast<int>(cell->id), corners);
  for (int side = 0; side < 4; ++side) {
    const gridcellrec* across = geGet2DCellNeighbor(cell, kAcrossSide[side]);
    if (across && isActive(across)) continue;
    Point3d from, to;
    geGet2DNodeLocation(&from, corners[side]);
    geGet2DNodeLocation(&to, corners[(side + 1) % 4]);
    dpDrawLine(from, to);
  }
}

void gdDrawAll2DGridBoundary() {
  for (const gridcellrec* cell : ge2DGrid().cells)
    if (isActive(cell)) gdiDraw2DCellBoundaryEdges(cell);
}
