/*
 * Edits and tests the cells around one grid node. Hiding and clearing share one implementation for
 * both grids, which works through a small table of functions chosen by grid kind. Cells are
 * changed first; the node clearing then reads the cells' present state, so it has to be called
 * after the edit it should reflect. The material tests read the 3D grid alone and change nothing.
 */
#include "geom/grid/GridVisibility.h"

#include <algorithm>

#include "data/GridNodes.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"

namespace {

// The cells around a node and the corners of a cell, for one of the two grids.
struct GridShape {
  // A reference, so edits made through the shape land in the grid itself.
  gridrec& grid;
  // Fills ids and returns how many are valid; eight places cover the 2 by 2 by 2 cells that can
  // meet at a 3D node.
  int (*cellsAround)(int nodeId, int ids[8]);
  int cornerCount;
  void (*corners)(int cellId, int ids[8]);
};

int cellsAround2D(int nodeId, int ids[8]) { return geGet2DNodeCellIds(nodeId, ids, 0); }
void corners2D(int cellId, int ids[8]) { geGet2DCellNodeIds(cellId, ids); }

GridShape shape(bool is2D) {
  if (is2D) return {ge2DGrid(), cellsAround2D, 4, corners2D};
  return {ge3DGrid(), geGet3DNodeCellIds, 8, geGet3DCellNodes};
}

int setCellsVisible(bool is2D, int nodeId, bool visible) {
  const GridShape s = shape(is2D);
  int ids[8];
  const int count = s.cellsAround(nodeId, ids);
  for (int c = 0; c < count; ++c) {
    unsigned char& flags = s.grid.cells[ids[c] - 1]->gridFlags;
    // Just the visible bit changes, and the other flags of the cell survive.
    flags = visible ? flags | GRID_CELL_VISIBLE : flags & static_cast<unsigned char>(~GRID_CELL_VISIBLE);
  }
  // Counts each cell around the node, including those that already had the wanted state.
  return count;
}

// Clears the node bit of every corner of the cells around the node that has no cell with the
// property around it.
void clearCornersWithout(bool is2D, int nodeId, unsigned char nodeBit, bool (*cellHas)(gridrec&, int)) {
  const GridShape s = shape(is2D);
  int cells[8];
  const int count = s.cellsAround(nodeId, cells);
  for (int c = 0; c < count; ++c) {
    int corners[8];
    s.corners(cells[c], corners);
    // Corners shared by several of the cells are tested again each time, with the same result,
    // since no cell changes here.
    for (int n = 0; n < s.cornerCount; ++n) {
      int around[8];
      const int m = s.cellsAround(corners[n], around);
      bool any = false;
      for (int a = 0; a < m && !any; ++a) any = cellHas(s.grid, around[a]);
      // Bits are cleared here and never set, so showing cells again does not bring their nodes'
      // bits back through this routine.
      if (!any) s.grid.nodes[corners[n] - 1]->flags &= static_cast<unsigned char>(~nodeBit);
    }
  }
}

bool hasMaterialOf(int cellId, const int* materials, int count) {
  const int material = ge3DGrid().cells[cellId - 1]->material;
  return std::find(materials, materials + count, material) != materials + count;
}

bool cellVisible(gridrec& grid, int id) { return grid.cells[id - 1]->gridFlags & GRID_CELL_VISIBLE; }
bool cellActive(gridrec& grid, int id) { return grid.IsCellActive(id); }

}  // namespace

int geHide2DNodeCells(int nodeId) { return setCellsVisible(true, nodeId, false); }
int geShow2DNodeCells(int nodeId) { return setCellsVisible(true, nodeId, true); }
int geHide3DNodeCells(int nodeId) { return setCellsVisible(false, nodeId, false); }
int geShow3DNodeCells(int nodeId) { return setCellsVisible(false, nodeId, true); }

void geHide2DNodesWithoutVisibleCells(int nodeId) { clearCornersWithout(true, nodeId, GRID_NODE_SHOWN, cellVisible); }
void geClear2DNodeActiveFlagsAround(int nodeId) { clearCornersWithout(true, nodeId, GRID_NODE_ACTIVE, cellActive); }
void geHide3DNodesWithoutVisibleCells(int nodeId) { clearCornersWithout(false, nodeId, GRID_NODE_SHOWN, cellVisible); }
void geClear3DNodeActiveFlagsAround(int nodeId) { clearCornersWithout(false, nodeId, GRID_NODE_ACTIVE, cellActive); }

// With cells of materials 1, 1 and 2 around the node and a set holding 1, this is false while
// dpNodeTouchesMaterials is true.
bool dpNodeWithinMaterials(int nodeId, const int* materials, int count) {
  int cells[8];
  const int n = geGet3DNodeCellIds(nodeId, cells);
  return std::all_of(cells, cells + n, [&](int id) { return hasMaterialOf(id, materials, count); });
}

// A node without cells touches nothing and gives false, the opposite of dpNodeWithinMaterials.
bool dpNodeTouchesMaterials(int nodeId, const int* materials, int count) {
  int cells[8];
  const int n = geGet3DNodeCellIds(nodeId, cells);
  return std::any_of(cells, cells + n, [&](int id) { return hasMaterialOf(id, materials, count); });
}
