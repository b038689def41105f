/*
 * Collects a position and a vector for each cell or node that should carry an arrow, then has the
 * grid's arrow list built from them. Both grids share one routine; the grid type decides whether
 * ids mean cells or nodes. The list is begun before the dataset's values are read, so a later
 * failure has to free it again.
 */
#include "geom/grid/GridArrows.h"

#include <new>
#include <vector>

#include "base/Messages.h"
#include "core/geometry/TriList.h"
#include "data/DataSet.h"
#include "data/GridNodes.h"
#include "display/ArrowListBuild.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"

namespace {

bool cellShown(const gridcellrec* cell) {
  return elIsGridCellActive(cell) && (cell->gridFlags & GRID_CELL_VISIBLE) != 0;
}

// A node of the 3D grid with at least one shown active cell around it.
bool nodeTouchesShownCell(const gridrec& grid, int nodeId) {
  // Eight is enough, since a node inside the grid is a corner of at most eight cells.
  int ids[8];
  const int count = geGet3DNodeCellIds(nodeId, ids);
  for (int c = 0; c < count; ++c)
    if (cellShown(grid.cells[ids[c] - 1])) return true;
  return false;
}

// The ortho slice is tested only for cells of the 3D grid. A 3D node is judged by the cells around
// it, a 2D node by its own shown flag.
bool qualifies(const gridrec& grid, bool is2D, bool cellCentred, int id) {
  if (cellCentred) {
    const gridcellrec* cell = grid.cells[id - 1];
    return cellShown(cell) && (is2D || !orGetOrthoMode() || orCellInSlice(id));
  }
  if (is2D) return (grid.nodes[id - 1]->flags & GRID_NODE_SHOWN) != 0;
  return nodeTouchesShownCell(grid, id);
}

Point3d location(bool is2D, bool cellCentred, int id) {
  Point3d p;
  if (cellCentred)
    is2D ? geGet2DCellCentroid(&p, id) : geGet3DCellCentroid(&p, id);
  else
    is2D ? geGet2DNodeLocation(&p, id) : geGet3DNodeLocation(&p, id);
  return p;
}

void createGridArrows(bool is2D, const char* builder) {
  gridrec& grid = geGrid(is2D);
  functionrec* dataset = arBeginArrowList(grid.vectorData, grid.vectorArrowTrilist, true);
  if (!dataset) return;
  std::vector<EVector3f> values;
  std::vector<unsigned char> active;
  if (!grid.exists() || !dataset->GetShownVectorValues(values, active))
    return soFreeTriList(grid.vectorArrowTrilist);
  const bool cellCentred = grid.gridType == kCellCentred;
  const int count = cellCentred ? grid.NumCells() : grid.NumNodes();
  ArrowPoints points;
  try {
    // Ids start at 1 and the value of an id is at id - 1. The second test stops the loop when the
    // dataset has fewer values than the grid has cells or nodes.
    for (int id = 1; id <= count && static_cast<std::size_t>(id) <= values.size(); ++id) {
      if (!qualifies(grid, is2D, cellCentred, id)) continue;
      const EVector3f& v = values[static_cast<std::size_t>(id - 1)];
      const Point3d p = location(is2D, cellCentred, id);
      // Vectors and positions grow together by three numbers each, so arrow n starts at 3n in
      // both.
      points.vectors.insert(points.vectors.end(), {v.x, v.y, v.z});
      points.positions.insert(points.positions.end(), {p.x, p.y, p.z});
    }
  } catch (const std::bad_alloc&) {
    soFreeTriList(grid.vectorArrowTrilist);
    return utOutOfMemory(builder);
  }
  arFinishArrowList(grid.vectorArrowTrilist, points, is2D);
}

}  // namespace

void arCreate2DGridArrows() { createGridArrows(true, "arCreate2DGridArrows"); }

void arCreate3DGridArrows() { createGridArrows(false, "arCreate3DGridArrows"); }
