#include "app/borehole/BoreholeMenuState.h"

#include "edit/selection/BoreholeSelections.h"
#include "geom/borehole/Borehole.h"

BoreholeMenuState bhBuildBoreholeMenuState(const BoreholeMenuFacts& facts) {
  BoreholeMenuState state;
  // One flag, always set, serves the editor and the two ID copies.
  state.boreholeEditor = state.hgusToSoils = state.soilsToHgus = true;
  state.lockAllBoreholes = state.waterTableToScatter = facts.boreholesExist;
  state.autoSelectContactsSegments = facts.boreholesExist && facts.contactsOrRegionsSelected;
  return state;
}

BoreholeMenuState bhGetBoreholeMenuState() {
  BoreholeMenuFacts facts;
  facts.boreholesExist = bhGetBoreholeList() != nullptr;
  facts.contactsOrRegionsSelected = seCountSelectedInterfaces() > 0 || !seSelectedBhRegions().empty();
  return bhBuildBoreholeMenuState(facts);
}
