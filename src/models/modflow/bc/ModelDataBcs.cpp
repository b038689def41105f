// The model data's boundary-condition members: each forwards to the store the record owns.
#include "models/modflow/griddata/ModelData.h"

#include "models/modflow/bc/BcStore.h"

namespace {

// These kinds number the areal arrays and are separate from the list types: 4 is recharge here,
// while the store passes 4 as a list type for the stream.
constexpr int kEtKind = 0, kRechargeKind = 4;

void addPeriods(EMfBcStore& store, int oldCount, int newCount) {
  // The first periods need a file to go into, so it is ensured before they are added. Only the
  // difference is passed on: going from 3 to 5 periods adds 2.
  if (oldCount == 0) store.EnsureFile();
  store.AddStressPeriods(newCount - oldCount);
}

void remapPeriods(EMfBcStore& store, const std::vector<int>& map, EMfBcStore& oldStore) {
  store.RemapStressPeriods(map, oldStore);
}

}  // namespace

// Creates the store once; later calls return at once and keep the existing store with its data.
// The hooks are filled in the same step, so they are set whenever this function has made a store.
void EMfModelData::MakeBcStore() {
  if (bcStore_) return;
  bcStore_ = std::make_shared<EMfBcStore>();
  bcHooks_.periodsAdded = addPeriods;
  bcHooks_.periodsRemapped = remapPeriods;
  // A table that already has periods gets them in the new store too.
  if (const int periods = GetNumStressPeriods(); periods > 0) addPeriods(*bcStore_, 0, periods);
}

// Gives 0 for a missing store and for an unknown type as well as for an empty list. It asks the
// object directly, without the file bracket the store's list getters use.
int EMfModelData::GetNumBcs(int type) const {
  const EMfBcSourceSink* bc = bcStore_ ? bcStore_->GetSourceSink(type) : nullptr;
  return bc ? bc->NumCells() : 0;
}

// Without a store the result is false and the output is not touched, so callers must test the
// result before using the list. The getters that follow behave the same way.
bool EMfModelData::GetBcCellIds(int type, std::vector<int>* out) const {
  return bcStore_ && bcStore_->GetCellIds(type, out);
}
bool EMfModelData::GetBcNames(int type, std::vector<std::string>* out) const {
  return bcStore_ && bcStore_->GetNames(type, out);
}
bool EMfModelData::GetBcIfaces(int type, std::vector<int>* out) const {
  return bcStore_ && bcStore_->GetIface(type, out);
}
bool EMfModelData::GetBcMapIds(int type, std::vector<std::string>* out) const {
  return bcStore_ && bcStore_->GetMapIds(type, out);
}
bool EMfModelData::GetBcFactors(int type, std::vector<double>* out) const {
  return bcStore_ && bcStore_->GetFactors(type, out);
}
bool EMfModelData::GetRiverValues(std::vector<BcCellSeries>* out) const {
  return bcStore_ && bcStore_->GetRiverValues(out);
}
bool EMfModelData::GetDrainValues(std::vector<BcCellSeries>* out) const {
  return bcStore_ && bcStore_->GetDrainValues(out);
}
bool EMfModelData::GetGhbValues(std::vector<BcCellSeries>* out) const {
  return bcStore_ && bcStore_->GetGhbValues(out);
}
bool EMfModelData::GetChdValues(std::vector<BcCellSeries>* out) const {
  return bcStore_ && bcStore_->GetChdValues(out);
}
bool EMfModelData::GetWellValues(std::vector<BcCellSeries>* out) const {
  return bcStore_ && bcStore_->GetWellValues(out);
}
bool EMfModelData::GetStreamValues(std::vector<BcCellSeries>* out) const {
  return bcStore_ && bcStore_->GetStreamValues(out);
}

// Without a store the four lists keep what they held; with one they are cleared before the file is
// read.
bool EMfModelData::GetStreamSegments(std::vector<int>* segmentIds, std::vector<std::vector<double>>* flows,
                                     std::vector<std::vector<int>>* tributaries, std::vector<int>* upstreamIds) const {
  return bcStore_ && bcStore_->GetStreamSegments(segmentIds, flows, tributaries, upstreamIds);
}
bool EMfModelData::GetStreamReachSegmentIds(std::vector<int>* out) const {
  return bcStore_ && bcStore_->GetReachSegmentIds(out);
}
// Empty flows change nothing and still return true, provided there is a store.
bool EMfModelData::SetStreamSegments(const std::vector<int>& segmentIds, const std::vector<std::vector<double>>& flows,
                                     const std::vector<std::vector<int>>& tributaries,
                                     const std::vector<int>& upstreamIds) {
  return bcStore_ && bcStore_->SetStreamSegments(segmentIds, flows, tributaries, upstreamIds);
}
// Writes the flows alone, from the first segment and period on; segment numbers, tributaries and
// upstream ids stay as stored. Rows must follow the stored order of the segments, as no ids are
// passed to match them.
bool EMfModelData::SetSegmentFlows(const std::vector<std::vector<double>>& flows) {
  return bcStore_ && bcStore_->SetSegmentFlows(flows);
}
// False does not mean that nothing changed: the table of segments may have been sorted although
// the reaches could not be.
bool EMfModelData::SortStreamSegments() { return bcStore_ && bcStore_->SortStreamSegments(); }

