#include "app/borehole/BoreholeMenuState.h"

#include "edit/selection/BoreholeSelections.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/tprogs/TprogsRecord.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/tin/Tin.h"
#include "models/modflow/simulation/Simulation.h"

BoreholeMenuState bhBuildBoreholeMenuState(const BoreholeMenuFacts& facts) {
  BoreholeMenuState state;
  // One flag, always set, serves the editor and the two ID copies.
  state.boreholeEditor = state.hgusToSoils = state.soilsToHgus = true;
  state.lockAllBoreholes = state.waterTableToScatter = facts.boreholesExist;
  state.autoSelectContactsSegments = facts.boreholesExist && facts.contactsOrRegionsSelected;
  state.contactsToScatter = facts.boreholesExist && facts.contactsSelected;
  state.addContactsToTin = state.contactsToScatter && facts.tinsExist;
  state.horizonsToSolids = facts.tinsExist;
  state.horizonsToHuf = facts.boreholesExist && facts.hufSimulationExists;
  // The meshing coverages of conceptual models come with map coverages: only a 2D mesh serves yet.
  state.horizonsTo3DMesh = (facts.boreholesExist || facts.tinsExist) && facts.mesh2DExists;
  // Each T-PROGS step opens once the wizard passed the step before it, or for a finished simulation.
  auto stageReached = [&facts](int stage) { return facts.tprogsStage > stage || facts.tprogsAllStages; };
  state.tprogsNewSimulation = true;
  state.tprogsDeleteSimulation = state.tprogsOptions = stageReached(0);
  state.tprogsVertical = stageReached(1);
  state.tprogsStrike = stageReached(2);
  state.tprogsDip = stageReached(3);
  state.tprogsRunTsim = stageReached(4);
  return state;
}

BoreholeMenuState bhGetBoreholeMenuState() {
  BoreholeMenuFacts facts;
  facts.boreholesExist = bhGetBoreholeList() != nullptr;
  facts.contactsSelected = seCountSelectedInterfaces() > 0;
  facts.contactsOrRegionsSelected = facts.contactsSelected || !seSelectedBhRegions().empty();
  facts.tinsExist = !tnGetTins().empty();
  facts.mesh2DExists = me2DMesh().nodes.numNodes > 0;
  const EMfSimulation* simulation = mfSimulation().get();
  facts.hufSimulationExists = simulation && simulation->UsesHUF();
  facts.tprogsStage = tpGetStage();
  facts.tprogsAllStages = tpGetAllStagesFlag();
  return bhBuildBoreholeMenuState(facts);
}
