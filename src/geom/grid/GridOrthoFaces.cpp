/*
 * Draws the cells of the current ortho slice as filled faces seen from the view direction. The
 * slice is collected first because the colouring is started with its first cell; each cell is then
 * filtered, coloured and drawn as one quad or as two halves. Colouring is ended only if it was
 * started.
 */
#include <cstddef>

#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridDrawing.h"
#include "geom/grid/GridFaceColors.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridZoneLists.h"
#include "geom/grid/OrthoView.h"
#include "wingui/draw/Primitives3D.h"

namespace {

// The face towards the lower index of the direction, the side the viewer looks from.
int viewedFace(int direction) {
  if (direction == kOrthoColumn) return 3;
  if (direction == kOrthoRow) return 1;
  return 5;
}

void drawQuad(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& d) {
  const Point3d quad[4] = {a, b, c, d};
  drPolygon3D(4, quad, nullptr, 0, nullptr, 0, 1);
}

// Two halves meeting on the vertical through the centroid, from the cell's own bottom to its top.
void drawTrueLayerHalves(const gridcellrec& cell, const Point3d corner[4]) {
  // Corners 0 and 1 are the bottom of the face, 2 and 3 its top. Their heights serve for the
  // middle edge unless a MODFLOW model exists, in which case the cell's own top and bottom are
  // asked for. The outer edges keep the node heights, so the face can bend at the centroid.
  Point3d c;
  geGet3DCellCentroid(&c, static_cast<int>(cell.id()));
  double top = corner[2].z, bottom = corner[1].z;
  if (fdiGridModelExists(GridModel::Modflow)) geGetCellTopBottom(&cell, &top, &bottom);
  const Point3d mb{c.x, c.y, bottom}, mt{c.x, c.y, top};
  drawQuad(mb, corner[1], corner[2], mt);
  drawQuad(corner[0], mb, mt, corner[3]);
}

}  // namespace

void gdDisplayOrtho3DGridFaces() {
  gridrec& g = ge3DGrid();
  std::vector<const gridcellrec*> slice;
  for (const gridcellrec* cell : g.cells)
    if (cell && orCellInSlice(static_cast<int>(cell->id()))) slice.push_back(cell);
  // An empty slice still makes this call, with null. The first cell is passed before the
  // visibility and activity tests, so it may be one that is not drawn.
  if (!gdiBeginFaceColors(slice.empty() ? nullptr : slice.front())) return;
  const int direction = orGetViewDirection();
  const int face = viewedFace(direction);
  // Layer views look along z, where a face has no vertical middle edge to split on.
  const bool halves = g.gridType == kCellCentred && gd3DGridDisp.trueLayerDisplay && direction != kOrthoLayer;
  const bool inactiveShown = gd3DGridDisp.inactiveCell.IsOn() != 0;
  for (const gridcellrec* cell : slice) {
    if (!(cell->gridFlags & GRID_CELL_VISIBLE)) continue;
    if (!inactiveShown && !g.IsCellActive(static_cast<int>(cell->id()))) continue;
    // The colour must be set before the quads are drawn; a cell that gets none is left out.
    if (!gdiSetCellFaceColor(*cell)) continue;
    int ids[4];
    geGet3DCellFaceNodeIds(cell, face, ids);
    Point3d corner[4];
    for (int c = 0; c < 4; ++c) geGet3DNodeLocation(&corner[c], ids[c]);
    if (halves) drawTrueLayerHalves(*cell, corner);
    else drawQuad(corner[0], corner[1], corner[2], corner[3]);
  }
  gdiEndFaceColors();
}
