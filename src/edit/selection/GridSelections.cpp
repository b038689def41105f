/*
 * Keeps the selection of grid cells, grid nodes and the grid frame. A selection is nothing but a
 * flag on each record, so counting and listing scan the whole grid and there is no second list to
 * keep in step. Changes flip or clear that flag, draw the highlight if wanted and raise the
 * selection-changed state. The drawing callbacks installed at the end read the same flags to show
 * the current selection.
 */
#include "edit/selection/GridSelections.h"

#include <type_traits>
#include <vector>

#include "core/shell/CurrentModule.h"
#include "display/HighlightDrawing.h"
#include "display/SelectionHighlights.h"
#include "edit/selection/SelectionState.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridFrame.h"
#include "geom/grid/GridHighlights.h"
#include "geom/grid/GridRecord.h"
#include "wingui/redraw/RedrawRequests.h"

unsigned char mcAllowHiddenCellSelection = 0;

namespace {

// Ids start at 1: id 1 is slot 0, and with 10 cells id 10 is the last. Id 0, a negative id or 11
// gives null, and so does an empty slot, so callers have to test the result.
gridcellrec* cellOf(gridrec& grid, int id) {
  return id >= 1 && id <= static_cast<int>(grid.cells.size()) ? grid.cells[id - 1] : nullptr;
}

bool isSelected(const gridcellrec& cell) { return cell.gridFlags & GRID_CELL_SELECTED; }
bool isSelected(const gridnoderec& node) { return node.flags & GRID_NODE_SELECTED; }

// Touches only the selected bit; the same word also holds others, such as the visible flag.
void setMark(gridcellrec& cell, bool on) {
  cell.gridFlags = on ? cell.gridFlags | GRID_CELL_SELECTED : cell.gridFlags & ~GRID_CELL_SELECTED;
}
void setMark(gridnoderec& node, bool on) {
  node.flags = on ? node.flags | GRID_NODE_SELECTED : node.flags & ~GRID_NODE_SELECTED;
}

// Of a grid's cell pointers or its node array.
template <class Records>
auto selectedOf(const Records& records) {
  // The element type is the pointer type the container holds, stripped of reference and const. The
  // expression is never evaluated, so an empty container is fine. The returned pointers still
  // refer to the grid's own records.
  std::vector<std::remove_cvref_t<decltype(*records.begin())>> selected;
  for (auto* r : records)
    if (r && isSelected(*r)) selected.push_back(r);
  return selected;
}

template <class Records>
int countSelected(const Records& records) {
  int count = 0;
  for (const auto* r : records)
    if (r && isSelected(*r)) ++count;
  return count;
}

// Flips the cell's mark unless it is selected and may not be unselected; true when it changed.
bool toggleCell(gridcellrec& cell, bool mayUnselect, void (*highlight)(int, bool), bool draw) {
  const bool selected = isSelected(cell);
  // Raised before the refusal below, so the state is set even when the cell stays as it was.
  seSetSelectionChanged(1);
  if (selected && !mayUnselect) return false;
  setMark(cell, !selected);
  const int id = static_cast<int>(cell.id());
  // The same highlight call serves marking and unmarking. The id and function are captured by
  // copy, so the callback does not depend on the cell reference.
  if (draw) dpDrawHighlightOnWindow([highlight, id] { highlight(id, true); });
  return true;
}

// Unmarks every selected cell, drawing each highlight off when asked.
void clearCells(gridrec& grid, void (*highlight)(int, bool), bool draw) {
  // Gathered before any flag is cleared, because the flags are the only record of what was
  // selected, and both the drawing and the unmarking need the list.
  std::vector<gridcellrec*> selected = selectedOf(grid.cells);
  if (selected.empty()) return;
  if (draw)
    dpDrawHighlightOnWindow([&selected, highlight] {
      for (const gridcellrec* cell : selected) highlight(static_cast<int>(cell->id()), true);
    });
  for (gridcellrec* cell : selected) setMark(*cell, false);
  seSetSelectionChanged(1);
}

}  // namespace

bool seIs2DGridCellEligible(const gridcellrec& cell) {
  // Visibility is required in every case. A visible but inactive cell qualifies only while the
  // display of inactive cells is on.
  if (!(cell.gridFlags & GRID_CELL_VISIBLE)) return false;
  return ge2DGrid().IsCellActive(static_cast<int>(cell.id())) || gd2DGridDisp.inactiveCell.IsOn();
}

bool seToggle2DGridCell(int cellId, bool mayUnselect) {
  gridcellrec* cell = cellOf(ge2DGrid(), cellId);
  if (!cell || !seIs2DGridCellEligible(*cell)) {
    seSetSelectionChanged(1);
    return false;
  }
  return toggleCell(*cell, mayUnselect, dpHighlightGridCell2D, true);
}

void seClearSelected2DGridCells() { clearCells(ge2DGrid(), dpHighlightGridCell2D, true); }

int seCountSelected2DGridCells() { return countSelected(ge2DGrid().cells); }

// First means lowest in the cell array, not first clicked; the order of selecting is not kept.
gridcellrec* seGetFirstSelected2DGridCell() {
  for (gridcellrec* cell : ge2DGrid().cells)
    if (cell && isSelected(*cell)) return cell;
  return nullptr;
}

std::vector<gridcellrec*> seGetSelected2DGridCells() { return selectedOf(ge2DGrid().cells); }

