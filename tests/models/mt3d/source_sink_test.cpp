// The source/sink mixing record: its defaults, the maximum number of point sources/sinks, and the
// areal concentration arrays it keeps per stress period.
#include <gtest/gtest.h>

#include <memory>

#include "TransportFixture.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/SimulationPackages.h"
#include "models/mt3d/simulation/SourceSinkRecord.h"

namespace {

constexpr int kRiver = 0, kDrain = 1, kGeneralHead = 2, kWell = 3;

class SourceSinkTest : public TransportFixture {
 protected:
  // A transport simulation on a 2 x 3 x 2 MODFLOW grid of three stress periods.
  void simulation() {
    newSimulation(3, 2, 2);
    mfSimulation()->steadyState = 0;
    mfSetNumStressPeriods(3);
    mtNewSimulation();
  }
  static void addCells(int type, std::vector<int> ids) {
    const BcCellSeries series(ids.size(), std::vector<double>(3, 1.0));
    ASSERT_TRUE(mfModelData()->AddBcCells(type, ids, {}, {}, {}, {}, &series, &series, &series));
  }
  static std::vector<std::size_t> listSizes(bool recharge) {
    std::vector<std::size_t> sizes;
    for (int i = 0; i < mtGetNumStressPeriods(); ++i) {
      const mfperiodrec& p = *mfModelData()->Period(i);
      sizes.push_back((recharge ? p.rechargeConcentration : p.etConcentration).size());
    }
    return sizes;
  }
  static std::vector<bool> rechargeFlags() {
    std::vector<bool> flags;
    for (int i = 0; i < mtGetNumStressPeriods(); ++i) flags.push_back(mfModelData()->GetRechargeConcFlag(i));
    return flags;
  }
};

TEST_F(SourceSinkTest, TheMaximumCountsFixedHeadsRiversWellsAndGeneralHeadsButNotDrains) {
  simulation();
  for (int id : {1, 2, 3}) mfCellRecord(ge3DGrid().cells[static_cast<std::size_t>(id - 1)])->ibound = -1;
  ASSERT_NO_FATAL_FAILURE(addCells(kRiver, {4, 5}));
  ASSERT_NO_FATAL_FAILURE(addCells(kWell, {6, 7, 8, 9}));
  ASSERT_NO_FATAL_FAILURE(addCells(kGeneralHead, {10}));
  ASSERT_NO_FATAL_FAILURE(addCells(kDrain, {1, 2, 3, 4, 5}));
  mtOutputPreferences().streamSourceSink = 1;
  mtSimulation().basic->btnFile = "models.v2/run";

  ASSERT_EQ(mtInitializeSourceSink(), 1);
  const mtsourcesinkrec& ssm = *mtSimulation().sourceSink;
  EXPECT_EQ(ssm.maxPointSourceSinks, 10);
  EXPECT_EQ(ssm.fileName, "models.v2/run.ssm") << "a dot in a folder name is no extension";
  EXPECT_EQ(ssm.streamSourceSink, 1);
  EXPECT_TRUE(ssm.isNew);
  EXPECT_FALSE(ssm.useWells || ssm.useDrains || ssm.useRivers || ssm.useGeneralHeads || ssm.useRecharge ||
               ssm.useEvapotranspiration);

  mtSimulation().sourceSink->maxPointSourceSinks = 3;
  EXPECT_EQ(mtInitializeSourceSink(), 1);
  EXPECT_EQ(mtSimulation().sourceSink->maxPointSourceSinks, 3) << "an existing record stays";
}

TEST_F(SourceSinkTest, WithoutModflowTheMaximumIsThePreference) {
  // Nor is there a basic record to name the file after.
  mtSsmPreferences().maxPointSourceSinks = 50;
  ASSERT_EQ(mtInitializeSourceSink(), 1);
  EXPECT_EQ(mtSimulation().sourceSink->maxPointSourceSinks, 50);
  EXPECT_EQ(mtSimulation().sourceSink->fileName, ".ssm");
}

TEST_F(SourceSinkTest, ArealArraysOnePerSpeciesWhileThePackageIsInUse) {
  simulation();
  mfGetGridData()->rechargeInUse = true;
  ASSERT_EQ(mtInitializeSourceSink(), 1);
  EXPECT_EQ(listSizes(true), (std::vector<std::size_t>{0, 0, 0})) << "no species";
  EXPECT_EQ(rechargeFlags(), (std::vector<bool>{false, true, true}));

  mtSpecies() = speciesOf({{"a", true}, {"b", true}});
  mfModelData()->Period(1)->etConcentration.resize(1);
  mfModelData()->SetRechargeConcFlag(0, true);
  ASSERT_EQ(mtiInitializeRechargeConcentrations(), 1);
  EXPECT_EQ(listSizes(true), (std::vector<std::size_t>{2, 2, 2}));
  EXPECT_EQ(rechargeFlags(), (std::vector<bool>{false, true, true}));
  EXPECT_EQ(listSizes(false), (std::vector<std::size_t>{0, 1, 0})) << "evapotranspiration is another list";
  const EArrayControl& zeros = mfModelData()->Period(2)->rechargeConcentration[1];
  EXPECT_FALSE(zeros.isLoaded()) << "kept stored, not loaded";
  double value = -1.0;
  EXPECT_TRUE(zeros.GetValue(1, 2, value));
  EXPECT_EQ(value, 0.0);

  mfModelData()->Period(1)->rechargeConcentration[1].SetValue(1, 2, 4.5);
  std::vector<double> byPeriod(3, -1.0);
  mtGetCellConcentrationsByPeriod(byPeriod.data(), kRechargeConcentration, 2, 1, 1);
  EXPECT_EQ(byPeriod, (std::vector<double>{0.0, 4.5, 0.0}));
  std::vector<EArrayControl> arrays;
  mtGetSpeciesConcentrationArrays(kRechargeConcentration, arrays, 1);
  EXPECT_EQ(arrays.size(), 3u);
  mtGetSpeciesConcentrationArrays(kRechargeConcentration, arrays, -1);
  EXPECT_TRUE(arrays.empty());
  mtGetSpeciesConcentrationArrays(kRechargeConcentration, arrays, 2);
  EXPECT_TRUE(arrays.empty()) << "no period has a third species";

  mfGetGridData()->rechargeInUse = false;
  ASSERT_EQ(mtiInitializeRechargeConcentrations(), 1);
  EXPECT_EQ(listSizes(true), (std::vector<std::size_t>{0, 0, 0})) << "the package went out of use";

  mtDeleteSourceSink();
  EXPECT_FALSE(mtSimulation().sourceSink);
  EXPECT_EQ(listSizes(false), (std::vector<std::size_t>{0, 0, 0}));
}

// Switching recharge or ET on in the packages of a simulation whose transport model mixes sources
// and sinks puts the package in use and gives every period one concentration array per species;
// switching it off again takes both away.
TEST_F(SourceSinkTest, PackagesSwitchedOnGetTheirConcentrationArrays) {
  struct Case {
    bool mfpackagechoices::*choice;
    bool mfgriddata::*inUse;
    bool recharge;
  };
  const Case cases[] = {{&mfpackagechoices::recharge, &mfgriddata::rechargeInUse, true},
                        {&mfpackagechoices::et, &mfgriddata::evtInUse, false}};
  simulation();
  mtSpecies() = speciesOf({{"a", true}});
  ASSERT_EQ(mtInitializeSourceSink(), 1);
  for (const Case& c : cases) {
    ASSERT_EQ(listSizes(c.recharge), (std::vector<std::size_t>{0, 0, 0}));
    for (bool on : {true, false}) {
      mfSetPackagesDialog([&](mfpackagechoices& choices) {
        choices.*c.choice = on;
        return true;
      });
      mfSimulation()->EditPackages();
      EXPECT_EQ(mfGetGridData()->*c.inUse, on) << c.recharge;
      const std::size_t arrays = on ? 1 : 0;
      EXPECT_EQ(listSizes(c.recharge), (std::vector<std::size_t>{arrays, arrays, arrays})) << c.recharge;
    }
  }
  mfSetPackagesDialog({});
}

}  // namespace
