// The stress-period table: times of time steps, resizing, step reconciliation and point sources.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ModflowFixture.h"
#include "geom/grid/GridQueries.h"
#include "models/times/SimulatorTimes.h"

namespace {

class StressPeriodsTest : public ModflowFixture {
 protected:
  // A transient simulation whose periods have the given lengths, step counts and multipliers.
  struct Period {
    double length;
    int steps;
    double multiplier;
  };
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
};

TEST_F(StressPeriodsTest, StepsGrowByTheMultiplierAndTheLastEndsWithThePeriod) {
  transient({{5.0, 1, 1.0}, {10.0, 3, 2.0}});
  const double start = 5.0;
  EXPECT_DOUBLE_EQ(mfiGetTimeFromIndices(1, 1), start);
  EXPECT_DOUBLE_EQ(mfiGetTimeFromIndices(2, 1) - start, 10.0 / 7);
  EXPECT_DOUBLE_EQ(mfiGetTimeFromIndices(3, 1), start + 30.0 / 7);
  EXPECT_DOUBLE_EQ(mfGetTimeInTimeStep(1, 3, 1.0), 15.0);
  EXPECT_DOUBLE_EQ(mfGetTimeInTimeStep(1, 3, 1.0) - mfiGetTimeFromIndices(3, 1), 40.0 / 7);
  EXPECT_DOUBLE_EQ(mfGetTimeInTimeStep(1, 2, 0.5), start + 10.0 / 7 + 10.0 / 7);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(mfiGetTimeFromIndices(4, 1), -999.0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error getting time in mfiGetTimeFromIndices.");
}

// Guards the step sum of a period whose step count was set to 0: it counts as one step instead of
// dividing by an empty sum.
TEST_F(StressPeriodsTest, APeriodSetToNoStepsCountsAsOneStep) {
  transient({{4.0, 2, 1.0}, {6.0, 2, 3.0}});
  mfModelData()->SetNumTimeSteps(1, 0);
  EXPECT_DOUBLE_EQ(mfGetTimeInTimeStep(1, 1, 0.5), 7.0);
  EXPECT_DOUBLE_EQ(mfGetTimeInTimeStep(1, 1, 1.0), 10.0);
}

TEST_F(StressPeriodsTest, GrowingCopiesTheLastPeriodWithItsSourcesAndShrinkingKeepsTheFirst) {
  transient({{1.0, 1, 1.0}, {7.0, 4, 1.5}});
  EMfModelData& d = *mfModelData();
  mfpointsourcerec source;
  source.cell = geGet3DCell(1, 1, 1);
  source.typeCode = 1;
  source.values = {3.0};
  d.AddMt3dPointSource(kMt3dPointSourceToken, source, 1);
  d.AddMt3dPointSource("another caller", source, 1);
  d.Period(1)->rechargeConcentration.resize(1);
  d.Period(1)->rechargeConcentration[0].createAndInitCells(2.5, 2, 2);
  d.Period(1)->rechargeConcentration[0].FlushValues();
  mfSetNumStressPeriods(4);
  ASSERT_EQ(d.GetNumStressPeriods(), 4);
  for (int p = 2; p < 4; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(d.GetPeriodLength(p), 7.0);
    EXPECT_EQ(d.GetNumTimeSteps(p), 4);
    EXPECT_EQ(d.GetTimeStepMultiplier(p), 1.5);
    ASSERT_EQ(d.GetMt3dSources(p)->size(), 1u) << "only the transfer's token adds a source";
    EXPECT_EQ(d.GetMt3dSources(p)->front(), source);
    double v = 0.0;
    EXPECT_TRUE(d.Period(p)->rechargeConcentration[0].GetValue(1, 1, v));
    EXPECT_EQ(v, 2.5);
  }
  mfSetNumStressPeriods(1);
  EXPECT_EQ(d.GetNumStressPeriods(), 1);
  EXPECT_EQ(d.GetPeriodLength(0), 1.0);
  EXPECT_EQ(d.GetPeriodLength(3), 0.0) << "outside the table";
}

TEST_F(StressPeriodsTest, ASteadySimulationHasOnePeriodAndKeepsStepCountsOfTheTransportModel) {
  transient({{1.0, 2, 1.0}, {1.0, 2, 1.0}});
  EXPECT_EQ(mfGetNumStressPeriods(), 2);
  fdiSetGridModelHooks(GridModel::Transport, {[] { return true; }, [] {}});
  mfstressperiodrec r;
  r.numTimeSteps = 5;
  r.steadyState = 2;
  mfSetStressPeriod(1, kCallerModflow, r);
  EXPECT_EQ(mfModelData()->GetNumTimeSteps(1), 2);
  EXPECT_TRUE(asked("Time steps in MODFLOW stress period conflict with existing MT3D stress period time steps.  "
                    "Existing MT3D time step data will be used."));
  mfSimulation()->steadyState = 1;
  EXPECT_EQ(mfGetNumStressPeriods(), 1);
}

TEST_F(StressPeriodsTest, OutputTimesAreTheEndsOfTheTimeSteps) {
  transient({{2.0, 1, 1.0}, {4.0, 2, 1.0}});
  EXPECT_TRUE(mfSimulationIsTransient());
  std::vector<double> times;
  mfGetOutputTimes(times);
  EXPECT_EQ(times, (std::vector<double>{2.0, 4.0, 6.0}));
  mfSimulation()->outputAtLastStepOnly = true;
  mfGetOutputTimes(times);
  EXPECT_EQ(times, (std::vector<double>{2.0, 6.0}));
}

TEST_F(StressPeriodsTest, SourcesOfOneCellAndTypeMergeIntoTheirMean) {
  struct Case {
    const char* name;
    std::vector<int> types;
    std::vector<double> values;
    std::vector<double> merged;
  } cases[] = {
      {"three wells", {1, 1, 1}, {2, 4, 9}, {5}},
      {"a well and a mass loading", {1, 4}, {2, 4}, {2, 4}},
  };
  transient({{1.0, 1, 1.0}, {1.0, 1, 1.0}});
  EMfModelData& d = *mfModelData();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    d.FreeMt3dPointSources();
    for (size_t n = 0; n < c.types.size(); ++n) {
      mfpointsourcerec s;
      s.cell = geGet3DCell(1, 1, 1);
      s.typeCode = c.types[n];
      s.values = {c.values[n]};
      d.AddMt3dPointSourceToAllPeriods(s);
    }
    d.MergeMt3dPointSources();
    for (int p = 0; p < 2; ++p) {
      std::vector<double> values;
      for (const mfpointsourcerec& s : *d.GetMt3dSources(p)) values.push_back(s.values[0]);
      EXPECT_EQ(values, c.merged) << "period " << p;
    }
  }
}

// The lists of all periods hold the same sources in the same order: a removal acts on every period
// and leaves the periods themselves.
TEST_F(StressPeriodsTest, RemovingSourcesEmptiesThemFromEveryPeriod) {
  transient({{1.0, 1, 1.0}, {1.0, 1, 1.0}, {1.0, 1, 1.0}});
  EMfModelData& d = *mfModelData();
  gridcellrec* first = geGet3DCell(1, 1, 1);
  gridcellrec* second = geGet3DCell(2, 1, 1);
  const struct {
    gridcellrec* cell;
    int typeCode;
  } sources[] = {{first, 1}, {first, 2}, {second, 2}, {first, 2}};
  for (const auto& s : sources) d.AddMt3dPointSourceToAllPeriods({s.cell, s.typeCode, {1.0}});
  const auto kept = [&d](int period) {
    std::vector<std::pair<const gridcellrec*, int>> keys;
    for (const mfpointsourcerec& s : *d.GetMt3dSources(period)) keys.emplace_back(s.cell, s.typeCode);
    return keys;
  };
  EXPECT_FALSE(d.RemoveMt3dPointSource(nullptr, 2));
  EXPECT_TRUE(d.RemoveMt3dPointSource(first, 2));
  EXPECT_FALSE(d.RemoveMt3dPointSource(first, 2)) << "nothing left to remove";
  for (int p = 0; p < 3; ++p)
    EXPECT_EQ(kept(p), (std::vector<std::pair<const gridcellrec*, int>>{{first, 1}, {second, 2}})) << "period " << p;
  d.RemoveMt3dPointSourcesAtCells({static_cast<int>(first->id())});
  d.RemoveMt3dPointSourcesAtCells({});
  for (int p = 0; p < 3; ++p)
    EXPECT_EQ(kept(p), (std::vector<std::pair<const gridcellrec*, int>>{{second, 2}})) << "period " << p;
  EXPECT_EQ(d.GetNumStressPeriods(), 3);
}

// Deleting one model keeps the table while the other still runs on it.
TEST_F(StressPeriodsTest, TheTableOutlivesOneModelWhileTheOtherNeedsIt) {
  transient({{1.0, 1, 1.0}});
  const struct {
    int caller;
    bool transport;
    bool deleted;
  } cases[] = {{kCallerModflow, true, false},
               {kCallerTransport, false, false},  // the MODFLOW simulation stands
               {kCallerModflow, false, true},
               {kCallerInitialisation, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caller);
    fdiSetGridModelHooks(GridModel::Transport, {[t = c.transport] { return t; }, [] {}});
    mfSetNumStressPeriods(2);
    EXPECT_EQ(mfDeleteStressPeriodsIfUnused(c.caller), c.deleted);
    EXPECT_EQ(mfModelData() == nullptr, c.deleted);
  }
}

}  // namespace
