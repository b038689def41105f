// A simulation written by the package-set writer (DIS, BAS6, LPF with an HK parameter, WEL, RIV, CHD,
// PCG2) imported from its super file into an empty project and written again gives the same arrays,
// periods and conditions, and both sets run in the real MODFLOW-2000 with equal heads.
#include <gtest/gtest.h>

#include <string>

#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/import/ImportFixture.h"
#include "models/modflow/import/SuperFileImport.h"
#include "models/modflow/import/mf2k/Mf2kSetRuns.h"
#include "models/modflow/import/mf2k/Mf2kSmallSet.h"
#include "models/modflow/import/mf2k/ModflowFileImport.h"
#include "models/modflow/mf2kfiles/ImportedArrays.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/ImportedArrayStore.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/SimulationLifecycle.h"

namespace {

// A snapshot of the current simulation, compared member by member with exact equality, doubles
// included, so a digit lost in writing or reading a value makes two snapshots differ.
struct roundTripModelstate {
  std::vector<std::vector<mfRealLayer>> arrays;
  std::vector<std::vector<double>> multipliers;
  std::vector<int> periodSteps;
  std::vector<double> periodLengths;
  std::vector<int> conditions;
  bool operator==(const roundTripModelstate&) const = default;
};

// Reads whatever simulation is current, so one must exist when this is called. Entry i of arrays
// and entry i of multipliers belong to the same array kind.
roundTripModelstate roundTripCapture() {
  roundTripModelstate s;
  for (int kind : {kArrayTop, kArrayBottom, kArrayStartingHeads, kArrayHorizontalK, kArrayVerticalK}) {
    s.arrays.emplace_back();
    s.multipliers.emplace_back();
    mfGetImportedArrays(kind, s.arrays.back(), s.multipliers.back());
  }
  const EMfModelData& data = *mfModelData();
  for (int p = 0; p < data.GetNumStressPeriods(); ++p) {
    s.periodSteps.push_back(data.GetNumTimeSteps(p));
    s.periodLengths.push_back(data.GetPeriodLength(p));
  }
  // Only the number of conditions of each kind is kept here; their cells and rates are compared
  // through the package files' text.
  for (int kind = 0; kind <= 5; ++kind) s.conditions.push_back(data.GetNumBcs(kind));
  return s;
}

}  // namespace

class Mf2kRoundTrip : public ImportFixture {
 protected:
  std::string read(const std::string& name) const { return mf2kReadSetFile(folder, name); }
  // A failed ASSERT returns from this helper only, so the calling test carries on to its next
  // statement.
  void exportTo(const std::string& name) { ASSERT_TRUE(mf2kWriteSetAs(folder, name)) << messages(); }
  std::string run(const std::string& name) { return mf2kRunSet(folder, name); }
};

TEST_F(Mf2kRoundTrip, AWrittenSetImportsAndRunsTheSame) {
  for (const auto& [name, text] : mf96SmallSet()) write(name, text);
  ASSERT_TRUE(mfiImportSuperFile(path("model.mfs"))) << messages();
  mfSimulation()->usesLpf = true;
  // An HK parameter over the west half of layer 1: its key in the cells, its clusters in the file.
  std::vector<mfRealLayer> hk;
  std::vector<double> multipliers;
  mfGetImportedArrays(kArrayHorizontalK, hk, multipliers);
  ASSERT_EQ(hk.size(), 2u);
  // The value -1.0 is the parameter's key, not a conductivity. The halving rounds down: a row of 5
  // columns gets the key in columns 0 and 1.
  for (auto& row : hk[0])
    for (size_t c = 0; c < row.size() / 2; ++c) row[c] = -1.0;
  // The loop changed a local copy, so the model sees the keys only once the array is stored back.
  mfStoreImportedRealArray(kArrayHorizontalK, mfrealarray3d(hk.begin(), hk.end()), multipliers, 0, true);
  mfSimulation()->parameters = {EMf2kParam("HK_1", kParamHK, -1, 5.0)};
  exportTo("first");
  ASSERT_NE(read("first.lpf").find("HK_1 HK"), std::string::npos) << read("first.lpf");
  // Taken while the HK cells still hold the key -1, so the later comparison passes only if the
  // import puts back the keys and not the value 5.0.
  const roundTripModelstate written = roundTripCapture();
  const std::string firstHeads = run("first");

  // The simulation, the grid and the old messages all go, so what is checked next can come only
  // from the import.
  mfDeleteSimulation(true);
  daDelete3DGridData(0);
  ui.messages.clear();
  mfImportModflowFile(path("first.mfs"));
  ASSERT_NE(mfSimulation(), nullptr) << messages();
  EXPECT_EQ(messages(), "") << "the package table agrees with the packages read";
  EXPECT_TRUE(roundTripCapture() == written) << messages();
  // The size is asserted first because front() on an empty list is undefined.
  ASSERT_EQ(mfSimulation()->parameters.size(), 1u);
  EXPECT_EQ(mfSimulation()->parameters.front().name, "HK_1");
  EXPECT_EQ(mfSimulation()->parameters.front().key, -1);
  EXPECT_EQ(mfSimulation()->parameters.front().startValue, 5.0);
  exportTo("second");
  for (const char* package : {".dis", ".ba6", ".lpf", ".wel", ".riv", ".pcg", ".zon", ".mlt"})
    EXPECT_EQ(read(std::string("second") + package), read(std::string("first") + package)) << package;
  const std::string secondHeads = run("second");
  // Skips only if no program is configured; with a path set, empty heads go on to fail below. The
  // file comparisons have already run by then.
  if (firstHeads.empty() && testModflow2000Path().empty())
    GTEST_SKIP() << "the round trip is checked; MODFLOW-2000 is not here to run the sets: set ZELT_MF2K";
  EXPECT_FALSE(firstHeads.empty());
  EXPECT_EQ(secondHeads, firstHeads);
}
