// A transient simulation on BCF with a recharge parameter in its first period, ET by layer over twelve
// periods and one lake, written by the package-set writer, opened from its super file into an empty
// project and written again: the recharge, ET, BCF arrays and lake cells come back as they were, and
// both sets run in the real MODFLOW-2000 with equal heads.
#include "models/modflow/mf2kfiles/Mf2kBcFixture.h"

#include "models/modflow/griddata/LakeRecord.h"
#include "models/modflow/import/BcfLayerItems.h"
#include "models/modflow/import/ExternalArrays.h"
#include "models/modflow/import/mf2k/Mf2kSetRuns.h"
#include "models/modflow/import/mf2k/ModflowFileImport.h"
#include "models/modflow/mf2kfiles/FreeFormatFlag.h"
#include "models/modflow/mf2kfiles/ImportedArrays.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/LakeData.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/ModflowCellStore.h"

namespace {

constexpr int kRows = 5, kColumns = 6, kLayers = 2, kPeriods = 12;
enum { kEtSurface = 0, kEtDepth = 1, kBcfArealLakeRoundTripEtRate = 2, kBcfArealLakeRoundTripEtLayer = 3, kRechargeRate = 4 };
constexpr int kRechargeKey = -4;

using arealarray = std::vector<std::vector<double>>;

arealarray uniform(double v) { return arealarray(kRows, std::vector<double>(kColumns, v)); }

// What the round trip must keep: every period's areal values (reuse applied), the BCF arrays and
// the cells' lakes.
struct modelstate {
  std::vector<std::vector<double>> areal;
  std::vector<double> arealMultipliers;
  std::vector<bool> arealReused;
  std::vector<mfRealLayer> flow;
  std::vector<double> flowMultipliers;
  std::vector<int> lakes, layerTypes;
  std::vector<std::string> parameters;
  std::vector<double> stages, leakances, rain;
  bool operator==(const modelstate&) const = default;
};

modelstate capture() {
  modelstate s;
  const EMfModelData& data = *mfModelData();
  for (int kind = kEtSurface; kind <= kRechargeRate; ++kind)
    for (int p = 0; p < kPeriods; ++p) {
      s.areal.emplace_back();
      s.arealMultipliers.push_back(0.0);
      data.GetArealPeriodArray(p, kind, &s.areal.back(), &s.arealMultipliers.back());
      s.arealReused.push_back(data.GetArealUseLast(p, kind));
    }
  // The arrays each layer's type reads: a layer hands over no others.
  const std::vector<mfbcflayerrec>& layers = mfBcfRecord()->layers;
  for (size_t k = 0; k < layers.size(); ++k)
    for (int array : mfiBcfLayerArrays(layers[k].layerType, true, k + 1 < layers.size(), false, false)) {
      std::vector<mfRealLayer> values;
      std::vector<double> multipliers;
      mfGetImportedArrays(mfiBcfArrayKind(array), values, multipliers);
      s.flow.push_back(values.at(k));
      s.flowMultipliers.push_back(multipliers.at(k));
    }
  for (const gridcellrec* c : ge3DGrid().cells) s.lakes.push_back(std::max(0, mfCellRecord(c)->lakeNumber));
  for (const mfbcflayerrec& layer : mfBcfRecord()->layers) s.layerTypes.push_back(layer.layerType);
  for (const EMf2kParam& p : mfSimulation()->parameters)
    s.parameters.push_back(p.name + " " + std::to_string(p.type) + " " + std::to_string(p.key));
  const mflakrec& lakes = *mfGetLakeData();
  s.stages = lakes.GetInitialStages();
  s.leakances = lakes.GetLeakances();
  s.rain = lakes.GetFluxes().precipitation.at(0);
  return s;
}

class BcfArealLakeRoundTrip : public Mf2kBcFixture {
 protected:
  void SetUp() override {
    Mf2kBcFixture::SetUp();
    mfFreeExternalArrayFiles();
    mfSetFreeFormat(0);
  }
  void TearDown() override {
    mfFreeExternalArrayFiles();
    mfSetFreeFormat(0);
    Mf2kBcFixture::TearDown();
  }

  void buildModel() {
    simulation(kColumns, kRows, kLayers, kPeriods);
    EMfSimulation& s = *mfSimulation();
    s.usesLpf = s.usesHuf = false;
    EMfModelData& data = *mfModelData();
    for (int p = 0; p < kPeriods; ++p) {
      data.SetSteadyState(p, false);
      data.SetPeriodLength(p, 10.0);
      data.SetNumTimeSteps(p, 2);
    }
    ASSERT_TRUE(slabBetweenFixedHeads(kRows, kColumns, kLayers, 10.0, kPeriods));
    for (gridcellrec* c : ge3DGrid().cells) {
      mfcellrec& m = *mfCellRecord(c);
      mfSetCellTransmissivity(m, 100.0 + 10.0 * c->j());
      mfSetCellPrimaryStorage(m, 1e-4);
      mfSetCellVerticalConductivity(m, 0.1);
    }
    // A lake of four cells, inactive in layer 1.
    ASSERT_TRUE(mfNewLakeData());
    // Values the files give back exactly, as the comparisons below are exact.
    constexpr double kRain[] = {0.001, 0.002, 0.003}, kRates[] = {0.0005, 0.001, 0.0015, 0.002};
    std::vector<double> rain(kPeriods), zeros(kPeriods, 0.0);
    for (int p = 0; p < kPeriods; ++p) rain[p] = kRain[p % 3];
    ASSERT_TRUE(mfGetLakeData()->lakAddLake("pond", "", 6.0, 0.0, 10.0, 0.1, 0.0, rain, zeros, zeros, zeros));
    for (int r : {2, 3})
      for (int c : {3, 4}) {
        mfcellrec& m = *mfCellRecord(mfCellAt(1, r, c));
        m.lakeNumber = 1;
        m.ibound = 0;
      }

    // Recharge by a parameter over the north rows in period 1, kept in the later periods.
    ASSERT_TRUE(mfInitializeRecharge());
    s.parameters = {EMf2kParam("RCH_4", kParamRecharge, kRechargeKey, 0.002)};
    arealarray rates = uniform(0.001);
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < kColumns; ++c) rates[r][c] = kRechargeKey;
    ASSERT_TRUE(data.SetArealPeriodArray(0, kRechargeRate, rates, 1.0));
    for (int p = 1; p < kPeriods; ++p) data.SetArealUseLast(p, kRechargeRate, true);

