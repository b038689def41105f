#pragma once
// A MODFLOW simulation on the 3D grid for the transport model, which every test leaves as it found
// it: no transport simulation, MT3DMS, no switches, no species and no SEAM3D definition.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "geom/grid/GridQueries.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/simulation/ModflowFixture.h"
#include "models/mt3d/Seam3dSpecies.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/TransportPreferences.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/simulation/SourceSinkRecord.h"
#include "models/mt3d/simulation/TransportLifecycle.h"

class TransportFixture : public ModflowFixture {
 protected:
  void SetUp() override {
    ModflowFixture::SetUp();
    mtInstallTransportModel();
    mtExchangeTransportPreferences(2);
  }
  void TearDown() override {
    mtDeleteSimulation();
    mtsimulationrec& sim = mtSimulation();
    sim.flavour = kMt3dms;
    for (bool& on : sim.packages) on = false;
    mtSpecies().clear();
    mtReactionParameters().clear();
    mtDeleteSeam3DDefineSpecies();
    ModflowFixture::TearDown();
  }
  static std::vector<EMtSpecies> speciesOf(std::initializer_list<std::pair<const char*, bool>> entries) {
    std::vector<EMtSpecies> list;
    for (const auto& [name, mobile] : entries) list.push_back({name, static_cast<unsigned char>(mobile ? 1 : 0)});
    return list;
  }
  // A transient simulation of two stress periods, 10 and 5 long, on a columns x 2 x 1 grid with one mobile
  // species and the recharge concentration arrays made: where the areal source/sink dialogs start.
  void newTwoPeriodRechargeTransport(int columns) {
    newSimulation(columns, 2, 1);
    mfSimulation()->steadyState = 0;
    mfSetNumStressPeriods(2);
    mfModelData()->SetPeriodLength(0, 10.0);
    mfModelData()->SetPeriodLength(1, 5.0);
    mtNewSimulation();
    mtSpecies() = speciesOf({{"a", true}});
    mfGetGridData()->rechargeInUse = true;
    ASSERT_EQ(mtInitializeSourceSink(), 1);
  }
  std::vector<std::string> texts() const { return ui.messageTexts(); }
  static mtcellrec& transport(int i, int j, int k) { return *mtCellRecord(geGet3DCell(i, j, k)); }
};
