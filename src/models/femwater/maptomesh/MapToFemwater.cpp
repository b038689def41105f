/*
 * Runs the Map -> FEMWATER command: it checks the mesh, simulation and conceptual model, collects
 * the coverages, clears the old conditions and then transfers each coverage. The explorer
 * selection decides which coverage is checked and which ones are mapped, with a scope dialog
 * narrowing the choice unless coverages were selected directly. The transfer prepares the top
 * faces and nodes once, keeps one well map for all coverages, and runs the mapping steps on each
 * in a fixed order. Clearing belongs to the command and not to the transfer, so the transfer alone
 * adds to what the mesh already has.
 */
#include "models/femwater/maptomesh/MapToFemwater.h"

#include <string>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/project/ProjectState.h"
#include "core/view/DataExtents.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "models/femwater/FemwaterBcLists.h"
#include "models/femwater/FemwaterRecord.h"
#include "models/femwater/FemwaterSimulation.h"
#include "models/femwater/maptomesh/FemwaterMapSteps.h"
#include "models/femwater/maptomesh/MeshModelCoverages.h"
#include "models/femwater/meshlookups/MeshLookups3D.h"
#include "models/wash123d/maptowash/WashMapCoverages.h"
#include "plots/series/XYSeries.h"

namespace {

enum { kScopeActive = 0, kScopeApplicable = 1, kScopeVisible = 2 };

// The function-local static is built on first use, so the dialog can be installed at any time,
// even during static initialization elsewhere.
std::function<bool(int&)>& scopeDialog() {
  static std::function<bool(int&)> dialog;
  return dialog;
}

// The coverage whose conceptual model is checked; null stops the command.
const coveragerec* coverageToCheck(const std::vector<ETreeItem*>& items) {
  switch (fmiSelectionStart(items)) {
    case FmSelectionStart::Coverage: return fmiCoverageOf(items.front());
    case FmSelectionStart::ConceptualModel: {
      // For a selected model its first coverage stands for it; a model without coverages gives
      // null and the command stops.
      const std::vector<ETreeItem*> children = fmiCoverageItemsUnderModels({items.front()});
      return children.empty() ? nullptr : fmiCoverageOf(children.front());
    }
    case FmSelectionStart::Other: break;
  }
  return feGetActiveCoverage();
}

// Filters by scope and keeps the order found, which matters because later coverages overwrite
// earlier ones. The applicable scope drops only items without a coverage.
std::vector<ETreeItem*> coveragesInScope(const std::vector<ETreeItem*>& found, int scope) {
  const coveragerec* active = feGetActiveCoverage();
  std::vector<ETreeItem*> kept;
  for (ETreeItem* item : found) {
    const coveragerec* coverage = fmiCoverageOf(item);
    if (!coverage) continue;
    if ((scope == kScopeActive && coverage != active) || (scope == kScopeVisible && !coverage->visible)) continue;
    kept.push_back(item);
  }
  return kept;
}

// Builds the boundary lists only when the mesh has elements and no boundary faces yet; lists
// already there are reused.
void boundaryListsOf(meshrec& mesh) {
  if (!mesh.boundaryFaces && mesh.elements.count > 0)
    bdBuildBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, false);
}

}  // namespace

void fmSetFemwaterScopeDialog(std::function<bool(int& scope)> dialog) { scopeDialog() = std::move(dialog); }

