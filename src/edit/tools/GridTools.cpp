// The grid modules' select tools: the 2D grid's "Select Cells", "Select i", "Select j" and "Select
// Node", the 3D grid's "Select Cells", "Select i", "Select j", "Select k" and "Select Node". A click
// picks, a box selects, and a drag that starts on a node moves it.
#include <functional>

#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "edit/selection/GridCellPicking.h"
#include "edit/selection/GridRowPicking.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/MouseToolEvent.h"
#include "edit/selection/SelectionState.h"
#include "edit/tools/GridNodeDragging.h"
#include "edit/tools/ModuleTools.h"
#include "edit/tools/SelectTool.h"
#include "geom/grid/GridAdapters.h"
#include "geom/grid/GridRecord.h"

namespace {

constexpr int kMenu2DCell = 561, kMenu2DCells = 562, kMenu2DNode = 563, kMenu3DCells = 573, kMenu3DNode = 574;

bool cellSelected(void* c) { return (static_cast<gridcellrec*>(c)->gridFlags & GRID_CELL_SELECTED) != 0; }
int cellId(void* c) { return static_cast<int>(static_cast<gridcellrec*>(c)->id()); }

// Runs a line selection in place of the box; never a click.
std::function<bool(int, int)> asDrag(void (*lineSelect)(int, int)) {
  return [lineSelect](int x, int y) {
    lineSelect(x, y);
    return false;
  };
}

// The 2D cells; rows and columns pick a cell and toggle its whole line. With Control a drag draws a
// line in place of the box.
SelectKind cells2DKind(int tool, bool line) {
  SelectKind kind;
  kind.available = ge2DGrid().exists();
  kind.pick = [](int x, int y) -> void* {
    gridcellrec* cell = nullptr;
    return seFind2DGridCellAtPoint(x, y, &cell) ? cell : nullptr;
  };
  kind.isSelected = cellSelected;
  kind.clear = seClearSelected2DGridCells;
  kind.count = seCountSelected2DGridCells;
  kind.menu = tool == kToolSelect2DGridCells ? kMenu2DCell : kMenu2DCells;
  kind.menuSeveral = kMenu2DCells;
  switch (tool) {
    case kToolSelect2DGridI:
      kind.toggle = [](void* c, bool) { seToggle2DGridRow(*static_cast<gridcellrec*>(c)); };
      kind.dragSelect = line ? asDrag(seLineSelect2DGridRows) : std::function<bool(int, int)>(seDragSelect2DGridRows);
      break;
    case kToolSelect2DGridJ:
      kind.toggle = [](void* c, bool) { seToggle2DGridColumn(*static_cast<gridcellrec*>(c)); };
      kind.dragSelect =
          line ? asDrag(seLineSelect2DGridColumns) : std::function<bool(int, int)>(seDragSelect2DGridColumns);
      break;
    default:
      kind.toggle = [](void* c, bool mayUnselect) { seToggle2DGridCell(cellId(c), mayUnselect); };
      kind.dragSelect = line ? asDrag(seLineSelect2DGridCells) : std::function<bool(int, int)>(seDragSelect2DGridCells);
  }
  return kind;
}

// The 3D cells; "Select i/j/k" (axis 0..2) select the line or layer through the picked cell.
SelectKind cells3DKind(int axis) {
  SelectKind kind;
  kind.available = ge3DGrid().exists();
  kind.pick = [](int x, int y) -> void* {
    gridcellrec* cell = nullptr;
    return seFind3DGridCellUnderCursor(x, y, &cell) ? cell : nullptr;
  };
  kind.isSelected = cellSelected;
  kind.clear = [] { seClearSelectedGridCells(true); };
  kind.count = seCountSelectedGridCells;
  kind.menu = kind.menuSeveral = kMenu3DCells;
  if (axis < 0) {
    kind.toggle = [](void* c, bool mayUnselect) { seToggleGridCell(cellId(c), mayUnselect, true); };
    kind.dragSelect = seDragSelectGridCells;
  } else {
    // The object of these tools is the whole line: a modifier click on it takes the line off.
    kind.toggle = [axis](void* c, bool mayUnselect) {
      const gridcellrec& cell = *static_cast<gridcellrec*>(c);
      mayUnselect ? seUnselectGridLine(axis, cell) : seSelectGridLine(axis, cell);
    };
    kind.dragSelect = [axis](int x, int y) { return seDragSelectGridLines(x, y, axis); };
  }
  return kind;
}

SelectKind nodeKind(bool is2D) {
  const int gridCode = is2D ? kGridModule2D : kGridModule3D;
  SelectKind kind;
  kind.available = geGrid(is2D).exists();
  kind.pick = [is2D](int x, int y) -> void* {
    gridnoderec* node = nullptr;
    const bool found = is2D ? seFindClosest2DGridNode(x, y, &node) : seFind3DGridNode(x, y, &node);
    return found ? node : nullptr;
  };
  kind.isSelected = [](void* n) { return (static_cast<gridnoderec*>(n)->flags & GRID_NODE_SELECTED) != 0; };
  kind.toggle = [gridCode](void* n, bool mayUnselect) {
    seInsertGridNodeIntoSelecteds(static_cast<gridnoderec*>(n), mayUnselect ? SE_MAY_UNSELECT : 0, gridCode);
  };
  kind.clear = [gridCode] { seClearSelectedGridNodes(false, gridCode); };
  kind.dragSelect = is2D ? seDragSelect2DGridNodes : seDragSelect3DGridNodes;
  kind.count = is2D ? seCountSelected2DGridNodes : seCountSelectedGridNodes;
  kind.menu = kind.menuSeveral = is2D ? kMenu2DNode : kMenu3DNode;
  kind.drag = [gridCode, is2D](void* object, const MouseToolEvent& event) {
    auto* node = static_cast<gridnoderec*>(object);
    seClearSelectedGridNodes(false, gridCode);
    seInsertGridNodeIntoSelecteds(node, 0, gridCode);
    int direction = 0;
    double coordinate = 0.0;
    if (!is2D) ewGridNodeDragPlane(*node, direction, coordinate);
    ewDragGridNode(event.control, direction, coordinate, nullptr, is2D);
  };
  return kind;
}

}  // namespace

