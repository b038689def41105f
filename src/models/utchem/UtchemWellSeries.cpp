/*
 * Keeps the schedule series in step with the injection periods: the period durations become a list
 * of times, and the pressure, rate, injected and boundary series are made or refitted on it.
 * chSyncWellSeries does this for a whole simulation, passing the same times to the well and
 * boundary functions. A species' injected lists are indexed by phase, then by well position, so
 * they have to follow the order of the wells.
 */
#include "models/utchem/UtchemWellSeries.h"

#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/UtchemSpecies.h"
#include "plots/series/XYSeries.h"

namespace {

// Chloride and calcium are injected at the reservoir's default salinity.
double defaultInjectedValue(const chspeciesrec& species) {
  return species.kind == CH_CHLORIDE || species.kind == CH_CALCIUM ? 0.009 : 0.0;
}

// A negative id, or one without a series, gets a new series holding the value at each time. An
// existing series keeps its own data and the value goes unused.
void makeOrFit(chownedseries& series, const std::vector<double>& times, double value) {
  if (series.id() < 0 || !xySeriesExists(series.id()))
    series.reset(chNewScheduleSeries(times, value));
  else
    chFitSeriesToTimes(times, series.id());
}

}  // namespace

// Durations 10 and 20 give the times 0, 10 and 30. Without periods the result is the single time
// 0, so it is never empty.
std::vector<double> chGetInjectionTimes(const chtimerec& time) {
  std::vector<double> times{0.0};
  for (const chinjperiodrec& period : time.periods) times.push_back(times.back() + period.duration);
  return times;
}

void chFitSeriesToTimes(const std::vector<double>& times, int series) {
  if (!xySeriesExists(series)) return;
  std::vector<double> y;
  xyGetYValues(series, y);
  if (y.size() < 2) {
    y.assign(times.size(), 0.0);
  } else {
    // Values 5, 7, 9, 9 cut to three times become 5, 7, 9, and the next line makes them 5, 7, 7.
    // Extended to five times they become 5, 7, 9, 9, 9.
    y.resize(times.size(), y.back());
    if (y.size() >= 2) y.back() = y[y.size() - 2];
  }
  xySetSeriesValues(series, times, y);
}

int chNewScheduleSeries(const std::vector<double>& times, double value) {
  const int id = xyNewSeries(XY_NO_LIST, times, std::vector<double>(times.size(), value), XY_NO_LIST);
  xySetSeriesFlags(id, 4, 1);
  xySetSeriesFlags(id, 1, 1);
  return id;
}

void chAddWellSeries(chwellrec& well, int n, int p, const std::vector<chspeciesrec*>& species,
                     const std::vector<double>& times) {
  makeOrFit(well.PWF, times, 0.0);
  for (chownedseries& rate : well.QI) makeOrFit(rate, times, 0.0);
  for (chspeciesrec* s : species) {
    for (std::vector<chownedseries>& list : s->injected) {
      if (static_cast<int>(list.size()) != n) {
        // A list one entry short keeps its entries and opens a gap at p: with n = 3 and p = 1 the
        // former entry 1 moves to 2. A list that is too long loses its tail first.
        list.resize(n > 0 ? n - 1 : 0);
        const int at = p < 0 ? 0 : (p > static_cast<int>(list.size()) ? static_cast<int>(list.size()) : p);
        list.insert(list.begin() + at, chownedseries());
      }
      if (p >= 0 && p < static_cast<int>(list.size())) makeOrFit(list[p], times, defaultInjectedValue(*s));
    }
  }
}

void chRemoveWellSeries(const std::vector<chspeciesrec*>& species, int p) {
  for (chspeciesrec* s : species)
    for (std::vector<chownedseries>& list : s->injected)
      if (p >= 0 && p < static_cast<int>(list.size())) list.erase(list.begin() + p);
}

void chFitBoundarySeries(chboundrec& boundaries, const std::vector<double>& times) {
  for (chownedseries& series : boundaries.series) makeOrFit(series, times, 0.0);
}

void chSyncWellSeries(chsimrec& sim) {
  const std::vector<double> times = chGetInjectionTimes(sim.time);
  std::vector<chspeciesrec*> components;
  int standardCount = 8;
  chCollectSpecies(sim, components, &standardCount, nullptr, false, nullptr);
  const int n = static_cast<int>(sim.wells.size());
  for (int w = 0; w < n; ++w) chAddWellSeries(sim.wells[w], n, w, components, times);
  chFitBoundarySeries(sim.boundaries, times);
}

int chInjectedSeries(const chspeciesrec& species, int phase, int well) {
  // The phase is tested first because the number of wells is read from that phase's list.
  if (phase < 0 || phase > 2 || well < 0 || well >= static_cast<int>(species.injected[phase].size())) return -1;
  return species.injected[phase][well].id();
}

bool chUseDatesTimes() {
  const chsimrec* sim = chGetSimulation();
  return sim && sim->time.useRefTime != 0;
}

bool chHasMultipleInjectionPeriods() {
  const chsimrec* sim = chGetSimulation();
  return sim && sim->time.periods.size() > 1;
}
