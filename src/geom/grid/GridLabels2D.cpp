#include "geom/grid/GridLabels2D.h"

#include <cmath>
#include <string>

#include "core/drawing/DrawCallbacks.h"
#include "core/view/ViewTransform.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"
#include "wingui/draw/TextExtent.h"

namespace {

// Centred labels start half their width left and half their height down, less 12 pixels; the
// others 4 pixels right and up. The screen point goes back to the world at the point's own z.
void label(const std::string& text, const Point3d& at, const EDispAttFontKVX& att, bool centred) {
  double sx = 0.0, sy = 0.0;
  maWorldToScreen(at, &sx, &sy);
  IntPoint2d screen{static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy))};
  if (centred) {
    int w = 0, h = 0, depth = 0;
    drGetTextSize(text, att.font, &w, &h, &depth);
    screen.x -= w / 2, screen.y += h / 2 - 12;
  } else {
    screen.x += 4, screen.y -= 4;
  }
  Point3d world = at;
  if (maScreenToWorld(screen, &world) == 0) world.z = at.z;
  dpDrawTextRotated(text, world, nullptr, nullptr, att.font, 0, 0);
}

std::string indices(int i, int j) { return "(" + std::to_string(i) + "," + std::to_string(j) + ")"; }

Point3d centre(const gridcellrec& c) {
  Point3d p;
  geGet2DCellCentroid(&p, static_cast<int>(c.id));
  return p;
}

Point3d location(const gridnoderec& n) {
  Point3d p;
  geGet2DNodeLocation(&p, n.id);
  return p;
}

bool shown(const gridcellrec& c) { return (c.gridFlags & GRID_CELL_VISIBLE) != 0; }
bool active(const gridcellrec& c) { return ge2DGrid().IsCellActive(static_cast<int>(c.id)); }
bool inactiveDrawn() { return gd2DGridDisp.inactiveCell.IsOn() != 0; }

}  // namespace

void gdDisplayAll2DCellNumbers() {
  for (const gridcellrec* c : ge2DGrid().cells)
    if (active(*c) && shown(*c)) label(std::to_string(c->id), centre(*c), gd2DGridDisp.cellNumber, true);
}

void gdDisplayAll2DNodeNumbers() {
  for (const gridnoderec* n : ge2DGrid().nodes)
    if ((n->flags & GRID_NODE_ACTIVE) && (n->flags & GRID_NODE_SHOWN))
      label(std::to_string(n->id), location(*n), gd2DGridDisp.nodeNumber, true);
}

void gdDisplayAll2DOrientationIndices() {
  if (ge2DGrid().gridType == kCellCentred) gdiDisplayAllCellCentered2DOrientationIndices();
  gdiDisplayAll2DNodeOrientationIndices();
}

void gdiDisplayAllCellCentered2DOrientationIndices() {
  for (const gridcellrec* c : ge2DGrid().cells)
    if (shown(*c) && (active(*c) || inactiveDrawn())) label(indices(c->i, c->j), centre(*c), gd2DGridDisp.ijIndices, true);
}

void gdiDisplayAll2DNodeOrientationIndices() {
  for (const gridnoderec* n : ge2DGrid().nodes)
    if ((n->flags & GRID_NODE_SHOWN) && ((n->flags & GRID_NODE_ACTIVE) || inactiveDrawn()))
      label(indices(n->i, n->j), location(*n), gd2DGridDisp.ijIndices, false);
}
