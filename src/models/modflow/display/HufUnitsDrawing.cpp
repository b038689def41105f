// The hydrogeologic units over the 3D grid's ortho slice, in their materials' colours.
#include <cmath>

#include "core/drawing/DrawCallbacks.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/display/ModflowCellSymbols.h"
#include "models/modflow/display/ModflowDrawing.h"
#include "models/modflow/griddata/ModflowGridData.h"

namespace {

constexpr double kTolerance = 1.1920929e-7;

bool same(double a, double b) { return std::fabs(a - b) <= kTolerance * std::fabs(a + b); }
bool above(double a, double b) { return a > b && !same(a, b); }

// A surface not sized to the grid stands at its constant.
double surface(const mfhufunitrec& unit, int which, const gridcellrec& cell) {
  const mfcolumnarray& a = unit.arrays[which];
  const int row = cell.j - 1, col = cell.i - 1;
  return row >= 0 && row < a.rows && col >= 0 && col < a.cols && !a.values.empty() ? a.at(row, col)
                                                                                     : unit.constants[which];
}
double unitTop(const mfhufunitrec& u, const gridcellrec& c) { return surface(u, kHufTop, c); }
double unitBottom(const mfhufunitrec& u, const gridcellrec& c) { return unitTop(u, c) - surface(u, kHufThickness, c); }

// The unit that holds the cell's top; failing that, the one whose top lies in the cell nearest its top.
const mfhufunitrec* unitOfCell(const mfhufrec& huf, const gridcellrec& cell, double top, double bottom) {
  for (const mfhufunitrec& u : huf.units)
    if (!above(top, unitTop(u, cell)) && !above(unitBottom(u, cell), top)) return &u;
  const mfhufunitrec* nearest = nullptr;
  for (const mfhufunitrec& u : huf.units) {
    const double t = unitTop(u, cell);
    if (above(top, t) && above(t, bottom) && (!nearest || t > unitTop(*nearest, cell))) nearest = &u;
  }
  return nearest;
}

void fillQuad(const Point3d corners[4], int materialId) {
  const materialrec* material = mlFindMaterialById(materialId);
  if (!material) return;
  double xyz[12];
  for (int q = 0; q < 4; ++q) xyz[3 * q] = corners[q].x, xyz[3 * q + 1] = corners[q].y, xyz[3 * q + 2] = corners[q].z;
  const Point3d up{0.0, 0.0, 1.0};
  const Point3d normals[4] = {up, up, up, up};
  dpSetColor(material->color);
  dpDrawPolygon(4, xyz, normals, 0, &material->color, 0, 1);
}

}  // namespace

// Corners come in node order: (i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1) on one face, then the
// same on the other; a layer fills the cell's top face, a section each unit's band across the cell.
void mfDrawHufUnits() {
  const mfhufrec* huf = mfGetHUFData();
  if (!huf || huf->units.empty() || orGetOrthoMode() != 1) return;
  const bool layer = orGetViewDirection() == kOrthoLayer;
  const bool row = orGetViewDirection() == kOrthoRow;
  for (const gridcellrec* cell : ge3DGrid().cells) {
    if (!cell || !mfPassesSliceFilter(*cell) || !mfIsCellVisible(*cell)) continue;
    double top = 0.0, bottom = 0.0;
    Point3d c[8];
    if (!geGetCellTopBottom(cell, &top, &bottom) || !geGet3DCellCornerLocations(cell->id, c)) continue;
    if (layer) {
      if (!elIsGridCellActive(cell)) continue;
      if (const mfhufunitrec* unit = unitOfCell(*huf, *cell, top, bottom)) {
        const bool upperFirst = c[0].z > c[4].z;
        const Point3d* face = upperFirst ? c : c + 4;
        Point3d quad[4] = {face[0], face[1], face[2], face[3]};
        for (Point3d& p : quad) p.z = top;
        fillQuad(quad, unit->materialId);
      }
      continue;
    }
    // Along a row the band runs from the (i, j) corner to (i, j + 1), along a column to (i + 1, j).
    const Point3d& from = c[0];
    const Point3d& to = row ? c[3] : c[1];
    for (const mfhufunitrec& unit : huf->units) {
      const double t = unitTop(unit, *cell), b = unitBottom(unit, *cell);
      if (!above(t, b)) continue;
      const Point3d quad[4] = {{from.x, from.y, t}, {to.x, to.y, t}, {to.x, to.y, b}, {from.x, from.y, b}};
      fillQuad(quad, unit.materialId);
    }
  }
}
