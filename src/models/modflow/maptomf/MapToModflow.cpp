/*
 * Carries out the Map -> MODFLOW command from the choice of coverages to the redraw. Selected
 * coverage items are taken as they are; otherwise a scope is asked for and the coverages below
 * conceptual models are gathered. The driver then checks model, grid and flow package, reads
 * IBOUND into a vector the mapping steps share, and applies it after the last of them. The order
 * of the steps matters: old packages are cleared before new cells go in, and features are
 * intersected with the grid before their cells are used. Layer tops, warnings and display flags
 * follow once the caches are flushed.
 */
#include "models/modflow/maptomf/MapToModflow.h"

#include <memory>
#include <string>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/project/ProjectState.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/LayerContourArrays.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/TrueLayers.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/MixedEndArcs.h"
#include "map/features/CoverageList.h"
#include "map/features/CoverageTreeItem.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/ModflowArrays.h"
#include "models/modflow/checker/FlowConductivityFindings.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/maptomf/BcCellCaches.h"
#include "models/modflow/maptomf/FeatureCellLinks.h"
#include "models/modflow/maptomf/LakesToCells.h"
#include "models/modflow/maptomf/MapContext.h"
#include "models/modflow/maptomf/PackageReset.h"
#include "models/modflow/maptomf/PolygonCellProperties.h"
#include "models/modflow/maptomf/SourceSinkCellPreparation.h"
#include "models/modflow/maptomf/SourcesSinksToCells.h"
#include "models/modflow/maptomf/SpecifiedHeadConflicts.h"
#include "models/modflow/maptomf/SpecifiedHeads.h"
#include "models/modflow/maptomf/StreamSegments.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationDataHelpers.h"
#include "models/modpath/data/ModpathData.h"
#include "models/modpath/particles/Particles.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum { kScopeActive = 0, kScopeApplicable = 1, kScopeVisible = 2 };
constexpr int kFindingsOfOneKind = 5;

// As a function-local static the holder is built on first use, so the dialog can be installed at
// any point of start-up.
std::function<bool(int&)>& scopeDialog() {
  static std::function<bool(int&)> dialog;
  return dialog;
}

coveragerec* coverageOf(ETreeItem* item) {
  const auto* cover = dynamic_cast<const ETreeItemCover*>(item);
  return cover ? cover->Coverage() : nullptr;
}

// Climbs the project tree from the coverage's own item; null for a null coverage or one that lies
// under no conceptual model.
EConModKVX* modelAbove(const coveragerec* coverage) {
  auto* item = coverage ? dynamic_cast<ETreeItemConMod*>(ptFindAncestorOfKind(coverage->treeItem, TI_CONMOD)) : nullptr;
  return item ? item->GetModel() : nullptr;
}

// Makes a run's cache set current and releases it, with the store's bracket, on every way out.
class RunScope {
 public:
  RunScope() {
    mfCurrentBcCacheSet() = &caches;
    if (mfModelData()) mfModelData()->BeginBcAccess();
  }
  ~RunScope() {
    // The current pointer goes first, so that nothing can pick up this set while it is being
    // emptied. The store's bracket closes last because it has to stay open until the flush is
    // done.
    mfCurrentBcCacheSet() = nullptr;
    caches.FlushAll();
    if (mfModelData()) mfModelData()->EndBcAccess();
  }
  // A copy would flush and close the store's bracket a second time.
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;
  EMfBcCacheSet caches;
};

// MODFLOW drops cells that no horizontal flow reaches as isolated and its run still ends normally,
// so the transfer says so while the user can still mend the polygons.
void warnOfCellsWithoutFlow() {
  std::string text;
  for (const std::string& line : mfFlowConductivityFindings(kFindingsOfOneKind)) text += (text.empty() ? "" : "\n") + line;
  if (!text.empty()) utMessage(MSG_WARNING, text);
}

// LPF and HUF layers have no gaps: each top follows the bottom of the cell above, which the mapped
// elevations may have moved.
void joinLayersUnderLpfOrHuf() {
  const EMfSimulation* simulation = mfSimulation().get();
  if (!simulation || (!simulation->UsesLPF() && !simulation->UsesHUF())) return;
  int ni = 0, nj = 0, nk = 0;
  ge3DGrid().GetDimensions(&ni, &nj, &nk);
  // Layer 1 has no cell above it, so the work starts at layer 2. If the mapping moved a layer 1
  // bottom to 12, the layer 2 top below it becomes 12 too. The nodes are placed afterwards because
  // they depend on these elevations.
  tlSetTopsFromBottomsAbove(2, nk, ni, nj, nk);
  tlPositionGridNodes();
  // The moved nodes leave the grid's node elevation function out of date.
  ge3DGrid().geometryChanged = 1;
  ge3DGrid().boundaryListsCurrent = 0;
  gdClearGridDisplayData(kClearGridContourLists);
}

}  // namespace

