/*
 * Hides, shows and isolates grid objects by changing visibility marks on the 2D and 3D grid
 * records: a flag bit on a cell or node, a field on a material zone. The install function wraps
 * the workers in callbacks and registers them as visibility kinds. A worker changes the marks
 * first and then has refreshGrid drop what was drawn from the old ones. Hide reports through an
 * outcome record passed in by the caller, while Show and Isolate answer with a bool.
 */
#include "app/grid/GridObjectVisibility.h"

#include <vector>

#include "core/shell/ToolIds.h"
#include "data/GridNodes.h"
#include "data/tree/TreeKinds.h"
#include "display/contour/ContourList.h"
#include "edit/selection/GridSelections.h"
#include "edit/visibility/ObjectVisibility.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridVisibility.h"
#include "geom/grid/OrthoView.h"
#include "geom/iso/IsoSurfaceRecords.h"

namespace {

constexpr int kOrder2DGrid = 80, kOrder2DGridNodes = 81, kOrder3DGrid = 90, kOrder3DGridZones = 91,
              kOrder3DGridNodes = 92;

bool visible(const gridcellrec* c) { return (c->gridFlags & GRID_CELL_VISIBLE) != 0; }
bool selected(const gridcellrec* c) { return (c->gridFlags & GRID_CELL_SELECTED) != 0; }
// Only the visibility bit changes, so the selection bit and the rest of the byte survive. The cast
// cuts the mask back to byte width, since ~ yields an int.
void setVisible(gridcellrec* c, bool on) {
  c->gridFlags = on ? c->gridFlags | GRID_CELL_VISIBLE : c->gridFlags & static_cast<unsigned char>(~GRID_CELL_VISIBLE);
}
bool visible(const gridnoderec* n) { return (n->flags & GRID_NODE_SHOWN) != 0; }
void setVisible(gridnoderec* n, bool on) {
  n->flags = on ? n->flags | GRID_NODE_SHOWN : n->flags & static_cast<unsigned char>(~GRID_NODE_SHOWN);
}

// The grid's contours and every display list go: what they drew is no longer what is shown. Iso-surfaces
// cut from the 3D grid are cut again, since they may keep to the shown cells.
void refreshGrid(gridrec& grid) {
  cnFreeContourListRecord(grid.contourList);
  grid.displayDirty = ~0u;
  grid.boundaryListsCurrent = 0;
  // The 3D grid is recognised by the address of its record, so a change to the 2D grid never cuts
  // the surfaces again.
  if (&grid == &ge3DGrid() && isIsoState.source == kIsoFromGrid && !orGetOrthoMode() && gd3DGridDisp.isosurfaces.IsOn())
    isUpdateIsoSurfaces(0);
}

// The selected visible cells and nodes of the grid hidden, a node with the cells around it; true
// when one was.
bool hideSelectedCellsAndNodes(bool is2D) {
  gridrec& grid = geGrid(is2D);
  bool changed = false;
  for (gridcellrec* c : grid.cells)
    if (selected(c) && visible(c)) setVisible(c, false), changed = true;
  for (gridnoderec* n : is2D ? seGetSelected2DGridNodes() : seGetSelectedGridNodes()) {
    if (!visible(n)) continue;
    // The order matters: the node's cells are hidden first, and only then can the last call find
    // nodes left without a visible cell.
    setVisible(n, false);
    is2D ? geHide2DNodeCells(n->id()) : geHide3DNodeCells(n->id());
    is2D ? geHide2DNodesWithoutVisibleCells(n->id()) : geHide3DNodesWithoutVisibleCells(n->id());
    changed = true;
  }
  return changed;
}

// Every hidden cell and node shown, a node with the cells around it; true when one was.
bool showAllCellsAndNodes(bool is2D) {
  gridrec& grid = geGrid(is2D);
  bool changed = false;
  for (gridcellrec* c : grid.cells)
    if (!visible(c)) setVisible(c, true), changed = true;
  for (gridnoderec* n : grid.nodes) {
    if (visible(n)) continue;
    // Every cell is shown by now, but a node has its own flag and may still be hidden, which
    // counts as a change by itself.
    setVisible(n, true);
    is2D ? geShow2DNodeCells(n->id()) : geShow3DNodeCells(n->id());
    changed = true;
  }
  return changed;
}

// Changes cell flags alone. With no cell selected it would hide the whole grid, so the selection
// must be tested beforehand; the kind supplies anySelected for that.
bool isolateSelectedCells(bool is2D) {
  gridrec& grid = geGrid(is2D);
  for (gridcellrec* c : grid.cells)
    if (visible(c) && !selected(c)) setVisible(c, false);
  refreshGrid(grid);
  return true;
}

// ---------------------------------------------------------------- the 3D grid's material zones

std::vector<int> zoneIds(const gridrec& grid, bool wantVisible) {
  std::vector<int> ids;
  for (const materialzone* z = grid.materialZones.get(); z; z = z->next.get())
    if ((z->visible != 0) == wantVisible) ids.push_back(z->id);
  return ids;
}

bool hasMaterial(const std::vector<int>& ids, int material) {
  for (int id : ids)
    if (id == material) return true;
  return false;
}

// Cells of the materials and the nodes whose every cell has one of them take the visibility.
void setZonesCellsAndNodes(gridrec& grid, const std::vector<int>& ids, bool on) {
  // A cell has one material, but a node can border several zones, so nodes need the test against
  // the whole list of ids.
  for (gridcellrec* c : grid.cells)
    if (visible(c) != on && hasMaterial(ids, c->material)) setVisible(c, on);
  for (gridnoderec* n : grid.nodes)
    if (visible(n) != on && dpNodeWithinMaterials(n->id(), ids.data(), static_cast<int>(ids.size()))) setVisible(n, on);
}

bool hideSelectedZones(gridrec& grid, dpHideOutcome& outcome) {
  bool hidden = false;
  for (materialzone* z = grid.materialZones.get(); z; z = z->next.get()) {
    if (!z->selected) continue;
    if (!z->visible) {
      outcome.already = true;
      continue;
    }
    z->visible = 0;
    hidden = true;
  }
  // The list holds every hidden zone, not just those hidden now. If zone 1 was hidden earlier and
  // zone 2 goes now, a node between them has all its cells in {1, 2} and is hidden; with {2} alone
  // it would stay shown. Cells of zone 1 that were shown again one by one are hidden too.
  if (hidden) setZonesCellsAndNodes(grid, zoneIds(grid, false), false);
  return hidden;
}

bool anyZoneSelected(const gridrec& grid) {
  for (const materialzone* z = grid.materialZones.get(); z; z = z->next.get())
    if (z->selected) return true;
  return false;
}

bool showZones() {
  gridrec& grid = ge3DGrid();
  bool changed = false;
  if (!anyZoneSelected(grid)) {
    // A zone can be hidden while its cells are shown (the cell tool's Show); showing it is a change.
    for (materialzone* z = grid.materialZones.get(); z; z = z->next.get())
      if (!z->visible) z->visible = 1, changed = true;
    if (showAllCellsAndNodes(false)) changed = true;
  } else {
    for (materialzone* z = grid.materialZones.get(); z; z = z->next.get())
      if (z->selected && !z->visible) z->visible = 1, changed = true;
    // All visible zones are passed for the same reason: when zone 2 joins a visible zone 1, a node
    // on their border lies within {1, 2} but not within {2}. Individually hidden cells of the
    // visible zones come back as well.
    if (changed) setZonesCellsAndNodes(grid, zoneIds(grid, true), true);
  }
  refreshGrid(grid);
  return changed;
}

bool isolateZones() {
  gridrec& grid = ge3DGrid();
  std::vector<int> chosen;
  for (materialzone* z = grid.materialZones.get(); z; z = z->next.get()) {
    z->visible = z->selected ? 1 : 0;
    if (z->selected) chosen.push_back(z->id);
  }
  for (gridcellrec* c : grid.cells) setVisible(c, hasMaterial(chosen, c->material));
  // Nodes are tested for touching a chosen zone, not for lying within the chosen ones. With zone 2
  // chosen, a node shared by materials 1 and 2 stays shown because zone 2's cells still use it,
  // while a node with only material 1 around it is hidden.
  for (gridnoderec* n : grid.nodes)
    setVisible(n, dpNodeTouchesMaterials(n->id(), chosen.data(), static_cast<int>(chosen.size())));
  refreshGrid(grid);
  return true;
}

// ---------------------------------------------------------------- the kinds

void hideGrid(bool is2D, dpHideOutcome& outcome) {
  gridrec& grid = geGrid(is2D);
  if (!grid.exists()) return;
  bool changed = hideSelectedCellsAndNodes(is2D);
  // Selected zones are hidden here, through the 3D cells' kind, because the zones' own kind
  // registers no hideSelected. The call does not depend on the result for the cells, so both
  // selections are handled in one Hide.
  if (!is2D && hideSelectedZones(grid, outcome)) changed = true;
  if (!changed) return;
  refreshGrid(grid);
  // Set only on a change and never cleared here, so an earlier true in the same outcome is kept.
  outcome.hidden = true;
}

bool showGrid(bool is2D) {
  const bool changed = showAllCellsAndNodes(is2D);
  if (changed) refreshGrid(geGrid(is2D));
  return changed;
}

// Hide and Isolate act on selected cells or nodes, Show on hidden ones.
dpVisibilityMenu gridMenu(bool is2D) {
  gridrec& grid = geGrid(is2D);
  dpVisibilityMenu m;
  m.hide = m.isolate = (is2D ? seCountSelected2DGridCells() : seCountSelectedGridCells()) > 0 ||
                       !(is2D ? seGetSelected2DGridNodes() : seGetSelectedGridNodes()).empty();
  for (const gridcellrec* c : grid.cells)
    if (!visible(c)) m.show = true;
  for (const gridnoderec* n : grid.nodes)
    if (!visible(n)) m.show = true;
  return m;
}

void addGridKind(bool is2D) {
  dpVisibilityKind cells;
  cells.order = is2D ? kOrder2DGrid : kOrder3DGrid;
  cells.module = is2D ? MK_GRID2D : MK_GRID3D;
  // The callbacks outlive this call, so they capture is2D by value and look the grid up each time
  // they run.
  cells.hasObjects = [is2D] { return geGrid(is2D).exists(); };
  cells.tools = is2D ? std::vector<int>{kToolSelect2DGridCells, kToolSelect2DGridI, kToolSelect2DGridJ}
                     : std::vector<int>{kToolSelect3DGridCells, kToolSelect3DGridI, kToolSelect3DGridJ,
                                        kToolSelect3DGridK};
  cells.hideSelected = [is2D](dpHideOutcome& outcome) { hideGrid(is2D, outcome); };
  cells.showHidden = [is2D] { return showGrid(is2D); };
  cells.anySelected = [is2D] { return (is2D ? seCountSelected2DGridCells() : seCountSelectedGridCells()) > 0; };
  cells.isolateSelected = [is2D] { return isolateSelectedCells(is2D); };
  cells.isolateWithoutSelection = is2D ? "You must select a cell(s) to isolate." : "You must select a grid cell to isolate.";
  cells.menu = [is2D] { return gridMenu(is2D); };
  dpAddVisibilityKind(std::move(cells));
}

// Under the node tools the menus follow the nodes; Hide reaches the selected nodes through the cells'
// kind, and Show and Isolate have nothing to act on.
void addNodeKind(bool is2D) {
  dpVisibilityKind nodes;
  nodes.order = is2D ? kOrder2DGridNodes : kOrder3DGridNodes;
  nodes.module = is2D ? MK_GRID2D : MK_GRID3D;
  nodes.hasObjects = [is2D] { return geGrid(is2D).exists(); };
  nodes.tools = {is2D ? kToolSelect2DGridNode : kToolSelect3DGridNode};
  if (is2D) {
    nodes.menu = [] { return gridMenu(true); };
  } else {
    nodes.menu = [] {
      const gridrec& grid = ge3DGrid();
      auto forEachNode = [&grid](const auto& visit) {
        for (const gridnoderec* n : grid.nodes) visit(n);
      };
      // The 3D menu is worked out from the selected nodes, the node count and a visitor over all
      // nodes, whereas the 2D one reuses the cells' menu.
      return dpNodeToolMenu(seGetSelectedGridNodes(), static_cast<int>(grid.nodes.size()), forEachNode,
                            [](const gridnoderec* n) { return visible(n); });
    };
  }
  dpAddVisibilityKind(std::move(nodes));
}

}  // namespace

// Adds five kinds, two for each grid and one for the zones. Each call adds them again, so it
// belongs in start-up once. The zones' kind has neither hideSelected nor menu.
void gdInstallGridVisibility() {
  addGridKind(true);
  addGridKind(false);
  addNodeKind(true);
  addNodeKind(false);
  dpVisibilityKind zones;
  zones.order = kOrder3DGridZones;
  zones.module = MK_GRID3D;
  zones.hasObjects = [] { return ge3DGrid().exists(); };
  zones.tools = {kToolSelect3DGridMaterialZones};
  zones.showHidden = showZones;
  zones.anySelected = [] { return anyZoneSelected(ge3DGrid()); };
  zones.isolateSelected = isolateZones;
  zones.isolateWithoutSelection = "You must select a materialzone(s) to isolate.";
  dpAddVisibilityKind(std::move(zones));
}
