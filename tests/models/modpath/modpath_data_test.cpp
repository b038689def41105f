// The MODPATH records beside a MODFLOW simulation, their stored defaults, the layer hook and the
// model checker's MODPATH lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Messages.h"
#include "core/settings/SettingsStore.h"
#include "data/tree/TreeLookups.h"
#include "geom/grid/DataSource.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/meshrefine/AllocationFailures.h"
#include "models/modflow/simulation/ModflowFixture.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modpath/data/ModpathData.h"
#include "models/modpath/data/ModpathDefaults.h"
#include "models/modpath/data/ModpathInstall.h"
#include "models/modpath/particles/Particles.h"
#include "platform/MessageBoxes.h"

namespace {

// The MODPATH records are made, replaced and deleted through the calls that the program uses, and
// then read back through their getters. The records, the defaults of mpDefaults() and the settings
// store are shared by the whole process, so set-up and tear-down put them back around each test.
// Defaults must be changed before mpNewSimulation or a package's initialisation, which copy from
// them.
class ModpathDataTest : public ModflowFixture {
 protected:
  void SetUp() override {
    ModflowFixture::SetUp();
    mpInstallModpath();
    // Mode 2 sets the built-in values, mode 1 stores the defaults and mode 0 reads them back.
    mpExchangeDefaults(2);
    stClearSettings();
  }
  void TearDown() override {
    // The MODPATH records go first, while the simulation they lie beside still exists.
    mpDeleteSimulation();
    mpExchangeDefaults(2);
    stClearSettings();
    ModflowFixture::TearDown();
  }
  static void setPeriods(const std::vector<double>& lengths, int lastSteps) {
    mfSetNumStressPeriods(static_cast<int>(lengths.size()));
    for (size_t i = 0; i < lengths.size(); ++i) {
      mfstressperiodrec r;
      r.length = lengths[i];
      // Just the last period gets lastSteps time steps, the ones before it a single step: lengths
      // {10, 20, 30} with 5 give steps 1, 1 and 5.
      r.numTimeSteps = i + 1 == lengths.size() ? lastSteps : 1;
      r.steadyState = 0;
      mfSetStressPeriod(static_cast<int>(i), kCallerModflow, r);
    }
  }
};

TEST_F(ModpathDataTest, GeneralOptionsSpanTheStressPeriods) {
  struct Case {
    int backward;
    int refPeriod, refStep;
    double refFraction, refTime;
  } cases[] = {{1, 3, 5, 1.0, 60.0}, {0, 1, 1, 0.0, 0.0}};
  // Backward tracking starts from the end of the simulation: period 3, step 5, the whole of that
  // step, time 10 + 20 + 30 = 60. Forward tracking starts from period 1, step 1, time 0. The end
  // period, end step and longest tracking time are the same for both.
  newSimulation(2, 2, 1);
  setPeriods({10, 20, 30}, 5);
  for (const Case& c : cases) {
    mpDefaults().backward = c.backward;
    // The second round calls this with records already there and must get new ones that follow the
    // changed default.
    ASSERT_EQ(mpNewSimulation(), 1);
    const mpGeneralOptions* g = mpGetGeneralOptions();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->endPeriod, 3);
    EXPECT_EQ(g->endStep, 5);
    EXPECT_EQ(g->maxTrackingTime, 60.0);
    EXPECT_EQ(g->refPeriod, c.refPeriod) << c.backward;
    EXPECT_EQ(g->refStep, c.refStep) << c.backward;
    EXPECT_EQ(g->refFraction, c.refFraction) << c.backward;
    EXPECT_EQ(g->refTime, c.refTime) << c.backward;
  }
}

TEST_F(ModpathDataTest, ANewSimulationCarriesMpathDataAndItsDeletionRemovesIt) {
  newSimulation(3, 2, 4);
  ASSERT_TRUE(mpModpathDataExists()) << "MODFLOW's New Simulation made the records";
  ASSERT_TRUE(mpGetLayerData());
  EXPECT_EQ(mpGetLayerData()->porosity.size(), 4u);
  EXPECT_EQ(mpGetLayerData()->porosity[0].kind, kArrayConstant);
  EXPECT_EQ(mpGetFileData()->title, kModpathTitle);
  // With no set there yet, adding a particle makes the set that holds it.
  mpModflowParticles().AddParticle(EParticle(), -1);
  daResetProjectState();
  mfOnDeleteSimulation(true);
  EXPECT_FALSE(mpModpathDataExists());
  EXPECT_FALSE(mpGetLayerData());
  EXPECT_EQ(mpModflowParticles().GetNumSets(), 0);

  // The records are already gone here, so this deletion has just the particle sets to remove and
  // must still answer true.
  mpModflowParticles().AddParticle(EParticle(), -1);
  EXPECT_TRUE(mpDeleteSimulation());
  EXPECT_EQ(mpModflowParticles().GetNumSets(), 0) << "without MODPATH data the sets still go";
}

