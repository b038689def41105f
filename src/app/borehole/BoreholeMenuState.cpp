/*
 * Gathers what the project holds into a set of facts and turns those facts into the enable flags
 * of the Boreholes menu. The second step works from the facts alone, so the same facts give the
 * same flags and no project data is touched. The first step asks the borehole, selection, TIN,
 * mesh, MODFLOW and T-PROGS code afresh on each call and keeps nothing in between.
 */
#include "app/borehole/BoreholeMenuState.h"

#include <vector>

#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "edit/selection/BoreholeSelections.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/tprogs/TprogsRecord.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/tin/Tin.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/features/CoverageList.h"
#include "models/modflow/simulation/Simulation.h"

BoreholeMenuState bhBuildBoreholeMenuState(const BoreholeMenuFacts& facts) {
  BoreholeMenuState state;
  // One flag, always set, serves the editor and the two ID copies.
  state.boreholeEditor = state.hgusToSoils = state.soilsToHgus = true;
  state.lockAllBoreholes = state.waterTableToScatter = facts.boreholesExist;
  // A selected region is enough here, but not for the two contact commands below: with only a
  // region selected this flag is set while contactsToScatter and addContactsToTin stay false.
  state.autoSelectContactsSegments = facts.boreholesExist && facts.contactsOrRegionsSelected;
  state.contactsToScatter = facts.boreholesExist && facts.contactsSelected;
  state.addContactsToTin = state.contactsToScatter && facts.tinsExist;
  state.horizonsToSolids = facts.tinsExist;
  state.horizonsToHuf = facts.boreholesExist && facts.hufSimulationExists;
  // The layers stand on a 2D mesh or on the meshing coverages of a meshing model.
  state.horizonsTo3DMesh = (facts.boreholesExist || facts.tinsExist) && (facts.mesh2DExists || facts.meshingModelInUse);
  // Each T-PROGS step opens once the wizard passed the step before it, or for a finished simulation.
  auto stageReached = [&facts](int stage) { return facts.tprogsStage > stage || facts.tprogsAllStages; };
  state.tprogsNewSimulation = true;
  // The test is strict. With tprogsStage 2 and no finished simulation, delete, options and
  // vertical open (2 > 0, 2 > 1), while strike stays shut because 2 > 2 fails.
  state.tprogsDeleteSimulation = state.tprogsOptions = stageReached(0);
  state.tprogsVertical = stageReached(1);
  state.tprogsStrike = stageReached(2);
  state.tprogsDip = stageReached(3);
  state.tprogsRunTsim = stageReached(4);
  return state;
}

namespace {

bool meshingModelInUse() {
  // The root is fetched further down only once it is known to exist.
  if (!feGetActiveCoverage() || !ptModuleRootExists(MK_MAP)) return false;
  std::vector<ETreeItem*> models;
  ptFindItemsOfKind(ptGetModuleRoot(MK_MAP), TI_CONMOD, models);
  for (const ETreeItem* item : models) {
    const auto* entry = dynamic_cast<const ETreeItemConMod*>(item);
    const EConModKVX* model = entry ? entry->GetModel() : nullptr;
    // A model whose tree item has no children does not count, whatever its type.
    if (!model || !ptGetFirstChildItem(item)) continue;
    if (model->m_model == "FEMWATER" || model->m_model == "SEEP2D" || model->m_model == "WASH123D") return true;
  }
  return false;
}

}  // namespace

BoreholeMenuState bhGetBoreholeMenuState() {
  BoreholeMenuFacts facts;
  facts.boreholesExist = bhGetBoreholeList() != nullptr;
  facts.contactsSelected = seCountSelectedInterfaces() > 0;
  facts.contactsOrRegionsSelected = facts.contactsSelected || !seSelectedBhRegions().empty();
  facts.tinsExist = !tnGetTins().empty();
  facts.mesh2DExists = me2DMesh().nodes.numNodes > 0;
  facts.meshingModelInUse = meshingModelInUse();
  const EMfSimulation* simulation = mfSimulation().get();
  facts.hufSimulationExists = simulation && simulation->UsesHUF();
  facts.tprogsStage = tpGetLastCompletedStep();
  facts.tprogsAllStages = tpIsSimulationDefined();
  return bhBuildBoreholeMenuState(facts);
}
