// Editing the injection periods: lengths and starts that keep later boundaries, the period count,
// generated periods and the time line's positions.
#include <gtest/gtest.h>

#include "GridFixture.h"
#include "base/Messages.h"
#include "geom/meshrefine/AllocationFailures.h"
#include "models/utchem/UtchemInjectionPeriods.h"

namespace {

using UtchemInjectionPeriodsTest = GridFixture;

// Builds period lists from plain durations, applies the editing functions and compares the
// durations and total time that result. periodsOf sets the durations and then updates the total,
// which has to be current before starts and positions are worked out; durations turns a list back
// into plain numbers for comparison. The edits change the time record they are given, so the
// table-driven cases each work on a copy.
chtimerec periodsOf(const std::vector<double>& durations) {
  chtimerec time;
  time.periods.assign(durations.size(), chinjperiodrec{});
  for (std::size_t k = 0; k < durations.size(); ++k) time.periods[k].duration = durations[k];
  chUpdateTotalTime(time);
  return time;
}

std::vector<double> durations(const chtimerec& time) {
  std::vector<double> d;
  for (const chinjperiodrec& p : time.periods) d.push_back(p.duration);
  return d;
}

TEST_F(UtchemInjectionPeriodsTest, EditsKeepTheLaterBoundaries) {
  chtimerec time = periodsOf({10, 20, 30});
  EXPECT_EQ(chPeriodStart(time, 1), 10);
  EXPECT_EQ(chPeriodStart(time, 2), 30);
  EXPECT_EQ(time.TMAX, 60);
  struct Case {
    const char* what;
    // The length and start functions share this signature, so one table can drive both.
    void (*edit)(chtimerec&, int, double);
    int period;
    double value;
    std::vector<double> after;
  };
  // Periods 10, 20, 30 end at 10, 30 and 60. Cutting the middle one to 15 lengthens the next to
  // 35, so the end stays at 60. Moving the last start from 30 to 25 gives the same result, and
  // start number 3, one past the last period, moves the end itself.
  const std::vector<Case> cases{
      {"length of a middle period", chSetPeriodLength, 1, 15, {10, 15, 35}},
      {"length of the last period", chSetPeriodLength, 2, 40, {10, 20, 40}},
      {"start of a later period", chSetPeriodStart, 2, 25, {10, 15, 35}},
      {"the end", chSetPeriodStart, 3, 70, {10, 20, 40}},
      {"the first start stays 0", chSetPeriodStart, 0, 5, {10, 20, 30}},
  };
  for (const Case& c : cases) {
    chtimerec edited = time;
    c.edit(edited, c.period, c.value);
    EXPECT_EQ(durations(edited), c.after) << c.what;
    EXPECT_EQ(edited.TMAX, c.after[0] + c.after[1] + c.after[2]) << c.what;
  }
  chAppendPeriod(time);
  EXPECT_EQ(durations(time), (std::vector<double>{10, 20, 30, 30})) << "a copy of the last";
  // The indices refer to the list before the call and need not be sorted: the first and the fourth
  // of four periods go.
  chDeletePeriods(time, {3, 0});
  EXPECT_EQ(durations(time), (std::vector<double>{20, 30}));
  chDeletePeriods(time, {0, 1});
  EXPECT_EQ(durations(time), (std::vector<double>{20})) << "removed from the last; one period stays";
  time.periods[0].duration = -4;
  chClampPeriodDurations(time);
  EXPECT_EQ(time.periods[0].duration, 0);
}

TEST_F(UtchemInjectionPeriodsTest, CountsAndGeneratedPeriods) {
  chtimerec time = periodsOf({10, 20});
  ASSERT_TRUE(chSetPeriodCount(time, 4));
  EXPECT_EQ(durations(time), (std::vector<double>{10, 20, 20, 20}));
  ASSERT_TRUE(chSetPeriodCount(time, 0));
  EXPECT_EQ(durations(time), (std::vector<double>{10})) << "never below one";
  chinjperiodrec pattern;
  pattern.duration = 2, pattern.DT = 0.5;
  ASSERT_TRUE(chInitializePeriods(time, pattern, 5));
  EXPECT_EQ(durations(time), (std::vector<double>(5, 2.0)));
  EXPECT_EQ(time.TMAX, 10);
  EXPECT_EQ(time.periods[4].DT, 0.5);
  // Makes the allocation fail on purpose, to check that a refused count leaves the list whole and
  // reports the function's name.
  failAllocationAfter(1);
  EXPECT_FALSE(chSetPeriodCount(time, 2147483647));
  failAllocationAfter(0);
  EXPECT_EQ(time.periods.size(), 5u) << "the periods stay as they were";
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, utOutOfMemoryText("chSetPeriodCount"));
}

TEST_F(UtchemInjectionPeriodsTest, TimeLinePositionsNameTheirPeriod) {
  const chtimerec time = periodsOf({10, 20, 30});
  struct Case {
    double position;
    int period;
  };
  // Positions are fractions of the total 60, so the boundaries lie at 10/60, about 0.17, and 30/60
  // = 0.5. Positions below 0 or above 1 go to the first or last period.
  for (const Case& c : std::vector<Case>{{-0.2, 0}, {0.1, 0}, {0.2, 1}, {0.49, 1}, {0.51, 2}, {1.3, 2}})
    EXPECT_EQ(chPeriodAtPosition(time, c.position), c.period) << c.position;
  EXPECT_STREQ(chTimeUnitText(time), "(days)");
  chtimerec pv = time;
  pv.ISTOP = 1;
  EXPECT_STREQ(chTimeUnitText(pv), "(pv)");
}

}  // namespace
