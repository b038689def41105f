/*
 * Reads a run of slices first..last from the cells' selection flags and collapses it into one
 * slice of the 2D or 3D grid. The cell-centred entry points check the selection and pass its ends
 * to geiMergeGridSlices; the mesh-centred ones first widen the selection to whole slices, then
 * take the same path. The merge allocates the smaller arrays, clears the 3D models' data while the
 * old ids still hold, refiles the records, reports the renumbering and finishes the edit.
 */
#include "geom/grid/GridInterfaceMerge.h"

#include <cstdlib>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "data/GridNodes.h"
#include "geom/grid/GridCellMaps.h"
#include "geom/grid/GridEditFinish.h"
#include "geom/grid/GridEditObservers.h"
#include "geom/grid/GridInterfaceEdits.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridSlices.h"
#include "geom/mesh/ElementRecords.h"

namespace {

constexpr unsigned char kCellSelected = 0x04;  // the selection's mark in a cell's grid flags
constexpr int kGridDirection[3] = {0, 2, 4};   // i, j, k as grid neighbour directions

bool selected(const gridcellrec* cell) { return cell && (cell->gridFlags & kCellSelected); }

const char* mergeRoutine(bool is2D) {
  return is2D ? "geiMergeCellCentered2DGridInterfaces" : "geiMergeCellCenteredGridInterfaces";
}

// Each direction has two neighbour codes, the even one forward and the next one back: for j (1),
// forward is 2 and backward 3.
gridcellrec* neighbour(bool is2D, const gridcellrec* cell, int direction, bool forward) {
  const int d = kGridDirection[direction] + (forward ? 0 : 1);
  return is2D ? geGet2DCellNeighbor(cell, d) : geGet3DCellNeighbor(cell, d);
}

// Walks forward from the cell while the cells are selected; a selected cell after a gap fails with
// the warning. first and last get the run's indices.
bool walkLine(bool is2D, gridcellrec* start, int direction, const std::string& gapWarning, int* last, int* first) {
  gridcellrec* end = start;
  gridcellrec* c = neighbour(is2D, start, direction, true);
  while (selected(c)) end = c, c = neighbour(is2D, c, direction, true);
  // The run has ended here, so the rest of the line is searched only for a selected cell beyond a
  // gap. With cells 2, 3 and 5 selected and a start at 2, the loop above stops at 4 and this one
  // finds 5.
  for (; c; c = neighbour(is2D, c, direction, true))
    if (selected(c)) {
      utMessage(MSG_WARNING, gapWarning);
      return false;
    }
  gridcellrec* begin = start;
  for (c = neighbour(is2D, start, direction, false); selected(c); c = neighbour(is2D, c, direction, false)) begin = c;
  *first = GridSlices::index(*begin, direction);
  *last = GridSlices::index(*end, direction);
  return true;
}

bool moreThanOne(int first, int last) {
  if (first != last) return true;
  utMessage(MSG_WARNING, "More than one interface must be selected.");
  return false;
}

// Marks every cell of slices first..last.
void selectSlices(bool is2D, int direction, int first, int last) {
  for (gridcellrec* c : geGrid(is2D).cells) {
    const int index = GridSlices::index(*c, direction);
    if (index >= first && index <= last) c->gridFlags |= kCellSelected;
  }
}

// Only the line through the start cell decides the run; the cells of its slices are then selected
// so that the cell-centred check sees whole slices. The selection is cleared whether or not the
// merge succeeds, but stays as it was when the walk meets a gap.
bool meshCentredMerge(bool is2D, int direction, gridcellrec* start) {
  if (!start) return moreThanOne(0, 0);
  int first = 0, last = 0;
  if (!walkLine(is2D, start, direction, "Selected interfaces must be consecutive to merge.", &last, &first))
    return false;
  selectSlices(is2D, direction, first, last);
  const bool merged =
      is2D ? geiMergeCellCentered2DGridInterfaces(direction) : geiMergeCellCenteredGridInterfaces(direction);
  if (is2D)
    geClear2DCellSelection();
  else
    geClear3DCellSelection();
  return merged;
}

}  // namespace

gridcellrec* geFirstSelected2DCell() {
  for (gridcellrec* c : ge2DGrid().cells)
    if (selected(c)) return c;
  return nullptr;
}

bool geiOkToMerge(int direction, int* last, int* first) {
  GridSlices grid(ge3DGrid(), false);
  std::vector<char> flagged;
  try {
    // Indices start at 1, so there is one entry more than slices and entry 0 stays unused.
    flagged.assign(grid.count(direction) + 1, 0);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("geiOkToMerge");
    return false;
  }
  for (gridcellrec* c : ge3DGrid().cells)
    if (selected(c)) flagged[GridSlices::index(*c, direction)] = 1;
  *first = *last = 0;
  bool ended = false;
  for (int index = 1; index < static_cast<int>(flagged.size()); ++index) {
    if (!flagged[index]) {
      // Unselected slices before the first selected one are no gap. With 2, 3 and 5 selected,
      // slice 4 sets ended and slice 5 then fails.
      ended = *first != 0;
      continue;
    }
    if (ended) {
      const char name[] = {"IJK"[direction], '\0'};
      utMessage(MSG_WARNING, std::string("Selected ") + name + " regions must be consectutive to merge.");
      return false;
    }
    if (*first == 0) *first = index;
    *last = index;
  }
  return moreThanOne(*first, *last);
}

