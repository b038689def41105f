/*
 * Finds grid cells by click, box or polygon and changes the selection through the grid selection
 * module. Box and polygon tools gather the eligible cells whose centre passes a test, then select
 * them as one batch; the line tools instead extend each such cell to its whole row, column or
 * layer. Single 2D cells are found by their outline. Ids count from 1 while the arrays count from
 * 0, so each lookup subtracts one after a range check or starts from a known id.
 */
#include "edit/selection/GridCellPicking.h"

#include <cstdlib>
#include <vector>

#include "base/Messages.h"
#include "base/geom/Polygons.h"
#include "base/geom/Tolerance.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "edit/selection/AreaTests.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/SelectionState.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"
#include "wingui/draw/Primitives2D.h"

namespace {

constexpr int kNodePickRadius2 = 150;  // squared pixels

Point3d centreOf(const gridcellrec& cell, bool is2D) {
  Point3d c;
  if (is2D)
    geGet2DCellCentroid(&c, static_cast<int>(cell.id()));
  else
    geGet3DCellCentroid(&c, static_cast<int>(cell.id()));
  return c;
}

bool insidePolygon(const Point3d& world, const Point3d* polygon, const IntPoint2d* screen, int count) {
  return seiPolygonTest(world, polygon, screen, count) > 0;
}

bool eligible(const gridcellrec& cell, bool is2D) {
  return is2D ? seIs2DGridCellEligible(cell) : seIsGridCellEligible(static_cast<int>(cell.id()));
}

bool selected(const gridcellrec& cell) { return cell.gridFlags & GRID_CELL_SELECTED; }

// Adds the 3D cells not yet selected that pass the test, drawn in one go.
template <class Test>
void selectAll3DCellsWhere(Test take, bool flush) {
  // Cells are gathered before any is selected, so the whole set goes to the selection in one call;
  // empty slots in the array are passed over.
  std::vector<gridcellrec*> cells;
  for (gridcellrec* cell : ge3DGrid().cells)
    if (cell && !selected(*cell) && take(*cell)) cells.push_back(cell);
  seSelectGridCells(cells, false);
  if (flush) drFlush();
}

// Every eligible cell whose centre passes the test is handed on.
template <class Test, class Take>
void forCellsWhose(bool is2D, Test inside, Take take) {
  // The order of the tests matters: the null check protects the eligibility test, and the centre
  // is worked out only for cells that pass both.
  for (gridcellrec* cell : geGrid(is2D).cells)
    if (cell && eligible(*cell, is2D) && inside(centreOf(*cell, is2D))) take(*cell);
}

// Tracks the box and hands on every eligible cell whose centre lies in it (bounds included); true
// when the box was a click.
template <class Take>
bool forCellsInBox(int x, int y, bool is2D, Take take) {
  ScreenRect rect;
  // A click leaves before any cell is handed on, so the caller can treat it as a pick.
  if (!seiTrackBox(x, y, rect)) return true;
  forCellsWhose(
      is2D,
      [&rect](const Point3d& c) {
        const IntPoint2d p = seiScreenPoint(c);
        return rect.Contains(p.x, p.y);
      },
      take);
  drFlush();
  return false;
}

bool boxSelect(int x, int y, bool is2D) {
  ScreenRect rect;
  if (!seiTrackBox(x, y, rect)) return true;
  seSelectGridCellsInRect(rect, is2D);
  drFlush();
  ewUpdateXYZFBar();
  return false;
}

void polygonSelect(bool is2D, const Point3d* world, const IntPoint2d* screen, int count) {
  utWaitCursor(1);
  std::vector<gridcellrec*> inside;
  forCellsWhose(
      is2D, [&](const Point3d& c) { return insidePolygon(c, world, screen, count); },
      [&inside](gridcellrec& cell) { inside.push_back(&cell); });
  seSelectGridCells(inside, is2D);
  utWaitCursor(0);
  ewUpdateXYZFBar();
}

bool cellHolds(int id, int x, int y) {
  int ids[4];
  geGet2DCellNodeIds(id, ids);
  IntPoint2d quad[4];
  for (int c = 0; c < 4; ++c) {
    Point3d p;
    geGet2DNodeLocation(&p, ids[c]);
    quad[c] = seiScreenPoint(p);
  }
  // The cell's outline is tested in whole window pixels, and a result of zero counts as a hit,
  // unlike in insidePolygon.
  return gmIntPointInPolygonG(quad, 4, x, y) >= 0;
}

}  // namespace

