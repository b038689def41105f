// Output times of the simulation, the time step that holds a time, and the small helpers of the
// simulation's data.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

#include "ModflowFixture.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/FileBackedDataSets.h"
#include "data/tree/TreeKinds.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/OutputTimes.h"
#include "models/modflow/simulation/SimulationDataHelpers.h"

namespace {

// Checks the list of output times, the lookup of the step that holds a time, and a few helpers
// that number items, swap the IBOUND vector and set one dataset value. The output-time tests build
// their stress periods with transient() and read the list back through times(), both on the
// simulation that newSimulation() puts in global state. Tests that need no transient periods call
// newSimulation() themselves, and the numbering test uses plain containers without the fixture.
class OutputTimesTest : public ModflowFixture {
 protected:
  struct Period {
    double length;
    int steps;
    double multiplier;
  };
  // The simulation has to exist before it is made transient, and the number of periods is set
  // before any period is filled, since each record is stored by its index.
  void transient(const std::vector<Period>& periods) {
    newSimulation(2, 2, 1);
    mfSimulation()->steadyState = 0;
    mfSetNumStressPeriods(static_cast<int>(periods.size()));
    for (int p = 0; p < static_cast<int>(periods.size()); ++p) {
      mfstressperiodrec r;
      r.length = periods[p].length;
      r.numTimeSteps = periods[p].steps;
      r.multiplier = periods[p].multiplier;
      mfSetStressPeriod(p, kCallerInitialisation, r);
    }
  }
  std::vector<double> times(bool includeZero, bool omitLastEnd, bool periodEndsOnly, double* start = nullptr,
                            double* end = nullptr) {
    std::vector<double> t;
    // Both start at -1, a time no case here expects, so a start or end left unwritten by the call
    // shows up in the comparison.
    double s = -1.0, e = -1.0;
    mfGetOutputTimes(t, s, e, includeZero, false, omitLastEnd, periodEndsOnly);
    if (start) *start = s;
    if (end) *end = e;
    return t;
  }
};

TEST_F(OutputTimesTest, StepEndsAccumulateButEachPeriodEndsExactly) {
  transient({{10.0, 3, 1.0}, {7.0, 3, 2.0}});
  double start = 0.0, end = 0.0;
  const std::vector<double> t = times(false, false, false, &start, &end);
  ASSERT_EQ(t.size(), 6u);
  EXPECT_DOUBLE_EQ(t[0], 10.0 / 3.0);
  EXPECT_DOUBLE_EQ(t[1], 20.0 / 3.0);
  // The end of a period is compared exactly, unlike the steps inside it: it must be the period's
  // length itself and not a sum of three rounded thirds.
  EXPECT_EQ(t[2], 10.0);
  // With multiplier 2 the three steps of the 7-long period are 1, 2 and 4 long, the first being 7
  // * (2 - 1) / (2^3 - 1) = 1. Added to the 10 of the first period they end at 11, 13 and 17.
  EXPECT_DOUBLE_EQ(t[3], 11.0);
  EXPECT_DOUBLE_EQ(t[4], 13.0);
  EXPECT_EQ(t[5], 17.0);
  EXPECT_EQ(start, 0.0);
  EXPECT_EQ(end, 17.0);
  // Zero is put in front and the last end, 17, is left out, so only the end of the first period
  // remains beside it.
  EXPECT_EQ(times(true, true, true), (std::vector<double>{0.0, 10.0}));
  EXPECT_EQ(times(false, false, true), (std::vector<double>{10.0, 17.0}));
}

TEST_F(OutputTimesTest, ASteadySimulationGivesZeroAndTheFirstPeriodsLength) {
  newSimulation(2, 2, 1);
  mfModelData()->SetPeriodLength(0, 4.0);
  double start = -1.0, end = -1.0;
  EXPECT_EQ(times(true, false, true), (std::vector<double>{0.0, 4.0}));
  // Zero is returned here although it was not asked for, and the end is still the period's length
  // of 4.
  EXPECT_EQ(times(false, false, false, &start, &end), (std::vector<double>{0.0}));
  EXPECT_EQ(start, 0.0);
  EXPECT_EQ(end, 4.0);
}

TEST_F(OutputTimesTest, WithAReferenceTimeTheTimesAreDatesFromIt) {
  transient({{2.0, 2, 1.0}});
  mfReferenceTime() = reftimerec{2000, 1, 1, 0, 0, 0.0, true};
  double start = 0.0;
  const std::vector<double> t = times(true, false, false, &start);
  const double reference = fnDateFromRefTime(mfReferenceTime()).days;
  EXPECT_EQ(start, reference);
  // The zero time and the two step ends make three entries, each moved on by the reference date in
  // days.
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0], reference);
  EXPECT_GT(t[2], t[1]);
}

