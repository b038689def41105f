// Importing UTCHEM runs: what the writer writes reads back to the same files, and the reader's
// handling of the simulator's other card forms, unsupported options and malformed counts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "UtchemFilesFixture.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "models/utchem/UtchemArrays.h"
#include "models/utchem/UtchemImport.h"
#include "models/utchem/UtchemSpecies.h"
#include "models/utchem/UtchemWellSeries.h"
#include "platform/RecordingUserInterface.h"
#include "plots/series/XYSeries.h"

namespace {

class UtchemImportTest : public UtchemFilesFixture {
 protected:
  // Two NAPL species, a water tracer, a chemical and a biological species with a combination that
  // has an inhibitor, two wells over three periods, boundaries on both sides.
  chsimrec& goldenSimulation() {
    chsimrec& sim = newSimulation(3, 2, 2);
    sim.title.runNumber = "RUN7";
    sim.title.title = {"golden", "second line", "third"};
    sim.title.dispersionMethod = 1;
    sim.napl.emplace_back(chspeciesdef{"tce_nl", CH_NAPL, 1});
    sim.napl.emplace_back(chspeciesdef{"pce_nl", CH_NAPL, 1});
    sim.waterTracers.emplace_back(chspeciesdef{"bromide_wo", CH_WATER_TRACER, 1});
    sim.otherSpecies.emplace_back(chspeciesdef{"food_bo", CH_OTHER, 1});
    sim.otherSpecies.emplace_back(chspeciesdef{"bugs_bo", CH_OTHER, 1});
    chFitSimulationArrays(sim);
    sim.waterTracers[0].TK = 0.5, sim.waterTracers[0].RDC = 0.125;
    sim.otherSpecies[0].bio = {1, 0.5, 0.25, {}, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    sim.otherSpecies[1].bio = {2, 0.75, 0.5, {}, 1.5, 2e-5, 3e-6, 4, 0.1, 0.2, 5, 6, 7e-8};
    chmetcomborec c;
    c.substrate = {sim.otherSpecies[0].id}, c.acceptor = {sim.standard[CH_CHLORIDE].id};
    c.biomass = {sim.otherSpecies[1].id};
    c.BRMAX = 1.5, c.YXS = 0.25;
    c.inhibitors = {{{sim.napl[0].id}, 0.5}};
    sim.biology.combinations = {c};
    sim.reservoir.POR[0][1][1] = 0.3;
    sim.reservoir.PERMX[1][2][0] = 250;
    sim.napl[1].COI[0][0][0] = 0.01;
    sim.physical.relPerm.S1RW[1][0][1] = 0.2;
    sim.time.TMAX = 40;
    sim.time.periods.assign(3, chinjperiodrec{});
    sim.time.periods[0].duration = 10, sim.time.periods[1].duration = 5, sim.time.periods[2].duration = 5;
    sim.time.periods[1].DT = 0.5;
    sim.boundaries.IBL = 1, sim.boundaries.IBR = 1;
    sim.wells.resize(2);
    sim.wells[0].WELLNAME = "inj", sim.wells[0].IW = 1, sim.wells[0].JW = 1;
    sim.wells[1].WELLNAME = "prod", sim.wells[1].type = 1, sim.wells[1].IW = 3, sim.wells[1].JW = 2;
    chSyncWellSeries(sim);
    const double rate = 100, concentration = 0.25, pressure = 14.5, head = 3;
    for (int f = 0; f < 3; ++f) {
      xySetYValue(sim.wells[0].QI[0].id(), f, &rate);
      xySetYValue(chInjectedSeries(sim.napl[1], 0, 0), f, &concentration);
      xySetYValue(sim.wells[1].PWF.id(), f, &pressure);
      xySetYValue(sim.boundaries.series[2].id(), f, &head);
    }
    return sim;
  }
  // Writes the simulation, empties the project and imports the files again.
  void writeAndImport(const std::string& name = "run.uts") {
    ASSERT_TRUE(chWriteSimulation());
    chDeleteSimulation();
    daDelete3DGridData(0);
    ASSERT_TRUE(chImportSimulation(kChSuperFileKind, (folder / name).string()));
  }
  std::filesystem::path writeFile(const std::string& name, const std::string& text) {
    std::ofstream(folder / name, std::ios::binary) << text;
    return folder / name;
  }
  RecordingUserInterface ui;
};

TEST_F(UtchemImportTest, AWrittenSimulationImportsIntoAnEmptyProjectAndWritesTheSameFiles) {
  goldenSimulation();
  ASSERT_TRUE(chWriteSimulation());
  const std::string hdd = contents(folder / "run.hdd"), utc = contents(folder / "run.utc");
  chDeleteSimulation();
  daDelete3DGridData(0);
  ASSERT_FALSE(ge3DGrid().exists());
  ASSERT_TRUE(chImportSimulation(kChSuperFileKind, (folder / "run.uts").string()));
  ASSERT_TRUE(chSimulationExists());
  EXPECT_EQ(chGetSuperFilePath(), (folder / "run.uts").string());
  std::filesystem::remove(folder / "run.utc");
  ASSERT_TRUE(chWriteSimulation());
  EXPECT_EQ(contents(folder / "run.hdd"), hdd);
  EXPECT_EQ(contents(folder / "run.utc"), utc);
  EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{});
}

}  // namespace
