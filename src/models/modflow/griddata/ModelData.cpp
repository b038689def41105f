/*
 * Holds the stress periods with their timing, transport settings, point sources and
 * concentrations. The source lists are meant to run parallel, index n being the same source in
 * every period, so counts and searches read the first period alone and removals apply one test to
 * all. FindMt3dPointSource keeps a lazy index of that first list; whatever may remove or alter
 * sources drops the index, while appending lets it catch up. A period outside the range reads as
 * zero and ignores writes.
 */
#include "models/modflow/griddata/ModelData.h"

#include <algorithm>
#include <map>
#include <utility>

#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/LakeRecord.h"

namespace {

std::unique_ptr<EMfModelData> modelData;

template <class T>
T getField(const mfperiodrec* p, T mfperiodrec::*field) {
  return p ? p->*field : T{};
}

template <class T>
void setField(mfperiodrec* p, T mfperiodrec::*field, T value) {
  if (p) p->*field = value;
}

void removeIf(std::vector<mfperiodrec>& periods, const auto& goes) {
  for (mfperiodrec& p : periods) std::erase_if(p.pointSources, goes);
}

}  // namespace

std::unique_ptr<EMfModelData>& mfModelData() { return modelData; }

// For the class's own use: the source index stays, so a caller that removes or alters sources must
// drop it itself.
mfperiodrec* EMfModelData::period(int i) {
  return i >= 0 && i < GetNumStressPeriods() ? &periods_[static_cast<size_t>(i)] : nullptr;
}

// The caller may change the record, sources included, so the index goes first. Do not keep the
// pointer across FindMt3dPointSource, which builds the index again, or across a change in the
// number of periods, which can move the records.
mfperiodrec* EMfModelData::Period(int i) {
  dropSourceIndex();
  return period(i);
}

const mfperiodrec* EMfModelData::Period(int i) const {
  return i >= 0 && i < GetNumStressPeriods() ? &periods_[static_cast<size_t>(i)] : nullptr;
}

// Growing copies the last period with all its contents, which keeps the source lists parallel.
// From 2 to 4 periods, periods 2 and 3 (from 0) become copies of period 1, and the hook gets 2 and
// 4. Shrinking cuts from the end and calls no hook.
void EMfModelData::SetNumStressPeriods(int n) {
  const int c = GetNumStressPeriods();
  if (n == c || n < 0) return;
  dropSourceIndex();
  if (mflakrec* lakes = mfGetLakeData()) lakes->Resize(n);
  if (n < c) {
    periods_.resize(static_cast<size_t>(n));
    return;
  }
  // With no period to copy, a default one serves as the pattern.
  if (c == 0) periods_.emplace_back();
  const mfperiodrec last = periods_.back();
  periods_.resize(static_cast<size_t>(n), last);
  if (bcStore_ && bcHooks_.periodsAdded) bcHooks_.periodsAdded(*bcStore_, c, n);
}

// Sets timing and transport only; the period's flags, sources and concentrations stay.
void EMfModelData::SetStressPeriod(int i, const mfstressperiodrec& r) {
  mfperiodrec* p = period(i);
  if (!p) return;
  p->length = r.length;
  p->numTimeSteps = r.numTimeSteps;
  p->multiplier = r.multiplier;
  p->transportStepSize = r.transportStepSize;
  p->maxTransportSteps = r.maxTransportSteps;
  p->transportMultiplier = r.transportStepMultiplier;
  p->maxTransportStepSize = r.maxTransportStepSize;
  p->steadyState = r.steadyState != 0;
  p->transportSteadyState = r.transportSteadyState;
}

