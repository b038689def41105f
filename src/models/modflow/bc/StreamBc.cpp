/*
 * Adds segments to the cell list: a segment number for each reach, and ids, upstream ids,
 * tributaries and inflows for each segment. numSegments plays the part for the segment sets that
 * numCells plays for the cell sets, so rows beyond it are ignored. The base class drives much of
 * the work and calls back through virtual methods, namely CreateSegmentDataSets when the sets are
 * made, KeepExtraCellData when cells are removed and CopyCellData during a copy. Inflows are the
 * one segment item that depends on the periods, so CopyTo and RemapStressPeriods handle them
 * separately.
 */
#include "models/modflow/bc/StreamBc.h"

#include <algorithm>

#include "models/modflow/bc/BcDataSets.h"

namespace {

// Brings a list to n entries: {4, 5, 6} becomes {4, 5} for n = 2 and {4, 5, 6, 0} for n = 4. A
// negative n gives an empty list.
std::vector<int> cutOrPadded(std::vector<int> list, int n) {
  list.resize(static_cast<size_t>(std::max(n, 0)), 0);
  return list;
}

}  // namespace

bool EMfBcStr::ClearCells() {
  numSegments = 0;
  return EMfBcSourceSink::ClearCells();
}

void EMfBcStr::Reset() {
  numSegments = 0;
  EMfBcSourceSink::Reset();
}

void EMfBcStr::GridEdited(int, int, int, int, int, int, bool) { ClearCells(); }

bool EMfBcStr::CreateSegmentDataSets() {
  for (const char* set : {kBcReachSegments, kBcSegmentIds, kBcUpstreamIds})
    if (!bcCreateSet(fileId, SetPath(set), H5T_NATIVE_INT, {50})) return false;
  return bcCreateSet(fileId, SetPath(kBcSegmentFlows), H5T_NATIVE_DOUBLE, {50, 50}) &&
         bcCreateSet(fileId, SetPath(kBcTributaries), H5T_NATIVE_INT, {50, kMaxTributaries});
}

// Runs inside RemoveCellsAt while numCells still has its old value, so the list read here matches
// the old indices in kept. The segments themselves stay, even if one loses its last reach.
bool EMfBcStr::KeepExtraCellData(const std::vector<int>& kept) {
  std::vector<int> segments, rest;
  if (!GetReachSegmentIds(&segments)) return false;
  for (int index : kept) rest.push_back(segments[static_cast<size_t>(index)]);
  return bcWriteInts(fileId, SetPath(kBcReachSegments), 0, rest);
}

bool EMfBcStr::GetReachSegmentIds(std::vector<int>* out) const {
  return bcReadFirstInts(fileId, SetPath(kBcReachSegments), numCells, out);
}

// AppendCells does not write segment numbers, so they must be set afterwards with the index it
// returned in firstOut. Adding 3 reaches to 8 gives first = 8 and fills entries 8 to 10. Until
// then GetReachSegmentIds, which asks for numCells entries, has no proper numbers for the new
// reaches.
bool EMfBcStr::SetReachSegmentIds(int first, const std::vector<int>& segments) {
  return bcWriteInts(fileId, SetPath(kBcReachSegments), first, segments);
}

// The lists become row-major blocks with one row per segment, padded with zeros. The first flow
// list fixes the number of periods: if it has 3 entries, a later list of 5 is cut to 3 and one of
// 2 gets a final 0.0.
bool EMfBcStr::SetSegments(const std::vector<int>& segmentIds, const std::vector<std::vector<double>>& flows,
                           const std::vector<std::vector<int>>& tributaries, const std::vector<int>& upstreamIds) {
  const int segments = static_cast<int>(segmentIds.size());
  const int periods = flows.empty() ? 0 : static_cast<int>(flows.front().size());
  std::vector<double> flowBlock(static_cast<size_t>(segments) * periods, 0.0);
  std::vector<int> tributaryBlock(static_cast<size_t>(segments) * kMaxTributaries, 0);
  for (int s = 0; s < segments; ++s) {
    if (s < static_cast<int>(flows.size()))
      std::copy_n(flows[s].begin(), std::min<size_t>(flows[s].size(), periods), flowBlock.begin() + s * periods);
    if (s < static_cast<int>(tributaries.size()))
      std::copy_n(tributaries[s].begin(), std::min<size_t>(tributaries[s].size(), kMaxTributaries),
                  tributaryBlock.begin() + s * kMaxTributaries);
  }
  numSegments = segments;
  return bcWriteDoubleBlock(fileId, SetPath(kBcSegmentFlows), 0, segments, 0, periods, flowBlock.data()) &&
         bcWriteIntBlock(fileId, SetPath(kBcTributaries), 0, segments, 0, kMaxTributaries, tributaryBlock.data()) &&
         bcWriteInts(fileId, SetPath(kBcSegmentIds), 0, segmentIds) &&
         bcWriteInts(fileId, SetPath(kBcUpstreamIds), 0, cutOrPadded(upstreamIds, segments));
}