bool ed2DGridToolEvent(MouseToolEvent event, int x, int y) {
  const int tool = tnGetCurrentTool();
  switch (tool) {
    case kToolSelect2DGridCells:
    case kToolSelect2DGridI:
    case kToolSelect2DGridJ:
      edRunSelectTool(cells2DKind(tool, event.control), event, x, y);
      return true;
    case kToolSelect2DGridNode:
      edRunSelectTool(nodeKind(true), event, x, y);
      return true;
    default:
      return false;
  }
}

bool ed3DGridToolEvent(MouseToolEvent event, int x, int y) {
  const int tool = tnGetCurrentTool();
  switch (tool) {
    case kToolSelect3DGridCells:
      // A grid changed since its elevation dataset was made gets it made again before it is picked.
      geRefreshGridElevations(false);
      edRunSelectTool(cells3DKind(-1), event, x, y);
      return true;
    case kToolSelect3DGridI:
    case kToolSelect3DGridJ:
    case kToolSelect3DGridK:
      edRunSelectTool(cells3DKind(tool - kToolSelect3DGridI), event, x, y);
      return true;
    case kToolSelect3DGridNode:
      geRefreshGridElevations(false);
      edRunSelectTool(nodeKind(false), event, x, y);
      return true;
    case kToolSelect3DGridMaterialZones:
      edSelectMaterialZonesTool(event, x, y);
      return true;
    case kToolSelectGridXSections:
      edSelectXSectionsTool(event, x, y);
      return true;
    default:
      return false;
  }
}
