// The packages chosen for a simulation, its run modes, the named parameter arrays and the questions
// the MODFLOW-2000 writers ask about parameters and observations.
#include "models/modflow/simulation/ModflowFixture.h"

#include <cmath>
#include <iterator>

#include "geom/scatter/interp/InterpOptions.h"
#include "models/modflow/bc/BcStore.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "models/modflow/simulation/Parameters.h"
#include "models/modflow/simulation/SimulationPackages.h"

namespace {

// Runs the package choices, run modes, named arrays and parameter queries of a simulation without
// any user interface. Callbacks installed through the mfSet... functions take the place of the
// dialogs and of the services that count pilot points or look for observations. A test installs
// its answer, calls the simulation or the global options, then reads the resulting flags, slots
// and records. The callbacks are global, so TearDown has to clear them between tests.
class PackagesTest : public ModflowFixture {
 protected:
  // The callbacks hold references to locals of the test or to the fixture itself, so they are
  // emptied before either can be reached by a later test. The base class takes down the simulation
  // last.
  void TearDown() override {
    mfSetPackagesDialog({});
    mfSetStressPeriodsDialog({});
    mfSetObservationTests({});
    mfSetPilotPointCounter({});
    mfSetTsimOutputReset({});
    ModflowFixture::TearDown();
  }
  // The packages dialog answers OK after the edit; the choices it was shown are kept.
  void answerPackages(std::function<void(mfpackagechoices&)> edit) {
    // The choices are copied before the edit, so shown tells what the simulation offered and not
    // what the test answered. The edit is captured by value because the callback outlives this
    // call.
    mfSetPackagesDialog([this, edit](mfpackagechoices& c) {
      shown = c;
      edit(c);
      return true;
    });
  }
  // The member pointer names a slot, the slot table gives its index, and that index picks the
  // value in the basic package. A value of 0 means that the package is off.
  static int iunit(int mfiunitslots::*slot) { return mfPackages().basic->iunit[mfIunitSlots().*slot]; }
  mfpackagechoices shown;
};

TEST_F(PackagesTest, SwitchingTheFlowPackageMakesOrDeletesTheHufData) {
  newSimulation(4, 3, 2);
  answerPackages([](mfpackagechoices& c) { c.flowPackage = kFlowHuf; });
  mfSimulation()->EditPackages();
  EXPECT_EQ(shown.flowPackage, kFlowLpf);
  EXPECT_TRUE(mfSimulation()->UsesHUF());
  EXPECT_FALSE(mfSimulation()->UsesLPF());
  ASSERT_TRUE(mfGetHUFData());
  EXPECT_TRUE(mfGetHUFData()->units.empty());
  // One entry of 1 for each of the two layers of the grid.
  EXPECT_EQ(mfGetHUFData()->layerTypes, (std::vector<int>{1, 1}));
  EXPECT_EQ(iunit(&mfiunitslots::bcf3), 0);
  EXPECT_EQ(testProjectModifiedFlags(PM_MODFLOW), 2);

  // A unit is added so that the switch back to LPF has to delete data that is no longer empty.
  mfGetHUFData()->units.resize(1);
  answerPackages([](mfpackagechoices& c) { c.flowPackage = kFlowLpf; });
  mfSimulation()->EditPackages();
  EXPECT_EQ(shown.flowPackage, kFlowHuf);
  EXPECT_FALSE(mfGetHUFData());
  EXPECT_TRUE(mfSimulation()->UsesLPF());

  answerPackages([](mfpackagechoices& c) { c.flowPackage = kFlowBcf; });
  mfSimulation()->EditPackages();
  // Of the three flow packages tried here, only BCF turns this slot on; under the HUF it was 0.
  EXPECT_EQ(iunit(&mfiunitslots::bcf3), 1);
  EXPECT_FALSE(mfSimulation()->UsesLPF() || mfSimulation()->UsesHUF());
}

// T-PROGS output of HUF arrays stays chosen only while the simulation keeps the HUF.
TEST_F(PackagesTest, LeavingTheHufPutsTprogsBackToMaterialSetOutput) {
  newSimulation(4, 3, 2);
  int resets = 0;
  mfSetTsimOutputReset([&resets] { ++resets; });
  // The cases run in order on one simulation and the counter is not cleared, so the expected
  // numbers are totals. Entering the HUF and staying with it give none. LPF brings the first reset
  // and BCF the second, although the HUF was already gone by then: the reset follows each accepted
  // choice of another flow package, not just the change away from the HUF.
  const struct {
    int flowPackage;
    int resets;
  } cases[] = {{kFlowHuf, 0}, {kFlowHuf, 0}, {kFlowLpf, 1}, {kFlowBcf, 2}};
  for (const auto& c : cases) {
    answerPackages([&c](mfpackagechoices& choices) { choices.flowPackage = c.flowPackage; });
    mfSimulation()->EditPackages();
    EXPECT_EQ(resets, c.resets) << "flow package " << c.flowPackage;
  }
}

TEST_F(PackagesTest, APackageSwitchedOffAndOnAgainGetsAFreshRecordAndItsFixedSlotValue) {
  newSimulation(4, 3, 2);
  answerPackages([](mfpackagechoices& c) { c.river = c.drain = c.mnw = true; });
  mfSimulation()->EditPackages();
  ASSERT_TRUE(mfPackages().river);
  EXPECT_EQ(iunit(&mfiunitslots::riv1), 4);
  EXPECT_EQ(iunit(&mfiunitslots::drn1), 3);
  EXPECT_EQ(iunit(&mfiunitslots::mnw1), 25);
  // Marks this river record, so that a record kept through the off and on below would be
  // recognised.
  mfPackages().river->cellByCellOption = 7;

  // Only the river is changed: drain and mnw stay on because the dialog is handed the packages in
  // use, not a blank set of choices.
  answerPackages([](mfpackagechoices& c) { c.river = false; });
  mfSimulation()->EditPackages();
  EXPECT_TRUE(shown.river && shown.drain && shown.mnw);
  EXPECT_FALSE(mfPackages().river);
  EXPECT_EQ(iunit(&mfiunitslots::riv1), 0);
  EXPECT_TRUE(mfPackages().drain);

  answerPackages([](mfpackagechoices& c) { c.river = true; });
  mfSimulation()->EditPackages();
  ASSERT_TRUE(mfPackages().river);
  // The default is back and the 7 is gone, so switching off dropped the record itself and not only
  // its slot value.
  EXPECT_EQ(mfPackages().river->cellByCellOption, mfDefaults().river.cellByCellOption);
}

TEST_F(PackagesTest, CancelLeavesTheSimulationAsItWas) {
  newSimulation(4, 3, 2);
  // Read beforehand, because the callback flips whatever the new simulation starts with.
  const bool river = mfPackages().river != nullptr;
  // The callback does change the choices before it answers false, so the simulation must take
  // nothing from them until the dialog is accepted.
  mfSetPackagesDialog([](mfpackagechoices& c) {
    c.flowPackage = kFlowHuf;
    c.river = !c.river;
    return false;
  });
  // Clears the marks left by making the simulation, so that a flag found afterwards could only
  // come from the cancelled edit.
  daResetProjectState();
  mfSimulation()->EditPackages();
  EXPECT_TRUE(mfSimulation()->UsesLPF());
  EXPECT_FALSE(mfGetHUFData());
  EXPECT_EQ(mfPackages().river != nullptr, river);
  EXPECT_EQ(testProjectModifiedFlags(PM_MODFLOW), 0);
}

TEST_F(PackagesTest, RunModesOfTheFlagsAndTheRadiosTheyLeaveWithBcf) {
  newSimulation(4, 3, 2);
  struct Case {
    bool s, e, t;
    int mode;
  } cases[] = {{true, true, true, 4}, {true, true, false, 2}, {true, false, false, 1},
               {false, false, true, 3}, {false, false, false, 0},
               // Sensitivity without estimation is sensitivity, stochastic or not; estimation needs it.
               {true, false, true, 1}, {false, true, true, 0}, {false, true, false, 0}};
  // Each mode is also set and read back. The flags true, false, true give mode 1, and setting mode
  // 1 must give 1 again, even though the stochastic flag plays no part in that mode.
  for (const Case& c : cases) {
    mfSimulation()->runFlags[0] = c.s, mfSimulation()->runFlags[1] = c.e, mfSimulation()->runFlags[2] = c.t;
    EXPECT_EQ(mfSimulation()->RunMode(), c.mode) << c.s << c.e << c.t;
    mfSimulation()->SetRunMode(c.mode);
    EXPECT_EQ(mfSimulation()->RunMode(), c.mode);
  }

  // The flags ask for estimation, but BCF leaves neither sensitivity nor estimation open to
  // choose. The checked radio therefore falls back to 0, while the stored method still follows the
  // flags.
  mfSimulation()->SetRunMode(2);
  answerPackages([](mfpackagechoices& c) { c.flowPackage = kFlowBcf; });
  mfrunmoderadios radios;
  // Starts from another value than the expected 2, so the check below proves that the call stored
  // the method.
  mfSimulation()->runMethod = 0;
  mfGlobalOptionsPackages(radios);
  EXPECT_EQ(radios.checked, 0);
  EXPECT_FALSE(radios.sensitivityEnabled || radios.estimationEnabled);
  EXPECT_EQ(mfSimulation()->runMethod, 2) << "the method the flags give is stored; OK of the options stores the radio";

  mfSimulation()->SetRunMode(3);
  answerPackages([](mfpackagechoices& c) { c.flowPackage = kFlowLpf; });
  mfGlobalOptionsPackages(radios);
  EXPECT_EQ(radios.checked, 3);
  EXPECT_TRUE(radios.sensitivityEnabled && radios.estimationEnabled);

  // A stochastic inverse run keeps the engine the packages chose: PEST, UCODE or MODFLOW's own.
  for (int engine : {0, 1, 2}) {
    mfSimulation()->SetRunMode(4);
    answerPackages([engine](mfpackagechoices& c) { c.inverseModel = engine; });
    mfGlobalOptionsPackages(radios);
    EXPECT_EQ(radios.checked, 4) << engine;
    // At most one of the two flags is set: engine 1 sets the first, engine 2 the second, and
    // engine 0 neither.
    EXPECT_EQ(mfSimulation()->inverseModel, engine == 1) << engine;
    EXPECT_EQ(mfSimulation()->secondInverseModel, engine == 2) << engine;
  }
}

TEST_F(PackagesTest, SettingTheRunMethodStoresItWithItsFlagsAndTheInverseRunTakesMaterialSets) {
  newSimulation(4, 3, 2);
  // The expected state after the method is set: the three flags and sto1. Only method 4 changes
  // sto1, from 2 to 1.
  struct Case {
    int method;
    bool s, e, t;
    int sto1;
  } cases[] = {{0, false, false, false, 2}, {1, true, false, false, 2}, {2, true, true, false, 2},
               {3, false, false, true, 2},  {4, true, true, true, 1},
               // A value outside the five methods is kept but leaves the flags as they were.
               {7, true, false, true, 2},   {-1, true, false, true, 2}};
  for (const Case& c : cases) {
    EMfSimulation& s = *mfSimulation();
    // Set again for every case, as method 4 would otherwise leave its 1 behind for the cases after
    // it.
    s.sto1 = 2;
    // No method gives the combination true, false, true, so a method that failed to write its
    // flags would be noticed. The out-of-range values 7 and -1 are expected to leave exactly this
    // combination.
    s.runFlags[0] = true, s.runFlags[1] = false, s.runFlags[2] = true;
    s.SetRunMethod(c.method);
    EXPECT_EQ(s.runMethod, c.method);
    EXPECT_EQ(s.runFlags[0], c.s) << c.method;
    EXPECT_EQ(s.runFlags[1], c.e) << c.method;
    EXPECT_EQ(s.runFlags[2], c.t) << c.method;
    EXPECT_EQ(s.sto1, c.sto1) << c.method;
  }

  // "Packages..." stores the method the flags give through the same rule.
  mfSimulation()->SetRunMode(4);
  // Put back to 2 so that the 1 below has to come from the packages call.
  mfSimulation()->sto1 = 2;
  answerPackages([](mfpackagechoices&) {});
  mfrunmoderadios radios;
  mfGlobalOptionsPackages(radios);
  EXPECT_EQ(mfSimulation()->runMethod, 4);
  EXPECT_EQ(mfSimulation()->sto1, 1);
}

// Under the HUF the material sets change nothing the run reads: a stochastic inverse run takes the
// HUF sets, also when the global options or "Packages..." store the method again.
TEST_F(PackagesTest, TheInverseRunOfAHufSimulationTakesHufSets) {
  newSimulation(4, 3, 2);
  answerPackages([](mfpackagechoices& c) { c.flowPackage = kFlowHuf; });
  mfSimulation()->EditPackages();
  ASSERT_TRUE(mfSimulation()->UsesHUF());
  EMfSimulation& s = *mfSimulation();
  // Starts from material sets, so that the change to HUF sets must be made by SetRunMethod.
  s.sto1 = kStochasticMaterialSets;
  s.SetRunMethod(4);
  EXPECT_EQ(s.sto1, kStochasticHufSets);

  // Put back to material sets once more, because the packages call must apply the same rule
  // without SetRunMethod being called by the test.
  s.sto1 = kStochasticMaterialSets;
  answerPackages([](mfpackagechoices&) {});
  mfrunmoderadios radios;
  mfGlobalOptionsPackages(radios);
  EXPECT_EQ(s.runMethod, 4);
  EXPECT_EQ(s.sto1, kStochasticHufSets);

  // A method without sets leaves the stored one as it was.
  s.SetRunMethod(3);
  EXPECT_EQ(s.sto1, kStochasticHufSets);
}

TEST_F(PackagesTest, StressPeriodsOpenWithTheGlobalOptionsBitsAndOkMarksTheModel) {
  newSimulation(4, 3, 2);
  daResetProjectState();
  int options = -1;
  bool ok = false;
  // The callback reads ok by reference, so one installed dialog first answers Cancel and then OK.
  mfSetStressPeriodsDialog([&](int o) {
    options = o;
    return ok;
  });
  EXPECT_FALSE(mfGlobalOptionsStressPeriods());
  // The dialog is handed the option bits with the value 4, and it is opened even though the answer
  // is Cancel.
  EXPECT_EQ(options, 4);
  EXPECT_EQ(testProjectModifiedFlags(PM_MODFLOW), 0);
  ok = true;
  EXPECT_TRUE(mfGlobalOptionsStressPeriods());
  EXPECT_EQ(testProjectModifiedFlags(PM_MODFLOW), 2);
}

TEST_F(PackagesTest, NamedArraysFillByNameInAnyCase) {
  newSimulation(4, 3, 2);
  EMfSimulation& s = *mfSimulation();
  s.multiplierArrays = {{"Mult1", {{2.0, 3.0}}}};
  s.zoneArrays = {{"zoneA", {{5.0, 6.0}}}};
  // Names are matched without regard to case. "none" is special for multipliers and gives ones,
  // while "all" is special for zones and gives -9999. For zones "none" is just an unknown name,
  // and an unknown name leaves the array untouched.
  struct Case {
    bool zone;
    const char* name;
    mfmatrix expected;
  } cases[] = {
      {false, "none", {{1.0, 1.0}, {1.0, 1.0}}}, {false, "MULT1", {{2.0, 3.0}}},
      {false, "other", {{7.0, 7.0}, {7.0, 7.0}}}, {true, "All", {{-9999.0, -9999.0}, {-9999.0, -9999.0}}},
      {true, "ZONEa", {{5.0, 6.0}}},           {true, "none", {{7.0, 7.0}, {7.0, 7.0}}},
  };
  for (const Case& c : cases) {
    // The 7s show which arrays were left alone. The stored arrays have one row of two values, so a
    // match replaces the whole 2 by 2 array, its shape included.
    mfmatrix array(2, std::vector<double>(2, 7.0));
    if (c.zone)
      s.FillZoneArray(c.name, array);
    else
      s.FillMultiplierArray(c.name, array);
    EXPECT_EQ(array, c.expected) << c.name;
  }
}

TEST_F(PackagesTest, ARechargeKeyIsFoundInAnyPeriodWithinTheRelativeTolerance) {
  newSimulation(4, 3, 2);
  mfSetNumStressPeriods(3);
  ASSERT_TRUE(mfInitializeRecharge());
  EMfBcStore* store = mfModelData()->GetBcStore();
  std::vector<std::vector<double>> rows(3, std::vector<double>(4, 0.5));
  // The next double above 3 differs from it by about 1.5e-16 relative to its size and must count
  // as equal. The 1e-12 tried below is about 3.3e-13 relative and must not.
  const double ulp = std::nextafter(3.0, 4.0);
  rows[2][1] = ulp;
  // Gives the key 2 of the parameter r2 below a cell to be found in.
  rows[0][0] = 2.0;
  ASSERT_TRUE(store->SetArealPeriodArray(2, 4, rows, 1.0));
  EXPECT_TRUE(mfParamValueInArray(kParamRecharge, 3.0));
  EXPECT_FALSE(mfParamValueInArray(kParamRecharge, 3.0 + 1e-12));
  EXPECT_TRUE(mfParamValueInArray(kParamRecharge, 0.5));
  // 0.5 is in the recharge array, but a parameter of another type is not looked up there.
  EXPECT_FALSE(mfParamValueInArray(3, 0.5));

  // Two recharge parameters found, one of them over five pilot points; the others do not count.
  mfSetPilotPointCounter([](const std::string& set) { return set == "points" ? 5 : 0; });
  mfparameterlist& parameters = mfSimulation()->parameters;
  // r1 is found through the cell just above 3 and r2 through the 2.0, while 9 is in no cell and k1
  // is not a recharge parameter. With argument 0 that makes 1 for r1 and 5 for the points of r2,
  // so 6.
  parameters = {{"r1", kParamRecharge, 3, 1.0}, {"r2", kParamRecharge, 2, 1.0}, {"r3", kParamRecharge, 9, 1.0},
                {"k1", 0, 3, 1.0}};
  EMf2kParam& r2 = *std::next(parameters.begin());
  r2.usesPilotPoints = true;
  r2.PilotPoints().scatterSetName = "points";
  EXPECT_EQ(mfCountRechargeParamValues(0), 6);
  EXPECT_EQ(mfCountRechargeParamValues(1), 5);
  EXPECT_EQ(mfCountRechargeParamValues(4), 0);
}

TEST_F(PackagesTest, AFlowKeyIsFoundInThePackageArrays) {
  newSimulation(4, 3, 2);
  mfrealarray3d values;
  std::vector<double> constants;
  // The array is read first so that it keeps the package's own dimensions when it is written back
  // with one cell changed.
  mfGetPackageArray3D(kArrayHorizontalK, values, constants, 0, 0);
  values[1][2][0] = 42.0;
  mfSetPackageArray3D(kArrayHorizontalK, values, constants, 0, 0);
  EXPECT_TRUE(mfParamValueInArray(0, 42.0));
  EXPECT_FALSE(mfParamValueInArray(0, 43.0));
  // The same value under another parameter type is not found, because each type is looked up in
  // its own array.
  EXPECT_FALSE(mfParamValueInArray(2, 42.0));
}

TEST_F(PackagesTest, DeletingSelectedRowsRemovesExactlyTheirParameters) {
  // A selection is given as first row, first column, last row, last column, and row 1 is the first
  // parameter. One that covers column 0 alone deletes nothing, while one that starts there and
  // reaches further, as in "first two", deletes its rows. Rows past the list are ignored: 4 to 9
  // removes only p4. A reversed range counts as no selection.
  struct Case {
    const char* name;
    mfcellrange selection;
    std::vector<std::string> left;
  } cases[] = {
      {"no selection", {}, {"p1", "p2", "p3", "p4"}},
      {"reversed", {3, 1, 2, 2}, {"p1", "p2", "p3", "p4"}},
      {"row labels only", {2, 0, 3, 0}, {"p1", "p2", "p3", "p4"}},
      {"row 3", {3, 1, 3, 2}, {"p1", "p2", "p4"}},
      {"first two", {1, 0, 2, 4}, {"p3", "p4"}},
      {"past the end", {4, 1, 9, 1}, {"p1", "p2", "p3"}},
  };
  for (const Case& c : cases) {
    mfparameterlist list = {{"p1", 0, -1, 1.0}, {"p2", 0, -1, 1.0}, {"p3", 0, -1, 1.0}, {"p4", 0, -1, 1.0}};
    const int removed = mfDeleteSelectedParameters(list, c.selection);
    std::vector<std::string> left;
    for (const EMf2kParam& p : list) left.push_back(p.name);
    EXPECT_EQ(left, c.left) << c.name;
    // The returned number must agree with the list, for example 4 - 2 = 2 for "first two".
    EXPECT_EQ(removed, static_cast<int>(4 - c.left.size())) << c.name;
  }
}

TEST_F(PackagesTest, ObservationsOfHeadsOrOfTheBoundaryConditionsInUse) {
  newSimulation(4, 3, 2);
  bool heads = false;
  std::vector<std::vector<std::string>> asked;
  // The first callback answers for heads and the second for boundary conditions named by their
  // labels. The second says yes only when the general head label comes first, so a drain alone has
  // no observations. The blank at the start is part of each label.
  mfSetObservationTests({[&](int) { return heads; },
                         [&](const std::vector<std::string>& labels) {
                           asked.push_back(labels);
                           return labels.front() == " gen. head";
                         }});
  EXPECT_FALSE(mfSimulation()->HasObservations(0));
  // No boundary package is in use yet, so the second question is not put at all.
  EXPECT_TRUE(asked.empty());
  // The slot is written directly, which is enough for the drain to count as in use. Its question
  // carries two labels in one call, since seepage faces belong to the same package.
  mfPackages().basic->iunit[mfIunitSlots().drn1] = 3;
  EXPECT_FALSE(mfSimulation()->HasObservations(0));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], (std::vector<std::string>{" drain", " seepage face"}));
  mfPackages().basic->iunit[mfIunitSlots().ghb1] = 7;
  EXPECT_TRUE(mfSimulation()->HasObservations(0));
  heads = true;
  asked.clear();
  EXPECT_TRUE(mfSimulation()->HasObservations(0));
  // Head observations settle the answer, so the boundary conditions are not asked about although
  // two packages are in use.
  EXPECT_TRUE(asked.empty());
}

}  // namespace
