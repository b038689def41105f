// A steady period and a transient one of ten steps on 10 x 10 x 2 cells, with fixed heads in columns
// 1 and 10, a well, a river row, recharge and ET: the set the package set writer makes runs in the
// real MODFLOW-2000 to its normal end, and its head file reads back with a step for each time step.
#include "models/modflow/mf2kfiles/Mf2kBcFixture.h"

#include <cstdlib>

#include "PilotPointSet.h"
#include "data/DataSet.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialPropertyKeys.h"
#include "data/DataSetLifecycle.h"
#include "models/modflow/HeadFileReader.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/mf2kfiles/PackageSetWriter.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/StressPeriods.h"
#include "support/Simulators.h"

namespace {

constexpr int kRows = 10, kColumns = 10, kLayers = 2;
constexpr int kRiver = 0, kWell = 3, kSpecHead = 5;
enum { kArealPackagesRunEtSurface = 0, kArealPackagesRunEtDepth = 1, kArealPackagesRunEtRate = 2, kArealPackagesRunEtLayer = 3, kArealPackagesRunRechargeRate = 4 };

class ArealPackagesRun : public Mf2kBcFixture {
 protected:
  // The model made steady with one period, its first half of the rows holding HK key -7.
  void steadyModelKeyedInHalfTheCells() {
    buildModel();
    mfSimulation()->steadyState = 1;
    mfSetNumStressPeriods(1);
    for (gridcellrec* c : ge3DGrid().cells)
      if (c->i() <= kRows / 2) mfSetCellHorizontalConductivity(*mfCellRecord(c), -7.0);
  }
  void buildModel() {
    simulation(kColumns, kRows, kLayers, 2);
    EMfSimulation& s = *mfSimulation();
    s.name = base();
    EMfModelData& data = *mfModelData();
    data.SetSteadyState(0, true);
    data.SetNumTimeSteps(0, 1);
    data.SetSteadyState(1, false);
    data.SetPeriodLength(1, 10.0);
    data.SetNumTimeSteps(1, 10);
    ASSERT_TRUE(slabBetweenFixedHeads(kRows, kColumns, kLayers, 10.0, 2));
    const BcCellSeries q = {{-50.0, -50.0}};
    ASSERT_TRUE(data.AddBcCells(kWell, {cell(1, 5, 5)}, {""}, {"pump"}, {1.0}, {0}, &q));
    std::vector<int> reach;
    for (int c = 2; c < kColumns; ++c) reach.push_back(cell(1, 3, c));
    const std::size_t m = reach.size();
    const BcCellSeries stage(m, {8.0, 8.0}), cond(m, {50.0, 50.0}), bottom(m, {6.0, 6.0});
    ASSERT_TRUE(data.AddBcCells(kRiver, reach, std::vector<std::string>(m), std::vector<std::string>(m),
                                std::vector<double>(m, 1.0), std::vector<int>(m, 0), &stage, &cond, &bottom));
    data.SetBcUseLast(1, kSpecHead, true);

    ASSERT_TRUE(mfInitializeRecharge());
    ASSERT_TRUE(mfInitializeET());
    mfPackages().evapotranspiration->option = 1;
    const auto uniform = [](double v) { return std::vector<std::vector<double>>(kRows, std::vector<double>(kColumns, v)); };
    std::vector<std::vector<double>> rates = uniform(0.001);
    rates[0][0] = 0.002;  // an INTERNAL array, not a constant
    ASSERT_TRUE(data.SetArealPeriodArray(0, kArealPackagesRunRechargeRate, rates, 1.0));
    data.SetArealUseLast(1, kArealPackagesRunRechargeRate, true);
    ASSERT_TRUE(data.SetArealPeriodArray(0, kArealPackagesRunEtSurface, uniform(0.0), 1.0));
    ASSERT_TRUE(data.SetArealPeriodArray(0, kArealPackagesRunEtRate, uniform(0.0005), 1.0));
    ASSERT_TRUE(data.SetArealPeriodArray(0, kArealPackagesRunEtDepth, uniform(9.0), 1.0));
    for (int kind : {kArealPackagesRunEtSurface, kArealPackagesRunEtDepth, kArealPackagesRunEtRate, kArealPackagesRunEtLayer}) data.SetArealUseLast(1, kind, true);

    mfbasicrec& basic = *mfPackages().basic;
    const mfiunitslots& slot = mfIunitSlots();
    basic.iunit[slot.riv1] = basic.iunit[slot.wel1] = basic.iunit[slot.chd1] = 1;
    basic.iunit[slot.rch1] = basic.iunit[slot.evt1] = 1;
    basic.iunit[slot.slvr] = 1;  // PCG2
  }
  // The simulator's console output on the name file.
  std::string runSimulator(const std::string& mf2k) {
    const std::string command = "cd '" + folder.string() + "' && echo model.mfn | '" + mf2k + "' > console.txt 2>&1";
    return std::system(command.c_str()) == -1 ? std::string() : read("console.txt");
  }
  // The head file's dataset on the grid; null when it cannot be read.
  functionrec* readHeads() {
    std::FILE* heads = std::fopen(path("model.hed").c_str(), "rb");
    if (!heads) return nullptr;
    functionrec* dataset = mfReadModflowScalarFile(heads, "model.hed", ge3DGrid().treeItem, DATASET_NONE, -1, nullptr);
    std::fclose(heads);
    return dataset;
  }
  void buildHufModel();
  // The heads of the step hold the fixed heads of columns 1 and 10.
  static void expectFixedHeads(functionrec* dataset, int step) {
    std::vector<double> values;
    std::vector<unsigned char> active;
    ASSERT_TRUE(dataset->GetScalarValuesDouble(step, values, active));
    ASSERT_EQ(values.size(), static_cast<std::size_t>(kRows * kColumns * kLayers));
    for (const gridcellrec* c : ge3DGrid().cells) {
      if (c->j() == 1) {
        EXPECT_NEAR(values[c->id() - 1], 10.0, 1e-4) << c->id();
      }
      if (c->j() == kColumns) {
        EXPECT_NEAR(values[c->id() - 1], 5.0, 1e-4) << c->id();
      }
    }
  }
};

TEST_F(ArealPackagesRun, SteadyThenTransientRunsToItsNormalEndWithElevenHeadSteps) {
  buildModel();
  ASSERT_TRUE(mfExportCurrentSimulation()) << (ui.messages.empty() ? "" : ui.messages[0].text);
  for (const char* name : {"model.rch", "model.evt"}) EXPECT_TRUE(std::filesystem::exists(path(name))) << name;
  const std::string names = read("model.mfn");
  for (const char* entry : {"RCH", "EVT", "RIV", "WEL", "CHD"})
    EXPECT_NE(names.find(std::string("\n") + entry), std::string::npos) << entry << "\n" << names;

  const std::string mf2k = testModflow2000Path();
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here: set ZELT_MF2K or run ../shared/sim/build modflow-2000";
  const std::string console = runSimulator(mf2k);
  ASSERT_NE(console.find("Normal termination of MODFLOW-2000"), std::string::npos) << console << read("model.out");
  const std::string listing = read("model.out");
  for (const char* budget : {"RECHARGE =", " ET =", "RIVER LEAKAGE =", "WELLS =", "CONSTANT HEAD ="})
    EXPECT_NE(listing.find(budget), std::string::npos) << budget;
  functionrec* dataset = readHeads();
  ASSERT_NE(dataset, nullptr);
  EXPECT_EQ(dataset->GetNumTimesteps(), 11);
  expectFixedHeads(dataset, 10);
  fnDeleteFunction(ge3DGrid().scalarData, &dataset);
}

// A transient simulation whose periods are all steady: MODFLOW-2000 takes it as steady state and reads
// no storage from the flow package, so none is written.
TEST_F(ArealPackagesRun, ATransientSimulationOfSteadyPeriodsOnlyWritesNoStorageAndRunsSteady) {
  buildModel();
  mfModelData()->SetSteadyState(1, true);
  ASSERT_TRUE(mfExportCurrentSimulation()) << (ui.messages.empty() ? "" : ui.messages[0].text);
  const std::string lpf = read("model.lpf");
  int arrays = 0;
  for (std::size_t at = lpf.find("CONSTANT"); at != std::string::npos; at = lpf.find("CONSTANT", at + 1)) ++arrays;
  EXPECT_EQ(arrays, 3 * kLayers) << "HK, HANI and VK of each layer, and no storage\n" << lpf;
  const std::string mf2k = testModflow2000Path();
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here: set ZELT_MF2K or run ../shared/sim/build modflow-2000";
  const std::string console = runSimulator(mf2k);
  ASSERT_NE(console.find("Normal termination of MODFLOW-2000"), std::string::npos) << console << read("model.out");
  EXPECT_NE(read("model.glo").find("STEADY-STATE SIMULATION"), std::string::npos) << read("model.glo");
}

// One steady period whose recharge and ET come by parameters in part of the cells: the RCH_999 and
// ET_999 catch-alls take the others, and the ZONE and MULT arrays of both packages go with them.
TEST_F(ArealPackagesRun, SteadyRechargeAndEtParametersRunToTheNormalEnd) {
  buildModel();
  EMfModelData& data = *mfModelData();
  mfSimulation()->steadyState = 1;
  mfSetNumStressPeriods(1);
  mfSimulation()->parameters = {{"RCH_4", kParamRecharge, -4, 0.002}, {"ET_2", kParamET, -2, 0.001}};
  std::vector<std::vector<double>> rates(kRows, std::vector<double>(kColumns, 0.001)), et = rates;
  for (int r = 0; r < kRows / 2; ++r)
    for (int c = 0; c < kColumns; ++c) rates[r][c] = -4.0, et[r][c] = -2.0;
  ASSERT_TRUE(data.SetArealPeriodArray(0, kArealPackagesRunRechargeRate, rates, 1.0));
  ASSERT_TRUE(data.SetArealPeriodArray(0, kArealPackagesRunEtRate, et, 1.0));
  ASSERT_TRUE(mfExportCurrentSimulation()) << (ui.messages.empty() ? "" : ui.messages[0].text);
  const std::string recharge = read("model.rch"), evt = read("model.evt");
  EXPECT_NE(recharge.find("RCH_999 RCH 1.0 1\nRCHLAY1 RCHLAY1 -999\n2 1\nRCH_4 0\nRCH_999 20\n"), std::string::npos)
      << recharge;
  EXPECT_NE(evt.find("1 2 1 1\n"), std::string::npos) << evt;
  const std::string mf2k = testModflow2000Path();
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here: set ZELT_MF2K or run ../shared/sim/build modflow-2000";
  const std::string console = runSimulator(mf2k);
  ASSERT_NE(console.find("Normal termination of MODFLOW-2000"), std::string::npos) << console << read("model.out");
  // Half the cells take 0.002 by the parameter and half 0.001, the fixed-head columns aside.
  const std::string listing = read("model.out");
  EXPECT_NE(listing.find("RECHARGE =          12.0000"), std::string::npos) << listing.substr(listing.rfind("VOLUMETRIC"));
}

// The same recharge parameter on four pilot points of its value: the points' weights sum to 1 in
// every cell, so the simulator builds the parameter's recharge from their multiplier arrays.
TEST_F(ArealPackagesRun, RechargePilotPointsOfOneValueGiveTheParametersRecharge) {
  buildModel();
  EMfModelData& data = *mfModelData();
  mfSimulation()->steadyState = 1;
  mfSetNumStressPeriods(1);
  const TestPilotPoints pilots({{20.0, 20.0}, {80.0, 20.0}, {20.0, 80.0}, {55.0, 45.0}}, {0.002f, 0.002f, 0.002f, 0.002f});
  ASSERT_NE(pilots.set, nullptr);
  EMf2kParam recharge = TestPilotPoints::Parameter(-1);
  recharge.name = "RCH_4", recharge.type = kParamRecharge, recharge.key = -4;
  mfSimulation()->parameters = {recharge};
  std::vector<std::vector<double>> rates(kRows, std::vector<double>(kColumns, 0.001));
  for (int r = 0; r < kRows / 2; ++r)
    for (int c = 0; c < kColumns; ++c) rates[r][c] = -4.0;
  ASSERT_TRUE(data.SetArealPeriodArray(0, kArealPackagesRunRechargeRate, rates, 1.0));
  ASSERT_TRUE(mfExportCurrentSimulation()) << (ui.messages.empty() ? "" : ui.messages[0].text);
  const std::string rch = read("model.rch");
  EXPECT_NE(rch.find("PARAMETER 5"), std::string::npos) << rch;
  EXPECT_NE(rch.find("\nsc1v4 RCHLAY1 -4\nRCH_999 RCH 1.0 1\n"), std::string::npos) << rch;
  EXPECT_NE(rch.find("\n5 1\nsc1v1 0\nsc1v2 0\nsc1v3 0\nsc1v4 0\nRCH_999 20\n"), std::string::npos) << rch;
  const std::string mf2k = testModflow2000Path();
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here: set ZELT_MF2K or run ../shared/sim/build modflow-2000";
  const std::string console = runSimulator(mf2k);
  ASSERT_NE(console.find("Normal termination of MODFLOW-2000"), std::string::npos) << console << read("model.out");
  // As with the plain parameter: half the cells take 0.002, half 0.001 (multipliers of 1 would give
  // four times the parameter's part, missing ones none of it).
  const std::string listing = read("model.out");
  EXPECT_NE(listing.find("RECHARGE =          12.0000"), std::string::npos) << listing.substr(listing.rfind("VOLUMETRIC"));
}

// HK parameters in half the cells under sensitivity analysis: the LPF definitions, their ZONE and
// MULT arrays and the SEN file run in the sensitivity process.
TEST_F(ArealPackagesRun, HkParameterSensitivityRunsToTheNormalEnd) {
  ASSERT_NO_FATAL_FAILURE(steadyModelKeyedInHalfTheCells());
  EMfSimulation& s = *mfSimulation();
  EMf2kParam hk("HK_7", kParamHK, -7, 5.0);
  hk.analyze = true;
  s.parameters = {hk};
  s.runMethod = kRunSensitivity;
  s.SetRunMode(kRunSensitivity);
  ASSERT_TRUE(mfExportCurrentSimulation()) << (ui.messages.empty() ? "" : ui.messages[0].text);
  EXPECT_NE(read("model.mfn").find("SEN          56 model.snn"), std::string::npos) << read("model.mfn");
  EXPECT_NE(read("model.snn").find("\nHK_7 1 0 5.0 "), std::string::npos) << read("model.snn");
  const std::string mf2k = testModflow2000Path();
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here: set ZELT_MF2K or run ../shared/sim/build modflow-2000";
  const std::string console = runSimulator(mf2k);
  ASSERT_NE(console.find("Normal termination of MODFLOW-2000"), std::string::npos) << console << read("model.out");
  EXPECT_NE(read("model.out").find("HK_7"), std::string::npos);
}

// A parameter whose key no cell holds has no definition in the LPF file, nor has a storage parameter
// of a steady model: the SEN file leaves them out too, or the sensitivity process stops at the name
// it cannot find (or at the storage arrays that are not there).
TEST_F(ArealPackagesRun, ParametersOfNoCellsAndSteadyStorageAreLeftOutOfTheSensitivityRun) {
  ASSERT_NO_FATAL_FAILURE(steadyModelKeyedInHalfTheCells());
  EMfSimulation& s = *mfSimulation();
  EMf2kParam hk("HK_7", kParamHK, -7, 5.0), none("HK_8", kParamHK, -8, 3.0), ss("SS_3", kParamSS, -3, 1e-5);
  hk.analyze = none.analyze = ss.analyze = true;
  for (gridcellrec* c : ge3DGrid().cells)
    if (c->i() <= kRows / 2) mfSetCellPrimaryStorage(*mfCellRecord(c), -3.0);
  s.parameters = {hk, none, ss};
  s.runMethod = kRunSensitivity;
  s.SetRunMode(kRunSensitivity);
  ASSERT_TRUE(mfExportCurrentSimulation()) << (ui.messages.empty() ? "" : ui.messages[0].text);
  const std::string mf2k = testModflow2000Path();
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here: set ZELT_MF2K or run ../shared/sim/build modflow-2000";
  const std::string console = runSimulator(mf2k);
  ASSERT_NE(console.find("Normal termination of MODFLOW-2000"), std::string::npos) << console << read("model.glo");
  EXPECT_EQ(read("model.snn").find("HK_8"), std::string::npos) << read("model.snn");
  EXPECT_EQ(read("model.lpf").find("SS_3"), std::string::npos) << read("model.lpf");
}

// The model on two hydrogeologic units, one per layer, whose materials (HK 10 and 5) give the HUF
// parameters; wetting is on, and only the convertible top layer takes it.
void ArealPackagesRun::buildHufModel() {
  buildModel();
  EMfSimulation& s = *mfSimulation();
  s.usesLpf = false;
  s.usesHuf = true;
  mfhufrec& huf = *mfNewHUFData(kLayers);
  huf.layerTypes = {1, 0};
  huf.wettingAllowed = 1;
  huf.units.resize(2);
  for (int u = 0; u < 2; ++u) {
    huf.units[u].name = u == 0 ? "sand" : "clay";
    huf.units[u].materialId = 11 + u;
    huf.units[u].constants[kHufTop] = u == 0 ? 0.0 : -10.0;
    huf.units[u].constants[kHufThickness] = 10.0;
    materialrec* material = mlGetMaterialById(11 + u);
    const std::pair<const char*, double> properties[] = {
        {"HK", 10.0 - 5.0 * u}, {"HANI", 1.0}, {"VK", 1.0}, {"SS", 1e-5}, {"SY", 0.2}};
    for (const auto& [kind, value] : properties) mlSetModflowProperty(material, kind, value);
  }
}

TEST_F(ArealPackagesRun, HufUnitsOfTwoMaterialsRunToTheNormalEnd) {
  buildHufModel();
  ASSERT_TRUE(mfExportCurrentSimulation()) << (ui.messages.empty() ? "" : ui.messages[0].text);
  EXPECT_TRUE(std::filesystem::exists(path("model.huf")));
  const std::string mf2k = testModflow2000Path();
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here: set ZELT_MF2K or run ../shared/sim/build modflow-2000";
  const std::string console = runSimulator(mf2k);
  ASSERT_NE(console.find("Normal termination of MODFLOW-2000"), std::string::npos) << console << read("model.glo");
  functionrec* dataset = readHeads();
  ASSERT_NE(dataset, nullptr);
  expectFixedHeads(dataset, dataset->GetNumTimesteps() - 1);
  fnDeleteFunction(ge3DGrid().scalarData, &dataset);
}

// The upper unit's HK from four pilot points of its material's value: the points' weights sum to 1
// in every cell, so the heads are those of the unit's own HK.
TEST_F(ArealPackagesRun, HufPilotPointsOfTheUnitsValueGiveItsHeads) {
  const std::string mf2k = testModflow2000Path();
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here: set ZELT_MF2K or run ../shared/sim/build modflow-2000";
  std::vector<double> heads[2];
  for (const bool pilot : {false, true}) {
    SCOPED_TRACE(pilot ? "pilot points" : "material");
    buildHufModel();
    mfSimulation()->steadyState = 1;
    mfSetNumStressPeriods(1);
    const TestPilotPoints pilots({{20.0, 20.0}, {80.0, 20.0}, {20.0, 80.0}, {55.0, 45.0}}, {10, 10, 10, 10});
    ASSERT_NE(pilots.set, nullptr);
    if (pilot) {
      mlSetModflowProperty(mlGetMaterialById(11), "HK", -3.0);  // the parameter's key
      EMf2kParam hk = TestPilotPoints::Parameter(-1);
      hk.name = "HK_3", hk.key = -3;
      mfSimulation()->parameters = {hk};
    }
    ASSERT_TRUE(mfExportCurrentSimulation()) << (ui.messages.empty() ? "" : ui.messages[0].text);
    if (pilot) {
      const std::string huf = read("model.huf");
      EXPECT_NE(huf.find("\nsc1v4 HK 10.0 1\nsand sc1v4 ALL\n"), std::string::npos) << huf;
      EXPECT_EQ(huf.find("MHK_11"), std::string::npos) << huf;
    }
    const std::string console = runSimulator(mf2k);
    ASSERT_NE(console.find("Normal termination of MODFLOW-2000"), std::string::npos) << console << read("model.glo");
    functionrec* dataset = readHeads();
    ASSERT_NE(dataset, nullptr);
    std::vector<unsigned char> active;
    ASSERT_TRUE(dataset->GetScalarValuesDouble(dataset->GetNumTimesteps() - 1, heads[pilot], active));
    fnDeleteFunction(ge3DGrid().scalarData, &dataset);
    dropSimulation();
  }
  ASSERT_EQ(heads[0].size(), heads[1].size());
  double largest = 0.0;
  for (std::size_t n = 0; n < heads[0].size(); ++n) largest = std::max(largest, std::abs(heads[0][n] - heads[1][n]));
  EXPECT_LT(largest, 1e-4);
}

}  // namespace
