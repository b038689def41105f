#include "geom/grid/GridRenumber.h"

#include <new>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "data/DataSetLifecycle.h"
#include "data/tools/GridNodeElevation.h"
#include "geom/grid/GridAdapters.h"
#include "geom/grid/GridAxisTables.h"
#include "geom/grid/GridEditObservers.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"

namespace {

// Gives every node and cell the id that reindex returns, and rebuilds the arrays by the new ids. A
// record's indices follow from its id under the grid's present codes, which change only after every
// record is renumbered. The datasets, stored by id, go only when a record got a new id: reading a
// model's orientation back often names the order the grid already has. False after the
// out-of-memory report; the grid is then unchanged. moved tells whether any id changed; oldCellIds
// gets each cell's old id - 1 by its new id - 1, and oldCells (when an id changed) the old records as
// they were, for the models to find their cells' old ids in while they follow them.
template <typename NodeReindex, typename CellReindex>
bool renumberRecords(gridrec& g, const char* routine, NodeReindex reindexNode, CellReindex reindexCell, bool& moved,
                     std::vector<int>& oldCellIds, GridCellArray& oldCells) {
  GridNodeArray nodes;
  GridCellArray cells;
  try {
    nodes.assignLike(g.nodes, g.nodes.size());
    cells.assign(g.cells.size());
    oldCellIds.assign(g.cells.size(), -1);
  } catch (const std::bad_alloc&) {
    utOutOfMemory(routine);
    return false;
  }
  moved = false;
  for (size_t old = 0; old < g.nodes.size(); ++old) {
    const int id = reindexNode(*g.nodes[old]);
    moved = moved || static_cast<size_t>(id) != old + 1;
    nodes.copyNode(static_cast<size_t>(id) - 1, g.nodes, old);
  }
  for (size_t old = 0; old < g.cells.size(); ++old) {
    const gridcellrec* cell = g.cells[old];
    const int id = reindexCell(*cell);
    moved = moved || static_cast<size_t>(id) != old + 1;
    *cells[id - 1] = *cell;
    oldCellIds[id - 1] = static_cast<int>(old);
  }
  // Every record keeps its id, so each stays where it is (and what holds it keeps it).
  if (!moved) return true;
  std::swap(g.nodes, nodes);
  std::swap(g.cells, cells);
  std::swap(oldCells, cells);
  fnDeleteFunctionList(g.scalarData);
  fnDeleteFunctionList(g.vectorData);
  return true;
}

// What follows a renumbering: a fresh elevation dataset once the datasets went, and boundary lists
// rebuilt before drawing.
void finishRenumbering(gridrec& g, bool moved, ENodeElevationGrid2D* grid2D, ENodeElevationGrid3D* grid3D) {
  if (moved && grid2D) noBuildGridNodeElevationFunction(grid2D);
  if (moved && grid3D) noBuildGridNodeElevationFunction(grid3D);
  g.geometryChanged = 0;
  g.boundaryListsCurrent = 0;
}

}  // namespace

void geRenumber3DGrid(int newI, int newJ, int newK, int oldI, int oldJ, int oldK) {
  gridrec& g = ge3DGrid();
  if (!g.exists() || !geInitialize3DGridXYZArrays(newI, newJ, newK)) return;
  bool moved = false;
  std::vector<int> oldCellIds;
  GridCellArray oldCells;
  const bool renumbered = renumberRecords(
      g, "geRenumber3DGrid",
      [&](const gridnoderec& n) {
        const GridIndices at = geGetNodeIndices(g, n);
        int i = 0, j = 0, k = 0;
        geConvert3DNodeIndices(at.i, at.j, at.k, &i, &j, &k, oldI, oldJ, oldK);
        return geGet3DNodeIdInOrder(i, j, k, newI, newJ);
      },
      [&](const gridcellrec& c) {
        const GridIndices at = geGetCellIndices(g, static_cast<int>(c.id()));
        int i = 0, j = 0, k = 0;
        geConvert3DCellIndices(at.i, at.j, at.k, &i, &j, &k, oldI, oldJ, oldK);
        return geGet3DCellId(i, j, k, newI, newJ, newK);
      },
      moved, oldCellIds, oldCells);
  geFree3DGridXYZArrays();
  if (!renumbered) return;
  // The cells' indices follow from their new ids under the new codes, which the models may read.
  g.iAxis = newI, g.jAxis = newJ, g.kAxis = newK;
  if (moved) {
    const OldGridCellsFiled old(oldCells);
    fdiGridCellsRenumbered(oldCellIds, {});
  }
  Grid3DElevationAdapter elevation;
  finishRenumbering(g, moved, nullptr, &elevation);
}

void geRenumber2DGrid(int newI, int newJ, int oldI, int oldJ) {
  gridrec& g = ge2DGrid();
  if (!g.exists() || !geInitialize2DGridXYZArrays(newI, newJ)) return;
  bool moved = false;
  std::vector<int> oldCellIds;
  GridCellArray oldCells;
  const bool renumbered = renumberRecords(
      g, "geRenumber2DGrid",
      [&](const gridnoderec& n) {
        const GridIndices at = geGetNodeIndices(g, n);
        int i = 0, j = 0;
        geConvert2DNodeIndices(at.i, at.j, &i, &j, oldI, oldJ);
        return geGet2DNodeId(i, j, newI, newJ);
      },
      [&](const gridcellrec& c) {
        const GridIndices at = geGetCellIndices(g, static_cast<int>(c.id()));
        int i = 0, j = 0;
        geConvert2DCellIndices(at.i, at.j, &i, &j, oldI, oldJ);
        return geGet2DCellId(i, j, newI, newJ);
      },
      moved, oldCellIds, oldCells);
  geFree2DGridXYZArrays();
  if (!renumbered) return;
  g.iAxis = newI, g.jAxis = newJ;
  Grid2DElevationAdapter elevation;
  finishRenumbering(g, moved, &elevation, nullptr);
}