double EMfModelData::GetPeriodLength(int i) const { return getField(Period(i), &mfperiodrec::length); }
void EMfModelData::SetPeriodLength(int i, double v) { setField(period(i), &mfperiodrec::length, v); }
int EMfModelData::GetNumTimeSteps(int i) const { return getField(Period(i), &mfperiodrec::numTimeSteps); }
void EMfModelData::SetNumTimeSteps(int i, int v) { setField(period(i), &mfperiodrec::numTimeSteps, v); }
double EMfModelData::GetTimeStepMultiplier(int i) const { return getField(Period(i), &mfperiodrec::multiplier); }
void EMfModelData::SetTimeStepMultiplier(int i, double v) { setField(period(i), &mfperiodrec::multiplier, v); }
bool EMfModelData::IsSteadyState(int i) const { return getField(Period(i), &mfperiodrec::steadyState); }
void EMfModelData::SetSteadyState(int i, bool v) { setField(period(i), &mfperiodrec::steadyState, v); }
bool EMfModelData::IsTransportSteadyState(int i) const {
  return getField(Period(i), &mfperiodrec::transportSteadyState);
}
double EMfModelData::GetTransportStepSize(int i) const {
  return getField(Period(i), &mfperiodrec::transportStepSize);
}
void EMfModelData::SetTransportStepSize(int i, double v) { setField(period(i), &mfperiodrec::transportStepSize, v); }
int EMfModelData::GetMaxTransportSteps(int i) const { return getField(Period(i), &mfperiodrec::maxTransportSteps); }
void EMfModelData::SetMaxTransportSteps(int i, int v) { setField(period(i), &mfperiodrec::maxTransportSteps, v); }
double EMfModelData::GetTransportStepMultiplier(int i) const {
  return getField(Period(i), &mfperiodrec::transportMultiplier);
}
void EMfModelData::SetTransportStepMultiplier(int i, double v) {
  setField(period(i), &mfperiodrec::transportMultiplier, v);
}
double EMfModelData::GetMaxTransportStepSize(int i) const {
  return getField(Period(i), &mfperiodrec::maxTransportStepSize);
}
void EMfModelData::SetMaxTransportStepSize(int i, double v) {
  setField(period(i), &mfperiodrec::maxTransportStepSize, v);
}
bool EMfModelData::GetPointSourceFlag(int i) const { return getField(Period(i), &mfperiodrec::pointSourceFlag); }
void EMfModelData::SetPointSourceFlag(int i, bool v) { setField(period(i), &mfperiodrec::pointSourceFlag, v); }
bool EMfModelData::GetRechargeConcFlag(int i) const { return getField(Period(i), &mfperiodrec::rechargeConcFlag); }
void EMfModelData::SetRechargeConcFlag(int i, bool v) { setField(period(i), &mfperiodrec::rechargeConcFlag, v); }
bool EMfModelData::GetEtConcFlag(int i) const { return getField(Period(i), &mfperiodrec::etConcFlag); }
void EMfModelData::SetEtConcFlag(int i, bool v) { setField(period(i), &mfperiodrec::etConcFlag, v); }

// Other tokens are ignored. Only period i grows, so the source must be added to the other periods
// as well to keep the lists parallel.
void EMfModelData::AddMt3dPointSource(const std::string& token, const mfpointsourcerec& record, int i) {
  mfperiodrec* p = period(i);
  if (p && token == kMt3dPointSourceToken) p->pointSources.push_back(record);
}

const std::vector<mfpointsourcerec>* EMfModelData::GetMt3dSources(int i) const {
  const mfperiodrec* p = Period(i);
  return p ? &p->pointSources : nullptr;
}

int EMfModelData::GetNumMt3dSources() const {
  return periods_.empty() ? 0 : static_cast<int>(periods_.front().pointSources.size());
}

void EMfModelData::AddMt3dPointSourceToAllPeriods(const mfpointsourcerec& record) {
  for (mfperiodrec& p : periods_) p.pointSources.push_back(record);
}

std::size_t EMfModelData::SourceKeyHash::operator()(const SourceKey& k) const noexcept {
  return std::hash<const void*>()(k.cell) ^ (static_cast<std::size_t>(k.typeCode) * 0x9e3779b97f4a7c15ull);
}

// Map and counter go together: the counter says how much of the first list the map covers.
void EMfModelData::dropSourceIndex() const {
  sourceIndex_.clear();
  indexedSources_ = 0;
}

// Reads only the sources appended since the last search, then looks the key up. With 3 indexed and
// 2 appended, entries 3 and 4 are read.
int EMfModelData::FindMt3dPointSource(const gridcellrec* cell, int typeCode) const {
  if (periods_.empty()) return -1;
  const std::vector<mfpointsourcerec>& first = periods_.front().pointSources;
  // A list shorter than its indexed part has lost entries, so indexing starts over.
  if (indexedSources_ > first.size()) dropSourceIndex();
  for (; indexedSources_ < first.size(); ++indexedSources_) {
    const mfpointsourcerec& s = first[indexedSources_];
    // An existing key is kept, so among duplicates the lowest index is found.
    sourceIndex_.try_emplace({s.cell, s.typeCode}, indexedSources_);
  }
  const auto found = sourceIndex_.find({cell, typeCode});
  return found == sourceIndex_.end() ? -1 : static_cast<int>(found->second);
}

// The index is kept here, so do not change the cell or type code through the returned pointer.
mfpointsourcerec* EMfModelData::Mt3dSource(int i, int n) {
  mfperiodrec* p = period(i);
  if (!p || n < 0 || n >= static_cast<int>(p->pointSources.size())) return nullptr;
  return &p->pointSources[static_cast<size_t>(n)];
}

