#include "geom/grid/GridInterfaceInsert.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "data/GridNodes.h"
#include "geom/grid/GridCellMaps.h"
#include "geom/grid/GridEditFinish.h"
#include "geom/grid/GridEditObservers.h"
#include "geom/grid/GridInterfaceEdits.h"
#include "geom/grid/GridLayoutData.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridSlices.h"
#include "geom/mesh/ElementRecords.h"

namespace {

GridRecordSource recordSource;

void newCells(GridCellArray& cells, std::size_t count) {
  if (recordSource.newCells)
    recordSource.newCells(cells, count);
  else
    cells.assign(count);
}

const char* routineName(bool is2D, int direction) {
  if (is2D) return direction == kSplitI ? "geInsert2DGridRowInterface" : "geInsert2DGridColumnInterface";
  return direction == kSplitI   ? "geInsert3DGridRowInterface"
         : direction == kSplitJ ? "geInsert3DGridColumnInterface"
                                : "geInsert3DGridLayerInterface";
}

// The new slice's records, every one had before the grid changes; they are filed in the grid's new
// arrays.
struct NewSlice {
  std::vector<gridcellrec> cells;
  std::vector<const gridcellrec*> cellSources;  // the picked slice's cell each copies
  std::vector<GridIndices> sourceAt;            // their indices, which the edit moves
  std::vector<int> cellIds, sourceIds;          // the ids of both in the changed grid
  std::vector<GridSlices::NewNode> nodes;
  std::vector<const gridnoderec*> nearNodes, farNodes;  // the node planes on both sides
};

// Where between its near and far node planes the new plane lies, 0 at the near one.
double planeFraction(const std::vector<double>& edges, size_t s, int code) {
  if (s == 0 || s + 1 >= edges.size()) return 0.0;
  const double span = edges[s + 1] - edges[s - 1];
  if (!(span > 0.0)) return 0.0;
  return code > 0 ? (edges[s] - edges[s - 1]) / span : (edges[s + 1] - edges[s]) / span;
}

// Throws std::bad_alloc when the memory cannot be had.
void allocateSlice(const GridSlices& grid, int direction, int slice, NewSlice& out) {
  grid.forEachInSlice(direction, slice, false, [&](int i, int j, int k) {
    out.cellSources.push_back(grid.cell(i, j, k));
    out.sourceAt.push_back({i, j, k});
  });
  out.cells = std::vector<gridcellrec>(out.cellSources.size());
  for (size_t n = 0; n < out.cells.size(); ++n)
    out.cells[n].material = out.cellSources[n] ? out.cellSources[n]->material : 1;
  grid.forEachInSlice(direction, slice, true, [&](int i, int j, int k) {
    out.nodes.emplace_back();
    std::array<int, 3> far = {i, j, k};
    ++far[direction];
    out.nearNodes.push_back(grid.node(i, j, k));
    out.farNodes.push_back(grid.node(far[0], far[1], far[2]));
  });
}

}  // namespace

void geiSplitCellElevations(int k) {
  GridSlices grid(ge3DGrid(), false);
  for (int i = 1; i <= grid.count(kSplitI); ++i)
    for (int j = 1; j <= grid.count(kSplitJ); ++j) {
      mfcellrec* upper = fdiModflowCellRecord(grid.cell(i, j, k));
      mfcellrec* lower = fdiModflowCellRecord(grid.cell(i, j, k + 1));
      if (!upper || !lower) continue;
      upper->bottom = (lower->bottom + upper->top) / 2.0;
      lower->top = upper->bottom;
    }
}

void geiAverageNodeLayer(int k) {
  GridSlices grid(ge3DGrid(), false);
  for (int i = 1; i <= grid.count(kSplitI) + 1; ++i)
    for (int j = 1; j <= grid.count(kSplitJ) + 1; ++j) {
      gridnoderec* node = grid.node(i, j, k);
      const gridnoderec* above = grid.node(i, j, k - 1);
      const gridnoderec* below = grid.node(i, j, k + 1);
      if (node && above && below) node->setZ((above->z() + below->z()) / 2.0);
    }
}

void geiSetGridRecordSource(GridRecordSource source) { recordSource = std::move(source); }

void geiGetCellAxisIndices(const gridcellrec& cell, int* x, int* y, int* z) {
  GridSlices grid(ge3DGrid(), false);
  int* out[4] = {nullptr, x, y, z};
  const int indices[3] = {cell.i(), cell.j(), cell.k()};
  for (int d = 0; d < 3; ++d) {
    const int code = grid.code(d);
    const int n = grid.count(d);
    *out[std::abs(code)] = code > 0 ? indices[d] - 1 : n - indices[d];
  }
}

double geiSliceMiddle(bool is2D, int direction, const gridcellrec& cell) {
  GridSlices grid(geGrid(is2D), is2D);
  const int code = grid.code(direction);
  const std::vector<double>& edges = grid.edges(direction);
  const int n = grid.count(direction);
  const int index = GridSlices::index(cell, direction);
  const int m = code > 0 ? index - 1 : n - index;
  return (edges[m] + edges[m + 1]) / 2.0;
}