TEST_F(OutputTimesTest, FindTimeStepGivesPeriodStepIntervalAndFraction) {
  transient({{10.0, 2, 1.0}, {4.0, 2, 1.0}});
  // The index counts steps through all periods, while the step starts again at 1 in each. Time 11
  // lies in the step from 10 to 12, the first of period 2 and the third overall, at (11 - 10) / 2
  // = 0.5. A time on a step's end, such as 5, belongs to the step it closes, with fraction 1. The
  // result is true for 0 and 14, the two ends of the simulation, and not for the inner boundary at
  // 5.
  const struct {
    double time;
    int period, step, index;
    double fraction;
    bool bound;
  } cases[] = {
      {7.5, 1, 2, 2, 0.5, false}, {0.0, 1, 1, 1, 0.0, true}, {14.0, 2, 2, 4, 1.0, true},
      {11.0, 2, 1, 3, 0.5, false}, {5.0, 1, 1, 1, 1.0, false},
  };
  for (const auto& c : cases) {
    int period = 0, index = 0, step = 0;
    double fraction = -1.0;
    EXPECT_EQ(mfFindTimeStep(c.time, period, index, step, fraction), c.bound) << c.time;
    EXPECT_EQ(period, c.period) << c.time;
    EXPECT_EQ(step, c.step) << c.time;
    EXPECT_EQ(index, c.index) << c.time;
    EXPECT_DOUBLE_EQ(fraction, c.fraction) << c.time;
  }
  // Time 20 is past the end at 14. The marker values show that a failed lookup leaves the index
  // and fraction of the caller alone.
  int period = -7, index = -7, step = -7;
  double fraction = -7.0;
  EXPECT_FALSE(mfFindTimeStep(20.0, period, index, step, fraction));
  EXPECT_EQ(index, -7);
  EXPECT_EQ(fraction, -7.0);
}

TEST(NumberWithinKeyTest, EachItemTakesOneMoreThanTheLargestOfItsKey) {
  const std::vector<int> keys = {7, 7, 7, 3};
  std::vector<int> numbers = {0, 0, 0, 0};
  std::multimap<int, int> byKey = {{7, 0}, {7, 1}, {7, 2}, {3, 3}};
  // Order matters, as each call reads the numbers given before it: the items of key 7 go from a
  // largest of 0 to 1, then 2, then 3.
  for (int item = 0; item < 3; ++item) mfNumberWithinKey(byKey, keys, item, numbers);
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 0}));
  std::multimap<int, int> none;
  // A key without entries in the map leaves the item's number as it was.
  mfNumberWithinKey(none, keys, 3, numbers);
  EXPECT_EQ(numbers[3], 0);
  EXPECT_THROW(mfNumberWithinKey(byKey, keys, 4, numbers), std::out_of_range);
  std::vector<int> shortNumbers = {0};
  // Item 2 has a key but no place in the one-element vector, so the bounds check throws here as
  // well.
  EXPECT_THROW(mfNumberWithinKey(byKey, keys, 2, shortNumbers), std::out_of_range);
}

TEST_F(OutputTimesTest, AnIboundVectorOneShortChangesNothing) {
  newSimulation(2, 2, 1);
  std::vector<int32_t> before;
  mfGetIboundVector(before);
  // The result is 1 even though the wrong length keeps the vector from being applied. It turns 0
  // below, once the simulation is deleted, so a caller cannot take 1 as proof of a change.
  EXPECT_EQ(mfApplyIboundVector(std::vector<int32_t>(before.size() - 1, 0)), 1);
  std::vector<int32_t> after;
  mfGetIboundVector(after);
  EXPECT_EQ(after, before);
  EXPECT_EQ(mfApplyIboundVector(std::vector<int32_t>(before.size(), -1)), 1);
  mfGetIboundVector(after);
  EXPECT_EQ(after, std::vector<int32_t>(before.size(), -1));
  mfDeleteSimulation(true);
  EXPECT_EQ(mfApplyIboundVector(before), 0);
}

TEST_F(OutputTimesTest, OneCellOfTheSimulationsFirstDatasetTakesAValue) {
  newSimulation(2, 2, 1);
  EXPECT_FALSE(mfHasSimulationDataset());
  EXPECT_FALSE(mfSetSimulationDatasetValue(3, 0));
  mfSimulation()->datasets = std::make_unique<functionlisttype>();
  EDataSetList::ScalarSteps steps;
  steps.name = "zones";
  steps.values = {{1.0f, 1.0f, 1.0f, 1.0f}};
  steps.minima = {1.0f};
  steps.maxima = {1.0f};
  ASSERT_NE(fnNewFunctionToScalarList(mfSimulation()->datasets.get(), MK_GRID3D, steps, nullptr, nullptr, nullptr),
            nullptr);
  EXPECT_TRUE(mfHasSimulationDataset());
  // The setter counts cells from 0 and the dataset's reader from 1, so the value put in cell 2 is
  // read back as datum 3.
  EXPECT_TRUE(mfSetSimulationDatasetValue(7, 2));
  float value = 0.0f;
  ASSERT_TRUE(mfSimulation()->datasets->head()->GetScalarDatum(0, 3, value, nullptr));
  EXPECT_EQ(value, 7.0f);
  mfDeleteSimulation(true);
  EXPECT_FALSE(mfSetSimulationDatasetValue(7, 2));
}

}  // namespace