bool seIsGridCellEligible(int cellId) {
  gridrec& grid = ge3DGrid();
  if (cellId < 1 || cellId > static_cast<int>(grid.cells.size())) return false;
  const gridcellrec& cell = *grid.cells[cellId - 1];
  if (!(cell.gridFlags & GRID_CELL_VISIBLE)) return false;
  // An inactive cell passes only while the grid display shows inactive cells.
  if (!grid.IsCellActive(cellId) && !gd3DGridDisp.inactiveCell.IsOn()) return false;
  return !orIsOrthoActive() || orCellInSlice(cellId);
}

// With hidden cell selection allowed, the visibility and activity tests fall away, but the id must
// still exist and an ortho view still limits the choice to its slice.
bool seIsGridCellSelectable(int cellId) {
  if (!mcAllowHiddenCellSelection) return seIsGridCellEligible(cellId);
  if (cellId < 1 || cellId > static_cast<int>(ge3DGrid().cells.size())) return false;
  return !orIsOrthoActive() || orCellInSlice(cellId);
}

bool seIsGridNodeEligible(int nodeId) {
  const gridrec& grid = ge3DGrid();
  if (nodeId < 1 || nodeId > static_cast<int>(grid.nodes.size())) return false;
  const gridnoderec& node = *grid.nodes[nodeId - 1];
  if (!(node.flags & GRID_NODE_SHOWN)) return false;
  if (!(node.flags & GRID_NODE_ACTIVE) && !gd3DGridDisp.inactiveCell.IsOn()) return false;
  return !orIsOrthoActive() || orIsNodeInSlice(nodeId);
}

gridcellrec* seFind2DGridCellInRange(int x, int y, int firstId, int lastId) {
  if (firstId > lastId) return nullptr;
  // For ids 1 to 10 the first cell tried is 5, then the range 1 to 4 starting at 2, then 6 to 10
  // starting at 8. A miss visits every id, as the halves are not ordered by position, but the
  // recursion stays shallow. Where projected cells overlap, this order decides which one is found.
  const int middle = firstId + (lastId - firstId) / 2;
  if (cellHolds(middle, x, y)) return ge2DGrid().cells[middle - 1];
  if (gridcellrec* lower = seFind2DGridCellInRange(x, y, firstId, middle - 1)) return lower;
  return seFind2DGridCellInRange(x, y, middle + 1, lastId);
}

bool seFind2DGridCellAtPoint(int x, int y, gridcellrec** cell) {
  *cell = nullptr;
  gridrec& grid = ge2DGrid();
  if (!grid.exists()) return false;
  gridcellrec* found = nullptr;
  Point3d world;
  // In plan view a grid in the x-y plane is read from its own coordinates, with no search.
  if (maGetViewMode() == kViewPlan && std::abs(grid.iAxis) + std::abs(grid.jAxis) == 3) {
    // Axis codes 1 and 2 add up to 3 in either order and with either sign, while a pair containing
    // 3 gives 4 or 5. A nonzero answer from the conversion leaves no cell found.
    if (maScreenToWorld({x, y}, &world) == 0) found = geFind2DCellAtXYZ(world.x, world.y, world.z);
  } else {
    // An empty grid gives the range 1 to 0, which the search answers with null.
    found = seFind2DGridCellInRange(x, y, 1, static_cast<int>(grid.cells.size()));
  }
  // Eligibility is judged only on the cell found; the search does not go on to another one beneath
  // it.
  if (!found || !seIs2DGridCellEligible(*found)) return false;
  *cell = found;
  return true;
}

bool sePick2DGridCell(int x, int y) {
  gridcellrec* cell = nullptr;
  const bool found = seFind2DGridCellAtPoint(x, y, &cell);
  // The true lets a second click on a selected cell take it off again.
  if (found) seToggle2DGridCell(static_cast<int>(cell->id()), true);
  ewUpdateXYZFBar();
  return found;
}

