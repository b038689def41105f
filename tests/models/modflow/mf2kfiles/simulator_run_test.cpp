// Small steady models run in the real MODFLOW-2000: one with GMG, arrays from the array writer and
// its BCF6 file from the flow record, and one made by New Simulation and written whole by the package
// set writer. Each must end normally and its heads, read back onto the grid, hold the fixed heads;
// a third takes its conductivity from pilot points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "PilotPointSet.h"
#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "geom/grid/GridFixture.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/HeadFileReader.h"
#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/mf2kfiles/PackageLines.h"
#include "models/modflow/mf2kfiles/PackageSetWriter.h"
#include "models/modflow/mf2kfiles/SuperFile.h"
#include "models/modflow/simulation/ModflowCellStore.h"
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
  // A New Simulation of 10 x 10 x 2 cells of HK 10 between fixed heads 10 in column 1 and 0 in
  // column 10, solved by PCG2, written under folder/model.
  void slabBetweenFixedHeads() {
    newSimulation(kSlabColumns, 10, 2);
    mfSimulation()->name = (folder / "model").string();
    mfPackages().basic->iunit[mfIunitSlots().slvr] = 1;  // PCG2
    for (gridcellrec* cell : ge3DGrid().cells) {
      mfcellrec& c = *mfCellRecord(cell);
      c.top = cell->k() == 1 ? 0.0 : -10.0;
      c.bottom = cell->k() == 1 ? -10.0 : -20.0;
      mfSetCellHorizontalConductivity(c, 10.0);
      const bool west = cell->j() == 1, east = cell->j() == kSlabColumns;
      c.ibound = west || east ? -1 : 1;
      c.startingHead = west ? 10.0 : east ? 0.0 : 5.0;
    }
  }
  std::string read(const char* name) const {
    std::ifstream in(folder / name);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // The heads of the run's first step, by cell id, read back through the solution reader.
  void readHeads(std::vector<double>& values) const {
    std::FILE* heads = std::fopen((folder / "model.hed").c_str(), "rb");
    ASSERT_NE(heads, nullptr);
    functionrec* dataset = mfReadModflowScalarFile(heads, "model.hed", ge3DGrid().treeItem, DATASET_NONE, -1, nullptr);
    std::fclose(heads);
    ASSERT_NE(dataset, nullptr);
    std::vector<unsigned char> active;
    EXPECT_TRUE(dataset->GetScalarValuesDouble(0, values, active));
    fnDeleteFunction(ge3DGrid().scalarData, &dataset);
  }
  static constexpr int kSlabColumns = 10;
  std::filesystem::path folder;
};

TEST_F(Mf2kPackageSetRun, SteadyLpfPcgModelFromNewSimulation) {
  const std::string mf2k = testModflow2000Path();
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here: set ZELT_MF2K or run ../shared/sim/build modflow-2000";
  slabBetweenFixedHeads();
  ASSERT_TRUE(mfExportCurrentSimulation()) << (ui.messages.empty() ? "" : ui.messages[0].text);

  const std::string output = runSimulator(mf2k, folder, "model.mfn");
  ASSERT_NE(output.find("Normal termination of MODFLOW-2000"), std::string::npos) << output;
  EXPECT_TRUE(std::filesystem::exists(folder / "model.hff"));  // the link file's flow file, named as the writer said
  std::vector<double> values;
  ASSERT_NO_FATAL_FAILURE(readHeads(values));
  ASSERT_EQ(values.size(), 200u);
  for (const gridcellrec* cell : ge3DGrid().cells) {
    const double head = values[cell->id() - 1];
    if (cell->j() == 1) {
      EXPECT_NEAR(head, 10.0, 1e-4) << cell->id();
    }
    if (cell->j() == kSlabColumns) {
      EXPECT_NEAR(head, 0.0, 1e-4) << cell->id();
    }
    // Steady flow between the two fixed heads is linear along the rows.
    EXPECT_NEAR(head, 10.0 * (kSlabColumns - cell->j()) / (kSlabColumns - 1), 1e-3) << cell->id();
  }
}

