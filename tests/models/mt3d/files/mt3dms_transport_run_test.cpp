// The written advection, dispersion, source/sink mixing, reaction and solver files run in the real
// MT3DMS 5.3 on a steady flow of the real MODFLOW-2000 from fixed heads on the first and last
// columns: a fixed concentration near the upstream edge is carried down the flow, so the saved
// concentrations fall off downstream.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TransportFilesFixture.h"
#include "models/modflow/mf2kfiles/OutputControlFile.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/files/TransportSuperFile.h"
#include "models/mt3d/files/UcnFile.h"
#include "models/mt3d/simulation/PointSources.h"
#include "models/mt3d/simulation/ReactionPackages.h"
#include "models/mt3d/simulation/SourceSinkRecord.h"
#include "support/Simulators.h"

namespace {

// Carries one model through two simulators: hand-written MODFLOW files and the program's link file
// give flow.hff, then the program's transport files are run on that flow and the saved
// concentrations are read back. The flow files and the transport model describe the same grid
// separately, so sizes, fixed heads and times must agree. This length is shared by both for that
// reason.
constexpr double kMt3dmsTransportRunPeriodLength = 200.0;

std::string mt3dmsTransportRunConsole(const std::filesystem::path& where, const std::string& command) {
  // Output of both streams replaces console.txt at each call, so the returned text belongs to this
  // command alone. Success is judged by the caller from that text, not from the exit status.
  std::system(("cd '" + where.string() + "' && " + command + " > console.txt 2>&1").c_str());
  std::ifstream in(where / "console.txt");
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Ten rows and columns of one layer, heads fixed at 10.0 on column 1 and 9.0 on column 10.
void writeSteadyFlowModel(const std::filesystem::path& where) {
  std::ofstream(where / "flow.nam") << "LIST 2 flow.lst\nDIS 11 flow.dis\nBAS6 12 flow.ba6\nLPF 13 flow.lpf\n"
                                       "PCG 14 flow.pcg\nOC 15 flow.oc\nLMT6 16 flow.lmt\n";
  // One layer of 10 x 10 cells, each 10.0 wide, with top 10.0 and bottom 0.0, and one steady
  // period of one step.
  std::ofstream(where / "flow.dis") << "1 10 10 1 4 2\n0\nCONSTANT 10.0\nCONSTANT 10.0\nCONSTANT 10.0\n"
                                       "CONSTANT 0.0\n"
                                    << kMt3dmsTransportRunPeriodLength << " 1 1.0 SS\n";
  std::string ibound, heads;
  for (int row = 0; row < 10; ++row) {
    // The ends are held at their starting heads. The drop of 1.0 over nine spacings of 10.0 is a
    // gradient of 1/90, which moves water from column 1 towards column 10.
    ibound += "-1 1 1 1 1 1 1 1 1 -1\n";
    heads += "10.0 9.5 9.5 9.5 9.5 9.5 9.5 9.5 9.5 9.0\n";
  }
  std::ofstream(where / "flow.ba6") << "# fixed heads at both ends\nFREE\nINTERNAL 1 (FREE) 0\n"
                                    << ibound << "-999.0\nINTERNAL 1.0 (FREE) 0\n"
                                    << heads;
  std::ofstream(where / "flow.lpf") << "0 -999.0 0\n0\n0\n1.0\n0\n0\nCONSTANT 10.0\nCONSTANT 10.0\n";
  std::ofstream(where / "flow.pcg") << "50 30 1\n0.0001 0.0001 1.0 2 1 0 1.0\n";
  std::ofstream(where / "flow.oc") << "PERIOD 1 STEP 1\n    PRINT BUDGET\n";
}

class Mt3dmsTransportRunTest : public TransportFilesFixture {};

TEST_F(Mt3dmsTransportRunTest, AFixedConcentrationIsCarriedDownTheFlow) {
  const std::string mf2k = testModflow2000Path(), mt3dms = testMt3dmsPath();
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here: set ZELT_MF2K or run ../shared/sim/build modflow-2000";
  if (mt3dms.empty()) GTEST_SKIP() << "MT3DMS is not here: set ZELT_MT3DMS or run ../shared/sim/build mt3dms";
  writeSteadyFlowModel(folder);
  // flow.nam lists flow.lmt, so the link file must be there before MODFLOW-2000 starts; it makes
  // that run save the flow the transport run needs.
  ASSERT_TRUE(mfWriteLinkFile(path("flow"), -1, true));
  const std::string flow = mt3dmsTransportRunConsole(folder, "echo flow.nam | '" + mf2k + "'");
  ASSERT_NE(flow.find("Normal termination"), std::string::npos) << flow;

  transportSimulation(10, 10, 1);
  mfModelData()->SetPeriodLength(0, kMt3dmsTransportRunPeriodLength);
  mfModelData()->SetNumTimeSteps(0, 1);
  // The flow model's fixed heads, which the transport model counts among its sources and sinks.
  for (int i = 1; i <= 10; ++i)
    for (int j : {1, 10}) mfCellRecord(geGet3DCell(i, j, 1))->ibound = -1;
  mtSpecies() = speciesOf({{"tracer", true}});
  mtResetStartingConcentrations();
  for (gridcellrec* cell : ge3DGrid().cells) {
    mtcellrec& t = *mtCellRecord(cell);
    t.prsity = 0.3;
    t.al = 5.0;
  }
  mtsimulationrec& sim = mtSimulation();
  for (int package : {mtpkg::adv, mtpkg::dsp, mtpkg::ssm, mtpkg::rct, mtpkg::gcg}) sim.packages[package] = true;
  sim.advection = std::make_unique<advectionrec>();
  mtInitAdvectionRec(*sim.advection);
  // Set after mtInitAdvectionRec(), which fills the record and could otherwise replace the choice.
  sim.advection->scheme = 0;  // TVD
  ASSERT_TRUE(mtInitializeDispersion());
  ASSERT_EQ(mtInitializeSourceSink(), 1);
  mtSetCellPointSource(0, 5, 2, 1, 1, {{100.0}}, kPointSourceSpecifiedConc);
  ASSERT_EQ(mtInitializeMt3dmsChemical(), 1);
  chemicalrec& rct = *sim.mt3dmsReaction;
  // With MT3DMS's linear isotherm the retardation is 1 + 1.6 x 0.05 / 0.3, about 1.27. Water moves
  // at 10 x (1/90) / 0.3, about 0.37 a day, or 74 in 200 days, so the front travels about 58. From
  // column 2 that lies between column 6, 40 away, and column 9, 70 away, the two cells compared at
  // the end.
  rct.sorptionType = 1;
  rct.bulkDensity[0] = 1.6;
  rct.sorptionConst1[0][0] = 0.05;
  ASSERT_TRUE(mtInitializeMt3dmsGCG());
  mfSimulation()->name = path("flow");
  ASSERT_TRUE(mtWriteModel(4, -1, 0, path("model").c_str()));
  EXPECT_TRUE(texts().empty()) << ::testing::PrintToString(texts());
  for (const char* file : {"model.adv", "model.dsp", "model.ssm", "model.rct", "model.gcg"})
    EXPECT_TRUE(std::filesystem::exists(path(file))) << file;
  // Index 1 is the second line, the maximum number of sources. The 20 depends on the cells set to
  // -1 above, ten rows times two columns; the text is compared with its ten-column padding.
  EXPECT_EQ(lines(path("model.ssm"))[1], "        21") << "20 fixed heads and the source";

  const std::string run = mt3dmsTransportRunConsole(folder, "printf 'model.mtn\\n\\n\\n' | '" + mt3dms + "'");
  ASSERT_NE(run.find("Program completed."), std::string::npos) << run;
  std::vector<mtucnrecord> records;
  ASSERT_TRUE(mtReadUcnFile(path("MT3D001.UCN"), records));
  ASSERT_FALSE(records.empty());
  // The last record is the latest saved time, when the plume has travelled furthest.
  const mtucnrecord& last = records.back();
  ASSERT_EQ(last.columns, 10);
  ASSERT_EQ(last.rows, 10);
  // Rows and columns count from 1 and values run along a row first: row 5, column 2 is index 4 x
  // 10 + 1 = 41. The size checks above must hold before it is used.
  const auto at = [&last](int row, int column) { return last.values[static_cast<std::size_t>((row - 1) * 10 + column - 1)]; };
  EXPECT_NEAR(at(5, 2), 100.0f, 1e-3f);
  EXPECT_GT(at(5, 6), at(5, 9)) << "carried downstream and falling off";
  EXPECT_GT(at(5, 6), 0.0f);
  // Puts the run options back to their defaults, so that nothing set here carries over to a later
  // test in the process.
  mtRunOptions() = {};
}

}  // namespace