    // ET from the layer each cell names, its rate changing and its depth kept every other period.
    ASSERT_TRUE(mfInitializeET());
    mfPackages().evapotranspiration->option = 2;
    arealarray layers = uniform(1.0);
    layers[4][5] = 2.0;
    for (int p = 0; p < kPeriods; ++p) {
      ASSERT_TRUE(data.SetArealPeriodArray(p, kEtSurface, uniform(-1.0 - 0.25 * p), 1.0));
      ASSERT_TRUE(data.SetArealPeriodArray(p, kBcfArealLakeRoundTripEtRate, uniform(kRates[p % 4]), 1.0));
      if (p % 2 == 0) { ASSERT_TRUE(data.SetArealPeriodArray(p, kEtDepth, uniform(5.0 + p), 1.0)); }
      data.SetArealUseLast(p, kEtDepth, p % 2 == 1);
      ASSERT_TRUE(data.SetArealPeriodArray(p, kBcfArealLakeRoundTripEtLayer, layers, 1.0));
    }

    mfbasicrec& basic = *mfPackages().basic;
    const mfiunitslots& slot = mfIunitSlots();
    basic.iunit[slot.chd1] = basic.iunit[slot.rch1] = basic.iunit[slot.evt1] = 1;
    basic.iunit[slot.lak3] = 26;
    basic.iunit[slot.bcf3] = 1;
    basic.iunit[slot.slvr] = 1;  // PCG2
    // The simulator refuses a lake with the transport link file's standard headers.
    ASSERT_TRUE(mfPackages().output || mfInitializeOutput());
    mfPackages().output->transportLinkFile = 0;
    // The reused periods hold the values they take, as an import leaves them.
    data.ApplyArealUseLast(kEtDepth);
    data.ApplyArealUseLast(kRechargeRate);
  }
  void exportTo(const std::string& name) {
    ASSERT_TRUE(mf2kWriteSetAs(folder, name)) << (ui.messages.empty() ? "" : ui.messages[0].text);
  }
};

TEST_F(BcfArealLakeRoundTrip, AWrittenSetImportsToTheSameArraysAndRunsTheSame) {
  buildModel();
  exportTo("first");
  for (const char* file : {"first.bc6", "first.rch", "first.evt", "first.lak"})
    ASSERT_TRUE(std::filesystem::exists(path(file))) << file;
  ASSERT_NE(read("first.rch").find("RCH_4 RCH"), std::string::npos) << read("first.rch");
  const modelstate written = capture();
  const std::string firstHeads = mf2kRunSet(folder, "first");

  dropSimulation();
  ui.messages.clear();
  mfImportModflowFile(path("first.mfs"));
  ASSERT_NE(mfSimulation(), nullptr) << (ui.messages.empty() ? "" : ui.messages[0].text);
  EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].text;
  EXPECT_FALSE(mfSimulation()->usesLpf || mfSimulation()->usesHuf) << "the simulation uses BCF";
  const modelstate imported = capture();
  EXPECT_EQ(imported.areal, written.areal);
  EXPECT_EQ(imported.arealMultipliers, written.arealMultipliers);
  EXPECT_EQ(imported.flow, written.flow);
  EXPECT_EQ(imported.flowMultipliers, written.flowMultipliers);
  EXPECT_EQ(imported.lakes, written.lakes);
  EXPECT_EQ(imported.layerTypes, written.layerTypes);
  EXPECT_EQ(imported.parameters, written.parameters);
  EXPECT_EQ(imported.stages, written.stages);
  EXPECT_EQ(imported.leakances, written.leakances);
  EXPECT_EQ(imported.rain, written.rain);

  exportTo("second");
  for (const char* package : {".bc6", ".rch", ".evt", ".zon", ".mlt"})
    EXPECT_EQ(read(std::string("second") + package), read(std::string("first") + package)) << package;
  // A transient lake file's stage limits are not read (the simulator reads none): the lines after the
  // stages are the same.
  const auto afterStages = [](const std::string& text) { return text.substr(text.find("\n1 1 0\n")); };
  EXPECT_EQ(afterStages(read("second.lak")), afterStages(read("first.lak")));
  const std::string secondHeads = mf2kRunSet(folder, "second");
  if (firstHeads.empty() && testModflow2000Path().empty())
    GTEST_SKIP() << "the round trip is checked; MODFLOW-2000 is not here to run the sets: set ZELT_MF2K";
  EXPECT_FALSE(firstHeads.empty());
  EXPECT_EQ(secondHeads, firstHeads);
}

}  // namespace
