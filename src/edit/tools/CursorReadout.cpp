#include "edit/tools/CursorReadout.h"

#include <cstdlib>
#include <utility>

#include "core/shell/CurrentModule.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "edit/selection/GridCellPicking.h"
#include "edit/selection/GridIdSearch.h"
#include "edit/selection/GridRowPicking.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/record/MeshPointLocation.h"
#include "geom/mesh/record/MeshRecord.h"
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

// w of the plane a x + b y + c w + d = 0 at (x, y); false for a plane that stands upright.
bool planeAt(double a, double b, double c, double d, double x, double y, double& w) {
  if (c == 0) return false;
  w = -(a * x + b * y + d) / c;
  return true;
}

// The element under the point gives its id, and its elevation and data planes Z and F.
void read2DMesh(CursorInfo& info) {
  const meshrec& mesh = me2DMesh();
  mehandle handle;
  bool notFound = true;
  meFindElementAtPoint(mesh.elements, &handle, info.x, info.y, &notFound);
  if (notFound || !handle.element) return;
  info.id = handle.element->id, info.hasId = true;
  double a, b, c, d;
  meHandlePlane(handle, &a, &b, &c, &d);
  info.hasZ = planeAt(a, b, c, d, info.x, info.y, info.z);
  meHandleValuePlane(handle, &a, &b, &c, &d);
  info.hasF = planeAt(a, b, c, d, info.x, info.y, info.f);
}

void takeCell(CursorInfo& info, const gridcellrec& cell, bool is2D) {
  int ijk[3];
  info.id = static_cast<int>(cell.id), info.hasId = true;
  if (!seGridIndicesOfId(is2D, true, info.id, ijk)) return;
  info.i = ijk[0], info.j = ijk[1], info.hasI = info.hasJ = true;
  if (!is2D) info.k = ijk[2], info.hasK = true;
}

// A 2D grid that lies in the horizontal plane: its shown cell under the point.
void read2DGrid(CursorInfo& info, int x, int y) {
  const gridrec& grid = ge2DGrid();
  if (std::abs(grid.iAxis) + std::abs(grid.jAxis) != 3) return;
  gridcellrec* cell = nullptr;
  if (seFind2DGridCellAtPoint(x, y, &cell)) takeCell(info, *cell, true);
}

// The 3D grid's cell column under the point: the cell the line of sight meets first, whose top is
// where it meets it.
void read3DGrid(CursorInfo& info, int x, int y) {
  gridcellrec* cell = nullptr;
  int axis = -1;
  double coordinate = 0;
  Point3d hit;
  if (!ge3DGrid().exists() || !seFind3DGridCellByRay(x, y, &cell, &axis, &coordinate, &hit) || !cell) return;
  takeCell(info, *cell, false);
  info.z = hit.z, info.hasZ = true;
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
  if (maGetViewMode() != kViewPlan) return;
  switch (tnGetCurrentModule()) {
    case MODULE_TIN: readTin(info, x, y); break;
    case MODULE_2DMESH: read2DMesh(info); break;
    case MODULE_2DGRID: read2DGrid(info, x, y); break;
    case MODULE_3DGRID: read3DGrid(info, x, y); break;
    default: break;
  }
}
