#pragma once
// The enable flags of the Boreholes menu, rebuilt on every update from what the project holds.

struct BoreholeMenuFacts {
  bool boreholesExist = false;
  bool contactsOrRegionsSelected = false;
  bool contactsSelected = false;
  bool tinsExist = false;
  bool mesh2DExists = false;
  // An active coverage exists and a FEMWATER, SEEP2D or WASH123D conceptual model holds items.
  bool meshingModelInUse = false;
  bool hufSimulationExists = false;  // a MODFLOW simulation that uses HUF
  int tprogsStage = 0;           // furthest T-PROGS wizard step completed
  bool tprogsAllStages = false;  // a finished simulation opens every step
};

struct BoreholeMenuState {
  bool boreholeEditor = false;
  bool lockAllBoreholes = false;
  bool hgusToSoils = false;
  bool soilsToHgus = false;
  bool autoSelectContactsSegments = false;
  bool waterTableToScatter = false;
  bool addContactsToTin = false;
  bool contactsToScatter = false;
  bool horizonsToSolids = false;
  bool horizonsTo3DMesh = false;
  bool horizonsToHuf = false;
  bool tprogsNewSimulation = false;
  bool tprogsDeleteSimulation = false;
  bool tprogsOptions = false;
  bool tprogsVertical = false;
  bool tprogsStrike = false;
  bool tprogsDip = false;
  bool tprogsRunTsim = false;
};

BoreholeMenuState bhBuildBoreholeMenuState(const BoreholeMenuFacts& facts);
BoreholeMenuState bhGetBoreholeMenuState();
