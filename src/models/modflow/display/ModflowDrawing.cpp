/*
 * Builds one named display list per MODFLOW feature through a single builder. Each feature
 * supplies its display attribute, a condition on the model and a routine that draws the content;
 * the builder ties these to the attribute's dirty and on flags and hands them to dpBuildList. The
 * two passes, hydrogeologic units and everything else, are registered as scene steps by
 * mfInstallModflowDrawing, which has to run before the scene can call them.
 */
#include "models/modflow/display/ModflowDrawing.h"

#include <functional>
#include <utility>

#include "core/drawing/DrawCallbacks.h"
#include "data/tools/SolutionQueries.h"
#include "display/DisplayListBuild.h"
#include "display/SceneSteps.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/OrthoView.h"
#include "models/modflow/display/ModflowCellSymbols.h"
#include "models/modflow/display/ModflowHeads.h"
#include "models/modflow/display/ModflowSymbolLegend.h"
#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

bool cellsExist() { return ge3DGrid().exists(); }


// The common builder. The lake lists apply their attribute only when the lake package is on.
void buildList(const char* name, EDispAtt& att, unsigned char force, const std::function<bool()>& condition,
               const std::function<void()>& content, bool applyWithContent = false) {
  dpListBuild b;
  b.name = name;
  // Only the attribute's flag is looked at, not the model data. A change of cells, packages or the
  // active dataset therefore reaches an existing list only when somebody sets the attribute dirty
  // or the caller passes force.
  b.needsRebuild = att.IsDirty() != 0;
  b.optionOn = att.IsOn() != 0;
  b.objectShown = gdModflowDisp.modflowVisible && ge3DGrid().visible;
  // The condition and content are captured by reference and live only as long as the call to
  // buildList, so the body must run inside dpBuildList and must not be kept for later.
  b.body = [&att, &condition, &content, applyWithContent] {
    // The overlay setting is switched on for this list's drawing alone; every path through the
    // body has to reach the matching call that switches it off.
    dpSetOrthoOverlay(true);
    const bool holds = condition();
    if (!applyWithContent || holds) dpSetDispAtt(att);
    if (holds) content();
    dpSetOrthoOverlay(false);
    return false;
  };
  b.markBuilt = [&att] { att.SetDirty(0); };
  dpBuildList(b, force);
}

// A list-type boundary condition's symbols, drawn while its package is on and it has cells.
void buildBcList(const char* name, EDispAttSymbol& att, int kind, int slot, unsigned char force) {
  // The condition is asked while the list is being built. With the package off or without cells
  // the list is still built, but holds no symbols.
  buildList(
      name, att, force,
      [kind, slot] { return cellsExist() && mfIsPackageOn(slot) && mfNumBcCells(kind) > 0; },
      [kind, &att] { mfDrawBcSymbols(kind, att); });
}

bool isModflowSolution() {
  // Looks at the dataset active on the grid now, so the dry and flooded lists depend on which
  // dataset the user has selected.
  const functionrec* active = ge3DGrid().scalarData.GetActive(false);
  return active && fnIsModflowSolutionFunction(active);
}

}  // namespace

void dpDisplayModflow(unsigned char force) {
  mfgriddisprec& o = gdModflowDisp;
  const mfiunitslots& s = mfIunitSlots();
  buildBcList("mf_Wells", o.wells, kBcWell, s.wel1, force);
  buildBcList("mf_drains", o.drains, kBcDrain, s.drn1, force);
  buildBcList("mf_rivers", o.rivers, kBcRiver, s.riv1, force);
  buildBcList("mf_streams", o.streams, kBcStream, s.str1, force);
  buildBcList("mf_genhead", o.generalHead, kBcGeneralHead, s.ghb1, force);
  // Constant heads come from IBOUND and not from a package, so there is no package slot to test.
  buildList("mf_consthead", o.constantHead, force, cellsExist, mfDrawConstantHeadSymbols);
  buildBcList("mf_spechead", o.specifiedHead, kBcSpecifiedHead, s.chd1, force);
  buildList(
      "mf_horzflow", o.barrier, force,
      [&s] { return cellsExist() && mfIsPackageOn(s.hfb1) && mfBarrierData(); }, mfDrawBarriers);
  // The flow package record is required as well, because it holds the head value that marks a dry
  // cell.
  buildList(
      "mf_drycells", o.dryCells, force, [] { return cellsExist() && isModflowSolution() && mfBcfRecord(); },
      mfDrawDryCells);
  // Passing true draws the symbols; the returned answer, whether some cell is flooded, is of use
  // only to the legend.
  buildList(
      "mf_floodedcells", o.floodedCells, force, [] { return cellsExist() && isModflowSolution(); },
      [] { mfDrawFloodedCells(true); });
  buildList("mf_watertable", o.waterTable, force, cellsExist, mfDrawWaterTable);
  // Shared by both lake lists. The final true in their calls keeps the attribute from being
  // applied when the lake package is off.
  const auto lakesOn = [&s] { return cellsExist() && mfIsPackageOn(s.lak3); };
  buildList("mf_LakeCells", o.lakeCells, force, lakesOn, mfDrawLakeCells, true);
  buildList("mf_LakeIds", o.lakeIds, force, lakesOn, mfDrawLakeIds, true);
  dpCheckEscape();
}

void mfDisplayHydrogeologicUnits(unsigned char force) {
  // Units edited, a HUF set made active or the grid fitted to the units: the list is built anew.
  if (std::exchange(mfHufChanged(), false)) gdModflowDisp.hydrogeologicUnits.SetDirty(1);
  buildList(
      "mf_HUF", gdModflowDisp.hydrogeologicUnits, force,
      // Units made by Solids -> HUF or Horizons -> HUF show before the flow package is switched to HUF.
      [] { return cellsExist() && mfHasHUFData(); }, mfDrawHufUnits);
}


void mfInstallModflowDrawing() {
  // The initializer of a local static runs once, so a repeated call does not add the scene steps a
  // second time. The two installers below run on every call and simply set their source again.
  static const bool installed = [] {
    dpAddSceneStep(dpSceneStep::ModflowHuf, mfDisplayHydrogeologicUnits);
    dpAddSceneStep(dpSceneStep::Modflow, dpDisplayModflow);
    return true;
  }();
  (void)installed;
  mfInstallSymbolLegend();
  mfInstallWaterTableSource();
}