TEST_F(ModpathDataTest, ANewSimulationInPlaceOfAnotherTakesItsParticleSetsAway) {
  newSimulation(2, 2, 1);
  mpModflowParticles().AddParticle(EParticle(), -1);
  mpModflowParticles().RebuildTreeItems(true);
  ASSERT_TRUE(ptGetParticleSetFolder());
  // The answer to the confirmation has to wait in the queue before the new simulation asks for it.
  ui.queueAnswer(IDOK);
  ASSERT_TRUE(mfNewSimulation());
  EXPECT_EQ(mpModflowParticles().GetNumSets(), 0);
  EXPECT_FALSE(ptGetParticleSetFolder());
  EXPECT_TRUE(mpModpathDataExists()) << "the new simulation has MODPATH data of its own";
}

TEST_F(ModpathDataTest, NewRechargeAndEtPackagesTakeTheItopDefaults) {
  newSimulation(2, 2, 1);
  // Recharge is changed to 0 and evapotranspiration keeps its built-in 1, so a package that took
  // the other's default would show.
  mpDefaults().rechargeItop = 0;
  ASSERT_TRUE(mfInitializeRecharge());
  ASSERT_TRUE(mfInitializeET());
  EXPECT_EQ(mfPackages().recharge->itop, 0);
  EXPECT_EQ(mfPackages().evapotranspiration->itop, 1);
}

TEST_F(ModpathDataTest, StoredDefaultsOutsideTheirRangeReadAsBuiltIn) {
  // Mode 5, unit 0 and tolerance -1 lie outside their ranges and come back as 1, 10 and 0.001. The
  // zeros of maxTimePoints and etItop and zone -4 are allowed values and must come back as stored.
  mpDefaults().mode = 5;
  mpDefaults().mainUnit = 0;
  mpDefaults().maxTimePoints = 0;
  mpDefaults().zone = -4;
  mpDefaults().budgetTolerance = -1.0;
  mpDefaults().etItop = 0;
  // One-byte flags stored as a number other than 0 or 1 (a hand-edited file).
  mpDefaults().stopAtTime = 2;
  mpDefaults().atTimes = 7;
  mpDefaults().stopInZone = 5;
  mpDefaults().computeBudgets = 3;
  const std::string path = ::testing::TempDir() + "/modpath-defaults.txt";
  ASSERT_TRUE(stOpenTextExport(path));
  mpExchangeDefaults(1);
  stCloseSettings();
  // Sets the built-in values between writing and reading, so that 0, -4 and 0 below can have come
  // from the file alone.
  mpExchangeDefaults(2);
  ASSERT_TRUE(stReadSettingsFile(path));
  mpExchangeDefaults(0);
  const mpDefaultValues& d = mpDefaults();
  EXPECT_EQ(d.mode, 1);
  EXPECT_EQ(d.mainUnit, 10);
  EXPECT_EQ(d.maxTimePoints, 0);
  EXPECT_EQ(d.zone, -4);
  EXPECT_EQ(d.budgetTolerance, 0.001);
  EXPECT_EQ(d.etItop, 0);
  EXPECT_EQ(d.stopAtTime, 0) << "\"Terminate\" 2 is no flag: the built-in default, not on";
  EXPECT_EQ(d.atTimes, 0);
  EXPECT_EQ(d.stopInZone, 0);
  // The built-in value of this flag is 1, unlike the three above, so a rule that turned bad flags
  // off would fail here.
  EXPECT_EQ(d.computeBudgets, 1);
}

TEST_F(ModpathDataTest, SavingDefaultsTakesTheCurrentRecords) {
  newSimulation(2, 2, 1);
  mpGetOutputOptions()->mode = 2;
  mpGetParticleOptions()->stopInZone = 1;
  mpGetParticleOptions()->zone = 7;
  const std::string path = ::testing::TempDir() + "/modpath-current.txt";
  ASSERT_TRUE(stOpenTextExport(path));
  // No default is set by hand in this test: storing first copies the records' values into
  // mpDefaults().
  mpExchangeDefaults(1);
  stCloseSettings();
  EXPECT_EQ(mpDefaults().mode, 2);
  EXPECT_EQ(mpDefaults().zone, 7);
  EXPECT_EQ(mpDefaults().stopInZone, 0) << "the zone stop is not stored back";
}

