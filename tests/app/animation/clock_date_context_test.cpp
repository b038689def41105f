// The calendar the film's clock reads: a plain number for a data set outside the solutions, the
// simulation's reference date for particles only, and no clock for a simulation that does not exist.
#include <gtest/gtest.h>

#include "app/animation/ClockDateContext.h"
#include "core/shell/CurrentModule.h"
#include "data/DataSet.h"
#include "models/times/SimulatorTimes.h"

namespace {

class ClockDateContextTest : public ::testing::Test {
 protected:
  void TearDown() override { smResetSimulatorTimeQueries(); }
  // FEMWATER exists, with the reference date when one is given.
  static void installFemwater(const reftimerec* reference) {
    SimulatorTimeQueries queries;
    queries.hasTimeSteps = [] { return true; };
    queries.referenceDate = [reference](EDate& date) {
      if (reference) date = fnDateFromRefTime(*reference);
      return reference != nullptr;
    };
    smSetSimulatorTimeQueries(TimedSimulator::Femwater, queries);
  }
};

TEST_F(ClockDateContextTest, TheDrivingDataSetOrTheModuleChoosesTheCalendar) {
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
    smResetSimulatorTimeQueries();
    if (c.femwater) installFemwater(c.reference);
    flDateContext context;
    context.showDates = true;
    EXPECT_EQ(fliChooseClockContext(c.driver, c.module, context), c.expected) << c.name;
    EXPECT_EQ(context.showDates, c.expected == flClockKind::Dated) << c.name;
    if (c.expected != flClockKind::Dated) continue;
    EXPECT_EQ(context.refTime.year, 2001);
    EXPECT_EQ(context.refTime.month, 3);
    EXPECT_EQ(context.refTime.day, 4);
    EXPECT_EQ(context.refTime.hour, 5);
    EXPECT_EQ(context.refTime.minute, 6);
  }
}

}  // namespace
