// The calendar the film's clock reads: a plain number for a data set outside the solutions, the
// simulation's reference date for particles only, and no clock for a simulation that does not exist;
// a WASH123D solution reads its simulation's reference time while that shows dates.
#include <gtest/gtest.h>

#include "DataSetItemsFixture.h"
#include "app/animation/ClockDateContext.h"
#include "core/shell/CurrentModule.h"
#include "data/DataSet.h"
#include "models/times/SimulatorTimes.h"
#include "models/wash123d/WashSimulation.h"

namespace {

// The query table that fliChooseClockContext consults is shared by the whole process, so TearDown
// empties it and no FEMWATER answer reaches the next test.
class ClockDateContextTest : public ::testing::Test {
 protected:
  void TearDown() override { smResetSimulatorTimeQueries(); }
  // FEMWATER exists, with the reference date when one is given.
  static void installFemwater(const reftimerec* reference) {
    SimulatorTimeQueries queries;
    queries.hasTimeSteps = [] { return true; };
    // The lambda keeps only the pointer, so the record behind it has to live as long as the
    // queries stay installed. The date is written only when there is a reference, and the return
    // value tells the caller which case it has.
    queries.referenceDate = [reference](EDate& date) {
      if (reference) date = fnDateFromRefTime(*reference);
      return reference != nullptr;
    };
    smSetSimulatorTimeQueries(TimedSimulator::Femwater, queries);
  }
};

TEST_F(ClockDateContextTest, TheDrivingDataSetOrTheModuleChoosesTheCalendar) {
  // Static, because the installed query still points at it until TearDown, which runs after the
  // test body has returned.
  static const reftimerec reference{2001, 3, 4, 5, 6, 0.0, true};
  functionrec outsideSolutions;
  struct Case {
    const char* name;
    const EDataSet* driver;
    int module;
    bool femwater;
    const reftimerec* reference;
    flClockKind expected;
  };
  const Case cases[] = {
      {"a data set outside the solutions", &outsideSolutions, MODULE_2DGRID, false, nullptr, flClockKind::Plain},
      {"particles in the 3D grid without MODFLOW", nullptr, MODULE_3DGRID, false, nullptr, flClockKind::None},
      {"particles in the 3D mesh without FEMWATER", nullptr, MODULE_3DMESH, false, nullptr, flClockKind::None},
      {"FEMWATER without a reference date", nullptr, MODULE_3DMESH, true, nullptr, flClockKind::Plain},
      {"FEMWATER with its reference date", nullptr, MODULE_3DMESH, true, &reference, flClockKind::Dated},
  };
  for (const Case& c : cases) {
    // Each row starts with no simulator installed; otherwise a row that expects None could find
    // the FEMWATER of an earlier one.
    smResetSimulatorTimeQueries();
    if (c.femwater) installFemwater(c.reference);
    flDateContext context;
    // Starting from true makes the check below meaningful: for Plain and None a false can only
    // come from the call having cleared it.
    context.showDates = true;
    EXPECT_EQ(fliChooseClockContext(c.driver, c.module, context), c.expected) << c.name;
    EXPECT_EQ(context.showDates, c.expected == flClockKind::Dated) << c.name;
    // Only the last row goes on: its 2001-03-04 05:06 passes through EDate in the query and must
    // come back field by field in refTime.
    if (c.expected != flClockKind::Dated) continue;
    EXPECT_EQ(context.refTime.year, 2001);
    EXPECT_EQ(context.refTime.month, 3);
    EXPECT_EQ(context.refTime.day, 4);
    EXPECT_EQ(context.refTime.hour, 5);
    EXPECT_EQ(context.refTime.minute, 6);
  }
}

// The simulation is a global owned by wsSimulation, so it is released here before the base fixture
// takes down its own data.
class WashClockTest : public DataSetItemsFixture {
 protected:
  void TearDown() override {
    wsSimulation.reset();
    DataSetItemsFixture::TearDown();
  }
};

TEST_F(WashClockTest, AWashSolutionReadsTheReferenceTimeWhileTheSimulationShowsDates) {
  // The solution type on the parent node is what ties the data set to WASH123D. With this driver
  // the 3D mesh module gives Plain, where the same module with no driver and no FEMWATER gives
  // None.
  const functionrec* head = scalar("head", fnNewSolution(root, MK_GRID3D, "/runs/site.wss", SOLUTION_WASH123D));
  flDateContext context;
  EXPECT_EQ(fliChooseClockContext(head, MODULE_3DMESH, context), flClockKind::Plain) << "no simulation";
  wsSimulation = std::make_unique<EWsSimulation>();
  // The reference time alone is not enough: with useDates still unset the clock stays a plain
  // number.
  wsSimulation->timeControl.referenceTime = {2003, 7, 8, 9, 30, 0.0, true};
  EXPECT_EQ(fliChooseClockContext(head, MODULE_3DMESH, context), flClockKind::Plain) << "no dates shown";
  wsSimulation->timeControl.useDates = true;
  ASSERT_EQ(fliChooseClockContext(head, MODULE_3DMESH, context), flClockKind::Dated);
  EXPECT_TRUE(context.showDates);
  EXPECT_EQ(context.refTime.year, 2003);
  EXPECT_EQ(context.refTime.day, 8);
  EXPECT_EQ(context.refTime.minute, 30);
}

}  // namespace
