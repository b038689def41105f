// Small steady models run in the real MODFLOW-2000: one with GMG, arrays from the array writer and
// its BCF6 file from the flow record, and one made by New Simulation and written whole by the package
// set writer. Each must end normally and its heads, read back onto the grid, hold the fixed heads.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "geom/grid/GridFixture.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/HeadFileReader.h"
#include "models/modflow/mf2kfiles/PackageSetWriter.h"
#include "models/modflow/mf2kfiles/SuperFile.h"
#include "models/modflow/simulation/ModflowFixture.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "support/Simulators.h"
#include "support/SmallModflowModel.h"

namespace {

// The simulator's console output, run on the name file in its folder.
std::string runSimulator(const std::string& mf2k, const std::filesystem::path& folder, const std::string& nameFile) {
  const std::string command =
      "cd '" + folder.string() + "' && echo " + nameFile + " | '" + mf2k + "' > console.txt 2>&1";
  std::system(command.c_str());
  std::ifstream console(folder / "console.txt");
  return std::string((std::istreambuf_iterator<char>(console)), std::istreambuf_iterator<char>());
}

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

  const std::string output = runSimulator(mf2k, folder, "model.mfn");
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

class Mf2kPackageSetRun : public ModflowFixture {
 protected:
  void SetUp() override {
    ModflowFixture::SetUp();
    folder = std::filesystem::temp_directory_path() / ("mf2k_set_run_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder);
    ModflowFixture::TearDown();
  }
  std::filesystem::path folder;
};

TEST_F(Mf2kPackageSetRun, SteadyLpfPcgModelFromNewSimulation) {
  const std::string mf2k = testModflow2000Path();
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here: set ZELT_MF2K or run ../shared/sim/build modflow-2000";
  constexpr int kColumns = 10;
  newSimulation(kColumns, 10, 2);
  EMfSimulation& s = *mfSimulation();
  s.name = (folder / "model").string();
  mfPackages().basic->iunit[mfIunitSlots().slvr] = 1;  // PCG2
  for (gridcellrec* cell : ge3DGrid().cells) {
    mfcellrec& c = *cell->data->modflow;
    c.top = cell->k == 1 ? 0.0 : -10.0;
    c.bottom = cell->k == 1 ? -10.0 : -20.0;
    c.horizontalConductivity = 10.0;
    const bool west = cell->j == 1, east = cell->j == kColumns;
    c.ibound = west || east ? -1 : 1;
    c.startingHead = west ? 10.0 : east ? 0.0 : 5.0;
  }
  ASSERT_TRUE(mfExportCurrentSimulation()) << (ui.messages.empty() ? "" : ui.messages[0].text);

  const std::string output = runSimulator(mf2k, folder, "model.mfn");
  ASSERT_NE(output.find("Normal termination of MODFLOW-2000"), std::string::npos) << output;
  EXPECT_TRUE(std::filesystem::exists(folder / "model.hff"));  // the link file's flow file, named as the writer said
  std::FILE* heads = std::fopen((folder / "model.hed").c_str(), "rb");
  ASSERT_NE(heads, nullptr);
  functionrec* dataset = mfReadModflowScalarFile(heads, "model.hed", ge3DGrid().treeItem, DATASET_NONE, -1, nullptr);
  std::fclose(heads);
  ASSERT_NE(dataset, nullptr);
  std::vector<double> values;
  std::vector<unsigned char> active;
  ASSERT_TRUE(dataset->GetScalarValuesDouble(0, values, active));
  ASSERT_EQ(values.size(), 200u);
  for (const gridcellrec* cell : ge3DGrid().cells) {
    const double head = values[cell->id - 1];
    if (cell->j == 1) EXPECT_NEAR(head, 10.0, 1e-4) << cell->id;
    if (cell->j == kColumns) EXPECT_NEAR(head, 0.0, 1e-4) << cell->id;
    // Steady flow between the two fixed heads is linear along the rows.
    EXPECT_NEAR(head, 10.0 * (kColumns - cell->j) / (kColumns - 1), 1e-3) << cell->id;
  }
  fnDeleteFunction(ge3DGrid().scalarData, &dataset);
}

}  // namespace
