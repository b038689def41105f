// The written transport files run in the real MT3DMS 5.3 on the flow of the real MODFLOW-2000: a
// source cell of fixed concentration 100 spreads by diffusion alone through a 10 x 10 layer of
// still water, so the saved concentrations stay 100 at the source and between 0 and 100 elsewhere.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TransportFilesFixture.h"
#include "models/modflow/mf2kfiles/OutputControlFile.h"
#include "models/mt3d/files/TransportSuperFile.h"
#include "models/mt3d/files/UcnFile.h"
#include "support/Simulators.h"

namespace {

std::string mt3dmsRunConsole(const std::filesystem::path& where, const std::string& command) {
  std::system(("cd '" + where.string() + "' && " + command + " > console.txt 2>&1").c_str());
  std::ifstream in(where / "console.txt");
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A steady flow model of the grid with every cell active at head 10: no boundary packages, so the
// water stands still, and the link package writes the flow file.
void writeStillFlowModel(const std::filesystem::path& where) {
  std::ofstream(where / "flow.nam") << "LIST 2 flow.lst\nDIS 11 flow.dis\nBAS6 12 flow.ba6\nLPF 13 flow.lpf\n"
                                       "PCG 14 flow.pcg\nOC 15 flow.oc\nLMT6 16 flow.lmt\n";
  std::ofstream(where / "flow.dis") << "1 10 10 1 4 2\n0\nCONSTANT 10.0\nCONSTANT 10.0\nCONSTANT 10.0\n"
                                       "CONSTANT 0.0\n1.0 1 1.0 SS\n";
  std::ofstream(where / "flow.ba6") << "# still water\nFREE\nCONSTANT 1\n-999.0\nCONSTANT 10.0\n";
  std::ofstream(where / "flow.lpf") << "0 -999.0 0\n0\n0\n1.0\n0\n0\nCONSTANT 1.0\nCONSTANT 1.0\n";
  std::ofstream(where / "flow.pcg") << "50 30 1\n0.0001 0.0001 1.0 2 1 0 1.0\n";
  std::ofstream(where / "flow.oc") << "PERIOD 1 STEP 1\n    PRINT BUDGET\n";
}

class Mt3dmsRunTest : public TransportFilesFixture {};

TEST_F(Mt3dmsRunTest, DiffusionFromAFixedSourceStaysWithinItsConcentration) {
  const std::string mf2k = testModflow2000Path(), mt3dms = testMt3dmsPath();
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here: set ZELT_MF2K or run ../shared/sim/build modflow-2000";
  if (mt3dms.empty()) GTEST_SKIP() << "MT3DMS is not here: set ZELT_MT3DMS or run ../shared/sim/build mt3dms";
  writeStillFlowModel(folder);
  ASSERT_TRUE(mfWriteLinkFile(path("flow"), -1, true));
  const std::string flow = mt3dmsRunConsole(folder, "echo flow.nam | '" + mf2k + "'");
  ASSERT_NE(flow.find("Normal termination"), std::string::npos) << flow;
  ASSERT_TRUE(std::filesystem::exists(path("flow.hff")));

  transportSimulation(10, 10, 1);
  mtSpecies() = speciesOf({{"tracer", true}});
  mtResetStartingConcentrations();
  transport(5, 5, 1).icbund = -1;
  transport(5, 5, 1).sconc()[0] = 100.0;
  mtSimulation().packages[mtpkg::dsp] = true;
  mtSimulation().packages[mtpkg::gcg] = true;
  ASSERT_TRUE(mtInitializeDispersion());
  for (dispersionlayerrec& layer : mtSimulation().dispersion->layers) layer.dmcoef = 0.1;
  ASSERT_TRUE(mtInitializeMt3dmsGCG());
  mfSimulation()->name = path("flow");
  ASSERT_TRUE(mtWriteModel(4, -1, 0, path("model").c_str()));
  EXPECT_TRUE(texts().empty()) << ::testing::PrintToString(texts());

  const std::string run = mt3dmsRunConsole(folder, "printf 'model.mtn\\n\\n\\n' | '" + mt3dms + "'");
  ASSERT_NE(run.find("Program completed."), std::string::npos) << run;
  std::vector<mtucnrecord> records;
  ASSERT_TRUE(mtReadUcnFile(path("MT3D001.UCN"), records));
  ASSERT_FALSE(records.empty());
  const mtucnrecord& last = records.back();
  ASSERT_EQ(last.columns, 10);
  ASSERT_EQ(last.rows, 10);
  EXPECT_FLOAT_EQ(last.values[4 * 10 + 4], 100.0f);
  bool spread = false;
  for (std::size_t n = 0; n < last.values.size(); ++n) {
    EXPECT_GE(last.values[n], 0.0f) << n;
    EXPECT_LE(last.values[n], 100.0f + 1e-3f) << n;
    if (n != 44 && last.values[n] > 0.0f) spread = true;
  }
  EXPECT_TRUE(spread) << "diffusion reaches the neighbours";
  mtRunOptions() = {};
}

}  // namespace
