#pragma once
// The MODFLOW simulation on a side x side x layers 3D grid of 10-unit cells that the transport benches
// start from, with the flow and transport models installed.
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "models/modflow/simulation/ModflowModelInstall.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "models/mt3d/simulation/TransportLifecycle.h"

inline void buildFlowModelGrid(int side, int layers) {
  gridcreaterec p;
  p.lengthX = p.lengthY = 10.0 * side, p.lengthZ = 10.0 * layers;
  p.numCellsX = p.numCellsY = side, p.numCellsZ = layers;
  p.iAxis = -2, p.jAxis = 1, p.kAxis = -3;
  mfInstallModflowModel();
  mtInstallTransportModel();
  fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false);
  mfNewSimulation();
}
