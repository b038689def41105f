// A steady model with a drain row whose arc has an observed flow and two head observation points,
// written whole by the package set writer with its OBS, HOB and DROB files, runs in the real
// MODFLOW-2000 to its normal end and reports the three observations by name.
#include "ObservationFixture.h"

#include <cstdlib>

#include "models/modflow/simulation/PackageRecords.h"
#include "support/Simulators.h"

namespace {

constexpr int kRows = 10, kColumns = 10;

class ObservationsRun : public ObservationFixture {};

TEST_F(ObservationsRun, TheObservationFilesRunInModflow2000) {
  steadyRunModel(kColumns, kRows);
  coveragerec* heads = coverage({"Head"});
  set(heads, FK_POINT, point(heads, 35.0, 55.0, 15.0)->info->id, "Obs. Head", 16.5);
  set(heads, FK_POINT, point(heads, 65.0, 45.0, 15.0)->info->id, "Obs. Head", 15.5);
  coveragerec* drainsCoverage = coverage({}, {"Drain", "Observed Flow"});
  farcrec* a = arc(drainsCoverage, 10.0, 45.0, 90.0, 45.0);
  setType(drainsCoverage, FK_ARC, a->id, "drain");
  setInt(drainsCoverage, FK_ARC, a->id, "Obs. flow", 1);
  set(drainsCoverage, FK_ARC, a->id, "Obs. flow rate", -2.5);
  set(drainsCoverage, FK_ARC, a->id, "Obs. flow std. dev.", 0.1);
  std::vector<int> row;
  for (int c = 2; c < kColumns; ++c) row.push_back(cellId(1, 6, c));
  const std::size_t n = row.size();
  const BcCellSeries conductance(n, {1.0}), elevation(n, {15.0});
  ASSERT_TRUE(mfModelData()->AddBcCells(kDrain, row, std::vector<std::string>(n, arcKey(drainsCoverage, a)),
                                        std::vector<std::string>(n), std::vector<double>(n, 1.0),
                                        std::vector<int>(n, 0), &conductance, &elevation));
  packageOn(mfIunitSlots().drn1);
  ASSERT_TRUE(mfExportCurrentSimulation()) << (ui.messages.empty() ? "" : ui.messages[0].text);
  EXPECT_EQ(read("site.obs"), "site  3");
  EXPECT_EQ(dataLines(read("site.hob")).front(), "2 0 2");
  EXPECT_EQ(dataLines(read("site.drob")).front(), "1 8 1");

  const std::string mf2k = testModflow2000Path();
  if (mf2k.empty()) GTEST_SKIP() << "the files are checked; MODFLOW-2000 is not here to run them: set ZELT_MF2K";
  const std::string command = "cd '" + folder.string() + "' && echo site.mfn | '" + mf2k + "' > console.txt 2>&1";
  ASSERT_NE(std::system(command.c_str()), -1);
  const std::string console = read("console.txt");
  ASSERT_NE(console.find("Normal termination of MODFLOW-2000"), std::string::npos) << console << read("site.out");
  const std::string listing = read("site.out");
  for (const char* name : {"hed1", "hed2", "drnf0"})
    EXPECT_NE(listing.find(name), std::string::npos) << name << "\n" << listing;
}

}  // namespace
