/*
 * Draws a grid's index axes as labelled arrows starting at its origin. Both entry points pass
 * their grid, the number of axes and their display options to one routine, which turns each signed
 * axis code into a world direction, draws the arrows and then the labels. The vertical
 * magnification is global state, changed for the drawing and put back at the end.
 */
#include "geom/grid/GridTriads.h"

#include <cmath>
#include <cstdlib>

#include "base/geom/Point3d.h"
#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"

namespace {

constexpr double kLabelDistance = 1.3;
constexpr double kHeadFraction = 0.02;
const char* const kLabels[3] = {"I", "J", "K"};

Point3d along(const Point3d& p, const Point3d& d, double t) { return {p.x + d.x * t, p.y + d.y * t, p.z + d.z * t}; }

// The world direction in which an index grows: the grid's local axis of the code, signed, turned by
// the grid's rotation.
Point3d indexDirection(const gridrec& g, int axisCode) {
  // Code -2 gives (0, -1, 0); a code outside 1 to 3 in size leaves a zero vector, and so an arrow
  // without length.
  double local[3] = {0.0, 0.0, 0.0};
  const int axis = std::abs(axisCode);
  if (axis >= 1 && axis <= 3) local[axis - 1] = axisCode < 0 ? -1.0 : 1.0;
  // Subtracting the transformed origin takes the grid's position out and leaves the turned
  // direction alone.
  const Point3d origin = geGridToWorld(g, 0.0, 0.0, 0.0);
  const Point3d tip = geGridToWorld(g, local[0], local[1], local[2]);
  return {tip.x - origin.x, tip.y - origin.y, tip.z - origin.z};
}

// A sideways direction for the arrow head: across the shaft, in the plane of another world axis.
Point3d across(const Point3d& d) {
  if (std::fabs(d.z) > 0.5) return {1.0, 0.0, 0.0};
  return {-d.y, d.x, 0.0};
}

void drawArrow(const Point3d& start, const Point3d& d, double length, double head) {
  const Point3d tip = along(start, d, length);
  dpDrawLine(start, tip);
  // The two strokes of the head run from the tip to points one head length back and half a head
  // length to either side.
  const Point3d side = across(d);
  const Point3d back = along(tip, d, -head);
  dpDrawLine(tip, along(back, side, head / 2.0));
  dpDrawLine(tip, along(back, side, -head / 2.0));
}

void drawTriad(const gridrec& g, int axes, int triadSize, const EDispAtt& lines, const EDispAttFontKVX& text) {
  if (!g.exists()) return;
  const double savedMagnification = maGetZMagnification();
  maSetZMagnification(1.0);
  // The difference of two converted screen positions drops the view's offset, leaving the world
  // length of that many pixels.
  const double length = std::fabs(maScreenToViewX(triadSize) - maScreenToViewX(0.0));
  // The head scales with the grid and not with the view: a box of 300 by 400 by 0 has a diagonal
  // of 500 and a head of 10.
  const double head = kHeadFraction * std::sqrt(g.lengthX * g.lengthX + g.lengthY * g.lengthY + g.lengthZ * g.lengthZ);
  // A flat 2D grid lies at its elevation.
  const bool flat2D = g.moduleKind == kGridModule2D && std::abs(g.iAxis) + std::abs(g.jAxis) == 3;
  const Point3d start = geGridToWorld(g, 0.0, 0.0, flat2D ? g.elevation : 0.0);
  const int codes[3] = {g.iAxis, g.jAxis, g.kAxis};
  dpSetDispAtt(lines);
  for (int n = 0; n < axes; ++n) drawArrow(start, indexDirection(g, codes[n]), length, head);
  dpSetDispAtt(text);
  for (int n = 0; n < axes; ++n)
    dpDrawTextRotated(kLabels[n], along(start, indexDirection(g, codes[n]), kLabelDistance * length), nullptr,
                      nullptr, text.font, 0, 0);
  maSetZMagnification(savedMagnification);
}

}  // namespace

void gdDraw2DGridTriad() {
  const grid2ddisprec& o = gd2DGridDisp;
  drawTriad(ge2DGrid(), 2, o.triadSize, o.ijOrientation, o.ijText);
}

void gdDraw3DGridTriad() {
  const grid3ddisprec& o = gd3DGridDisp;
  drawTriad(ge3DGrid(), 3, o.triadSize, o.ijkOrientation, o.ijkFont);
}
