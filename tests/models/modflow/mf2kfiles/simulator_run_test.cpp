// A small steady model with GMG, arrays from the array writer and its BCF6 file from the flow record, run in
// the real MODFLOW-2000: it must end normally and its heads, read back onto the grid, lie between the two fixed heads.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "geom/grid/GridFixture.h"
#include "models/modflow/HeadFileReader.h"
#include "models/modflow/mf2kfiles/SuperFile.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "support/Simulators.h"
#include "support/SmallModflowModel.h"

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
  std::filesystem::path folder;
};

TEST_F(Mf2kSimulatorRun, SteadyGmgModelTerminatesNormally) {
  const std::string mf2k = testModflow2000Path();
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here: set ZELT_MF2K or run ../shared/sim/build modflow-2000";
  // The name file is the program's.
  EMfSimulation simulation("model");
  simulation.usesLpf = false;
  mfPackages().output = std::make_unique<mfoutputrec>();
  mfPackages().output->transportLinkFile = 0;
  const bool named = mfWriteNameFile(simulation, (folder / "model").string(), -1, false);
  mfPackages().output.reset();
  ASSERT_TRUE(named);
  ASSERT_TRUE(writeSmallModflowPackages(folder, "model"));

  const std::string command = "cd '" + folder.string() + "' && echo model.mfn | '" + mf2k + "' > console.txt 2>&1";
  std::system(command.c_str());
  std::ifstream console(folder / "console.txt");
  const std::string output((std::istreambuf_iterator<char>(console)), std::istreambuf_iterator<char>());
  ASSERT_NE(output.find("Normal termination of MODFLOW-2000"), std::string::npos) << output;

  build3D(kSmallModelColumns, kSmallModelRows, kSmallModelLayers);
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