// Gives no result, so a missing store or an unknown type goes unreported.
void EMfModelData::SetBcUseLast(int period, int type, bool flag) {
  if (bcStore_) bcStore_->SetUseLast(period, type, flag);
}
// False can mean a cleared flag, a missing store or a failed read; the caller cannot tell them
// apart.
bool EMfModelData::GetBcUseLast(int period, int type) const { return bcStore_ && bcStore_->GetUseLast(period, type); }
bool EMfModelData::ApplyBcUseLast(int type) { return bcStore_ && bcStore_->ApplyUseLast(type); }

// A third series counts only together with a second. Map ids come before names here, but after
// them in AddBcCellsFromCache; both are string lists, so a swap compiles without complaint.
bool EMfModelData::AddBcCells(int type, const std::vector<int>& ids, const std::vector<std::string>& mapIds,
                              const std::vector<std::string>& names, const std::vector<double>& factors,
                              const std::vector<int>& iface, const BcCellSeries* series1, const BcCellSeries* series2,
                              const BcCellSeries* series3) {
  return bcStore_ && bcStore_->AddCells(type, ids, mapIds, names, factors, iface, series1, series2, series3);
}

// Takes any number of series, one for each value of a cell. The first one sets the number of cells
// and periods for all of them.
bool EMfModelData::AddStreamCells(const std::vector<int>& ids, const std::vector<std::string>& mapIds,
                                  const std::vector<std::string>& names, const std::vector<double>& factors,
                                  const std::vector<int>& iface, const std::vector<int>& reachSegmentIds,
                                  const std::vector<BcCellSeries>& series) {
  return bcStore_ && bcStore_->AddStreamCells(ids, mapIds, names, factors, iface, reachSegmentIds, series);
}

// Serves to store values in portions of periods: a first call with firstPeriod 0 and ten periods
// adds the cells, and a second with firstPeriod 10 and the same ids only adds values. The ids must
// begin with all stored cells in their stored order, otherwise the store warns and writes nothing.
bool EMfModelData::AddBcCellsFromCache(int type, int firstPeriod, const std::vector<int>& ids,
                                       const std::vector<std::string>& names, const std::vector<std::string>& mapIds,
                                       const std::vector<double>& factors, const std::vector<int>& iface,
                                       const BcCellSeries* series1, const BcCellSeries* series2,
                                       const BcCellSeries* series3) {
  // A missing first series is refused here, because bcSeriesBlock would turn it into an empty
  // block and report no error.
  if (!bcStore_ || !series1) return false;
  std::vector<const BcCellSeries*> series = {series1};
  if (series2) series.push_back(series2);
  // The same rule as in the store's AddCells: the place in the list decides which value a series
  // becomes, so there may be no gap.
  if (series2 && series3) series.push_back(series3);
  EContinuousArray3D block;
  // The store is reached only with a complete block, so a failed allocation leaves the stored
  // cells alone.
  return bcSeriesBlock(series, &block) &&
         bcStore_->AddCellsFromCache(type, firstPeriod, ids, names, mapIds, factors, iface, block);
}

bool EMfModelData::RemoveBcCells(int type, const std::vector<int>& ids) {
  return bcStore_ && bcStore_->RemoveCellsById(type, ids);
}
// Takes positions in the stored list, where RemoveBcCells takes cell ids.
bool EMfModelData::RemoveBcCellsAt(int type, const std::vector<int>& indices) {
  return bcStore_ && bcStore_->RemoveCellsAt(type, indices);
}
// The range holds a start and a count for each of value, cell and period, so a caller can read a
// part without loading the whole set.
bool EMfModelData::ReadBcValueBlock(int type, const BcValueRange& range, EContinuousArray3D* out) const {
  return bcStore_ && bcStore_->ReadValueBlock(type, range, out);
}
// The order of the arguments matters, since both series have the same type: start heads first,
// then end heads.
bool EMfModelData::SetSpecHeadValues(const BcCellSeries& startHeads, const BcCellSeries& endHeads) {
  return bcStore_ && bcStore_->SetSpecHeadValues(startHeads, endHeads);
}

