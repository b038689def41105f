// Small steady models run in the real MODFLOW-2000: one with GMG, arrays from the array writer and
// its BCF6 file from the flow record, and one made by New Simulation and written whole by the package
// set writer. Each must end normally and its heads, read back onto the grid, hold the fixed heads.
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
#include "models/modflow/mf2kfiles/SolverFiles.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/mf2kfiles/PackageSetWriter.h"
#include "models/modflow/mf2kfiles/SuperFile.h"
#include "models/modflow/simulation/ModflowFixture.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

// The simulator from ZELT_MF2K, else built by the shared script beside the project; empty when neither.
std::string simulatorPath() {
  if (const char* set = std::getenv("ZELT_MF2K"); set && *set) return set;
  const std::filesystem::path script = std::filesystem::path(ZELT_SOURCE_DIR) / ".." / "shared" / "sim" / "build";
  if (!std::filesystem::exists(script)) return {};
  std::unique_ptr<FILE, int (*)(FILE*)> run(popen(("'" + script.string() + "' modflow-2000 2>/dev/null").c_str(), "r"),
                                              &pclose);
  std::string path;
  std::array<char, 512> buffer{};
  while (run && std::fgets(buffer.data(), buffer.size(), run.get())) path = buffer.data();
  while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
  return std::filesystem::exists(path) ? path : std::string();
}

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
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(folder / name) << text;
  }
  std::filesystem::path folder;
};

TEST_F(Mf2kSimulatorRun, SteadyGmgModelTerminatesNormally) {
  const std::string mf2k = simulatorPath();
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

  const std::string output = runSimulator(mf2k, folder, "model.mfn");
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
  const std::string mf2k = simulatorPath();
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