bool fmMapToFEMWATER(const std::vector<ETreeItem*>& coverageItems) {
  EProgress progress;
  progress.Begin("Map to FEMWATER...", 0.01, 0.0);
  XYIndexedScope indexed;
  meshrec& mesh = me3DMesh();
  std::vector<bdfacerec*> topFaces;
  std::vector<bdnoderec*> topNodes;
  if (!coverageItems.empty()) {
    // The order is fixed: the upward faces are picked from the mesh's boundary faces, and the top
    // nodes are then gathered from those faces.
    boundaryListsOf(mesh);
    elGetUpwardBoundaryFaces(mesh, topFaces);
    fmGetFaceNodes(topFaces, topNodes);
  }
  FmWellMap wells;
  // Wells already on the mesh are entered so that points can extend them. emplace keeps the first
  // well of a node, as the mapping step expects.
  for (fwwellrec* w = mesh.fwWells; w; w = w->next) wells.emplace(w->node, w);
  std::vector<std::pair<const coveragerec*, ECovAtts*>> coverages;
  for (const ETreeItem* item : coverageItems)
    if (const coveragerec* coverage = fmiCoverageOf(item))
      coverages.emplace_back(coverage, fcGetCoverageAtts(coverage));
  FmIdIndexes indexes;
  // Each coverage counts as seven parts, of which six are reported. With two coverages, step 3 of
  // the second gives (7 + 3) / 14, about 0.71. With no coverages the loop doesn't run, so nothing
  // is divided by zero.
  const double steps = 7.0 * double(coverages.size());
  for (std::size_t i = 0; i < coverages.size(); ++i) {
    const coveragerec& coverage = *coverages[i].first;
    ECovAtts* atts = coverages[i].second;
    if (!atts) continue;
    // Built for each coverage from its own attributes, before the steps read values by feature id.
    indexes.Build(atts);
    const auto done = [&](int k) { progress.Update((7.0 * double(i) + k) / steps); };
    fmiMapWells(coverage, *atts, wells);
    done(1);
    // The order of the steps decides which condition stays: polygon flow fluxes run after arc flow
    // fluxes and so replace them on shared faces.
    fmiMapSpecifiedHead(coverage, *atts, topNodes);
    done(2);
    fmiMapSpecifiedConc(coverage, *atts);
    done(3);
    fmiMapArcFlux(coverage, *atts);
    done(4);
    fmiMapTransportFlux(coverage, *atts, topFaces);
    done(5);
    fmiMapPolygonFlux(coverage, *atts, topFaces);
    done(6);
  }
  progress.Update(1.0);
  return true;
}

bool fmRunMapToFEMWATER(const std::vector<ETreeItem*>& items) {
  if (me3DMesh().nodes.numNodes == 0) {
    utMessage(MSG_WARNING, "You must have a 3D mesh in memory.");
    return false;
  }
  if (!fwSimulationExists()) {
    utMessage(MSG_WARNING, "FEMWATER is not initialized. Unable to proceed with Map->FEMWATER command.");
    return false;
  }
  const FmSelectionStart start = fmiSelectionStart(items);
  int scope = kScopeApplicable;
  // Directly selected coverages need no scope question. Otherwise a cancelled or absent dialog
  // ends the command before anything has changed.
  if (start != FmSelectionStart::Coverage && (!scopeDialog() || !scopeDialog()(scope))) return false;
  const coveragerec* checked = coverageToCheck(items);
  if (!checked) return false;
  // The model is checked before anything is cleared, so a coverage of another model keeps the
  // simulation's conditions.
  const ECovAtts* atts = fcGetCoverageAtts(checked);
  if (!atts || atts->GetConModName() != "FEMWATER") {
    utMessage(MSG_ERROR, std::string("The active coverage must be part of a FEMWATER conceptual ") +
                             "model in order to complete the Map->FEMWATER command.");
    return false;
  }
  std::vector<ETreeItem*> coverages;
  // Scope applies to the two model-based choices only; selected coverages are all taken, visible
  // or not.
  if (start == FmSelectionStart::Coverage)
    coverages = fmiSelectedCoverageItems(items);
  else if (start == FmSelectionStart::ConceptualModel)
    coverages = coveragesInScope(fmiCoverageItemsUnderModels(items), scope);
  else
    coverages = coveragesInScope(fmiCoverageItemsOfModelOf(checked), scope);
  bool empty = false;
  ComputeDataExtents(&empty, 0, 0);
  fmComputeNodeTolerance();
  // Everything that can refuse the command stands above this call, because the old conditions
  // can't be brought back after it.
  fwFreeBcData();
  fwRecord().exists = true;
  setProjectModifiedFlags(PM_FEMWATER, 1);
  // With an empty list the transfer adds nothing and still reports success, so the command then
  // only clears.
  if (!fmMapToFEMWATER(coverages)) return false;
  mdSet3DMeshDispAttsChanged(true);
  fwSetDisplayAttsDirty(1);
  return true;
}