// A horizontal anisotropy set in the cells reaches the simulator: a layer of 0.25 and a layer that
// varies by row, both read from the LPF file by a run that ends normally.
TEST_F(Mf2kPackageSetRun, TheCellsHorizontalAnisotropyReachesTheSimulator) {
  const std::string mf2k = testModflow2000Path();
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here: set ZELT_MF2K or run ../shared/sim/build modflow-2000";
  slabBetweenFixedHeads();
  for (gridcellrec* cell : ge3DGrid().cells)
    mfSetCellEighth(*mfCellRecord(cell), cell->k() == 1 ? 0.25 : 0.5 * cell->i());
  ASSERT_TRUE(mfExportCurrentSimulation()) << (ui.messages.empty() ? "" : ui.messages[0].text);
  const std::string output = runSimulator(mf2k, folder, "model.mfn");
  ASSERT_NE(output.find("Normal termination of MODFLOW-2000"), std::string::npos) << output;
  // The global file echoes a constant layer's value; the varying layer's array was read without an echo.
  const std::string global = read("model.glo");
  EXPECT_NE(global.find("HORIZ. ANI. (COL./ROW) =  0.250000     FOR LAYER   1"), std::string::npos) << global;
  EXPECT_NE(global.find("HORIZ. ANI. (COL./ROW) FOR LAYER   2"), std::string::npos) << global;
}

// With "Save arrays using binary files" the layers that vary (IBOUND, starting heads) go to side
// files, which the simulator reads: the run ends normally with the fixed heads in place.
TEST_F(Mf2kPackageSetRun, BinaryArraySideFilesAreReadByTheSimulator) {
  const std::string mf2k = testModflow2000Path();
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here: set ZELT_MF2K or run ../shared/sim/build modflow-2000";
  slabBetweenFixedHeads();
  mfSimulation()->useBinary = true;
  ASSERT_TRUE(mfExportCurrentSimulation()) << (ui.messages.empty() ? "" : ui.messages[0].text);
  ASSERT_NE(read("model.ba6").find("(binary)"), std::string::npos) << read("model.ba6");
  const std::string output = runSimulator(mf2k, folder, "model.mfn");
  ASSERT_NE(output.find("Normal termination of MODFLOW-2000"), std::string::npos) << output;
  std::vector<double> values;
  ASSERT_NO_FATAL_FAILURE(readHeads(values));
  for (const gridcellrec* cell : ge3DGrid().cells)
    EXPECT_NEAR(values[cell->id() - 1], 10.0 * (kSlabColumns - cell->j()) / (kSlabColumns - 1), 1e-3) << cell->id();
}

// The barrier package switched on with no barrier in it: no HFB6 file, none listed, and the simulator
// runs; the first barrier brings both.
TEST_F(Mf2kPackageSetRun, ABarrierPackageWithoutBarriersIsNeitherWrittenNorListed) {
  slabBetweenFixedHeads();
  ASSERT_TRUE(mfInitializeBarrier());
  mfPackages().basic->iunit[mfIunitSlots().hfb1] = 18;
  ASSERT_TRUE(mfExportCurrentSimulation()) << (ui.messages.empty() ? "" : ui.messages[0].text);
  EXPECT_FALSE(std::filesystem::exists(folder / "model.hfb"));
  EXPECT_EQ(read("model.mfn").find("HFB6"), std::string::npos) << read("model.mfn");
  const std::string mf2k = testModflow2000Path();
  if (!mf2k.empty()) {
    const std::string output = runSimulator(mf2k, folder, "model.mfn");
    EXPECT_NE(output.find("Normal termination of MODFLOW-2000"), std::string::npos) << output;
  }

  mfAddNewBarrier(mfCellAt(1, 5, 5), mfCellAt(1, 5, 6), 0.01, nullptr);
  ASSERT_TRUE(mfExportCurrentSimulation());
  EXPECT_NE(read("model.mfn").find("HFB6          7 model.hfb"), std::string::npos) << read("model.mfn");
  EXPECT_EQ(read("model.hfb"), "# Generated by KVX HFB file\n0 0 1\n1 5 5 5 6 0.01\n0\n");
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here: set ZELT_MF2K or run ../shared/sim/build modflow-2000";
  const std::string output = runSimulator(mf2k, folder, "model.mfn");
  EXPECT_NE(output.find("Normal termination of MODFLOW-2000"), std::string::npos) << output;
}