bool seFindClosest2DGridNode(int x, int y, gridnoderec** node) {
  *node = nullptr;
  double best = kNodePickRadius2;
  for (gridnoderec* candidate : ge2DGrid().nodes) {
    Point3d p;
    geGet2DNodeLocation(&p, candidate->id());
    const double d = seiPixelDistance2(p, x, y);
    // The strict comparison keeps the first of equal nodes and bars the limit itself. A node 9
    // pixels across and 8 down gives 145 and is taken; 9 and 9 give 162 and is not.
    if (d < best) best = d, *node = candidate;
  }
  return *node != nullptr;
}

void seSelectGridCellsInRect(const ScreenRect& rect, bool is2D) {
  std::vector<gridcellrec*> inside;
  forCellsWhose(
      is2D, [&rect](const Point3d& c) { return seiInScreenRect(rect, c); },
      [&inside](gridcellrec& cell) { inside.push_back(&cell); });
  // Adds to the selection without redrawing the window or the edit bar; boxSelect does both after
  // this call.
  seSelectGridCells(inside, is2D);
}

bool seDragSelect2DGridCells(int x, int y) { return boxSelect(x, y, true); }
bool seDragSelectGridCells(int x, int y) { return boxSelect(x, y, false); }

void seSelect2DGridCellsInPoly(const Point3d* world, const IntPoint2d* screen, int count) {
  polygonSelect(true, world, screen, count);
}

void seSelectGridCellsInPoly(const Point3d* world, const IntPoint2d* screen, int count) {
  polygonSelect(false, world, screen, count);
}

void seSelectAll2DGridCells() {
  // Selected cells are skipped, so the call only adds; the window is flushed once after the loop.
  for (gridcellrec* cell : ge2DGrid().cells)
    if (cell && seIs2DGridCellEligible(*cell) && !selected(*cell))
      seToggle2DGridCell(static_cast<int>(cell->id()), false);
  drFlush();
}

void seSelectAllGridCells(bool flush) { selectAll3DCellsWhere([](const gridcellrec&) { return true; }, flush); }

void seSelectAllShownGridCells(bool flush) {
  selectAll3DCellsWhere([](const gridcellrec& cell) { return eligible(cell, false); }, flush);
}

namespace {

// Marks (or unmarks) every eligible cell on the row, column or layer through the cell.
void markGridLine(int axis, const gridcellrec& cell, bool on) {
  int n[3] = {0, 0, 0};
  geGet3DGridDimensions(&n[0], &n[1], &n[2]);
  // The two axes other than the line's run over their whole range; the eligibility test keeps an
  // ortho view to its slice.
  const int a = (axis + 1) % 3, b = (axis + 2) % 3;
  // The index of the line's own axis stays at the cell's value while the other two are
  // overwritten. With axis 1, a is 2 and b is 0: cell (4,7,2) in a 10 by 20 by 3 grid keeps j at 7
  // and visits 3 times 10 cells.
  int index[3] = {cell.i(), cell.j(), cell.k()};
  for (int u = 1; u <= n[a]; ++u) {
    for (int v = 1; v <= n[b]; ++v) {
      index[a] = u, index[b] = v;
      gridcellrec* member = geGet3DCell(index[0], index[1], index[2]);
      // Only cells not yet in the wanted state are toggled, so marking a line twice does not undo
      // it.
      if (member && selected(*member) != on && seIsGridCellEligible(static_cast<int>(member->id())))
        seToggleGridCell(static_cast<int>(member->id()), !on, true);
    }
  }
  seSetSelectionChanged(1);
}

}  // namespace

void seSelectGridLine(int axis, const gridcellrec& cell) { markGridLine(axis, cell, true); }
void seUnselectGridLine(int axis, const gridcellrec& cell) { markGridLine(axis, cell, false); }

bool seDragSelectGridLines(int x, int y, int axis) {
  // Several cells of one line may lie in the box; the repeats change nothing, because markGridLine
  // skips cells already marked.
  return forCellsInBox(x, y, false, [axis](const gridcellrec& cell) { seSelectGridLine(axis, cell); });
}

void seSelectGridLinesInPoly(int axis, const Point3d* world, const IntPoint2d* screen, int count) {
  forCellsWhose(
      false, [&](const Point3d& c) { return insidePolygon(c, world, screen, count); },
      [axis](const gridcellrec& cell) { seSelectGridLine(axis, cell); });
  drFlush();
}
