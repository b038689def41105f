/*
 * Works out which MODFLOW symbols deserve a legend row and draws them as a block in the legend
 * column. mfGetSymbolLegendEntries is the one place that decides the rows; both the width and the
 * drawing ask it anew, so they agree as long as the model and options do not change between the
 * two. The installed pair of functions lets the display ask for the width and build the list.
 */
#include "models/modflow/display/ModflowSymbolLegend.h"

#include <cstdint>

#include "core/drawing/DispAtt.h"
#include "core/view/ViewRecord.h"
#include "display/AttributeLegend.h"
#include "display/DisplayListBuild.h"
#include "display/LegendLayout.h"
#include "display/LegendLists.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/OrthoView.h"
#include "models/modflow/display/ModflowCellSymbols.h"
#include "models/modflow/display/ModflowHeads.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

constexpr int kPlanView = 2;

bool bcShown(const EDispAtt& att, int slot, int kind) {
  // Counts the cells in the model data without regard to visibility, activity or slice, so a row
  // can appear while its symbols are all hidden.
  return att.IsOn() && mfIsPackageOn(slot) && mfNumBcCells(kind) > 0;
}

int labelWidth() {
  std::vector<EDispAtt*> attributes;
  std::vector<std::string> labels;
  // The attributes are needed only to make the call; the width depends on the title and labels
  // alone.
  mfGetSymbolLegendEntries(attributes, labels);
  return dpAttributeLegendWidth(mfGetSymbolLegendTitle(), labels);
}

void buildLegend(dpLegendPosition& position, unsigned char force) {
  dpListBuild b;
  b.name = "Legend_Modflow";
  // The rows depend on many attributes and on model data, so there is no single dirty flag to
  // follow and a rebuild is always asked for.
  b.needsRebuild = true;
  b.optionOn = gdModflowDisp.symbolLegend.IsOn() != 0;
  b.objectShown = gdModflowDisp.modflowVisible;
  // The position belongs to the caller and is captured by reference, so the body must run while
  // the caller's object is alive.
  b.body = [&position] {
    mfDrawSymbolLegend(position);
    return false;
  };
  dpBuildLegendList(std::move(b), kAttributeLegendFont, force);
}

}  // namespace

void mfGetSymbolLegendEntries(std::vector<EDispAtt*>& attributes, std::vector<std::string>& labels) {
  attributes.clear();
  labels.clear();
  mfgriddisprec& o = gdModflowDisp;
  if (!mfModflowPresent() || !o.symbolLegend.IsOn()) return;
  const mfiunitslots& s = mfIunitSlots();
  std::vector<int32_t> ibound;
  mfGetCellIboundVector(ibound);
  const bool constantHead = o.constantHead.IsOn() && mfAnyConstantHeadCellShown(ibound);
  const bool changingHead = bcShown(o.specifiedHead, s.chd1, kBcSpecifiedHead);
  const bool generalHead = bcShown(o.generalHead, s.ghb1, kBcGeneralHead);
  const bool river = bcShown(o.rivers, s.riv1, kBcRiver);
  const bool drain = bcShown(o.drains, s.drn1, kBcDrain);
  const bool well = bcShown(o.wells, s.wel1, kBcWell);
  // These six alone decide whether there is a legend. With only streams shown the lists stay
  // empty; with streams and a well package that has cells, the rows are Well and Stream.
  if (!(constantHead || changingHead || generalHead || river || drain || well)) return;
  // Adds to both lists together, so attribute n belongs to label n. The pointers refer to members
  // of the global display options and are not owned by the caller.
  const auto add = [&](bool shown, EDispAtt& att, const char* label) {
    if (!shown) return;
    attributes.push_back(&att);
    labels.emplace_back(label);
  };
  add(constantHead, o.constantHead, "Constant Head");
  add(changingHead, o.specifiedHead, "Changing Head");
  add(generalHead, o.generalHead, "General Head");
  // The option is tested first, so the walk over the heads is skipped when the symbol is off;
  // false asks for the answer without drawing.
  add(o.floodedCells.IsOn() && mfDrawFloodedCells(false), o.floodedCells, "Flooded Cells");
  add(o.dryCells.IsOn() && mfAnyDryCellShown(), o.dryCells, "Dry Cells");
  add(river, o.rivers, "River");
  add(drain, o.drains, "Drain");
  add(well, o.wells, "Well");
  // Streams, barriers and lakes need only the option and the package; their cells are not counted.
  add(o.streams.IsOn() && mfIsPackageOn(s.str1), o.streams, "Stream");
  add(o.barrier.IsOn() && mfIsPackageOn(s.hfb1), o.barrier, "Horiz. Flow Barr.");
  // Does not look at the active dataset, on which mfDrawWaterTable also depends, so the row can
  // stand without a line in the view.
  add(mfIsModflowPresent() && orGetOrthoMode() != 0 && maGetViewMode() != kPlanView && o.waterTable.IsOn(),
      o.waterTable, "Water Table");
  add(o.lakeCells.IsOn() && mfIsPackageOn(s.lak3), o.lakeCells, "Lake");
}

std::string mfGetSymbolLegendTitle() { return "MODFLOW BC Symbols"; }

void mfDrawSymbolLegend(dpLegendPosition& position) {
  std::vector<EDispAtt*> attributes;
  std::vector<std::string> labels;
  mfGetSymbolLegendEntries(attributes, labels);
  dpDrawLegendBlock(position, mfGetSymbolLegendTitle(), labels, attributes);
}

void mfInstallSymbolLegend() { dpSetModelLegend(dpModelLegend::Modflow, {labelWidth, buildLegend}); }
