/*
 * Draws the symbols of point sources, NAPL sources and constant-concentration cells and builds the
 * matching legend. Point sources come from the model data's source list, the other two from a walk
 * over the grid cells and their transport records; all pass the same visibility test before the
 * centroid is drawn. The legend's entries are gathered anew for each drawing, with conditions of
 * their own that do not look at visibility.
 */
#include "models/mt3d/display/TransportSymbols.h"

#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "display/AttributeLegend.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/display/ModflowCellSymbols.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/TransportSimulation.h"

namespace {

// All three conditions must hold, so an inactive cell gets no symbol even when it is displayed.
bool isShown(const gridcellrec& cell) {
  return mfIsCellVisible(cell) && elIsGridCellActive(&cell) && mfPassesSliceFilter(cell);
}

void drawAtCell(const gridcellrec& cell, const EDispAttSymbol& att) {
  Point3d p;
  geGet3DCellCentroid(&p, static_cast<int>(cell.id()));
  dpDrawAttSymbol(p.x, p.y, p.z, att);
}

const mtcellrec* transportOf(const gridcellrec* cell) {
  return mtCellRecord(cell);
}

// Each grid cell whose transport record passes the test, drawn with the attribute.
template <typename Test>
void drawCellsWhere(const EDispAttSymbol& att, Test test) {
  for (const gridcellrec* cell : ge3DGrid().cells) {
    const mtcellrec* t = transportOf(cell);
    // A cell may have no transport record, so the pointer is checked before the test reads it.
    if (t && test(*t) && isShown(*cell)) drawAtCell(*cell, att);
  }
}

bool anyConstantConcentration() {
  // Stops at the first negative ICBUND; the full walk happens only when there is none.
  for (const gridcellrec* cell : ge3DGrid().cells)
    if (const mtcellrec* t = transportOf(cell); t && t->icbund < 0) return true;
  return false;
}

}  // namespace

mtgriddisprec& mtDisplayOptions() { return gdMt3dDisp; }

void mtExchangeDisplayOptions(int mode) { gdMt3dDisp.Exchange(mode); }

void mtDrawPointSourceSymbols() {
  const EMfModelData* data = mfModelData().get();
  // Index 0 is the first stress period. Without model data or a source list nothing is drawn.
  const std::vector<mfpointsourcerec>* first = data ? data->GetMt3dSources(0) : nullptr;
  if (!first) return;
  const GridCellArray& cells = ge3DGrid().cells;
  for (const mfpointsourcerec& source : *first) {
    // A record whose cell went with a grid edit names no cell of the grid any more.
    const gridcellrec* cell = source.cell;
    if (!cell || cell->id() < 1 || cell->id() > cells.size() || cells[cell->id() - 1] != cell) continue;
    if (isShown(*cell)) drawAtCell(*cell, gdMt3dDisp.pointSources);
  }
}

void mtDrawNaplSymbols() {
  drawCellsWhere(gdMt3dDisp.naplPointSources, [](const mtcellrec& t) { return t.napl.has_value(); });
}

void mtDrawConstConcSymbols() {
  drawCellsWhere(gdMt3dDisp.constantConcentration, [](const mtcellrec& t) { return t.icbund < 0; });
}

std::string& mtGetSymbolLegendTitle(std::string& title) { return title = "MT3D BC Symbols"; }

void mtGetSymbolLegendItems(std::vector<EDispAtt*>& attributes, std::vector<std::string>& texts) {
  attributes.clear();
  texts.clear();
  const mtsimulationrec& sim = mtSimulation();
  if (!sim.exists) return;
  mtgriddisprec& o = gdMt3dDisp;
  // Appends to both lists together, so an attribute and its text share an index. The pointers
  // refer to the global options and are not owned by the caller.
  const auto add = [&](bool shown, EDispAtt& att, const char* text) {
    if (!shown) return;
    attributes.push_back(&att);
    texts.emplace_back(text);
  };
  const EMfModelData* data = mfModelData().get();
  // Needs the switch, the package and at least one source. The model data is checked for null
  // before its count is asked for.
  add(o.pointSources.IsOn() && sim.packages[mtpkg::ssm] && data && data->GetNumMt3dSources() > 0, o.pointSources,
      "Point Source/Sink");
  // The package flag is enough here: the entry appears even if no cell holds a NAPL source.
  add(o.naplPointSources.IsOn() && sim.packages[mtpkg::npl], o.naplPointSources, "NAPL Point Source/Sink");
  // No package is asked for, but a cell must qualify. The switch is tested first, which spares the
  // walk over the cells when the symbols are off.
  add(o.constantConcentration.IsOn() && anyConstantConcentration(), o.constantConcentration, "Constant Conc.");
}

void mtDrawSymbolLegend(dpLegendPosition& position) {
  std::vector<EDispAtt*> attributes;
  std::vector<std::string> texts;
  mtGetSymbolLegendItems(attributes, texts);
  // Without entries the position is left as it was and no title is drawn.
  if (attributes.empty()) return;
  std::string title;
  dpDrawLegendBlock(position, mtGetSymbolLegendTitle(title), texts, attributes);
}
