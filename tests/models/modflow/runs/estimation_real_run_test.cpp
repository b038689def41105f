// The observation model with its drain conductance the parameter DRN_1 in the real MODFLOW-2000:
// rewritten the way the PEST chain's last run is (the temporary sensitivity file, computing no
// sensitivities) it runs on its name file to the normal end; under MODFLOW-2000's own estimation its
// console gives the rows of updated estimates the estimation dialog shows.
#include "ObservationFixture.h"

#include <cstdlib>

#include "models/modflow/runs/EstimationFileRewrites.h"
#include "models/modflow/runs/EstimationOutput.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "support/Simulators.h"

namespace {

constexpr int kRows = 10, kColumns = 10, kLayers = 2;

class EstimationRealRun : public ObservationFixture {
 protected:
  // Two head observations and a drain row whose conductance is DRN_1, written for the run method.
  void writeDrainModel(int runMethod) {
    simulation(kColumns, kRows, kLayers);
    EMfSimulation& s = *mfSimulation();
    s.name = base();
    s.computeObsFlow = 0;
    s.SetRunMode(runMethod);
    s.runMethod = runMethod;
    s.inverseModel = false;
    s.parameters.emplace_back("DRN_1", kParamDRN, -1, 1.0);
    s.parameters.back().analyze = s.parameters.back().solve = true;
    mfPackages().basic->iunit[mfIunitSlots().slvr] = 1;  // PCG2
    for (gridcellrec* cell : ge3DGrid().cells) {
      mfcellrec& c = *mfCellRecord(cell);
      mfSetCellHorizontalConductivity(c, 10.0);
      const bool west = cell->j() == 1, east = cell->j() == kColumns;
      c.ibound = west || east ? -1 : 1;
      c.startingHead = west ? 18.0 : east ? 14.0 : 16.0;
    }
    coveragerec* heads = coverage({"Head"});
    set(heads, FK_POINT, point(heads, 35.0, 55.0, 15.0)->info->id, "Obs. Head", 16.5);
    set(heads, FK_POINT, point(heads, 65.0, 45.0, 15.0)->info->id, "Obs. Head", 15.5);
    std::vector<int> row;
    for (int c = 2; c < kColumns; ++c) row.push_back(cellId(1, 6, c));
    const std::size_t n = row.size();
    const BcCellSeries conductance(n, {-1.0}), elevation(n, {15.0});
    ASSERT_TRUE(mfModelData()->AddBcCells(kDrain, row, std::vector<std::string>(n), std::vector<std::string>(n),
                                          std::vector<double>(n, 1.0), std::vector<int>(n, 0), &conductance,
                                          &elevation));
    packageOn(mfIunitSlots().drn1);
    ASSERT_TRUE(mfExportCurrentSimulation()) << (ui.messages.empty() ? "" : ui.messages[0].text);
    ASSERT_TRUE(exists("site.snn")) << read("site.mfn");
  }
  // The console of MODFLOW-2000 on the name file; empty when the simulator is not here.
  std::string runModflow2000() {
    const std::string mf2k = testModflow2000Path();
    if (mf2k.empty()) return {};
    const std::string command = "cd '" + folder.string() + "' && '" + mf2k + "' site.mfn > console.txt 2>&1";
    EXPECT_NE(std::system(command.c_str()), -1);
    return read("console.txt");
  }
};

TEST_F(EstimationRealRun, TheRewrittenModelRunsOnTheTemporarySensitivityFile) {
  ASSERT_NO_FATAL_FAILURE(writeDrainModel(1));
  mfCopySenToTemporary(base());
  mfUseTemporarySenFile(base());
  ASSERT_TRUE(mfSetSenFileNoSensitivities(base() + ".t_snn"));
  const std::string names = read("site.mfn");
  EXPECT_NE(names.find("site.t_snn"), std::string::npos) << names;
  const std::string console = runModflow2000();
  if (console.empty()) GTEST_SKIP() << "the files are checked; MODFLOW-2000 is not here to run them: set ZELT_MF2K";
  EXPECT_NE(console.find("Normal termination of MODFLOW-2000"), std::string::npos) << console << read("site.out");
}

TEST_F(EstimationRealRun, ModflowEstimationConsoleGivesRowsOfUpdatedEstimates) {
  ASSERT_NO_FATAL_FAILURE(writeDrainModel(2));
  const std::string console = runModflow2000();
  if (console.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here to run the estimation: set ZELT_MF2K";
  ASSERT_NE(console.find("Normal termination of MODFLOW-2000"), std::string::npos) << console << read("site.out");
  MfEstimationOutput output({"DRN_1"}, "Iteration", "Error");
  output.AddValueRow({1.0});
  std::istringstream lines(console);
  for (std::string line; std::getline(lines, line);) {
    if (output.ReadingValues()) output.ReadValueWords(line);
    bool read = false;
    double objective = 0.0;
    output.ReadModflowLine(line, read, objective);
  }
  const auto& rows = output.Table().rows;
  ASSERT_GE(rows.size(), 2u) << console;
  EXPECT_EQ(rows[1][0], "2");
  EXPECT_FALSE(rows[1][1].empty()) << "the error of the first update";
  EXPECT_FALSE(rows[1][2].empty()) << "DRN_1's first update";
  EXPECT_NE(rows[1][2], "1.0") << console;
}

}  // namespace
