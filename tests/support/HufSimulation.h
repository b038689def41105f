#pragma once
// A MODFLOW simulation that uses HUF, as the tests of the conversions into HUF units need it, and the
// units it holds as plain values to compare.
#include <gtest/gtest.h>

#include <vector>

#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationLifecycle.h"

// The current simulation switched to HUF, with empty HUF data for the grid's layers.
inline void switchSimulationToHuf() {
  mfSimulation()->usesLpf = false;
  mfSimulation()->usesHuf = true;
  mfNewHUFData(ge3DGrid().countZ);
}

// A cube grid of n cells a side, length long, in MODFLOW's numbering, with a HUF simulation on it.
inline void buildHufSimulation(int n, double length) {
  gridcreaterec p;
  p.numCellsX = p.numCellsY = p.numCellsZ = n;
  p.lengthX = p.lengthY = p.lengthZ = length;
  p.iAxis = -2, p.jAxis = 1, p.kAxis = -3;
  ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
  ASSERT_TRUE(mfNewSimulation());
  switchSimulationToHuf();
}

// A unit's number, material and surfaces by column.
struct hufunitsummary {
  int number, material;
  std::vector<double> top, thickness;
  bool operator==(const hufunitsummary&) const = default;
};
inline std::vector<hufunitsummary> hufUnitSummaries() {
  std::vector<hufunitsummary> out;
  for (const mfhufunitrec& u : mfGetHUFData()->units)
    out.push_back({u.number, u.materialId, u.arrays[kHufTop].values, u.arrays[kHufThickness].values});
  return out;
}