// HK from four pilot points of value 10 on a model of HK parameter cells: the points' weights sum
// to 1 in every cell, so the simulator builds HK 10 everywhere.
TEST_F(Mf2kPackageSetRun, FourPilotPointsOfTenGiveTheSimulatorHkTenInEveryCell) {
  const std::string mf2k = testModflow2000Path();
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here: set ZELT_MF2K or run ../shared/sim/build modflow-2000";
  constexpr int kColumns = 10;
  newSimulation(kColumns, 10, 2);
  EMfSimulation& s = *mfSimulation();
  s.name = (folder / "model").string();
  mfPackages().basic->iunit[mfIunitSlots().slvr] = 1;  // PCG2
  for (gridcellrec* cell : ge3DGrid().cells) {
    mfcellrec& c = *mfCellRecord(cell);
    c.top = cell->k() == 1 ? 0.0 : -10.0;
    c.bottom = cell->k() == 1 ? -10.0 : -20.0;
    mfSetCellHorizontalConductivity(c, -1.0);  // the parameter's key
    const bool west = cell->j() == 1, east = cell->j() == kColumns;
    c.ibound = west || east ? -1 : 1;
    c.startingHead = west ? 10.0 : east ? 0.0 : 5.0;
  }
  const TestPilotPoints pilots({{20.0, 20.0}, {80.0, 20.0}, {20.0, 80.0}, {55.0, 45.0}}, {10, 10, 10, 10});
  ASSERT_NE(pilots.set, nullptr);
  s.parameters.push_back(TestPilotPoints::Parameter(-1));
  ASSERT_TRUE(mfExportCurrentSimulation()) << (ui.messages.empty() ? "" : ui.messages[0].text);
  std::ifstream lpf(folder / "model.lpf");
  const std::string text((std::istreambuf_iterator<char>(lpf)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\nsc1v4 HK 10.0 2\n1 sc1v4 KHLAY1 -1\n2 sc1v4 KHLAY2 -1\n"), std::string::npos) << text;

  const std::string output = runSimulator(mf2k, folder, "model.mfn");
  ASSERT_NE(output.find("Normal termination of MODFLOW-2000"), std::string::npos) << output;
  // The listing prints each layer's HK as the simulator built it from the points' multipliers: 10
  // in every cell (multipliers of 1 would give 40, missing ones 0).
  std::ifstream listing(folder / "model.out");
  std::string line;
  int layers = 0, tens = 0, others = 0;
  while (std::getline(listing, line)) {
    if (line.find("HYD. COND. ALONG ROWS FOR LAYER") == std::string::npos) continue;
    ++layers;
    while (std::getline(listing, line) && line.find("....") == std::string::npos) {
    }
    // Ten rows of ten values, printed six to a line.
    for (int n = 0; n < 20 && std::getline(listing, line); ++n) {
      std::istringstream words(line);
      for (std::string word; words >> word;) {
        if (word.find('.') == std::string::npos) continue;  // a row or column number
        const bool ten = std::abs(std::stod(word) - 10.0) < 0.01;
        (ten ? tens : others) += 1;
        EXPECT_TRUE(ten) << word;
      }
    }
  }
  EXPECT_EQ(layers, 2);
  EXPECT_EQ(tens, 200);
  EXPECT_EQ(others, 0);
}

}  // namespace
