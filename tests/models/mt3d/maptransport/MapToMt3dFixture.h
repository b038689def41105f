#pragma once
// A MODFLOW and a transport simulation on the 10 x 10 x 10 cell grid of the Map -> MODFLOW tests,
// with coverages of a conceptual model that carries transport, and the point sources a Map -> MT3D
// run left in each stress period.
#include <string>
#include <vector>

#include "geom/grid/GridQueries.h"
#include "models/modflow/maptomf/MapToModflowFixture.h"
#include "models/mt3d/Seam3dSpecies.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/TransportPreferences.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/maptransport/MapToTransport.h"
#include "models/mt3d/simulation/PointSources.h"
#include "models/mt3d/simulation/TransportLifecycle.h"

class MapToMt3dFixture : public MapToModflowFixture {
 protected:
  void SetUp() override {
    MapToModflowFixture::SetUp();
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
    MapToModflowFixture::TearDown();
  }

  static std::vector<EMtSpecies> speciesOf(const std::vector<std::string>& names) {
    std::vector<EMtSpecies> list;
    for (const std::string& name : names) list.push_back({name, 1});
    return list;
  }
  // A MODFLOW simulation with a transport simulation of the species.
  void transportSimulation(int nx, int ny, int nz, const std::vector<std::string>& species,
                           const std::vector<std::pair<double, int>>& periods = {}) {
    simulation(nx, ny, nz, periods);
    mtSpecies() = speciesOf(species);
    mtNewSimulation();
    mtResetStartingConcentrations();
    ui.messages.clear();
  }
  // A coverage of the source types and areal properties under a conceptual model of the transport
  // model with the species; made active.
  coveragerec* transportCoverage(std::set<std::string> bcs, const std::vector<std::string>& species,
                                 std::set<std::string> areal = {}, const std::string& model = "MT3DMS",
                                 std::set<std::string> observed = {}) {
    coveragerec* c = coverage(std::move(observed), std::move(bcs));
    EConModKVX& conmod = *atts(c).GetConMod();
    conmod.m_transport3d = 1;
    conmod.m_transportModel = model;
    conmod.SetSpecies(speciesOf(species));
    atts(c).SetArealTypes(std::move(areal));
    atts(c).RebuildTables();
    feSetActiveCoverage(c, false);
    return c;
  }
  std::vector<std::string> texts() const { return ui.messageTexts(); }
  static const std::vector<mfpointsourcerec>& sources(int period = 0) {
    return *mfModelData()->GetMt3dSources(period);
  }
  static mtcellrec& transport(int layer, int row, int column) { return *mtCellRecord(geGet3DCell(row, column, layer)); }
};