TEST_F(ModpathDataTest, InsertingALayerCopiesTheLayerItWasInsertedAt) {
  auto data = std::make_unique<mpLayerData>();
  data->confiningBed = {1, 0, 0};
  data->porosity.resize(3);
  data->porosity[0].value = 0.25;
  data->porosity[0].values = {{0.1, 0.2}};
  data->porosity[2].value = 0.4;
  mpSetLayerData(std::move(data));
  // Layers count from 1, so index 0 is copied to index 1 and the rest move up: {1, 0, 0} becomes
  // {1, 1, 0, 0}, and the porosity 0.4 goes from index 2 to index 3.
  mpInsertLayer(1);
  mpLayerData& d = *mpGetLayerData();
  EXPECT_EQ(d.confiningBed, (std::vector<int>{1, 1, 0, 0}));
  ASSERT_EQ(d.porosity.size(), 4u);
  EXPECT_EQ(d.porosity[1].value, 0.25);
  d.porosity[1].values[0][0] = 9.0;
  EXPECT_EQ(d.porosity[0].values[0][0], 0.1) << "the copy holds its own values";
  EXPECT_EQ(d.porosity[3].value, 0.4);
}

TEST_F(ModpathDataTest, OutOfMemoryLeavesNoRecordsAndAnswersZero) {
  newSimulation(2, 2, 2);
  // Removes the records that the new simulation brought, so that any found after a failure were
  // left by the failing call.
  mpDeleteSimulation();
  int failures = 0;
  // Fails the first allocation, then the second, and so on, until a call gets through without
  // reaching the failing one. That last call must answer 1.
  for (long n = 1; n < 40; ++n) {
    ui.messages.clear();
    failAllocationAfter(n);
    const int result = mpNewSimulation();
    // Asked before the failure is disarmed on the next line, and disarmed before the expectations,
    // which allocate memory themselves.
    const bool failed = allocationFailed();
    failAllocationAfter(0);
    if (!failed) {
      EXPECT_EQ(result, 1);
      break;
    }
    ++failures;
    EXPECT_EQ(result, 0) << n;
    EXPECT_FALSE(mpModpathDataExists()) << n;
    EXPECT_FALSE(mpGetFileData() || mpGetLayerData() || mpGetOutputOptions()) << n;
    ASSERT_EQ(ui.messages.size(), 1u) << n;
    EXPECT_NE(ui.messages[0].text.find("mpi"), std::string::npos) << ui.messages[0].text;
  }
  // Shows that the loop reached several different allocations and did not end at once.
  EXPECT_GT(failures, 3);
}

TEST_F(ModpathDataTest, WithoutStressPeriodsOnlyTheGeneralOptionsAreMissing) {
  // Builds a grid without a MODFLOW simulation, so there are no stress periods to derive the
  // general options from. The call still counts as a success.
  build3D(2, 2, 1);
  ASSERT_EQ(mpNewSimulation(), 1);
  EXPECT_TRUE(mpModpathDataExists());
  EXPECT_FALSE(mpGetGeneralOptions());
  EXPECT_TRUE(mpGetParticleOptions());
}

// The displays read the MODPATH porosity and the zone codes (IBOUND without its sign) of a cell.
TEST_F(ModpathDataTest, TheDisplaysReadPorosityAndZoneCodesOfACell) {
  newSimulation(2, 2, 1);
  mfcellrec& cell = *mfCellRecord(geGet3DCell(2, 1, 1));
  cell.porosity = 0.25, cell.ibound = -3;
  struct Case {
    int code;
    bool has;
    double value;
  };
  // Code 19 gives the porosity and 20 the zone, 3 for an IBOUND of -3. Code 18 has no array here,
  // so the answer is false and the value is not looked at.
  for (const Case& c : {Case{19, true, 0.25}, Case{20, true, 3.0}, Case{18, false, 0.0}}) {
    datasourcerec source;
    source.source = kSourceModpath, source.arrayCode = c.code;
    double value = -1;
    EXPECT_EQ(
        fdiGetGridModelArrayValue(GridModel::Modpath, static_cast<int>(geGet3DCell(2, 1, 1)->id()), source, value),
        c.has)
        << c.code;
    if (c.has) {
      EXPECT_DOUBLE_EQ(value, c.value) << c.code;
    }
  }
}

}  // namespace
