/*
 * Builds three display lists for wells, boundaries and well names, and the symbol legend, from the
 * current simulation, the 3D grid and gdUtchemDisp. Each list function hands buildList an
 * attribute, a condition and a drawing function; the condition runs first and ensures the
 * simulation and grid that the drawing function then uses untested. Cells are located by row,
 * column and layer numbers starting at 1. chInstallUtchemDrawing hooks the lists and the legend
 * into the scene.
 */
#include "models/utchem/UtchemDrawing.h"

#include <functional>

#include "core/drawing/DrawCallbacks.h"
#include "display/AttributeLegend.h"
#include "display/DisplayListBuild.h"
#include "display/LegendLayout.h"
#include "display/LegendLists.h"
#include "display/SceneSteps.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/OrthoView.h"
#include "geom/mesh/ElementRecords.h"
#include "models/utchem/UtchemSimulation.h"
#include "wingui/draw/Text.h"

namespace {

constexpr int kCylinderStyle = 2, kCylinderSides = 8, kLineColorIndex = 1, kSolidLine = 0;

bool gridExists() { return ge3DGrid().exists(); }

// drawWells and drawWellNames dereference the simulation without a test and depend on this check
// having passed.
bool hasWells() {
  const chsimrec* sim = chGetSimulation();
  return sim && gridExists() && !sim->wells.empty();
}

bool hasBoundaries() {
  const chsimrec* sim = chGetSimulation();
  return sim && gridExists() && (sim->boundaries.IBL || sim->boundaries.IBR);
}

// The cell in row i, column j, layer k; null outside the grid.
const gridcellrec* cellAt(int i, int j, int k) {
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  if (i < 1 || i > ni || j < 1 || j > nj || k < 1 || k > nk) return nullptr;
  const int id = geGet3DCellId(i, j, k, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder);
  // Ids start at 1 and the cell vector at 0, hence id - 1; an id below 1 means no cell.
  return id < 1 ? nullptr : ge3DGrid().cells[id - 1];
}

// Outside ortho mode nothing is filtered out; within it the slice number is compared with k in a
// layer view, i in a row view and j in a column view.
bool inShownSlice(const gridcellrec& cell) {
  if (orGetOrthoMode() == 0) return true;
  const int slice = orGetCurrentSlice();
  switch (orGetViewDirection()) {
    case kOrthoLayer:
      return cell.k() == slice;
    case kOrthoRow:
      return cell.i() == slice;
    case kOrthoColumn:
      return cell.j() == slice;
    default: return false;
  }
}

bool isDrawable(const gridcellrec* cell) {
  // The null test comes first, so callers can pass the result of cellAt directly.
  return cell && (cell->gridFlags & GRID_CELL_VISIBLE) != 0 && elIsGridCellActive(cell) && inShownSlice(*cell);
}

Point3d centroid(const gridcellrec& cell) {
  Point3d p;
  geGet3DCellCentroid(&p, static_cast<int>(cell.id()));
  return p;
}

double halfHeight(const gridcellrec& cell) {
  double x0, x1, y0, y1, z0, z1;
  geGet3DCellBounds(cell.i(), cell.j(), cell.k(), &x0, &x1, &y0, &y1, &z0, &z1);
  return (z1 - z0) / 2.0;
}

double gridTop() { return ge3DGrid().originZ + ge3DGrid().lengthZ; }

void drawWells() {
  const EDispAttSymbol& att = gdUtchemDisp.wells;
  dpSetDispAtt(att);
  for (const chwellrec& well : chGetSimulation()->wells) {
    // JW is the row and IW the column, so JW goes first to match the parameters of cellAt.
    if (const gridcellrec* first = cellAt(well.JW, well.IW, well.IFIRST)) {
      Point3d top = centroid(*first);
      top.z += halfHeight(*first);
      const gridcellrec* last = cellAt(well.JW, well.IW, well.ILAST);
      // Cylinder and line depend on the visibility of the last completed layer's cell: in a layer
      // view they appear only when the slice is ILAST. With IFIRST 2 and ILAST 4 the cylinder runs
      // from the bottom of layer 4 to the top of layer 2.
      if (isDrawable(last)) {
        Point3d bottom = centroid(*last);
        bottom.z -= halfHeight(*last);
        dpDrawCylinder(bottom, top, kCylinderStyle, well.RW, kCylinderSides);
        dpSetColorIndex(kLineColorIndex);
        dpSetLineStyle(kSolidLine, 1);
        dpMoveTo(top.x, top.y, gridTop());
        dpDrawTo(top.x, top.y, top.z);
      }
    }
    // The symbol depends on the cell in layer 1, whatever layers are completed, and stands at the
    // grid top.
    const gridcellrec* surface = cellAt(well.JW, well.IW, 1);
    if (!isDrawable(surface)) continue;
    const Point3d p = centroid(*surface);
    dpDrawAttSymbol(p.x, p.y, gridTop(), att);
  }
}

void drawWellNames() {
  const EDispAttFontKVX& att = gdUtchemDisp.wellNames;
  drSetFont(att.font);
  dpSetDispAtt(att);
  for (const chwellrec& well : chGetSimulation()->wells)
    if (const gridcellrec* first = cellAt(well.JW, well.IW, well.IFIRST))
      dpDrawTextRotated(well.WELLNAME, centroid(*first), nullptr, nullptr, att.font, 0, 0);
}

// Every cell in id order, once for each specified side it lies on: a grid of one column holds both.
void drawBoundaries() {
  const chboundrec& b = chGetSimulation()->boundaries;
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  std::vector<const gridcellrec*> cells;
  for (const gridcellrec* cell : ge3DGrid().cells) {
    if (b.IBL && cell->j() == 1) cells.push_back(cell);
    if (b.IBR && cell->j() == nj) cells.push_back(cell);
  }
  const EDispAttSymbol& att = gdUtchemDisp.boundaries;
  for (const gridcellrec* cell : cells) {
    if (!isDrawable(cell)) continue;
    const Point3d p = centroid(*cell);
    dpDrawAttSymbol(p.x, p.y, p.z, att);
  }
}

void buildList(const char* name, EDispAtt& att, unsigned char force, const std::function<bool()>& condition,
               const std::function<void()>& content) {
  dpListBuild b;
  b.name = name;
  b.needsRebuild = att.IsDirty() != 0;
  b.optionOn = att.IsOn() != 0;
  b.objectShown = gridExists() && ge3DGrid().visible;
  // The body holds condition and content by reference, so it must not run after buildList has
  // returned. When the condition fails nothing is drawn, but the overlay setting is still switched
  // back off.
  b.body = [&condition, &content] {
    dpSetOrthoOverlay(true);
    if (condition()) content();
    dpSetOrthoOverlay(false);
    return false;
  };
  // Clears the dirty mark, so needsRebuild is false on the next call unless the attribute has been
  // marked again.
  b.markBuilt = [&att] { att.SetDirty(0); };
  dpBuildList(b, force);
}

// Measures the same title and labels that chDrawSymbolLegend draws, so the width belongs to the
// same box.
int legendLabelWidth() {
  std::vector<EDispAtt*> attributes;
  std::vector<std::string> labels;
  chGetLegendEntries(attributes, labels);
  return dpAttributeLegendWidth(chGetLegendTitle(), labels);
}

void buildLegend(dpLegendPosition& position, unsigned char force) {
  dpListBuild b;
  b.name = "Legend_Utchem";
  // Constantly true, as the entries depend on the wells, the boundary flags and several display
  // switches, and no single dirty mark here covers them all.
  b.needsRebuild = true;
  b.optionOn = gdUtchemDisp.symbolLegend.IsOn() != 0;
  b.objectShown = chSimulationExists();
  b.body = [&position] {
    chDrawSymbolLegend(position);
    return false;
  };
  dpBuildLegendList(std::move(b), kAttributeLegendFont, force);
}

}  // namespace

