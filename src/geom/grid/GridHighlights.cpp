/*
 * Draws highlights for grid cells and nodes picked by id. Each entry point checks the id, collects
 * the node positions and draws inside a highlight scope or through dpHighlightPoint. The 3D cell's
 * faces depend on the view and on what is shown, so an exclusive-or highlight must be taken off
 * before either changes, or other faces would be drawn the second time.
 */
#include "geom/grid/GridHighlights.h"

#include "core/drawing/DrawCallbacks.h"
#include "core/view/ViewTransform.h"
#include "display/HighlightDrawing.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridZoneLists.h"
#include "geom/grid/OrthoView.h"

namespace {

constexpr int kHighlightWidth = 3;

// Ids start at 1, so cell id n sits at index n - 1; 0 and negative ids are refused.
bool holds(const GridCellArray& cells, int id) { return id >= 1 && id <= static_cast<int>(cells.size()); }

// The cell face an ortho slice shows: the face towards k - 1, i - 1 or j - 1.
int orthoFace(int direction) {
  if (direction == kOrthoRow) return 1;
  if (direction == kOrthoColumn) return 3;
  // Any direction other than row or column gets the face towards k - 1.
  return 5;
}

// A face on the grid's shown surface (nothing shown across it) that faces the viewer; the faces
// turned away are left out, as filling them over the front ones would take the highlight off.
bool faceOnSurface(const gridcellrec* cell, int face, const Point3d& normal) {
  const gridcellrec* neighbour = geGet3DCellNeighbor(cell, face);
  // A neighbour hides the face only if it is itself drawn: visible, and either active or with
  // inactive cells switched on.
  const bool exposed = !neighbour || !(neighbour->gridFlags & GRID_CELL_VISIBLE) ||
                       (!gd3DGridDisp.inactiveCell.IsOn() && !elIsGridCellActive(neighbour));
  // The small threshold also drops faces seen edge on.
  return exposed && maWorldToViewCopy(normal, false).z >= 1e-6;
}

void fillCellFace(const gridcellrec* cell, int face) {
  int ids[4];
  geGet3DCellFaceNodeIds(cell, face, ids);
  Point3d corners[4];
  for (int c = 0; c < 4; ++c) geGet3DNodeLocation(&corners[c], ids[c]);
  dpDrawFacet(4, corners, nullptr, 0, nullptr, 0, 1);
}

}  // namespace

void dpHighlightGridCell2D(int cellId, bool xorFlag) {
  if (!holds(ge2DGrid().cells, cellId)) return;
  int ids[4];
  geGet2DCellNodeIds(cellId, ids);
  Point3d corners[4];
  for (int c = 0; c < 4; ++c) geGet2DNodeLocation(&corners[c], ids[c]);
  // The scope lasts to the end of the function, so the style and the facet both fall within it.
  dpHighlightScope highlight(xorFlag);
  dpSetLineStyle(0, kHighlightWidth);
  dpDrawFacet(4, corners, nullptr, 0, nullptr, 0, 1);
}

void dpHighlightGridCell3D(int cellId, bool xorFlag) {
  const gridrec& grid = ge3DGrid();
  if (!holds(grid.cells, cellId)) return;
  const gridcellrec* cell = grid.cells[static_cast<size_t>(cellId - 1)];
  dpHighlightScope highlight(xorFlag);
  // The surface test is skipped here, so a cell inside the grid is highlighted on its slice as
  // well.
  if (orIsOrthoActive()) return fillCellFace(cell, orthoFace(orGetViewDirection()));
  Point3d normals[6];
  // One set of six normals serves any cell, indexed by the same face numbers as the loop.
  gdiInitFaceNormals(normals);
  for (int f = 0; f < 6; ++f)
    if (faceOnSurface(cell, f, normals[f])) fillCellFace(cell, f);
}

void dpHighlightGridNode(int nodeId, int gridCode, bool xorFlag) {
  // Every code other than the 2D one is looked up in the 3D grid.
  const bool is2D = gridCode == kGridModule2D;
  const gridrec& grid = geGrid(is2D);
  if (nodeId < 1 || nodeId > static_cast<int>(grid.nodes.size())) return;
  Point3d p;
  if (is2D)
    geGet2DNodeLocation(&p, nodeId);
  else
    geGet3DNodeLocation(&p, nodeId);
  dpHighlightPoint(p.x, p.y, p.z, xorFlag, gridCode);
}
