#pragma once
// The model of the recharge and ET benches: a one-layer grid of side x side cells over 1000 x 1000
// with a transient MODFLOW simulation of that many stress periods, and its tear-down.
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "models/modflow/simulation/StressPeriods.h"

inline void buildArealModel(int side, int periods) {
  gridcreaterec p;
  p.lengthX = p.lengthY = 1000.0, p.lengthZ = 10.0;
  p.numCellsX = p.numCellsY = side, p.numCellsZ = 1;
  p.iAxis = -2, p.jAxis = 1, p.kAxis = -3;
  fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false);
  mfNewSimulation();
  mfSimulation()->steadyState = 0;
  mfSetNumStressPeriods(periods);
}

inline void deleteArealModel() {
  mfDeleteSimulation(true);
  mfModelData().reset();
  daDelete3DGridData(0);
}
