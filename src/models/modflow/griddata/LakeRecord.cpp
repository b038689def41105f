/*
 * Owns the lake record and keeps its tables rectangular: one entry per lake in the attribute
 * lists, one value per stress period in each flux list and in the reuse flags. Changes to the
 * periods run through forEachFluxList so that the four flux tables move together. Changes to the
 * lakes go through SetLakes, which checks a whole set before taking it. lakResizeTables instead
 * lays out blank tables for names that are already there.
 */
#include "models/modflow/griddata/LakeRecord.h"

#include <algorithm>
#include <exception>

namespace {

std::unique_ptr<mflakrec> lakeRecord;

// Calls the function once per lake and flux, so two lakes give eight calls; it may change the list
// in place.
template <class F>
void forEachFluxList(mflakfluxes& f, F each) {
  for (auto* lists : {&f.precipitation, &f.evaporation, &f.runoff, &f.withdrawal})
    for (std::vector<double>& list : *lists) each(list);
}

}  // namespace

std::unique_ptr<mflakrec>& mfLakeRecord() { return lakeRecord; }
mflakrec* mfGetLakeData() { return lakeRecord.get(); }
bool mfHasLakeData() { return lakeRecord != nullptr; }

mflakrec::mflakrec(int numPeriods) : numPeriods_(numPeriods > 0 ? numPeriods : 0) {
  usePrevious_.assign(static_cast<size_t>(numPeriods_), false);
}

// Every flux list and the flags gain one entry before the count goes up. Without periods there is
// no last value to repeat, and back() on an empty list would be undefined, hence the separate
// case.
void mflakrec::AppendPeriodCopy() {
  if (numPeriods_ == 0) {
    usePrevious_.push_back(false);
    forEachFluxList(fluxes_, [](std::vector<double>& list) { list.push_back(0.0); });
  } else {
    const bool last = usePrevious_.back();
    usePrevious_.push_back(last);
    forEachFluxList(fluxes_, [](std::vector<double>& list) { list.push_back(list.back()); });
  }
  ++numPeriods_;
}

// Also undoes a half-done append: lists that already grew are cut, the others keep their length. n
// must not be negative.
void mflakrec::CutPeriods(int n) {
  usePrevious_.resize(static_cast<size_t>(n));
  forEachFluxList(fluxes_, [n](std::vector<double>& list) { list.resize(static_cast<size_t>(n)); });
  numPeriods_ = n;
}

// The sizes come from names_ and numPeriods_, so the names must be in place first. Everything else
// in the tables is overwritten.
void mflakrec::lakResizeTables() {
  const size_t lakes = names_.size(), periods = static_cast<size_t>(numPeriods_);
  usePrevious_.assign(periods, false);
  parents_.assign(lakes, std::string());
  for (auto* values : {&initialStage_, &minimumStage_, &maximumStage_, &leakance_, &sillElevation_})
    values->assign(lakes, 0.0);
  for (auto* lists : {&fluxes_.precipitation, &fluxes_.evaporation, &fluxes_.runoff, &fluxes_.withdrawal})
    lists->assign(lakes, std::vector<double>(periods, 0.0));
}

// A failure half-way would leave lists of unequal lengths; cutting back to the old count keeps every
// list at one entry per period.
void mflakrec::Resize(int n) {
  if (n < 0) return;
  if (n < numPeriods_) {
    CutPeriods(n);
    return;
  }
  const int old = numPeriods_;
  try {
    while (numPeriods_ < n) AppendPeriodCopy();
  } catch (const std::exception&) {
    // The count may not have moved yet, but some lists may already be longer than it.
    CutPeriods(old);
  }
}