void mfSetMapToModelScopeDialog(std::function<bool(int& scope)> dialog) { scopeDialog() = std::move(dialog); }

bool mfiCheckGridForMapping() {
  const gridrec& grid = ge3DGrid();
  if (!grid.exists()) {
    utMessage(MSG_WARNING, "You must have a 3D grid in memory.");
    return false;
  }
  // Either sign passes, so k may run up or down as long as it lies along z.
  if (grid.kAxis != 3 && grid.kAxis != -3) {
    utMessage(MSG_WARNING, "The 3D grid must have a 'k' orientation along the z-direction.");
    return false;
  }
  return true;
}

bool mfiCheckMapToModflow(const EConModKVX& model, bool skipFlowPackageCheck) {
  if (model.GetModel() != "MODFLOW") {
    utMessage(MSG_ERROR, std::string("The current conceptual model is not a MODFLOW conceptual model.") + " Aborting.");
    return false;
  }
  if (!mfiCheckGridForMapping()) return false;
  const EMfSimulation* simulation = mfSimulation().get();
  if (!skipFlowPackageCheck && simulation) {
    // HUF is tested before LPF, so a simulation that reports both counts as HUF, and BCF is what
    // remains when neither is used. A mismatch with the conceptual model only warns; the check
    // still passes.
    const char* package = !simulation->UsesLPF() && !simulation->UsesHUF() ? "BCF"
                          : simulation->UsesHUF()                          ? "HUF"
                                                                           : "LPF";
    if (model.GetFlowPackage() != package)
      utMessage(MSG_WARNING, std::string("The flow package specified with the conceptual model of ") +
                                 "the coverage(s) being mapped does not coincide with " +
                                 "the flow package of the current MODFLOW simulation. Some " + "data may be ignored.");
  }
  return true;
}

bool mfiRunMapToModflow(const std::vector<coveragerec*>& coverages) {
  if (coverages.empty()) return true;
  // The first coverage stands for the whole list: only the model above it is checked.
  const EConModKVX* model = modelAbove(coverages.front());
  if (!model || !mfiCheckMapToModflow(*model, false)) return false;
  std::vector<int> ibound;
  // This is the last step that can refuse the run; from the block below on, packages and cells are
  // changed.
  if (!mfGetIboundList(ibound)) return false;
  {
    EProgress progress;
    progress.Begin("Map -> MODFLOW", 0.01, 0.0);
    // Declared after the progress display and therefore destroyed before it. The end of this block
    // flushes the caches, so the layer and conductivity work further down sees the finished cells.
    RunScope run;
    // Cleared here so that the test after the block answers for this run alone.
    mfCellPropertiesChanged() = false;
    mfiFreeFeatureCells();
    // Has to be read before the next step, which may delete the stream package and its constant
    // with it.
    mfiSavedStreamConstant() = mfPackages().stream ? mfPackages().stream->stageConstant : 0.0;
    const bool specifiedHeads = mfiClearMappedPackages(coverages);
    mfiIntersectFeaturesWithGrid(coverages);
    // The counter lives outside the loop so that segment numbers can run on from one coverage to
    // the next.
    int segment = 1;
    for (const coveragerec* coverage : coverages) mfiNumberStreamSegments(*coverage, segment);
    progress.Update(0.2);
    mfiPrepareSourceSinkCells(coverages, ibound);
    progress.Update(0.4);
    mfModaemHeadTable modaemHeads;
    mfiComputeModaemHeads(coverages, modaemHeads);
    // Specified heads come before the other sources and sinks, because the transfer of those
    // leaves out cells excluded as specified heads.
    mfiMapSpecifiedHeads(coverages, modaemHeads, ibound);
    if (specifiedHeads) mfiResolveSpecifiedHeadCells();
    progress.Update(0.6);
    mfiMapSourcesSinks(coverages, ibound);
    progress.Update(0.8);
    // Lakes come after the sources and sinks because they set IBOUND to 0 in the shared vector,
    // and the transfer gives inactive cells no entry. Carved earlier, a lake would keep other
    // features out of its cells.
    mfiMapLakes(coverages, ibound);
    // Brings the zeros of the lake cells to the grid, so it must follow the last step that changes
    // the vector.
    mfApplyIboundVector(ibound);
    mfiFreeFeatureCells();
    progress.Update(1.0);
  }
  if (mfSimulation()) mfSimulation()->mapLinkPending = false;
  if (mfCellPropertiesChanged()) ge3DGrid().boundaryListsCurrent = 0;
  joinLayersUnderLpfOrHuf();
  warnOfCellsWithoutFlow();
  gdModflowDisp.gdSetGridDisplayDirty(true);
  ge3DGrid().displayDirty |= 0x8000;
  // Pathlines coloured by the IBOUND zones follow the cells the run activated.
  mpModflowParticles().SetDisplayDirty(true);
  ptInvalidateModflowArrays(-1);
  setProjectModifiedFlags(PM_DATA, 1);
  setProjectModifiedFlags(PM_MODFLOW, 1);
  // The list of arcs is cleared only after the warning text has been made, and then in any case,
  // so the next command starts with an empty one.
  if (fmCountMixedEndArcPaths()) utMessage(MSG_WARNING, fmArcEndWarningText());
  fmClearMixedEndArcs();
  drRequestRedraw(0);
  return true;
}

