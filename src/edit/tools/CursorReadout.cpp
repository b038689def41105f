#include "edit/tools/CursorReadout.h"

#include <utility>

#include "core/shell/CurrentModule.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "geom/scatter/interp/TrianglePatches.h"
#include "geom/scatter/interp/TrianglePick.h"
#include "geom/tin/Tin.h"

namespace {

int lastX = -1, lastY = -1;
std::function<void(int, int)> cursorMovedHandler;

// The active dataset's value at (x, y), linear in the triangle from its corners' values.
double linearValue(const tintrianglerec& t, double x, double y) {
  const vertexrec &a = *t.corner[0], &b = *t.corner[1], &c = *t.corner[2];
  const double area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  if (area == 0) return a.scalarValue;
  const double wb = ((x - a.x) * (c.y - a.y) - (c.x - a.x) * (y - a.y)) / area;
  const double wc = ((b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y)) / area;
  return (1 - wb - wc) * a.scalarValue + wb * b.scalarValue + wc * c.scalarValue;
}

void readTin(CursorInfo& info, int x, int y) {
  tinrec* tin = tnGetFirstTin() ? tnGetActiveTin() : nullptr;
  if (!tin || !(tin->flags & TIN_VISIBLE) || !tin->triangles.head) return;
  tintrianglerec* triangle = nullptr;
  double wx = 0, wy = 0;
  bool notFound = true;
  inFindTriangleAtPoint(tin->vertices, tin->triangles, {x, y}, triangle, wx, wy, notFound);
  if (notFound || !triangle) return;
  info.z = inTrianglePlaneZ(triangle, info.x, info.y);
  info.f = linearValue(*triangle, info.x, info.y);
  info.hasZ = info.hasF = true;
}

}  // namespace

void edClearCursorReadout(CursorInfo& info) { info = CursorInfo{}; }

void edNotifyCursorMoved(int x, int y) {
  if (cursorMovedHandler) cursorMovedHandler(x, y);
}

void edSetCursorMovedHandler(std::function<void(int, int)> handler) { cursorMovedHandler = std::move(handler); }

// The triangle search looks through the whole TIN whenever the walk fails, so search changes nothing.
void ewGetCursorInfo(bool /*search*/, CursorInfo& info, int x, int y) {
  edClearCursorReadout(info);
  if (x == lastX && y == lastY) return;
  lastX = x, lastY = y;
  Point3d world;
  if (maScreenToWorld({x, y}, &world) != 0) return;
  info.x = world.x, info.y = world.y, info.z = world.z;
  switch (maGetViewMode()) {
    case kViewFront: info.hasX = info.hasZ = true; break;
    case kViewSide: info.hasY = info.hasZ = true; break;
    case kViewPlan: info.hasX = info.hasY = true; break;
    default: return;
  }
  // The other modules' objects join the readout with their own searches.
  if (maGetViewMode() == kViewPlan && tnGetCurrentModule() == MODULE_TIN) readTin(info, x, y);
}
