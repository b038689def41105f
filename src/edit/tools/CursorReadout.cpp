#include "edit/tools/CursorReadout.h"

#include <cstdlib>
#include <vector>

#include "core/shell/CurrentModule.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "data/DataSet.h"
#include "edit/selection/BoundaryNodeSelections.h"
#include "edit/selection/GridCellPicking.h"
#include "edit/selection/GridIdSearch.h"
#include "edit/selection/GridRowPicking.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/MeshElementSelections.h"
#include "edit/selection/MeshNodeSelections.h"
#include "geom/grid/GridCellPlanes.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshPointLocation.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/interp/TrianglePatches.h"
#include "geom/scatter/interp/TrianglePick.h"
#include "geom/tin/Tin.h"

namespace {

int lastX = -1, lastY = -1;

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
  inFindTriangleAtPoint(tin->triangles, {x, y}, triangle, wx, wy, notFound);
  if (notFound || !triangle) return;
  info.z = inTrianglePlaneZ(triangle, info.x, info.y);
  info.f = linearValue(*triangle, info.x, info.y);
  info.hasZ = info.hasF = true;
}

// Coordinate `axis` (0 x, 1 y, 2 z) of the plane p[0] x + p[1] y + p[2] z + p[3] = 0 where the other
// two are the point's; false for a plane that runs along that axis.
bool planeAcross(const double p[4], int axis, const double point[3], double& w) {
  if (p[axis] == 0) return false;
  double sum = p[3];
  for (int n = 0; n < 3; ++n)
    if (n != axis) sum += p[n] * point[n];
  w = -sum / p[axis];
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
  const double at[3] = {info.x, info.y, 0.0};
  double p[4];
  meHandlePlane(handle, &p[0], &p[1], &p[2], &p[3]);
  info.hasZ = planeAcross(p, 2, at, info.z);
  meHandleValuePlane(handle, &p[0], &p[1], &p[2], &p[3]);
  info.hasF = planeAcross(p, 2, at, info.f);
}

void takeCell(CursorInfo& info, const gridcellrec& cell, bool is2D) {
  int ijk[3];
  info.id = static_cast<int>(cell.id()), info.hasId = true;
  if (!seGridIndicesOfId(is2D, true, info.id, ijk)) return;
  info.i = ijk[0], info.j = ijk[1], info.hasI = info.hasJ = true;
  if (!is2D) info.k = ijk[2], info.hasK = true;
}

// A 2D grid that stands in the view's plane (its i and j codes add up to the view's sum: 3 plan, 4
// front, 5 side): its shown cell under the point, whose elevation plane gives the coordinate across
// the grid and whose data plane gives F.
void read2DGrid(CursorInfo& info, int x, int y, int codeSum) {
  const gridrec& grid = ge2DGrid();
  if (std::abs(grid.iAxis) + std::abs(grid.jAxis) != codeSum) return;
  gridcellrec* cell = nullptr;
  if (!seFind2DGridCellAtPoint(x, y, &cell)) return;
  takeCell(info, *cell, true);
  const int across = 5 - codeSum;
  const double at[3] = {info.x, info.y, info.z};
  double* coordinate[3] = {&info.x, &info.y, &info.z};
  bool* known[3] = {&info.hasX, &info.hasY, &info.hasZ};
  double p[4];
  if (geCellPlaneAtPoint(*cell, &p[0], &p[1], &p[2], &p[3], x, y))
    *known[across] = planeAcross(p, across, at, *coordinate[across]);
  if (geCellValuePlaneAtPoint(*cell, &p[0], &p[1], &p[2], &p[3], x, y)) info.hasF = planeAcross(p, across, at, info.f);
}

// A cell-centred 3D grid's F is the active dataset's value of the cell.
void takeCellValue(CursorInfo& info, const gridcellrec& cell) {
  gridrec& grid = ge3DGrid();
  functionrec* dataset = grid.gridType == kCellCentred ? grid.scalarData.GetActive(false) : nullptr;
  float value = 0.0f;
  if (!dataset || !dataset->GetScalarDatum(dataset->GetCurrentTimestep(), static_cast<int>(cell.id()), value, nullptr))
    return;
  info.f = value, info.hasF = true;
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
  takeCellValue(info, *cell);
}

void takeId(CursorInfo& info, int id) { info.id = id, info.hasId = true; }

// Where the cursor finds no element, the 2D mesh readout names the selection: its one node, else its
// one element.
void read2DMeshSelection(CursorInfo& info) {
  const std::vector<noderec*> nodes = seSelectedMeshNodes(me2DMesh());
  const std::vector<elementrec*> elements = seGetSelected2DMeshElements();
  if (nodes.size() == 1)
    takeId(info, nodes.front()->id);
  else if (elements.size() == 1)
    takeId(info, elements.front()->id);
}

