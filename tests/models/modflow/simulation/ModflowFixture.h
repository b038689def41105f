#pragma once
// A 3D grid with the MODFLOW model installed on it; every MODFLOW record and the defaults are reset
// afterwards, and the questions go to the grid fixture's recorder.
#include <string>

#include "core/project/ProjectState.h"
#include "geom/grid/GridFixture.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/ModflowModelInstall.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "models/modflow/simulation/StressPeriods.h"

class ModflowFixture : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    mfLoadModflowSettings(2);
    mfSetServices({});
    mfInstallModflowModel();
    daResetProjectState();
  }
  void TearDown() override {
    mfDeleteSimulation(true);
    mfModelData().reset();
    mfLoadModflowSettings(2);
    daResetProjectState();
    GridFixture::TearDown();
  }

  // A new simulation on a grid of nx x ny x nz cells in MODFLOW's numbering, asked nothing.
  void newSimulation(int nx, int ny, int nz) {
    build3D(nx, ny, nz);
    ASSERT_TRUE(mfNewSimulation());
    ui.messages.clear();
  }

  bool asked(const std::string& text) const {
    for (const MessageBoxRequest& m : ui.messages)
      if (m.text == text) return true;
    return false;
  }
};
