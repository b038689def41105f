// One small model (BAS, BCF, WEL, RIV, DRN, GHB, RCH, EVT, OC, PCG2) as fixed and as free MODFLOW-88/96
// files: both import to the same grid, arrays and boundary conditions, and written back by the
// package-set writer each runs in the real MODFLOW-2000 to its normal end with the same heads read
// back; the run is skipped, saying so, without the simulator.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/DataSet.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/HeadFileReader.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/import/SuperFileImport.h"
#include "models/modflow/mf2kfiles/PackageSetWriter.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/import/mf2k/Mf2kSmallSet.h"
#include "support/Simulators.h"
#include "ImportFixture.h"

namespace {

using Files = std::map<std::string, std::string>;

// The small MODFLOW-88/96 model of the name-file tests with drains, general heads, recharge, ET and
// output control added; the super file is the test's own.
Files fixedModel() {
  Files files = mf96SmallSet();
  files.erase("model.mfs");
  files.erase("model.nam");
  files.insert({
      {"model.drn", "         1         0\n         1\n         1         2         5       8.5      10.0\n"},
      {"model.ghb", "         1         0\n         1\n         1         5         6       9.5      10.0\n"},
      {"model.rch", "         1         0\n         1\n         0     0.001\n"},
      {"model.evt", "         1         0\n         1         1         1\n         0       9.5\n"
                    "         0    0.0005\n         0       2.0\n"},
      {"model.oc", "         0         0        30         0\n         0         1         1         0\n"
                   "         0         0         1         0\n"},
  });
  return files;
}

// The same model with FREE on the basic package's options line: every file reads by tokens and the
// super file's cards give the IUNIT entries.
Files freeModel() {
  return {
      {"model.bas", "imported\nmodel\n2 5 6 1 4\nFREE\n0 0\nCONSTANT 1\nCONSTANT 1\n-999\nCONSTANT 10.0\n"
                    "CONSTANT 10.0\n1.0 1 1.0\n"},
      {"model.bcf", "1 0\n0 0\nCONSTANT 1.0\nCONSTANT 10.0\nCONSTANT 10.0\nCONSTANT 100.0\nCONSTANT 0.001\n"
                    "CONSTANT 100.0\n"},
      {"model.wel", "1 0\n1\n1 3 3 -50.0\n"},
      {"model.riv", "1 0\n1\n1 1 1 9.0 100.0 8.0\n"},
      {"model.pcg", "20 30 1\n0.001 0.001 1.0 0 1 0 1.0\n"},
      {"model.drn", "1 0\n1\n1 2 5 8.5 10.0\n"},
      {"model.ghb", "1 0\n1\n1 5 6 9.5 10.0\n"},
      {"model.rch", "1 0\n1\nCONSTANT 0.001\n"},
      {"model.evt", "1 0\n1 1 1\nCONSTANT 9.5\nCONSTANT 0.0005\nCONSTANT 2.0\n"},
      {"model.oc", "0 0 30 0\n0 1 1 0\n0 0 1 0\n"},
  };
}

// What the import made of the model.
struct Imported {
  std::vector<double> edgesX, edgesY, edgesZ, heads, transmissivity, leakance;
  std::vector<int32_t> ibound;
  std::vector<std::vector<int>> bcCells;
  std::vector<std::vector<BcCellSeries>> bcValues;
  std::vector<std::vector<double>> areal;
  bool operator==(const Imported&) const = default;
};

Imported imported() {
  Imported m;
  m.edgesX = ge3DGrid().edgesX, m.edgesY = ge3DGrid().edgesY, m.edgesZ = ge3DGrid().edgesZ;
  mfGetCellRealValues(kArrayStartingHeads, m.heads);
  mfGetCellRealValues(kArrayTransmissivity, m.transmissivity);
  mfGetCellRealValues(kArrayLeakance, m.leakance);
  mfGetCellIboundVector(m.ibound);
  EMfModelData& data = *mfModelData();
  for (int kind = 0; kind <= 3; ++kind) {
    std::vector<int> ids;
    data.GetBcCellIds(kind, &ids);
    m.bcCells.push_back(ids);
  }
  m.bcValues.resize(4);
  data.GetRiverValues(&m.bcValues[0]);
  data.GetDrainValues(&m.bcValues[1]);
  data.GetGhbValues(&m.bcValues[2]);
  data.GetWellValues(&m.bcValues[3]);
  for (int kind = 0; kind <= 4; ++kind) {
    std::vector<double> values;
    double multiplier = 0.0;
    data.GetArealPeriodArray(0, kind, &values, &multiplier);
    values.push_back(multiplier);
    m.areal.push_back(values);
  }
  return m;
}

}  // namespace