// The multipliers come back in a list of their own, next to the values.
bool EMfModelData::GetArealBcValues(int kind, BcCellSeries* out, std::vector<double>* multipliers) const {
  return bcStore_ && bcStore_->GetArealArrays(kind, out, multipliers);
}
bool EMfModelData::GetArealValues(int kind, const std::vector<int>& cellIds, BcCellSeries* out) const {
  return bcStore_ && bcStore_->GetArealCellSeries(kind, cellIds, out);
}
bool EMfModelData::SetArealValues(int kind, const std::vector<int>& cellIds, const BcCellSeries& series) {
  return bcStore_ && bcStore_->SetArealCellSeries(kind, cellIds, series);
}
bool EMfModelData::GetArealPeriodArray(int period, int kind, std::vector<double>* out, double* multiplier) const {
  return bcStore_ && bcStore_->GetArealPeriodArray(period, kind, out, multiplier);
}
// Takes the values as a list of lists, while GetArealPeriodArray returns them as one flat list;
// what was read has to be split before it can be passed back.
bool EMfModelData::SetArealPeriodArray(int period, int kind, const std::vector<std::vector<double>>& rowLists,
                                       double multiplier) {
  return bcStore_ && bcStore_->SetArealPeriodArray(period, kind, rowLists, multiplier);
}
void EMfModelData::SetArealUseLast(int period, int kind, bool flag) {
  if (bcStore_) bcStore_->SetArealUseLast(period, kind, flag);
}
bool EMfModelData::GetArealUseLast(int period, int kind) const {
  return bcStore_ && bcStore_->GetArealUseLast(period, kind);
}
bool EMfModelData::ApplyArealUseLast(int kind) { return bcStore_ && bcStore_->ApplyArealUseLast(kind); }
bool EMfModelData::AddArealZoneSeries(int kind, const std::vector<std::vector<int>>& zoneCells,
                                      const std::vector<std::vector<double>>& zoneSeries) {
  return bcStore_ && bcStore_->AddArealZoneSeries(kind, zoneCells, zoneSeries);
}
bool EMfModelData::SetArealAllPeriods(int kind, const std::vector<std::vector<std::vector<double>>>& periodRows,
                                      const std::vector<double>& multipliers) {
  return bcStore_ && bcStore_->SetArealAllPeriods(kind, periodRows, multipliers);
}

bool EMfModelData::SetArealValueBlock(int firstPeriod, int kind, const EContinuousArray3D& values,
                                      const std::vector<std::vector<double>>& multipliers) {
  return bcStore_ && bcStore_->WriteArealBlock(firstPeriod, kind, values, multipliers);
}

// This call and InitEtBc differ only in the kind they fix, which spares callers the number.
bool EMfModelData::InitRechargeBc(int rows, int cols, int periods) {
  return bcStore_ && bcStore_->SetArealDimensions(kRechargeKind, rows, cols, periods);
}
bool EMfModelData::InitEtBc(int rows, int cols, int periods) {
  return bcStore_ && bcStore_->SetArealDimensions(kEtKind, rows, cols, periods);
}

// Opens a bracket that EndBcAccess must close, so that several calls can share one open file.
// SortStreamSegments sets its own bracket inside, so brackets may be nested. No result is given; a
// file that did not open shows in the calls that follow.
void EMfModelData::BeginBcAccess() {
  if (bcStore_) bcStore_->BeginKeepOpen();
}
void EMfModelData::EndBcAccess() {
  if (bcStore_) bcStore_->EndKeepOpen();
}

void EMfModelData::GridEditedBcs(int position, int oldRows, int oldCols, int oldLayers, int axis, int count,
                                 bool deleted) {
  // Without a store there are no stored conditions to adapt to the edited grid.
  if (bcStore_) bcStore_->GridEdited(position, oldRows, oldCols, oldLayers, axis, count, deleted);
}

// A copy that could not be made is reported: a dialog must not edit a copy without a file.
bool EMfModelData::MakeBcWorkingCopy(int type, EMfBc* copy) {
  // Unlike the getters, this succeeds without a store and then leaves the copy as it was. Only a
  // null copy or a failure in the store gives false.
  return copy && (!bcStore_ || bcStore_->MakeWorkingCopy(type, copy));
}
bool EMfModelData::MakeArealWorkingCopy(int kind, EMfBc* copy) {
  return copy && (!bcStore_ || bcStore_->MakeArealWorkingCopy(kind, copy));
}
// Without a store there is nothing to write back to, which counts as success, in step with
// MakeBcWorkingCopy. A null copy is refused in either case.
bool EMfModelData::WriteBackBc(int type, EMfBc* copy) {
  return copy && (!bcStore_ || bcStore_->WriteBack(type, copy));
}
bool EMfModelData::WriteBackAreal(int kind, EMfBc* copy) {
  return copy && (!bcStore_ || bcStore_->WriteBackAreal(kind, copy));
}
