// The schedule series of wells, species and boundaries on the injection-period times.
#include <gtest/gtest.h>

#include "UtchemFilesFixture.h"
#include "models/utchem/UtchemSpecies.h"
#include "models/utchem/UtchemWellSeries.h"
#include "plots/series/XYSeries.h"

namespace {

using UtchemWellSeriesTest = UtchemFilesFixture;

std::vector<double> yOf(int id) {
  std::vector<double> y;
  xyGetYValues(id, y);
  return y;
}
std::vector<double> xOf(int id) {
  std::vector<double> x;
  xyGetXValues(id, x);
  return x;
}

// The pointers lead into the simulation's own records, so the list must be collected again after
// species are added or removed.
std::vector<chspeciesrec*> allSpecies(chsimrec& sim) {
  std::vector<chspeciesrec*> list;
  int standardCount = 8;
  chCollectSpecies(sim, list, &standardCount, nullptr, false, nullptr);
  return list;
}

// Fitting goes by position, not by time: the old x values 0, 1, 2 and so on are replaced, and
// nothing is interpolated.
TEST_F(UtchemWellSeriesTest, SeriesAreFittedToThePeriodTimes) {
  const std::vector<double> times{0, 10, 20, 30};
  struct Case {
    std::vector<double> y, fitted;
  };
  // With four times only the first three values count, as the last time merely ends the last
  // period. So 1, 2, 3, 4 becomes 1, 2, 3, 3 although the length already fits.
  const std::vector<Case> cases{
      {{5, 6, 7, 8, 9}, {5, 6, 7, 7}},  // cut, the end repeating the last period
      {{5, 6}, {5, 6, 6, 6}},           // extended with the former last value
      {{4}, {0, 0, 0, 0}},              // too short to keep
      {{1, 2, 3, 4}, {1, 2, 3, 3}},
  };
  for (const Case& c : cases) {
    std::vector<double> x(c.y.size());
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = static_cast<double>(i);
    int id = xyNewSeries(XY_NO_LIST, x, c.y, "s");
    chFitSeriesToTimes(times, id);
    EXPECT_EQ(yOf(id), c.fitted) << c.y.size();
    EXPECT_EQ(xOf(id), times);
    xyDeleteSeries(id);
  }
  chtimerec time;
  time.periods.assign(3, chinjperiodrec{});
  time.periods[0].duration = 10, time.periods[1].duration = 5, time.periods[2].duration = 5;
  // The durations are added up from 0, so three periods give four times: 0, 10, 15 and 20.
  EXPECT_EQ(chGetInjectionTimes(time), (std::vector<double>{0, 10, 15, 20}));
}

TEST_F(UtchemWellSeriesTest, ANewWellGetsZeroSchedulesAndSalineInjection) {
  chsimrec& sim = newSimulation(3, 2, 1);
  sim.time.periods.assign(2, chinjperiodrec{});
  sim.time.periods[0].duration = sim.time.periods[1].duration = 10;
  sim.wells.emplace_back();
  chSyncWellSeries(sim);
  const chwellrec& well = sim.wells[0];
  // Two periods of 10 give three times, hence three values in each expected list.
  const std::vector<double> times{0, 10, 20}, zeros(3, 0.0), saline(3, 0.009);
  for (int id : {well.PWF.id(), well.QI[0].id(), well.QI[1].id(), well.QI[2].id()}) {
    EXPECT_EQ(xOf(id), times);
    EXPECT_EQ(yOf(id), zeros);
  }
  for (chspeciesrec* s : allSpecies(sim))
    for (int phase = 0; phase < 3; ++phase) {
      ASSERT_EQ(s->injected[phase].size(), 1u) << s->SPNAME;
      // Of all the species only chloride and calcium start with a concentration; it is the same in
      // all three phases.
      const bool salt = s->kind == CH_CHLORIDE || s->kind == CH_CALCIUM;
      EXPECT_EQ(yOf(s->injected[phase][0].id()), salt ? saline : zeros) << s->SPNAME;
    }
  for (const chownedseries& b : sim.boundaries.series) {
    EXPECT_EQ(yOf(b.id()), zeros);
    EXPECT_EQ(xySeriesName(b.id()), XY_NO_LIST);
  }
  EXPECT_TRUE(chHasMultipleInjectionPeriods());
  // The queries take no argument and read the current simulation, so a change made through this
  // reference shows at once.
  sim.time.periods.resize(1);
  EXPECT_FALSE(chHasMultipleInjectionPeriods());
  sim.time.useRefTime = 1;
  EXPECT_TRUE(chUseDatesTimes());
  // From here the references to the simulation and its well are dead; only the queries without
  // arguments may still be called.
  chDeleteSimulation();
  EXPECT_FALSE(chUseDatesTimes()) << "no simulation";
  EXPECT_FALSE(chHasMultipleInjectionPeriods());
}

// The place of a well in the list is also the place of its series in every species and phase, so a
// removal has to close the gap without disturbing the others.
TEST_F(UtchemWellSeriesTest, WellsAddedAndRemovedKeepOneInjectedSeriesPerWell) {
  chsimrec& sim = newSimulation(3, 2, 1);
  const std::vector<double> times = chGetInjectionTimes(sim.time);
  std::vector<chspeciesrec*> species = allSpecies(sim);
  for (int w = 0; w < 3; ++w) {
    sim.wells.emplace_back();
    chAddWellSeries(sim.wells.back(), w + 1, w, species, times);
  }
  chspeciesrec& water = sim.standard[CH_WATER];
  // The ids are taken before the removal, since they alone tell whether the surviving series are
  // the old ones or new ones.
  const int first = water.injected[1][0].id(), third = water.injected[1][2].id();
  // The index counts from 0, so this removes the middle well's entries. The well list is not
  // touched, which is why the test erases the well itself further down.
  chRemoveWellSeries(species, 1);
  for (chspeciesrec* s : species)
    for (int phase = 0; phase < 3; ++phase) EXPECT_EQ(s->injected[phase].size(), 2u);
  EXPECT_EQ(water.injected[1][0].id(), first);
  EXPECT_EQ(water.injected[1][1].id(), third);
  // Two entries remain at 0 and 1, so well index 2 lies just past the end.
  EXPECT_EQ(chInjectedSeries(water, 1, 2), -1) << "no entry past the list";
  // A species that came after the wells gets its entries on the next synchronisation.
  sim.wells.erase(sim.wells.begin() + 1);
  // Emptying one phase stands in for a species without entries; the synchronisation has to create
  // one for each of the two remaining wells.
  water.injected[2].clear();
  chSyncWellSeries(sim);
  ASSERT_EQ(water.injected[2].size(), 2u);
  EXPECT_TRUE(xySeriesExists(water.injected[2][0].id()));
  EXPECT_TRUE(xySeriesExists(water.injected[2][1].id()));
}

}  // namespace