// Works out the old period behind each new one, builds flags and fluxes aside and moves them in at
// the end, so an exception on the way changes nothing. With two old periods the map {-1, 1, -1, 0}
// reads old periods 0, 1, 1, 0.
void mflakrec::RemapPeriods(const std::vector<int>& map) {
  if (map.empty()) return;
  try {
    std::vector<int> from;
    int used = 0;
    for (int old : map) {
      if (old != -1) used = old;
      // An index past the end falls back on the last old period; without old periods, -1 makes
      // holds() fail and yields zeros and clear flags.
      from.push_back(numPeriods_ > 0 ? std::clamp(used, 0, numPeriods_ - 1) : -1);
    }
    const auto holds = [](const auto& list, int old) { return old >= 0 && old < static_cast<int>(list.size()); };
    std::vector<bool> flags;
    for (int old : from) flags.push_back(holds(usePrevious_, old) && usePrevious_[static_cast<size_t>(old)]);
    // There is nothing before the first period to reuse, whatever flag came along with it.
    flags[0] = false;
    mflakfluxes fluxes = fluxes_;
    forEachFluxList(fluxes, [&](std::vector<double>& list) {
      std::vector<double> moved;
      for (int old : from) moved.push_back(holds(list, old) ? list[static_cast<size_t>(old)] : 0.0);
      list = std::move(moved);
    });
    usePrevious_ = std::move(flags);
    fluxes_ = std::move(fluxes);
    numPeriods_ = static_cast<int>(map.size());
  } catch (const std::exception&) {
  }
}

// Starts with every flag but the first set and clears one as soon as any lake's flux differs from
// the period before. Precipitation of 1, 1, 2 with the other fluxes constant gives false, true,
// false. The comparison is exact, so the slightest difference counts.
void mflakrec::RecomputeUsePrevious() {
  if (names_.empty() || fluxes_.precipitation.empty()) return;
  try {
    std::vector<bool> flags(fluxes_.precipitation.front().size(), true);
    if (!flags.empty()) flags[0] = false;
    for (size_t i = 1; i < flags.size(); ++i)
      forEachFluxList(fluxes_, [&](std::vector<double>& list) {
        if (i < list.size() && list[i] != list[i - 1]) flags[i] = false;
      });
    usePrevious_ = std::move(flags);
  } catch (const std::exception&) {
  }
}

bool mflakrec::SetUsePrevious(const std::vector<bool>& flags) {
  if (flags.size() != static_cast<size_t>(numPeriods_)) return false;
  usePrevious_ = flags;
  return true;
}

// All lengths are checked against the number of names and periods before the first member is
// assigned. The reuse flags are not touched; RecomputeUsePrevious derives them from the new
// fluxes.
bool mflakrec::SetLakes(const Lakes& lakes) {
  const size_t n = lakes.names.size();
  for (const auto* list : {&lakes.initialStage, &lakes.minimumStage, &lakes.maximumStage, &lakes.leakance,
                           &lakes.sillElevation})
    if (list->size() != n) return false;
  if (lakes.parents.size() != n) return false;
  mflakfluxes fluxes = lakes.fluxes;
  bool periodsMatch = true;
  for (const auto* lists : {&fluxes.precipitation, &fluxes.evaporation, &fluxes.runoff, &fluxes.withdrawal}) {
    if (lists->size() != n) return false;
    for (const std::vector<double>& list : *lists) periodsMatch = periodsMatch && list.size() == static_cast<size_t>(numPeriods_);
  }
  if (!periodsMatch) return false;
  names_ = lakes.names;
  parents_ = lakes.parents;
  initialStage_ = lakes.initialStage;
  minimumStage_ = lakes.minimumStage;
  maximumStage_ = lakes.maximumStage;
  leakance_ = lakes.leakance;
  sillElevation_ = lakes.sillElevation;
  fluxes_ = std::move(fluxes);
  return true;
}

bool mflakrec::lakAddLake(const std::string& name, const std::string& outlet, double stage, double minimumStage,
                          double maximumStage, double leakance, double sillElevation,
                          const std::vector<double>& precipitation, const std::vector<double>& evaporation,
                          const std::vector<double>& runoff, const std::vector<double>& withdrawal) {
  // The lake is added to a copy of all tables, so SetLakes can refuse the set and leave the record
  // as it was.
  Lakes lakes{names_, parents_, initialStage_, minimumStage_, maximumStage_, leakance_, sillElevation_, fluxes_};
  lakes.names.push_back(name.empty() ? "Lake(1)" : name);
  lakes.parents.push_back(outlet);
  lakes.initialStage.push_back(stage);
  lakes.minimumStage.push_back(minimumStage);
  lakes.maximumStage.push_back(maximumStage);
  lakes.leakance.push_back(leakance);
  lakes.sillElevation.push_back(sillElevation);
  lakes.fluxes.precipitation.push_back(precipitation);
  lakes.fluxes.evaporation.push_back(evaporation);
  lakes.fluxes.runoff.push_back(runoff);
  lakes.fluxes.withdrawal.push_back(withdrawal);
  return SetLakes(lakes);
}