void seSelectGridCells(const std::vector<gridcellrec*>& cells, bool is2D) {
  std::vector<gridcellrec*> added;
  // Every pointer must be non-null. Cells already selected are skipped, and a cell listed twice is
  // added once, because its flag is set by the second visit. This matters for drawing, as the same
  // highlight call is also used when a cell is unmarked.
  for (gridcellrec* cell : cells)
    if (!isSelected(*cell)) setMark(*cell, true), added.push_back(cell);
  if (added.empty()) return;
  void (*highlight)(int, bool) = is2D ? dpHighlightGridCell2D : dpHighlightGridCell3D;
  dpDrawHighlightOnWindow([&added, highlight] {
    for (const gridcellrec* cell : added) highlight(static_cast<int>(cell->id()), true);
  });
  seSetSelectionChanged(1);
}

void seSelectMarked3DGridCells(const std::vector<unsigned char>& marks) {
  std::vector<gridcellrec*> marked;
  // Entry i stands for cell id i + 1: marks {0, 1, 0, 1} select cells 2 and 4. Entries beyond the
  // grid's last cell give null and are dropped.
  for (std::size_t i = 0; i < marks.size(); ++i)
    if (gridcellrec* cell = marks[i] ? cellOf(ge3DGrid(), static_cast<int>(i) + 1) : nullptr) marked.push_back(cell);
  seSelectGridCells(marked, false);
}

// Applies no visibility or activity test, unlike the 2D toggle, so callers must choose the cell
// with that in mind.
bool seToggleGridCell(int cellId, bool mayUnselect, bool draw) {
  gridcellrec* cell = cellOf(ge3DGrid(), cellId);
  if (!cell) {
    seSetSelectionChanged(1);
    return false;
  }
  return toggleCell(*cell, mayUnselect, dpHighlightGridCell3D, draw);
}

// With toggle false this only adds: a cell already selected stays selected and the result is
// false.
bool seSelectGridCell(int cellId, bool toggle, bool draw) { return seToggleGridCell(cellId, toggle, draw); }

void seClearSelectedGridCells(bool draw) { clearCells(ge3DGrid(), dpHighlightGridCell3D, draw); }

int seCountSelectedGridCells() { return countSelected(ge3DGrid().cells); }

std::vector<gridcellrec*> seGetSelectedGridCells() { return selectedOf(ge3DGrid().cells); }

bool seInsertGridNodeIntoSelecteds(gridnoderec* node, int flags, int gridCode) {
  seSetSelectionChanged(1);
  if (!node) return false;
  const bool selected = isSelected(*node);
  if (selected && !(flags & SE_MAY_UNSELECT)) return false;
  // The old state stays in a local because the drawing test needs it after the flip. Unselecting a
  // 3D node draws nothing here, while a 2D node is drawn both ways unless SE_NO_DRAW is set.
  setMark(*node, !selected);
  // A 3D node's highlight may sit under other drawing, so only the 2D grid takes it off by drawing.
  const bool draw = !(flags & SE_NO_DRAW) && (!selected || gridCode == kGridModule2D);
  const int id = node->id();
  if (draw) dpDrawHighlightOnWindow([id, gridCode] { dpHighlightGridNode(id, gridCode, true); });
  return true;
}

void seClearSelectedGridNodes(bool noDraw, int gridCode) {
  // Any code other than the 2D one means the 3D grid.
  std::vector<gridnoderec*> selected = selectedOf(geGrid(gridCode == kGridModule2D).nodes);
  if (selected.empty()) return;
  if (!noDraw)
    dpDrawHighlightOnWindow([&selected, gridCode] {
      for (const gridnoderec* node : selected) dpHighlightGridNode(node->id(), gridCode, true);
    });
  for (gridnoderec* node : selected) setMark(*node, false);
  seSetSelectionChanged(1);
}

int seCountSelected2DGridNodes() { return countSelected(ge2DGrid().nodes); }
int seCountSelectedGridNodes() { return countSelected(ge3DGrid().nodes); }
std::vector<gridnoderec*> seGetSelected2DGridNodes() { return selectedOf(ge2DGrid().nodes); }
std::vector<gridnoderec*> seGetSelectedGridNodes() { return selectedOf(ge3DGrid().nodes); }

void seClearSelectedGridFrame(bool noDraw) {
  gridframerec* frame = gdGetGridFrame();
  if (!frame || !frame->selected) return;
  frame->selected = 0;
  // Marked dirty even with noDraw, which holds back only the redraw request.
  gdGridFrameDisp.SetDirty(1);
  if (!noDraw) drRequestRedraw(0);
  seSetSelectionChanged(1);
}

// Each callback collects the selection when it runs, so installing them once is enough and later
// changes are picked up. They pass false to the highlight calls, where the interactive changes
// above pass true.
void seInstallGridSelectionHighlights() {
  // The 2D grid's nodes are highlighted at the size of the map's points, as every kind without its own.
  dpSetModulePointSize(MODULE_3DGRID, [] { return gd3DGridDisp.node.radius; });
  dpSetSelectionDrawing(dpSelectionKind::Grid2DCells, [] {
    for (const gridcellrec* cell : seGetSelected2DGridCells())
      dpHighlightGridCell2D(static_cast<int>(cell->id()), false);
  });
  dpSetSelectionDrawing(dpSelectionKind::Grid3DCells, [] {
    for (const gridcellrec* cell : seGetSelectedGridCells()) dpHighlightGridCell3D(static_cast<int>(cell->id()), false);
  });
  dpSetSelectionDrawing(dpSelectionKind::Grid2DNodes, [] {
    for (const gridnoderec* node : seGetSelected2DGridNodes()) dpHighlightGridNode(node->id(), kGridModule2D, false);
  });
  dpSetSelectionDrawing(dpSelectionKind::Grid3DNodes, [] {
    for (const gridnoderec* node : seGetSelectedGridNodes()) dpHighlightGridNode(node->id(), kGridModule3D, false);
  });
}
