#include "app/borehole/BoreholeMenuState.h"

#include "geom/borehole/Borehole.h"

BoreholeMenuState bhBuildBoreholeMenuState(const BoreholeMenuFacts& facts) {
  BoreholeMenuState state;
  state.lockAllBoreholes = true;
  state.hgusToSoils = state.soilsToHgus = facts.boreholesExist;
  return state;
}

BoreholeMenuState bhGetBoreholeMenuState() {
  BoreholeMenuFacts facts;
  facts.boreholesExist = bhGetBoreholeList() != nullptr;
  return bhBuildBoreholeMenuState(facts);
}
