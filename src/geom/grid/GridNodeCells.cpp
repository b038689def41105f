/*
 * Adapts the 2D and 3D grids to the interface through which cell values are mapped to nodes. The
 * adapters hold no grid data: each call asks the current global grid, so results follow its
 * present state. The vector mapping at the end builds a temporary adapter for the grid asked for.
 */
#include "geom/grid/GridNodeCells.h"

#include <algorithm>
#include <cstdlib>

#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"

int Grid2DNodeCells::NumNodes() const { return ge2DGrid().NumNodes(); }

void Grid2DNodeCells::GetNodeCells(int nodeId, std::vector<int>& cellIds) const {
  int ids[4];
  const int n = geGet2DNodeCellIds(nodeId, ids, 0);
  // A negative count is taken as 0, so the caller's list is emptied rather than built from a bad
  // range.
  cellIds.assign(ids, ids + std::max(n, 0));
}

Point3d Grid2DNodeCells::GetNodeLocation(int nodeId) const {
  Point3d at;
  geGet2DNodeLocation(&at, nodeId);
  return Placed(at);
}

Point3d Grid2DNodeCells::GetCellCentroid(int cellId) const {
  Point3d at;
  geGet2DCellCentroid(&at, cellId);
  return Placed(at);
}

Point3d Grid2DNodeCells::Placed(Point3d at) const {
  if (!inPlane_) return at;
  const gridrec& g = ge2DGrid();
  // Axis codes are signed, so only their size names the axis: with codes 1 and -3, x and z stay
  // and y becomes 0.
  const auto named = [&g](int axis) { return std::abs(g.iAxis) == axis || std::abs(g.jAxis) == axis; };
  if (!named(1)) at.x = 0.0;
  if (!named(2)) at.y = 0.0;
  if (!named(3)) at.z = 0.0;
  return at;
}

int Grid3DNodeCells::NumNodes() const { return ge3DGrid().NumNodes(); }

void Grid3DNodeCells::GetNodeCells(int nodeId, std::vector<int>& cellIds) const {
  int ids[8];
  const int n = geGet3DNodeCellIds(nodeId, ids);
  cellIds.assign(ids, ids + std::max(n, 0));
}

Point3d Grid3DNodeCells::GetNodeLocation(int nodeId) const {
  Point3d at;
  geGet3DNodeLocation(&at, nodeId);
  return at;
}

Point3d Grid3DNodeCells::GetCellCentroid(int cellId) const {
  Point3d at;
  geGet3DCellCentroid(&at, cellId);
  return at;
}

std::vector<NodeVector> geGridNodeVectors(bool is2D) {
  if (!geGrid(is2D).exists()) return {};
  if (is2D) return noMap2DGridVectorsToNodes(Grid2DNodeCells(true));
  return noMap3DGridVectorsToNodes(Grid3DNodeCells());
}