// The first item decides. If it is not a coverage, the answer is false and the output stays
// untouched; if it is, items of other kinds further on are passed over. Coverage items with no
// coverage behind them give true and possibly an empty list, which the driver accepts as nothing
// to do.
bool mfiSelectedCoverageItems(const std::vector<ETreeItem*>& items, std::vector<coveragerec*>& coverages) {
  if (items.empty() || items.front()->GetKind() != TI_COVER) return false;
  for (ETreeItem* item : items)
    if (item->GetKind() == TI_COVER)
      if (coveragerec* coverage = coverageOf(item)) coverages.push_back(coverage);
  return true;
}

bool mfAskMapToModelScope(int& scope) { return scopeDialog() && scopeDialog()(scope); }

bool mfiCoveragesInScope(const std::vector<ETreeItem*>& items, std::vector<coveragerec*>& coverages) {
  int scope = kScopeApplicable;
  if (!mfAskMapToModelScope(scope)) return false;
  std::vector<ETreeItem*> models;
  // Here too the first item decides. Any selection that does not begin with a conceptual model
  // falls back on the model above the active coverage.
  if (!items.empty() && items.front()->GetKind() == TI_CONMOD) {
    for (ETreeItem* item : items)
      if (item->GetKind() == TI_CONMOD) models.push_back(item);
  } else {
    const coveragerec* active = feGetActiveCoverage();
    ETreeItem* model = active ? ptFindAncestorOfKind(active->treeItem, TI_CONMOD) : nullptr;
    if (!model) return false;
    models.push_back(model);
  }
  const coveragerec* active = feGetActiveCoverage();
  for (ETreeItem* model : models) {
    std::vector<ETreeItem*> found;
    ptFindItemsOfKind(model, TI_COVER, found);
    for (ETreeItem* item : found) {
      coveragerec* coverage = coverageOf(item);
      if (!coverage) continue;
      // With scope 0 and selected models that do not contain the active coverage, the list stays
      // empty; the function still answers true and the driver returns without changing anything.
      if ((scope == kScopeActive && coverage != active) || (scope == kScopeVisible && !coverage->visible)) continue;
      coverages.push_back(coverage);
    }
  }
  return true;
}

bool mfMapToModflow(bool modflow, const std::vector<ETreeItem*>& items) {
  const std::string name = modflow ? "MODFLOW" : "MODPATH";
  // MODPATH runs on the MODFLOW cells, so asking for it needs both models.
  if (!mfModflowPresent() || !mfSimulation() || (!modflow && !mpModpathDataExists())) {
    utMessage(MSG_WARNING, name + " is not initialized. Unable to proceed with Map->" + name + " command.");
    return false;
  }
  std::vector<coveragerec*> coverages;
  // A coverage selection goes to the driver without the scope dialog. Both forms of the command
  // run the same transfer; the flag only alters the check and the wording above.
  if (mfiSelectedCoverageItems(items, coverages)) return mfiRunMapToModflow(coverages);
  if (!mfiCoveragesInScope(items, coverages)) return false;
  return mfiRunMapToModflow(coverages);
}
