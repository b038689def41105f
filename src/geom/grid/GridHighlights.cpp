#include "geom/grid/GridHighlights.h"

#include "core/drawing/DrawCallbacks.h"
#include "display/HighlightDrawing.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"

namespace {

constexpr int kHighlightWidth = 3;

bool holds(const GridCellArray& cells, int id) { return id >= 1 && id <= static_cast<int>(cells.size()); }

}  // namespace

void dpHighlightGridCell2D(int cellId, bool xorFlag) {
  if (!holds(ge2DGrid().cells, cellId)) return;
  int ids[4];
  geGet2DCellNodeIds(cellId, ids);
  Point3d corners[4];
  for (int c = 0; c < 4; ++c) geGet2DNodeLocation(&corners[c], ids[c]);
  dpHighlightScope highlight(xorFlag);
  dpSetLineStyle(0, kHighlightWidth);
  dpDrawFacet(4, corners, nullptr, 0, nullptr, 0, 1);
}

void dpHighlightGridCell3D(int cellId, bool xorFlag) {
  if (!holds(ge3DGrid().cells, cellId)) return;
  int ids[8];
  geGet3DCellNodesWorldOrder(cellId, ids);
  Point3d corners[8];
  for (int c = 0; c < 8; ++c) geGet3DNodeLocation(&corners[c], ids[c]);
  dpHighlightScope highlight(xorFlag);
  dpSetLineStyle(0, kHighlightWidth);
  // Corners 0-3 run round the lower face, 4-7 round the upper one in the same order.
  for (int c = 0; c < 4; ++c) {
    dpDrawLine(corners[c], corners[(c + 1) % 4]);
    dpDrawLine(corners[4 + c], corners[4 + (c + 1) % 4]);
    dpDrawLine(corners[c], corners[4 + c]);
  }
}

void dpHighlightGridNode(int nodeId, int gridCode, bool xorFlag) {
  const bool is2D = gridCode == kGridModule2D;
  const gridrec& grid = geGrid(is2D);
  if (nodeId < 1 || nodeId > static_cast<int>(grid.nodes.size())) return;
  Point3d p;
  if (is2D)
    geGet2DNodeLocation(&p, nodeId);
  else
    geGet3DNodeLocation(&p, nodeId);
  dpHighlightPoint(p.x, p.y, p.z, xorFlag, gridCode);
}