class ImportedModelRun : public ImportFixture {
 protected:
  Imported importModel(const Files& files) {
    for (const auto& [name, text] : files) write(name, text);
    write("model.mfs", "MODSUP\nBAS1 1 model.bas\nBCF1 11 model.bcf\nWEL1 2 model.wel\nRIV1 4 model.riv\n"
                       "DRN1 3 model.drn\nGHB1 7 model.ghb\nRCH1 8 model.rch\nEVT1 5 model.evt\nOC 22 model.oc\n"
                       "PCG2 19 model.pcg\n");
    EXPECT_TRUE(mfiImportSuperFile(path("model.mfs"))) << messages();
    return imported();
  }
  // Writes the simulation back, runs MODFLOW-2000 on it and reads the heads by cell id - 1; empty
  // without the simulator.
  std::vector<float> runWrittenBack() {
    std::string base = path("out");
    mfExportRequest request;
    request.mode = 4;
    request.name = &base;
    EXPECT_TRUE(mfExportSimulation(*mfSimulation(), request)) << messages();
    const std::string mf2k = testModflow2000Path();
    if (mf2k.empty()) return {};
    const std::string command = "cd '" + folder.string() + "' && echo out.mfn | '" + mf2k + "' > console.txt 2>&1";
    EXPECT_NE(std::system(command.c_str()), -1);
    std::ifstream in(path("console.txt"));
    std::stringstream console;
    console << in.rdbuf();
    EXPECT_NE(console.str().find("Normal termination of MODFLOW-2000"), std::string::npos) << console.str();
    std::vector<float> heads;
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path("out.hed").c_str(), "rb"), &std::fclose);
    EXPECT_TRUE(file);
    if (!file) return heads;
    functionrec* dataset = mfReadModflowScalarFile(file.get(), path("out.hed"), ge3DGrid().treeItem, DATASET_NONE,
                                                   -1, nullptr);
    std::vector<unsigned char> active;
    EXPECT_TRUE(dataset && dataset->GetScalarValues(0, heads, active));
    return heads;
  }
};

TEST_F(ImportedModelRun, FixedAndFreeFilesImportAlikeAndRunWrittenBack) {
  const Imported fixed = importModel(fixedModel());
  EXPECT_EQ(fixed.edgesX.back(), 60.0);
  for (int kind = 0; kind <= 3; ++kind) EXPECT_EQ(fixed.bcCells[static_cast<std::size_t>(kind)].size(), 1u) << kind;
  EXPECT_EQ(mfPackages().output->headUnit, 30);
  const std::vector<float> fixedHeads = runWrittenBack();

  mfDeleteSimulation(true);
  daDelete3DGridData(0);
  const Imported free = importModel(freeModel());
  EXPECT_TRUE(free == fixed);
  EXPECT_EQ(free.heads, fixed.heads);
  EXPECT_EQ(free.bcValues, fixed.bcValues);
  EXPECT_EQ(free.areal, fixed.areal);
  const std::vector<float> freeHeads = runWrittenBack();
  if (testModflow2000Path().empty())
    GTEST_SKIP() << "the imports are checked; MODFLOW-2000 is not here to run them: set ZELT_MF2K";
  ASSERT_EQ(fixedHeads.size(), 60u);
  EXPECT_EQ(freeHeads, fixedHeads);
  // The pumping well (row 3, column 3 of layer 1) draws the lowest head of its layer.
  const auto layer1 = fixedHeads.begin(), well = layer1 + 14;
  for (auto head = layer1; head != layer1 + 30; ++head) EXPECT_LE(*well, *head) << head - layer1;
}