// The ids and upstream ids are required, while a tributary or flow set that cannot be read yields
// empty lists or zero flows.
bool EMfBcStr::GetSegments(std::vector<int>* segmentIds, std::vector<std::vector<double>>* flows,
                           std::vector<std::vector<int>>* tributaries, std::vector<int>* upstreamIds) const {
  std::vector<int> ids, upstream, tributaryBlock;
  std::vector<double> flowBlock;
  int rows = 0, columns = 0;
  if (!bcReadInts(fileId, SetPath(kBcSegmentIds), &ids) || !bcReadInts(fileId, SetPath(kBcUpstreamIds), &upstream))
    return false;
  *segmentIds = cutOrPadded(std::move(ids), numSegments);
  *upstreamIds = cutOrPadded(std::move(upstream), numSegments);
  tributaries->assign(static_cast<size_t>(numSegments), {});
  if (bcReadIntSet2D(fileId, SetPath(kBcTributaries), &tributaryBlock, &rows, &columns))
    for (int s = 0; s < std::min(rows, numSegments); ++s)
      for (int t = 0; t < columns; ++t)
        if (const int number = tributaryBlock[static_cast<size_t>(s) * columns + t]) (*tributaries)[s].push_back(number);
  flows->assign(static_cast<size_t>(numSegments), std::vector<double>(static_cast<size_t>(numPeriods), 0.0));
  if (bcReadDoubleSet2D(fileId, SetPath(kBcSegmentFlows), &flowBlock, &rows, &columns))
    for (int s = 0; s < std::min(rows, numSegments); ++s)
      for (int p = 0; p < std::min(columns, numPeriods); ++p)
        (*flows)[s][p] = flowBlock[static_cast<size_t>(s) * columns + p];
  return true;
}

// The base class remaps the reach values and sets numPeriods; this part does the same for the
// inflows. It uses this object's numSegments, so the segments must be in place first, for instance
// through CopyCellData.
bool EMfBcStr::RemapStressPeriods(const std::vector<int>& periodMap, EMfBc* source) {
  auto* from = dynamic_cast<EMfBcStr*>(source);
  if (!EMfBcSourceSink::RemapStressPeriods(periodMap, source) || !from) return false;
  std::vector<double> flows;
  int rows = 0, columns = 0;
  if (!bcReadDoubleSet2D(from->fileId, from->SetPath(kBcSegmentFlows), &flows, &rows, &columns)) return true;
  const std::vector<int> sources = bcResolvePeriodMap(periodMap);
  const int periods = static_cast<int>(sources.size());
  // The block spans the old and the new extent, so leftovers are overwritten with 0.0. Going from
  // 5 periods to 3 still writes 5 columns, the last two as zeros.
  const int segmentRows = std::max(numSegments, rows), periodColumns = std::max(periods, columns);
  std::vector<double> block(static_cast<size_t>(segmentRows) * periodColumns, 0.0);
  for (int s = 0; s < std::min(numSegments, rows); ++s)
    for (int i = 0; i < periods; ++i) {
      if (sources[i] < 0 || sources[i] >= columns) return false;
      block[static_cast<size_t>(s) * periodColumns + i] = flows[static_cast<size_t>(s) * columns + sources[i]];
    }
  return bcWriteDoubleBlock(fileId, SetPath(kBcSegmentFlows), 0, segmentRows, 0, periodColumns, block.data());
}

// The inflows are left out here; a caller that uses this method alone must bring them over itself,
// as CopyTo does below.
bool EMfBcStr::CopyCellData(EMfBc* target) {
  auto* to = dynamic_cast<EMfBcStr*>(target);
  if (!to || !EMfBcSourceSink::CopyCellData(target)) return false;
  to->numSegments = numSegments;
  if (numCells == 0) return true;
  std::vector<int> ids, upstream, reaches, tributaries;
  int rows = 0, columns = 0;
  if (!bcReadInts(fileId, SetPath(kBcSegmentIds), &ids) || !bcReadInts(fileId, SetPath(kBcUpstreamIds), &upstream) ||
      !GetReachSegmentIds(&reaches))
    return false;
  const hid_t file = to->fileId;
  bool written = bcWriteInts(file, to->SetPath(kBcSegmentIds), 0, cutOrPadded(ids, numSegments)) &&
                 bcWriteInts(file, to->SetPath(kBcUpstreamIds), 0, cutOrPadded(upstream, numSegments)) &&
                 bcWriteInts(file, to->SetPath(kBcReachSegments), 0, reaches);
  // The tributary set is copied with its full stored size, which can include rows beyond
  // numSegments; those stay hidden by the count set above.
  if (written && bcReadIntSet2D(fileId, SetPath(kBcTributaries), &tributaries, &rows, &columns))
    written = bcWriteIntBlock(file, to->SetPath(kBcTributaries), 0, rows, 0, columns, tributaries.data());
  return written;
}

bool EMfBcStr::CopyTo(EMfBc* target) {
  auto* to = dynamic_cast<EMfBcStr*>(target);
  // The list copy takes the stream's cell data, segments included, through CopyCellData.
  if (!to || !EMfBcSourceSink::CopyTo(target)) return false;
  std::vector<double> flows;
  int rows = 0, columns = 0;
  if (!bcReadDoubleSet2D(fileId, SetPath(kBcSegmentFlows), &flows, &rows, &columns)) return true;
  return bcWriteDoubleBlock(to->fileId, to->SetPath(kBcSegmentFlows), 0, rows, 0, columns, flows.data());
}
