// A small steady model with GMG, arrays from the array writer and its BCF6 file from the flow record, run in the real MODFLOW-2000: it
// must end normally and its heads, read back onto the grid, lie between the two fixed heads.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "geom/grid/GridFixture.h"
#include "models/modflow/HeadFileReader.h"
#include "models/modflow/mf2kfiles/ArrayWriter.h"
#include "models/modflow/mf2kfiles/BcfFile.h"
#include "models/modflow/mf2kfiles/SimulatorPath.h"
#include "models/modflow/mf2kfiles/SolverFiles.h"
#include "models/modflow/mf2kfiles/SuperFile.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

class Mf2kSimulatorRun : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    folder = std::filesystem::temp_directory_path() / ("mf2k_run_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder);
    GridFixture::TearDown();
  }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(folder / name) << text;
  }
  std::filesystem::path folder;
};

TEST_F(Mf2kSimulatorRun, SteadyGmgModelTerminatesNormally) {
  const std::string mf2k = mf2kSimulatorPath();
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here: set ZELT_MF2K or run ../shared/sim/build modflow-2000";
  constexpr int kRows = 10, kColumns = 10, kLayers = 2;
  mfIntLayer ibound(kRows, std::vector<int>(kColumns, 1));
  mfRealLayer start(kRows, std::vector<double>(kColumns, 7.5));
  for (int r = 0; r < kRows; ++r) {
    ibound[r][0] = ibound[r][kColumns - 1] = -1;
    start[r][0] = 10.0;
    start[r][kColumns - 1] = 5.0;
  }
  const mfarraytarget target{(folder / "model").string()};

  // The package files are written here until their writers land; the name file is the program's.
  EMfSimulation simulation("model");
  simulation.usesLpf = false;
  mfPackages().output = std::make_unique<mfoutputrec>();
  mfPackages().output->transportLinkFile = 0;
  const bool named = mfWriteNameFile(simulation, (folder / "model").string(), -1, false);
  mfPackages().output.reset();
  ASSERT_TRUE(named);
  write("model.dis", "2 10 10 1 4 2\n0 0\nCONSTANT 10.0\nCONSTANT 10.0\nCONSTANT 0.0\nCONSTANT -10.0\n"
                     "CONSTANT -20.0\n1.0 1 1.0 SS\n");
  mfbcfrec bcf;
  ASSERT_TRUE(mfInitializeBCFLayer(bcf.layers, kLayers));
  bcf.layers[0].arrays[kBcfHydraulicConductivity].value = 1.0;
  bcf.layers[0].arrays[kBcfVerticalLeakance].value = 0.1;
  bcf.layers[1].arrays[kBcfTransmissivity].value = 10.0;
  mfbcfexport flow;
  flow.rows = kRows;
  flow.columns = kColumns;
  flow.target = target;
  ASSERT_TRUE(mfExportBCF((folder / "model").string(), bcf, flow));
  write("model.oc", "HEAD SAVE UNIT 30\nPERIOD 1 STEP 1\n    SAVE HEAD\n    PRINT BUDGET\n");
  ASSERT_TRUE(WriteGMGFile(mfgmgsettings{}, (folder / "model.gmg").string()));
  std::FILE* bas = std::fopen((folder / "model.ba6").c_str(), "w");
  ASSERT_NE(bas, nullptr);
  std::fprintf(bas, "# basic package\nFREE\n");
  for (int k = 1; k <= kLayers; ++k) mfWrite2DIntArray(bas, ibound, 1, false, "bas" + std::to_string(k), true, 0, target);
  std::fprintf(bas, "-999.0\n");
  for (int k = 1; k <= kLayers; ++k) mfWrite2DRealArray(bas, start, 1.0, true, "strt" + std::to_string(k), true, 0, target);
  std::fclose(bas);

  const std::string command = "cd '" + folder.string() + "' && echo model.mfn | '" + mf2k + "' > console.txt 2>&1";
  std::system(command.c_str());
  std::ifstream console(folder / "console.txt");
  const std::string output((std::istreambuf_iterator<char>(console)), std::istreambuf_iterator<char>());
  ASSERT_NE(output.find("Normal termination of MODFLOW-2000"), std::string::npos) << output;

  build3D(kColumns, kRows, kLayers);
  std::FILE* heads = std::fopen((folder / "model.hed").c_str(), "rb");
  ASSERT_NE(heads, nullptr);
  functionrec* dataset = mfReadModflowScalarFile(heads, "model.hed", ge3DGrid().treeItem, DATASET_NONE, -1, nullptr);
  std::fclose(heads);
  ASSERT_NE(dataset, nullptr);
  EXPECT_NEAR(dataset->GetTimestepMin(0), 5.0, 1e-4);
  EXPECT_NEAR(dataset->GetTimestepMax(0), 10.0, 1e-4);
  fnDeleteFunction(ge3DGrid().scalarData, &dataset);
}

}  // namespace