bool geiOk2DToMerge(int direction, int* last, int* first) {
  // A 2D grid merges along i or j only; another direction fails without a message.
  if (direction != 0 && direction != 1) return false;
  gridcellrec* start = geFirstSelected2DCell();
  if (!start) return moreThanOne(0, 0);
  const std::string warning =
      direction == 0 ? "Selected rows must be consecutive to merge." : "Selected columns must be consecutive to merge.";
  return walkLine(true, start, direction, warning, last, first) && moreThanOne(*first, *last);
}

// Must run before the records are refiled, as it finds the cells by their old indices and hands on
// their old ids.
void geiRemoveMergedCellData(int direction, int first, int last) {
  GridSlices grid(ge3DGrid(), false);
  // The slices first..last - 1 go; the other two directions stay whole.
  int range[3][2];
  for (int d = 0; d < 3; ++d)
    range[d][0] = d == direction ? first : 1, range[d][1] = d == direction ? last - 1 : grid.count(d);
  std::vector<int> ids;
  for (int k = range[2][0]; k <= range[2][1]; ++k)
    for (int i = range[0][0]; i <= range[0][1]; ++i)
      for (int j = range[1][0]; j <= range[1][1]; ++j)
        if (const gridcellrec* c = grid.cell(i, j, k)) ids.push_back(static_cast<int>(c->id()));
  // True only for a merge along k: there the range covers last - first layers, fewer than the grid
  // has, while the other directions keep all layers.
  const bool wholeLayers = range[2][1] - range[2][0] + 1 < grid.count(2);
  fdiRemoveModflowCells(ids, range[2][0], range[2][1], wholeLayers);
  fdiGridSlicesMerging(direction, first, last, ids);
}

bool geiMergeGridSlices(bool is2D, int direction, int first, int last) {
  gridrec& g = geGrid(is2D);
  GridSlices grid(g, is2D);
  const int u = last - first;
  if (u < 1 || first < 1 || last > grid.count(direction)) return false;
  const int code = grid.code(direction);
  const int n = grid.count(direction);
  std::vector<double> edges;
  GridCellArray cells;
  GridNodeArray nodes;
  // The dropped cells and nodes get no new id, so the filing skips them.
  const GridSlices::SliceShift cellMoves = grid.cellShift(direction, last - 1, -u, first, last);
  // For a merge of 2..4, u is 2: cell slices 2 and 3 go and 4 becomes 2, while node planes 3 and 4
  // go and 5 becomes 3. Plane 2 stays as the near face of the merged slice.
  const GridSlices::SliceShift nodeMoves = grid.nodeShift(direction, last, -u, first + 1, last + 1);
  // The size of one slice across the direction; nodes count one more per axis, except along k in
  // 2D. A 10 by 20 layer in 3D holds 200 cells and 231 nodes.
  size_t sliceCells = 1, sliceNodes = 1;
  for (int d = 0; d < 3; ++d)
    if (d != direction) {
      sliceCells *= grid.count(d);
      sliceNodes *= grid.count(d) + (is2D && d == 2 ? 0 : 1);
    }
  try {
    edges = grid.edges(direction);
    // The offsets strictly inside the run.
    const int s = code > 0 ? first : n - last + 1;
    // A negative code counts from the far end of the offsets. With 6 slices and a run of 2..4, a
    // positive code erases offsets 2 and 3, a negative one 3 and 4.
    edges.erase(edges.begin() + s, edges.begin() + s + u);
    cells.assign(g.cells.size() - sliceCells * u);
    nodes.assignLike(g.nodes, g.nodes.size() - sliceNodes * u);
  } catch (const std::bad_alloc&) {
    utOutOfMemory(mergeRoutine(is2D));
    return false;
  }
  if (!is2D && mfSimulationExists()) geRelease3DGridDatasets();
  if (!is2D) geiRemoveMergedCellData(direction, first, last);
  noReleaseBoundDataSets(g.NodeOwner());
  grid.setEdges(direction, std::move(edges));
  // The old records stay in cells and nodes until they are filed, and the old cells with their old
  // ids until the models have followed them.
  std::swap(g.cells, cells);
  std::swap(g.nodes, nodes);
  std::vector<int> oldCellIds;
  grid.refile(cells, cellMoves, {}, {}, nodes, nodeMoves, {}, is2D ? nullptr : &oldCellIds);
  if (!is2D) {
    {
      // The block limits this object to the renumbering notice; it is gone before the merged
      // slices are reported.
      const OldGridCellsFiled old(cells);
      fdiGridCellsRenumbered(oldCellIds, {});
    }
    fdiGridSlicesMerged(direction, first, last);
    int dims[3] = {0, 0, 0};
    geGet3DGridDimensions(&dims[0], &dims[1], &dims[2]);
    // The dimensions are read after the merge, so adding u restores the size before it: 4
    // remaining slices plus 2 make 6.
    dims[direction] += u;
    fdiModflowGridEdited(first - 1, dims[0], dims[1], dims[2], direction, u, true);
  }
  geFinishGridGeometryEdit(is2D);
  return true;
}

bool geiMergeCellCenteredGridInterfaces(int direction) {
  int first = 0, last = 0;
  return geiOkToMerge(direction, &last, &first) && geiMergeGridSlices(false, direction, first, last);
}

bool geiMergeMeshCenteredGridInterfaces(int direction) {
  gridcellrec* start = nullptr;
  for (gridcellrec* c : ge3DGrid().cells)
    if (selected(c) && !start) start = c;
  return meshCentredMerge(false, direction, start);
}

bool geiMergeCellCentered2DGridInterfaces(int direction) {
  int first = 0, last = 0;
  return geiOk2DToMerge(direction, &last, &first) && geiMergeGridSlices(true, direction, first, last);
}

bool geiMergeMeshCentered2DGridInterfaces(int direction) {
  return meshCentredMerge(true, direction, geFirstSelected2DCell());
}
