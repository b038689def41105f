#include "app/borehole/BoreholeMenuState.h"

#include "edit/selection/BoreholeSelections.h"
#include "geom/borehole/Borehole.h"
#include "geom/tin/Tin.h"

BoreholeMenuState bhBuildBoreholeMenuState(const BoreholeMenuFacts& facts) {
  BoreholeMenuState state;
  // One flag, always set, serves the editor and the two ID copies.
  state.boreholeEditor = state.hgusToSoils = state.soilsToHgus = true;
  state.lockAllBoreholes = state.waterTableToScatter = facts.boreholesExist;
  state.autoSelectContactsSegments = facts.boreholesExist && facts.contactsOrRegionsSelected;
  state.contactsToScatter = facts.boreholesExist && facts.contactsSelected;
  state.addContactsToTin = state.contactsToScatter && facts.tinsExist;
  return state;
}

BoreholeMenuState bhGetBoreholeMenuState() {
  BoreholeMenuFacts facts;
  facts.boreholesExist = bhGetBoreholeList() != nullptr;
  facts.contactsSelected = seCountSelectedInterfaces() > 0;
  facts.contactsOrRegionsSelected = facts.contactsSelected || !seSelectedBhRegions().empty();
  facts.tinsExist = !tnGetTins().empty();
  return bhBuildBoreholeMenuState(facts);
}