void chDrawWellsList(unsigned char force) { buildList("UTCHEM_Wells", gdUtchemDisp.wells, force, hasWells, drawWells); }

void chDrawBoundariesList(unsigned char force) {
  buildList("UTCHEM_Boundaries", gdUtchemDisp.boundaries, force, hasBoundaries, drawBoundaries);
}

void chDrawWellNamesList(unsigned char force) {
  drSetFont(gdUtchemDisp.wellNames.font);
  buildList("UTCHEM_WellNames", gdUtchemDisp.wellNames, force, hasWells, drawWellNames);
}

// The two vectors run in parallel: label n belongs to attribute n. The pointers refer into
// gdUtchemDisp, so the caller does not own them.
void chGetLegendEntries(std::vector<EDispAtt*>& attributes, std::vector<std::string>& labels) {
  attributes.clear();
  labels.clear();
  utgriddisprec& o = gdUtchemDisp;
  if (!o.symbolLegend.IsOn() || !chSimulationExists()) return;
  if (o.wells.IsOn() && !chGetSimulation()->wells.empty()) {
    attributes.push_back(&o.wells);
    labels.emplace_back("Wells");
  }
  const chboundrec& b = chGetSimulation()->boundaries;
  if (o.boundaries.IsOn() && (b.IBL || b.IBR)) {
    attributes.push_back(&o.boundaries);
    labels.emplace_back("Boundary conditions");
  }
}

std::string chGetLegendTitle() { return "UTCHEM Symbols"; }

void chDrawSymbolLegend(dpLegendPosition& position) {
  std::vector<EDispAtt*> attributes;
  std::vector<std::string> labels;
  chGetLegendEntries(attributes, labels);
  dpDrawLegendBlock(position, chGetLegendTitle(), labels, attributes);
}

void chInstallUtchemDrawing() {
  // The static initialiser runs once, so repeated calls add the scene step a single time, while
  // the legend is set again at each call.
  static const bool installed = [] {
    dpAddSceneStep(dpSceneStep::Utchem, [](unsigned char force) {
      chDrawWellsList(force);
      chDrawBoundariesList(force);
      chDrawWellNamesList(force);
    });
    return true;
  }();
  (void)installed;
  dpSetModelLegend(dpModelLegend::Utchem, {legendLabelWidth, buildLegend});
}
