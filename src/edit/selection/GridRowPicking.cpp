#include "edit/selection/GridRowPicking.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "base/geom/Polygons.h"
#include "core/view/ViewTransform.h"
#include "edit/selection/AreaTests.h"
#include "edit/selection/GridCellPicking.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/SelectionState.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"
#include "geom/grid/TrueLayers.h"
#include "wingui/draw/Primitives2D.h"

namespace {

constexpr int kGridRowPickingNodePickRadius2 = 150;  // squared pixels

// The six faces of a cell by the corners of geGet3DCellNodes, with the index step to the neighbour
// across each.
struct CellFace {
  std::array<int, 4> corners;
  int di, dj, dk;
};
constexpr CellFace kCellFaces[6] = {
    {{0, 1, 2, 3}, 0, 0, -1}, {{4, 5, 6, 7}, 0, 0, 1}, {{0, 1, 5, 4}, 0, -1, 0},
    {{1, 2, 6, 5}, 1, 0, 0},  {{2, 3, 7, 6}, 0, 1, 0}, {{3, 0, 4, 7}, -1, 0, 0},
};

gridcellrec* cell2D(int i, int j) {
  int ni = 0, nj = 0;
  geGet2DGridDimensions(&ni, &nj);
  return i >= 1 && i <= ni && j >= 1 && j <= nj ? geGet2DCell(i, j) : nullptr;
}

gridcellrec* cell3D(int i, int j, int k) {
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  return i >= 1 && i <= ni && j >= 1 && j <= nj && k >= 1 && k <= nk ? geGet3DCell(i, j, k) : nullptr;
}

void toggle2D(const gridcellrec* cell) {
  if (cell) seToggle2DGridCell(static_cast<int>(cell->id()), true);
}

// Toggles the cells of a row (rows true: all j of i) or a column (all i of j).
void toggleLine(const gridcellrec& cell, bool rows) {
  int ni = 0, nj = 0;
  geGet2DGridDimensions(&ni, &nj);
  const int count = rows ? nj : ni;
  for (int n = 1; n <= count; ++n) toggle2D(rows ? cell2D(cell.i(), n) : cell2D(n, cell.j()));
  seSetSelectionChanged(1);
}

bool pickLine(int x, int y, bool rows) {
  gridcellrec* cell = nullptr;
  const bool found = seFind2DGridCellAtPoint(x, y, &cell);
  if (found) toggleLine(*cell, rows);
  ewUpdateXYZFBar();
  return found;
}

// Toggles once each row (column) that has a cell whose centre passes the test.
template <class Inside>
void toggleLinesWhere(bool rows, Inside inside) {
  int ni = 0, nj = 0;
  geGet2DGridDimensions(&ni, &nj);
  const int lines = rows ? ni : nj, along = rows ? nj : ni;
  for (int line = 1; line <= lines; ++line) {
    for (int n = 1; n <= along; ++n) {
      const gridcellrec* cell = rows ? cell2D(line, n) : cell2D(n, line);
      Point3d centre;
      geGet2DCellCentroid(&centre, static_cast<int>(cell->id()));
      if (inside(centre)) {
        toggleLine(*cell, rows);
        break;
      }
    }
  }
}

bool dragLines(int x, int y, bool rows) {
  ScreenRect rect;
  if (!seiTrackBox(x, y, rect)) return true;
  toggleLinesWhere(rows, [&rect](const Point3d& c) { return seiInScreenRect(rect, c); });
  drFlush();
  ewUpdateXYZFBar();
  return false;
}

void linesInPolygon(bool rows, const IntPoint2d* screen, int count) {
  toggleLinesWhere(rows, [&](const Point3d& c) { return seiPolygonTest(c, nullptr, screen, count) > 0; });
  ewUpdateXYZFBar();
}

// The selectable 2D cells whose outline the tracked line crosses, in id order.
std::vector<gridcellrec*> cellsCrossed(int x, int y) {
  Point3d start, end;
  seiTrackLine(x, y, start, end);
  std::vector<gridcellrec*> crossed;
  for (gridcellrec* cell : ge2DGrid().cells) {
    if (!seIs2DGridCellEligible(*cell)) continue;
    int ids[4];
    geGet2DCellNodeIds(static_cast<int>(cell->id()), ids);
    std::vector<Point3d> outline;
    for (int id : ids) outline.push_back(geGetNodeLocation(id, true));
    if (seiOutlineCrossesLine(outline, start, end)) crossed.push_back(cell);
  }
  return crossed;
}

// Each crossed row (column) toggles once.
void lineSelectLines(int x, int y, bool rows) {
  std::vector<int> done;
  for (const gridcellrec* cell : cellsCrossed(x, y)) {
    const int line = rows ? cell->i() : cell->j();
    if (std::find(done.begin(), done.end(), line) != done.end()) continue;
    done.push_back(line);
    toggleLine(*cell, rows);
  }
  drFlush();
  ewUpdateXYZFBar();
}

Point3d minus(const Point3d& a, const Point3d& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// A hull face holds the click when it faces the viewer (its normal, turned away from the cell's
// centre, points toward the eye) and its projection holds the view point.
bool faceHolds(const Point3d (&view)[8], const Point3d& centre, const CellFace& face, double vx, double vy) {
  Point3d quad[4];
  for (int c = 0; c < 4; ++c) quad[c] = view[face.corners[c]];
  const Point3d u = minus(quad[1], quad[0]), v = minus(quad[3], quad[0]), out = minus(quad[0], centre);
  const Point3d normal = {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
  const double outwardZ = normal.x * out.x + normal.y * out.y + normal.z * out.z < 0 ? -normal.z : normal.z;
  if (outwardZ <= 0) return false;
  return gmPointInPolygon(quad, 4, vx, vy) >= 0;
}

bool onHull(const gridcellrec& cell, const CellFace& face) {
  const gridcellrec* next = cell3D(cell.i() + face.di, cell.j() + face.dj, cell.k() + face.dk);
  return !next || !seIsGridCellEligible(static_cast<int>(next->id()));
}

bool addNode(gridnoderec* node, int gridCode) {
  return !(node->flags & GRID_NODE_SELECTED) && seInsertGridNodeIntoSelecteds(node, 0, gridCode);
}

// Under true layers a layer face lies at the cell's own elevation: its top seen from above, its
// bottom from below. The pick ray meets it within the cell's column.
template <class Take>
void hitOwnLayerFaces(int x, int y, const gridrec& grid, Take take) {
  const double below = maWorldToViewCopy(geGridToWorld(grid, 0, 0, 0), true).z;
  const double above = maWorldToViewCopy(geGridToWorld(grid, 0, 0, 1), true).z;
  if (above == below) return;  // the layers are seen edge-on
  const bool fromAbove = above > below;
  for (gridcellrec* cell : grid.cells) {
    double top = 0, bottom = 0;
    if (!seIsGridCellEligible(static_cast<int>(cell->id())) || !geGetCellTopBottom(cell, &top, &bottom)) continue;
    const double z = fromAbove ? top : bottom;
    Point3d world;
    if (!maScreenToPlane(x, y, 0, 0, 1, -z, world)) continue;
    // The true-layer numbering: rows counted against y from the top, columns along x.
    const int px = cell->j() - 1, py = grid.countY - cell->i();
    const Point3d local = geWorldToGrid(grid, world.x, world.y, world.z);
    if (local.x < grid.edgesX[px] || local.x > grid.edgesX[px + 1] || local.y < grid.edgesY[py] ||
        local.y > grid.edgesY[py + 1])
      continue;
    take(cell, 2, local.z, world);
  }
}

// The selectable 3D cell whose centre lies nearest to the click on the screen (the first of equals).
gridcellrec* nearestCellOnScreen(int x, int y) {
  gridcellrec* nearest = nullptr;
  double smallest = 0;
  for (gridcellrec* cell : ge3DGrid().cells) {
    const int id = static_cast<int>(cell->id());
    if (!seIsGridCellEligible(id)) continue;
    Point3d centre;
    geGet3DCellCentroid(&centre, id);
    const double d = seiPixelDistance2(centre, x, y);
    if (!nearest || d < smallest) nearest = cell, smallest = d;
  }
  return nearest;
}

}  // namespace

void seToggle2DGridRow(const gridcellrec& cell) { toggleLine(cell, true); }
void seToggle2DGridColumn(const gridcellrec& cell) { toggleLine(cell, false); }
bool sePick2DGridRow(int x, int y) { return pickLine(x, y, true); }
bool sePick2DGridColumn(int x, int y) { return pickLine(x, y, false); }
bool seDragSelect2DGridRows(int x, int y) { return dragLines(x, y, true); }
bool seDragSelect2DGridColumns(int x, int y) { return dragLines(x, y, false); }

void seSelect2DGridRowsInPoly(const IntPoint2d* screen, int count) { linesInPolygon(true, screen, count); }
void seSelect2DGridColumnsInPoly(const IntPoint2d* screen, int count) { linesInPolygon(false, screen, count); }

void seLineSelect2DGridCells(int x, int y) {
  for (const gridcellrec* cell : cellsCrossed(x, y)) toggle2D(cell);
  drFlush();
  ewUpdateXYZFBar();
}

void seLineSelect2DGridRows(int x, int y) { lineSelectLines(x, y, true); }
void seLineSelect2DGridColumns(int x, int y) { lineSelectLines(x, y, false); }

bool seFind3DGridCellByRay(int x, int y, gridcellrec** cell, int* axis, double* coordinate, Point3d* hit) {
  *cell = nullptr;
  const gridrec& grid = ge3DGrid();
  if (!grid.exists()) return false;
  const std::vector<double>* edges[3] = {&grid.edgesX, &grid.edgesY, &grid.edgesZ};
  const Point3d base = geGridToWorld(grid, 0, 0, 0);
  double nearest = 0;
  // Of the hits the one nearest the viewer; on equal depth the earlier family.
  auto take = [&](gridcellrec* candidate, int family, double offset, const Point3d& world) {
    const double depth = maWorldToViewCopy(world, true).z;
    if (*cell && depth <= nearest) return;
    *cell = candidate, *axis = family, *coordinate = offset, *hit = world, nearest = depth;
  };
  const bool trueLayers = tlAppliesToGrid();
  for (int family = 0; family < 3; ++family) {
    if (family == 2 && trueLayers) {
      hitOwnLayerFaces(x, y, grid, take);
      continue;
    }
    // The family's planes in world terms: the grid's own axis turned with the grid.
    const Point3d tip = geGridToWorld(grid, family == 0, family == 1, family == 2);
    const Point3d normal = minus(tip, base);
    for (std::size_t n = 0; n < edges[family]->size(); ++n) {
      const double offset = (*edges[family])[n];
      const Point3d on =
          geGridToWorld(grid, family == 0 ? offset : 0, family == 1 ? offset : 0, family == 2 ? offset : 0);
      Point3d world;
      if (!maScreenToPlane(x, y, normal.x, normal.y, normal.z, -(normal.x * on.x + normal.y * on.y + normal.z * on.z),
                           world))
        continue;
      const Point3d local = geWorldToGrid(grid, world.x, world.y, world.z);
      const double at[3] = {local.x, local.y, local.z};
      int position[3];
      // Under true layers the layers lie at the cells' own elevations, as they are drawn, not at the
      // flat layer offsets.
      const bool layerByElevations = family != 2 && trueLayers;
      bool inside = true;
      for (int other = 0; other < 3 && inside; ++other) {
        if (other == family || (other == 2 && layerByElevations)) continue;
        const std::vector<double>& e = *edges[other];
        const auto upper = std::upper_bound(e.begin(), e.end(), at[other]);
        inside = upper != e.begin() && upper != e.end();
        position[other] = static_cast<int>(upper - e.begin()) - 1;
      }
      if (!inside) continue;
      // The cell on the far side of the interface from the viewer.
      const Point3d ahead = {world.x + normal.x, world.y + normal.y, world.z + normal.z};
      const bool farIsAhead = maWorldToViewCopy(ahead, true).z < maWorldToViewCopy(world, true).z;
      position[family] = static_cast<int>(n) - (farIsAhead ? 0 : 1);
      if (position[family] < 0 || position[family] + 1 >= static_cast<int>(edges[family]->size())) continue;
      if (layerByElevations && !tlFindLayerAtPoint(local, position[0], position[1], &position[2])) continue;
      gridcellrec* candidate = geGet3DCellAtPositions(position[0], position[0] + 1, position[1], position[1] + 1,
                                                      position[2], position[2] + 1);
      if (!candidate || !seIsGridCellEligible(static_cast<int>(candidate->id()))) continue;
      take(candidate, family, offset, world);
    }
  }
  return *cell != nullptr;
}

bool seFind3DGridCellUnderCursor(int x, int y, gridcellrec** found) {
  *found = nullptr;
  if (orIsOrthoActive()) {
    int axis = 0;
    double coordinate = 0;
    Point3d hit;
    return seFind3DGridCellByRay(x, y, found, &axis, &coordinate, &hit);
  }
  gridrec& grid = ge3DGrid();
  double vx = 0, vy = 0;
  maScreenToView(x, y, &vx, &vy);
  for (gridcellrec* cell : grid.cells) {
    const int id = static_cast<int>(cell->id());
    if (!(cell->gridFlags & GRID_CELL_VISIBLE) || !grid.IsCellActive(id) || !seIsGridCellEligible(id)) continue;
    int ids[8];
    geGet3DCellNodes(id, ids);
    Point3d view[8], centre;
    for (int c = 0; c < 8; ++c) {
      view[c] = maWorldToViewCopy(geGetNodeLocation(ids[c], false), true);
      centre.x += view[c].x / 8, centre.y += view[c].y / 8, centre.z += view[c].z / 8;
    }
    for (const CellFace& face : kCellFaces) {
      if (onHull(*cell, face) && faceHolds(view, centre, face, vx, vy)) {
        *found = cell;
        return true;
      }
    }
  }
  return false;
}

bool sePick3DGridCell(int x, int y) {
  gridcellrec* cell = nullptr;
  const bool found = seFind3DGridCellUnderCursor(x, y, &cell);
  if (found) seToggleGridCell(static_cast<int>(cell->id()), true, true);
  ewUpdateXYZFBar();
  return found;
}

bool sePick3DGridRow(int x, int y, int axis) {
  gridcellrec* cell = nullptr;
  if (!seFind3DGridCellUnderCursor(x, y, &cell)) return false;
  seSelectGridLine(axis, *cell);
  return true;
}

bool sePick2DGridNode(int x, int y) {
  gridnoderec* node = nullptr;
  const bool found = seFindClosest2DGridNode(x, y, &node);
  if (found) seInsertGridNodeIntoSelecteds(node, SE_MAY_UNSELECT, kGridModule2D);
  ewUpdateXYZFBar();
  return found;
}

bool seDragSelect2DGridNodes(int x, int y) {
  ScreenRect rect;
  if (!seiTrackBox(x, y, rect)) return true;
  for (gridnoderec* node : ge2DGrid().nodes)
    if ((node->flags & GRID_NODE_SHOWN) && seiInScreenRect(rect, geGetNodeLocation(node->id(), true)))
      addNode(node, kGridModule2D);
  ewUpdateXYZFBar();
  drFlush();
  return false;
}

bool seFind3DGridNode(int x, int y, gridnoderec** node) {
  *node = nullptr;
  double best = kGridRowPickingNodePickRadius2;
  auto offer = [&](int id) {
    const double d = seiPixelDistance2(geGetNodeLocation(id, false), x, y);
    if (d < best) best = d, *node = ge3DGrid().nodes[id - 1];
  };
  // The displayed slice is flat to the viewer: every node of it may be the one under the click.
  if (orIsOrthoActive()) {
    for (const gridnoderec* n : ge3DGrid().nodes)
      if (seIsGridNodeEligible(n->id())) offer(n->id());
    return *node != nullptr;
  }
  gridcellrec* cell = nullptr;
  int axis = -1;
  double coordinate = 0;
  Point3d hit;
  bool onInterface = seFind3DGridCellByRay(x, y, &cell, &axis, &coordinate, &hit);
  // A click beside the grid takes the cell whose centre is nearest on the screen, and the interface
  // the pick ray meets through that centre: a node on the side the viewer sees, not one behind it.
  if (!onInterface) {
    cell = nearestCellOnScreen(x, y);
    if (!cell) return false;
    Point3d centre;
    geGet3DCellCentroid(&centre, static_cast<int>(cell->id()));
    const IntPoint2d through = seiScreenPoint(centre);
    gridcellrec* hitCell = nullptr;
    onInterface = seFind3DGridCellByRay(through.x, through.y, &hitCell, &axis, &coordinate, &hit);
    if (onInterface) cell = hitCell;
  }
  int ids[8];
  geGet3DCellNodes(static_cast<int>(cell->id()), ids);
  for (int id : ids) {
    if (!seIsGridNodeEligible(id)) continue;
    // Only the corners on the interface hit, within a unit of it in the grid's own frame.
    if (onInterface) {
      const Point3d p = geGetNodeLocation(id, false);
      const Point3d local = geWorldToGrid(ge3DGrid(), p.x, p.y, p.z);
      const double along = axis == 0 ? local.x : axis == 1 ? local.y : local.z;
      if (std::fabs(along - coordinate) > 1.0) continue;
    }
    offer(id);
  }
  return *node != nullptr;
}

bool sePick3DGridNode(int x, int y) {
  gridnoderec* node = nullptr;
  const bool found = seFind3DGridNode(x, y, &node);
  if (found) seInsertGridNodeIntoSelecteds(node, SE_MAY_UNSELECT, kGridModule3D);
  drFlush();
  return found;
}

bool seDragSelect3DGridNodes(int x, int y) {
  ScreenRect rect;
  if (!seiTrackBox(x, y, rect)) return true;
  for (gridnoderec* node : ge3DGrid().nodes)
    if (seIsGridNodeEligible(node->id()) && seiInScreenRect(rect, geGetNodeLocation(node->id(), false)))
      addNode(node, kGridModule3D);
  ewUpdateXYZFBar();
  drFlush();
  return false;
}

void seSelect3DGridNodesInPoly(const IntPoint2d* screen, int count) {
  for (gridnoderec* node : ge3DGrid().nodes)
    if (seIsGridNodeEligible(node->id()) &&
        seiPolygonTest(geGetNodeLocation(node->id(), false), nullptr, screen, count) > 0)
      addNode(node, kGridModule3D);
  ewUpdateXYZFBar();
}

void seSelectAll3DGridNodes(bool present) {
  for (gridnoderec* node : ge3DGrid().nodes)
    if (seIsGridNodeEligible(node->id())) addNode(node, kGridModule3D);
  if (present) drFlush();
}