// The 3D mesh readout, in every view: the first selected node on the boundary, else the one selected
// element, else the one selected node.
void read3DMesh(CursorInfo& info) {
  const std::vector<noderec*> nodes = seSelectedMeshNodes(me3DMesh());
  const std::vector<elementrec*> elements = seGetSelected3DMeshElements();
  if (const bdnoderec* boundary = seGetFirstSelectedBoundaryNode(); boundary && boundary->node)
    takeId(info, boundary->node->id);
  else if (elements.size() == 1)
    takeId(info, elements.front()->id);
  else if (nodes.size() == 1)
    takeId(info, nodes.front()->id);
}

void takeNode(CursorInfo& info, const gridnoderec& node, bool is2D) {
  int ijk[3];
  takeId(info, node.id());
  if (!seGridIndicesOfId(is2D, false, node.id(), ijk)) return;
  info.i = ijk[0], info.j = ijk[1], info.hasI = info.hasJ = true;
  if (!is2D) info.k = ijk[2], info.hasK = true;
}

// In a general view the 2D grid readout names its first selected node, else its first selected cell.
void read2DGridSelection(CursorInfo& info) {
  const std::vector<gridnoderec*> nodes = seGetSelected2DGridNodes();
  const std::vector<gridcellrec*> cells = seGetSelected2DGridCells();
  if (!nodes.empty())
    takeNode(info, *nodes.front(), true);
  else if (!cells.empty())
    takeCell(info, *cells.front(), true);
}

// In ortho mode a front or side view picks on the shown slice, and the point picked tells X and Y.
// Where nothing is picked the view's own x or y is a world one only for a grid that is not turned.
gridcellrec* pickOnSlice(CursorInfo& info, int x, int y) {
  gridcellrec* cell = nullptr;
  int axis = -1;
  double coordinate = 0;
  Point3d hit;
  if (seFind3DGridCellByRay(x, y, &cell, &axis, &coordinate, &hit) && cell) {
    info.x = hit.x, info.y = hit.y, info.hasX = info.hasY = true;
    return cell;
  }
  if (ge3DGrid().rotation != 0) info.hasX = info.hasY = false;
  return nullptr;
}

// A general view in ortho mode looks at the shown slice: the cursor's ray meets its plane there.
void takeSlicePoint(CursorInfo& info, int x, int y) {
  double plane[4];
  Point3d at;
  if (!orGetSlicePlane(plane) || !maScreenToPlane(x, y, plane[0], plane[1], plane[2], plane[3], at)) return;
  info.x = at.x, info.y = at.y, info.z = at.z;
  info.hasX = info.hasY = info.hasZ = true;
}

// The 3D grid's cell at the point in a front or side view; in a general view the cell under the
// cursor's ray of a cell-centred grid, or the node under it of a mesh-centred one.
void read3DGridOffPlan(CursorInfo& info, int x, int y, bool general) {
  if (!ge3DGrid().exists()) return;
  if (general && orIsOrthoActive()) takeSlicePoint(info, x, y);
  if (general && ge3DGrid().gridType != kCellCentred) {
    gridnoderec* node = nullptr;
    if (seFind3DGridNode(x, y, &node) && node) takeNode(info, *node, false);
    return;
  }
  gridcellrec* cell = nullptr;
  if (!general && orIsOrthoActive())
    cell = pickOnSlice(info, x, y);
  else if (!seFind3DGridCellUnderCursor(x, y, &cell))
    cell = nullptr;
  if (!cell) return;
  takeCell(info, *cell, false);
  if (!general) takeCellValue(info, *cell);
}

}  // namespace

void edClearCursorReadout(CursorInfo& info) { info = CursorInfo{}; }

// The triangle search looks through the whole TIN whenever the walk fails, so search changes nothing.
void ewGetCursorInfo(bool /*search*/, CursorInfo& info, int x, int y) {
  edClearCursorReadout(info);
  if (x == lastX && y == lastY) return;
  lastX = x, lastY = y;
  const int mode = maGetViewMode();
  const bool general = mode != kViewFront && mode != kViewSide && mode != kViewPlan;
  Point3d world;
  const bool located = maScreenToWorld({x, y}, &world) == 0;
  if (!located && !general) return;
  if (located) info.x = world.x, info.y = world.y, info.z = world.z;
  switch (mode) {
    case kViewFront: info.hasX = info.hasZ = true; break;
    case kViewSide: info.hasY = info.hasZ = true; break;
    case kViewPlan: info.hasX = info.hasY = true; break;
    default: break;  // a general view knows no coordinate
  }
  const int module = tnGetCurrentModule();
  if (module == MODULE_3DMESH) read3DMesh(info);
  if (mode == kViewPlan) {
    switch (module) {
      case MODULE_TIN: readTin(info, x, y); break;
      case MODULE_2DMESH: read2DMesh(info); break;
      case MODULE_2DGRID: read2DGrid(info, x, y, 3); break;
      case MODULE_3DGRID: read3DGrid(info, x, y); break;
      default: break;
    }
    return;
  }
  switch (module) {
    case MODULE_2DMESH: read2DMeshSelection(info); break;
    case MODULE_2DGRID:
      if (general)
        read2DGridSelection(info);
      else
        read2DGrid(info, x, y, mode == kViewFront ? 4 : 5);
      break;
    case MODULE_3DGRID: read3DGridOffPlan(info, x, y, general); break;
    default: break;
  }
}
