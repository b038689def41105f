// The lake package record: a new record, resizing with the stress periods and the use-previous flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModflowFixture.h"
#include "geom/meshrefine/AllocationFailures.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/LakeRecord.h"
#include "models/modflow/simulation/LakeData.h"
#include "models/modflow/simulation/ModflowCellStore.h"

namespace {

// A lake record keeps four flux lists by lake and stress period beside one use-previous flag per
// period, and the tests check that these stay in step when the periods, lakes or flags change.
// SetLakes takes a whole set of lakes at once, which twoLakes builds, and refuses one whose
// periods do not match the record. Most tests reach the record through the simulation, whose
// period count sets its size and later resizes it. The others build a record directly from a
// period count.
class LakeRecordTest : public ModflowFixture {
 protected:
  // Two lakes over n periods; lake l's fluxes in period p are flux(l, p).
  static mflakrec::Lakes twoLakes(int n, double (*flux)(int lake, int period)) {
    mflakrec::Lakes lakes;
    lakes.names = {"north", "south"};
    lakes.parents = {"", ""};
    lakes.initialStage = lakes.minimumStage = lakes.maximumStage = lakes.leakance = lakes.sillElevation = {1, 2};
    // The four lists get the same numbers, so a test can look at a different list at each step and
    // still use one formula for what it expects.
    for (auto* lists : {&lakes.fluxes.precipitation, &lakes.fluxes.evaporation, &lakes.fluxes.runoff,
                        &lakes.fluxes.withdrawal})
      for (int l = 0; l < 2; ++l) {
        lists->emplace_back();
        for (int p = 0; p < n; ++p) lists->back().push_back(flux(l, p));
      }
    return lakes;
  }
};

TEST_F(LakeRecordTest, ANewRecordHasNoLakesTheDefaultOptionsAndAClearFlagPerPeriod) {
  newSimulation(3, 3, 1);
  // The period count is set before the record is made, because the new record takes its number of
  // flags from it.
  mfModelData()->SetNumStressPeriods(4);
  // The cells start with a lake number, so the zeros expected further down show that making the
  // record clears them.
  for (const gridcellrec* c : ge3DGrid().cells) mfCellRecord(c)->lakeNumber = 2;
  ASSERT_TRUE(mfNewLakeData());
  const mflakrec& lakes = *mfGetLakeData();
  EXPECT_EQ(lakes.GetNumLakes(), 0);
  EXPECT_EQ(lakes.theta, 0.0);
  EXPECT_EQ(lakes.newtonIterations, 20);
  EXPECT_EQ(lakes.newtonCriterion, 0.01);
  EXPECT_EQ(lakes.GetUsePrevious(), std::vector<bool>(4, false));
  for (const gridcellrec* c : ge3DGrid().cells) EXPECT_EQ(mfCellRecord(c)->lakeNumber, 0);
  mfDeleteSimulation(true);
  EXPECT_FALSE(mfGetLakeData()) << "the record goes with the simulation";
}

TEST_F(LakeRecordTest, PeriodsAddedCopyTheLastAndPeriodsRemovedDropFromTheEnd) {
  newSimulation(2, 2, 1);
  mfModelData()->SetNumStressPeriods(3);
  ASSERT_TRUE(mfNewLakeData());
  mflakrec& lakes = *mfGetLakeData();
  // Lake 0 gets 1, 2, 3 and lake 1 gets 11, 12, 13, so each expected list shows which lake and
  // which periods it came from.
  ASSERT_TRUE(lakes.SetLakes(twoLakes(3, [](int l, int p) { return 10.0 * l + p + 1; })));
  ASSERT_TRUE(lakes.SetUsePrevious({false, false, true}));

  // The two added periods repeat the last one, flag included: 13 becomes 13, 13, 13 and the final
  // true becomes three.
  mfModelData()->SetNumStressPeriods(5);
  EXPECT_EQ(lakes.GetNumPeriods(), 5);
  EXPECT_EQ(lakes.GetFluxes().runoff[1], (std::vector<double>{11, 12, 13, 13, 13}));
  EXPECT_EQ(lakes.GetUsePrevious(), (std::vector<bool>{false, false, true, true, true}));
  mfModelData()->SetNumStressPeriods(2);
  EXPECT_EQ(lakes.GetFluxes().withdrawal[0], (std::vector<double>{1, 2}));
  // Growing again copies what is now the last period. The 3 dropped by the cut to two periods does
  // not return, so lake 0 reads 1, 2, 2, 2.
  mfModelData()->SetNumStressPeriods(4);
  EXPECT_EQ(lakes.GetFluxes().precipitation[0], (std::vector<double>{1, 2, 2, 2}));
  EXPECT_EQ(lakes.GetUsePrevious().size(), 4u);

  const mflakrec copy = lakes;
  EXPECT_EQ(copy.GetNumLakes(), 2);
  EXPECT_EQ(copy.GetFluxes().evaporation, lakes.GetFluxes().evaporation);
  EXPECT_EQ(copy.GetUsePrevious(), lakes.GetUsePrevious());
}

TEST_F(LakeRecordTest, UsePreviousIsSetWhereEveryLakesFluxesRepeatThePeriodBefore) {
  newSimulation(2, 2, 1);
  mfModelData()->SetNumStressPeriods(3);
  ASSERT_TRUE(mfNewLakeData());
  // Just lake 1 changes in the last period. Period 0 has none before it and stays false, period 1
  // repeats and is true, and one differing lake is enough to make period 2 false.
  ASSERT_TRUE(mfGetLakeData()->SetLakes(twoLakes(3, [](int l, int p) { return p == 2 && l == 1 ? 9.0 : 1.0; })));
  mfRecomputeLakeUsePrevious();
  EXPECT_EQ(mfGetLakeData()->GetUsePrevious(), (std::vector<bool>{false, true, false}));
  EXPECT_FALSE(mfGetLakeData()->SetLakes(twoLakes(2, [](int, int) { return 1.0; }))) << "periods must match";
}

TEST(LakeResize, AFailureWhileAddingPeriodsRestoresTheOldCount) {
  mflakrec lakes(2);
  mflakrec::Lakes one;
  one.names = {"a"};
  one.parents = {""};
  one.initialStage = one.minimumStage = one.maximumStage = one.leakance = one.sillElevation = {0};
  one.fluxes.precipitation = one.fluxes.evaporation = one.fluxes.runoff = one.fluxes.withdrawal = {{1, 2}};
  ASSERT_TRUE(lakes.SetLakes(one));
  // Memory runs out at the third of the four flux lists of the first added period.
  failAllocationAfter(3);
  lakes.Resize(4);
  // The outcome is kept in a local and the failure switched off before any expectation runs, since
  // the macros and the vectors they compare need memory of their own.
  const bool failed = allocationFailed();
  failAllocationAfter(0);
  // Without this the test could go on although no allocation had failed, and the checks on the old
  // count would say nothing about recovery.
  ASSERT_TRUE(failed);
  EXPECT_EQ(lakes.GetNumPeriods(), 2);
  EXPECT_EQ(lakes.GetUsePrevious().size(), 2u);
  EXPECT_EQ(lakes.GetFluxes().runoff[0], (std::vector<double>{1, 2}));
}

TEST_F(LakeRecordTest, ResizedTablesKeepTheLakesAndClearEverythingARecordReads) {
  mflakrec lakes(3);
  mflakrec::Lakes two = twoLakes(3, [](int l, int p) { return 10.0 * l + p + 1; });
  // A parent name and two set flags give the resizing something to clear; with empty parents and
  // false flags the checks could not fail.
  two.parents = {"", "north"};
  ASSERT_TRUE(lakes.SetLakes(two));
  ASSERT_TRUE(lakes.SetUsePrevious({false, true, true}));
  // The names and the sizes, two lakes over three periods, stay. Parents, flags, stages,
  // leakances, sills and fluxes go back to empty, false or zero.
  lakes.lakResizeTables();
  EXPECT_EQ(lakes.GetNames(), (std::vector<std::string>{"north", "south"}));
  EXPECT_EQ(lakes.GetParents(), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(lakes.GetUsePrevious(), (std::vector<bool>{false, false, false}));
  for (const auto* values : {&lakes.GetInitialStages(), &lakes.GetMinimumStages(), &lakes.GetMaximumStages(),
                             &lakes.GetLeakances(), &lakes.GetSillElevations()})
    EXPECT_EQ(*values, (std::vector<double>{0.0, 0.0}));
  const mflakfluxes fluxes = lakes.GetFluxes();
  for (const auto* lists : {&fluxes.precipitation, &fluxes.evaporation, &fluxes.runoff, &fluxes.withdrawal})
    EXPECT_EQ(*lists, (std::vector<std::vector<double>>(2, std::vector<double>(3, 0.0))));
}

}  // namespace
