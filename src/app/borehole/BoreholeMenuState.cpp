#include "app/borehole/BoreholeMenuState.h"

#include "geom/borehole/Borehole.h"

BoreholeMenuState bhBuildBoreholeMenuState(const BoreholeMenuFacts& facts) {
  BoreholeMenuState state;
  // One flag, always set, serves the editor and the two ID copies.
  state.boreholeEditor = state.hgusToSoils = state.soilsToHgus = true;
  state.lockAllBoreholes = state.waterTableToScatter = facts.boreholesExist;
  return state;
}

BoreholeMenuState bhGetBoreholeMenuState() {
  BoreholeMenuFacts facts;
  facts.boreholesExist = bhGetBoreholeList() != nullptr;
  return bhBuildBoreholeMenuState(facts);
}
