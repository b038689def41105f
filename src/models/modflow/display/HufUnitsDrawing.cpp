// The hydrogeologic units over the 3D grid's ortho slice, in their materials' colours and patterns.
#include <cmath>
#include <vector>

#include "core/drawing/DrawCallbacks.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialSettings.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/display/ModflowCellSymbols.h"
#include "models/modflow/display/ModflowDrawing.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "wingui/draw/Textures.h"

namespace {

constexpr double kTolerance = 1.1920929e-7;

bool same(double a, double b) { return std::fabs(a - b) <= kTolerance * std::fabs(a + b); }
bool above(double a, double b) { return a > b && !same(a, b); }

// A surface not sized to the grid stands at its constant.
double surface(const mfhufunitrec& unit, int which, const gridcellrec& cell) {
  const mfcolumnarray& a = unit.arrays[which];
  const int row = cell.j() - 1, col = cell.i() - 1;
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

// A filled quadrilateral and the normal of its plane, which also lays a pattern across it.
struct HufQuad {
  Point3d corners[4];
  Point3d normal;
};

// Each unit's quads are filled in its material's colour, with the material's pattern over them when
// it has one; one pattern texture serves all of a unit's quads.
void fillUnitQuads(const mfhufrec& huf, const std::vector<std::vector<HufQuad>>& quadsOfUnit) {
  for (size_t u = 0; u < quadsOfUnit.size(); ++u) {
    const materialrec* material = mlFindMaterialById(huf.units[u].materialId);
    if (!material || quadsOfUnit[u].empty()) continue;
    const bool patterned = material->pattern > 0;
    if (patterned) drDrawBitmap(material->pattern, material->color, mlGetMaterialPatternScale());
    dpSetColor(material->color);
    for (const HufQuad& quad : quadsOfUnit[u]) {
      const Point3d normals[5] = {quad.normal, quad.normal, quad.normal, quad.normal, quad.normal};
      dpDrawFacet(4, quad.corners, normals, 0, nullptr, 1, 1);
    }
    if (patterned) drEndTexture2D();
  }
}

// The horizontal normal of a vertical band from one point to another.
Point3d bandNormal(const Point3d& from, const Point3d& to) {
  const double dx = to.x - from.x, dy = to.y - from.y, length = std::hypot(dx, dy);
  return length > 0.0 ? Point3d{-dy / length, dx / length, 0.0} : Point3d{0.0, 0.0, 1.0};
}

}  // namespace

// Corners come in node order: (i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1) on one face, then the
// same on the other; a layer fills the cell's top face, a section each unit's band across the cell.
void mfDrawHufUnits() {
  const mfhufrec* huf = mfGetHUFData();
  if (!huf || huf->units.empty() || orGetOrthoMode() != 1) return;
  const bool layer = orGetViewDirection() == kOrthoLayer;
  const bool row = orGetViewDirection() == kOrthoRow;
  std::vector<std::vector<HufQuad>> quadsOfUnit(huf->units.size());
  for (const gridcellrec* cell : ge3DGrid().cells) {
    if (!cell || !mfPassesSliceFilter(*cell) || !mfIsCellVisible(*cell)) continue;
    double top = 0.0, bottom = 0.0;
    Point3d c[8];
    if (!geGetCellTopBottom(cell, &top, &bottom) || !geGet3DCellCornerLocations(cell->id(), c)) continue;
    if (layer) {
      if (!elIsGridCellActive(cell)) continue;
      if (const mfhufunitrec* unit = unitOfCell(*huf, *cell, top, bottom)) {
        const bool upperFirst = c[0].z > c[4].z;
        const Point3d* face = upperFirst ? c : c + 4;
        HufQuad quad{{face[0], face[1], face[2], face[3]}, {0.0, 0.0, 1.0}};
        for (Point3d& p : quad.corners) p.z = top;
        quadsOfUnit[static_cast<size_t>(unit - huf->units.data())].push_back(quad);
      }
      continue;
    }
    // Along a row the band runs from the (i, j) corner to (i, j + 1), along a column to (i + 1, j).
    const Point3d& from = c[0];
    const Point3d& to = row ? c[3] : c[1];
    for (size_t u = 0; u < huf->units.size(); ++u) {
      const double t = unitTop(huf->units[u], *cell), b = unitBottom(huf->units[u], *cell);
      if (!above(t, b)) continue;
      quadsOfUnit[u].push_back(
          {{{from.x, from.y, t}, {to.x, to.y, t}, {to.x, to.y, b}, {from.x, from.y, b}}, bandNormal(from, to)});
    }
  }
  fillUnitQuads(*huf, quadsOfUnit);
}
