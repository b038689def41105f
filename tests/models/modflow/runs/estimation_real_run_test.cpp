// The observation model with its drain conductance the parameter DRN_1, written for a sensitivity
// run, rewritten the way the PEST chain's last run is (the temporary sensitivity file, computing no
// sensitivities), runs in the real MODFLOW-2000 on its name file to the normal end.
#include "ObservationFixture.h"

#include <cstdlib>

#include "models/modflow/runs/EstimationFileRewrites.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "support/Simulators.h"

namespace {

constexpr int kRows = 10, kColumns = 10, kLayers = 2;

class EstimationRealRun : public ObservationFixture {};

TEST_F(EstimationRealRun, TheRewrittenModelRunsOnTheTemporarySensitivityFile) {
  simulation(kColumns, kRows, kLayers);
  EMfSimulation& s = *mfSimulation();
  s.name = base();
  s.computeObsFlow = 0;
  s.SetRunMode(1);
  s.parameters.emplace_back("DRN_1", kParamDRN, -1, 1.0);
  mfPackages().basic->iunit[mfIunitSlots().slvr] = 1;  // PCG2
  for (gridcellrec* cell : ge3DGrid().cells) {
    mfcellrec& c = *cell->data->modflow;
    c.horizontalConductivity = 10.0;
    const bool west = cell->j == 1, east = cell->j == kColumns;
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

  mfCopySenToTemporary(base());
  mfUseTemporarySenFile(base());
  ASSERT_TRUE(mfSetSenFileNoSensitivities(base() + ".t_snn"));
  const std::string names = read("site.mfn");
  EXPECT_NE(names.find("site.t_snn"), std::string::npos) << names;

  const std::string mf2k = testModflow2000Path();
  if (mf2k.empty()) GTEST_SKIP() << "the files are checked; MODFLOW-2000 is not here to run them: set ZELT_MF2K";
  const std::string command = "cd '" + folder.string() + "' && '" + mf2k + "' site.mfn > console.txt 2>&1";
  ASSERT_NE(std::system(command.c_str()), -1);
  const std::string console = read("console.txt");
  EXPECT_NE(console.find("Normal termination of MODFLOW-2000"), std::string::npos) << console << read("site.out");
}

}  // namespace