bool geiInsertGridInterface(bool is2D, int direction, const gridcellrec& picked, double local) {
  gridrec& g = geGrid(is2D);
  if (!g.exists()) return false;
  if (g.scalarData.count() + g.vectorData.count() > 1) {
    bool ok = false;
    utMessageOkCancel(MSG_WARNING, "Inserting new interface will delete all data sets.  Proceed anyway?", &ok);
    if (!ok) return false;
  }
  EWaitCursor busy;
  busy.Begin();
  GridSlices grid(g, is2D);
  const int code = grid.code(direction);
  const int slice = GridSlices::index(picked, direction);
  // The scan for the insertion place stops at the array's end: a point on or beyond the far
  // boundary makes an empty slice there.
  std::vector<double> edges;
  NewSlice fresh;
  GridCellArray cells;
  GridNodeArray nodes;
  const GridSlices::SliceShift cellMoves = grid.cellShift(direction, slice, 1);
  const GridSlices::SliceShift nodeMoves = grid.nodeShift(direction, slice, 1);
  try {
    edges = grid.edges(direction);
    const double p = std::clamp(local, 0.0, edges.back());
    const size_t s = static_cast<size_t>(std::upper_bound(edges.begin(), edges.end(), p) - edges.begin());
    edges.insert(edges.begin() + static_cast<std::ptrdiff_t>(s), p);
    allocateSlice(grid, direction, slice, fresh);
    if (g.nodes.size() + fresh.nodes.size() > static_cast<size_t>(kMaxGridNodes)) throw std::bad_alloc();
    newCells(cells, g.cells.size() + fresh.cells.size());
    nodes.assignLike(g.nodes, g.nodes.size() + fresh.nodes.size());
    if (is2D) nodes.giveOwnZ(g.elevation);  // the nodes take their values as z below
    fresh.cellIds.resize(fresh.cells.size());
    fresh.sourceIds.resize(fresh.cells.size());
    const double t = planeFraction(edges, s, code);
    for (size_t n = 0; n < fresh.nodes.size(); ++n) {
      const gridnoderec* near = fresh.nearNodes[n];
      const gridnoderec* far = fresh.farNodes[n];
      GridSlices::NewNode& node = fresh.nodes[n];
      node.flags = near->flags & (GRID_NODE_ACTIVE | GRID_NODE_SHOWN);
      node.z = near->z() + (far->z() - near->z()) * t;
      node.scalar = static_cast<float>(near->scalar() + (far->scalar() - near->scalar()) * t);
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory(routineName(is2D, direction));
    return false;
  }

  // From here on nothing can fail.
  if (!is2D && mfSimulationExists()) geRelease3DGridDatasets();
  noReleaseBoundDataSets(g.NodeOwner());
  if (!is2D) geiDeleteCellLayoutData(direction == kSplitK);  // the layer split rebuilds the HUF data instead
  // The new nodes' ids come from their near nodes' indices, read before those nodes move.
  for (size_t n = 0; n < fresh.nodes.size(); ++n) {
    GridIndices at = geGetNodeIndices(g, *fresh.nearNodes[n]);
    GridSlices::index(at, direction) += 1;
    fresh.nodes[n].id = grid.nodeIdAfter(at, direction, 1);
  }
  for (size_t n = 0; n < fresh.cells.size(); ++n) {
    gridcellrec& cell = fresh.cells[n];
    const gridcellrec* source = fresh.cellSources[n];
    if (is2D)
      cell.gridFlags |= GRID_CELL_2D;
    else
      cell.gridFlags &= static_cast<unsigned char>(~GRID_CELL_2D);
    geiCopyGridCellInfo(&cell, source);
  }
  grid.setEdges(direction, std::move(edges));
  // The old records stay in cells and nodes until they are filed, and the old cells with their old
  // ids until the models have followed them.
  std::swap(g.cells, cells);
  std::swap(g.nodes, nodes);
  for (size_t n = 0; n < fresh.cells.size(); ++n) {
    GridIndices at = fresh.sourceAt[n];
    fresh.sourceIds[n] = grid.cellId(at.i, at.j, at.k);
    GridSlices::index(at, direction) += 1;
    fresh.cellIds[n] = grid.cellId(at.i, at.j, at.k);
  }
  std::vector<int> oldCellIds;
  grid.refile(cells, cellMoves, fresh.cells, fresh.cellIds, nodes, nodeMoves, fresh.nodes, is2D ? nullptr : &oldCellIds);
  if (!is2D) {
    std::vector<GridCellCopy> copies;
    for (size_t n = 0; n < fresh.cells.size(); ++n) copies.emplace_back(fresh.cellIds[n], fresh.sourceIds[n]);
    {
      const OldGridCellsFiled old(cells);
      fdiGridCellsRenumbered(oldCellIds, copies);
    }
    fdiGridSliceInserted(direction, slice);
    int dims[3] = {0, 0, 0};
    geGet3DGridDimensions(&dims[0], &dims[1], &dims[2]);
    dims[direction] -= 1;
    fdiModflowGridEdited(slice, dims[0], dims[1], dims[2], direction, 1, false);
  }
  if (!is2D && direction == kSplitK) {
    if (mfSimulationExists())
      geiSplitCellElevations(slice);
    else
      geiAverageNodeLayer(slice + 1);
  }
  // The 2D grid's elevations are its nodes' current values.
  if (is2D) std::copy(g.nodes.scalars.begin(), g.nodes.scalars.end(), g.nodes.z.begin());
  geFinishGridGeometryEdit(is2D);
  return true;
}