bool EMfModelData::RemoveMt3dPointSource(const gridcellrec* cell, int typeCode) {
  if (!cell) return false;
  dropSourceIndex();
  bool removed = false;
  removeIf(periods_, [&](const mfpointsourcerec& s) {
    const bool goes = s.cell == cell && s.typeCode == typeCode;
    // Gathered by reference over all periods, so one match anywhere is enough.
    removed = removed || goes;
    return goes;
  });
  return removed;
}

void EMfModelData::RemoveMt3dPointSourcesAtCells(const std::vector<int>& cellIds) {
  if (cellIds.empty()) return;
  dropSourceIndex();
  // The ids may come in any order; the binary search below needs them sorted.
  std::vector<int> sorted = cellIds;
  std::sort(sorted.begin(), sorted.end());
  removeIf(periods_, [&](const mfpointsourcerec& s) {
    return s.cell && std::binary_search(sorted.begin(), sorted.end(), static_cast<int>(s.cell->id()));
  });
}

void EMfModelData::FreeMt3dPointSources() {
  dropSourceIndex();
  for (mfperiodrec& p : periods_) p.pointSources.clear();
}

// Sources of the same cell and type code become one with the mean of their values, in the place of
// the first. With sources A, B, A, A of values 2, 5, 4, 6, A becomes 4, indices 3 and 2 are
// dropped, and A, B remain.
void EMfModelData::MergeMt3dPointSources() {
  if (periods_.empty()) return;
  dropSourceIndex();
  // Groups by (cell, type code) of the first period, each keeping its indices in list order; by the
  // invariant of the lists the same indices hold the same sources in every period.
  std::map<std::pair<const gridcellrec*, int>, std::vector<size_t>> groups;
  const std::vector<mfpointsourcerec>& first = periods_.front().pointSources;
  for (size_t n = 0; n < first.size(); ++n) groups[{first[n].cell, first[n].typeCode}].push_back(n);
  std::vector<size_t> dropped;
  for (const auto& [key, members] : groups) {
    if (members.size() < 2) continue;
    for (mfperiodrec& p : periods_) {
      std::vector<double>& mean = p.pointSources[members[0]].values;
      for (size_t v = 0; v < mean.size(); ++v) {
        double sum = mean[v];
        for (size_t m = 1; m < members.size(); ++m) {
          const std::vector<double>& other = p.pointSources[members[m]].values;
          // A value the other source lacks counts as 0, since the divisor stays the number of
          // members.
          if (v < other.size()) sum += other[v];
        }
        mean[v] = sum / static_cast<double>(members.size());
      }
    }
    dropped.insert(dropped.end(), members.begin() + 1, members.end());
  }
  // Sorting through reverse iterators gives descending order; erasing the highest index first
  // keeps the lower ones valid.
  std::sort(dropped.rbegin(), dropped.rend());
  for (mfperiodrec& p : periods_)
    for (size_t n : dropped) p.pointSources.erase(p.pointSources.begin() + static_cast<std::ptrdiff_t>(n));
}

void EMfModelData::FreeRechargeConcArrays() {
  for (mfperiodrec& p : periods_) p.rechargeConcentration.clear();
}

void EMfModelData::FreeEtConcArrays() {
  for (mfperiodrec& p : periods_) p.etConcentration.clear();
}

// Copies flags, sources and concentrations, not the timing, and needs one map entry per period
// here. An entry of -1 repeats the last old period used, at the start period 0: the map {0, -1, 1}
// reads 0, 0, 1. The source should be another object, as periods are overwritten along the way.
void EMfModelData::CopyWithPeriodMap(const EMfModelData& source, const std::vector<int>& map) {
  if (map.size() != periods_.size()) return;
  dropSourceIndex();
  int used = 0;
  for (size_t i = 0; i < map.size(); ++i) {
    if (map[i] != -1) used = map[i];
    const mfperiodrec* from = source.Period(used);
    // An old period the source does not have leaves this one as it is.
    if (!from) continue;
    mfperiodrec& to = periods_[i];
    to.pointSourceFlag = from->pointSourceFlag;
    to.rechargeConcFlag = from->rechargeConcFlag;
    to.etConcFlag = from->etConcFlag;
    to.pointSources = from->pointSources;
    to.rechargeConcentration = from->rechargeConcentration;
    to.etConcentration = from->etConcentration;
  }
  if (bcStore_ && source.bcStore_ && bcHooks_.periodsRemapped) bcHooks_.periodsRemapped(*bcStore_, map, *source.bcStore_);
}
