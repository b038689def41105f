/*
 * Keeps the stress-period side of a cell list in HDF5 data sets: flags that repeat the previous
 * period, and a block of doubles ordered by value, cell and period. The objects hold little more
 * than the counts numCells, numPeriods and numValues; the methods read a set or block into memory,
 * change it and write it back. The sets can be larger than the counts, so offsets into a whole set
 * must use the set's own sizes, while offsets into a block read for the counts use the counts.
 * CreateDataSets has to run before the other methods have anything to read or write.
 */
#include "models/modflow/bc/SourceSinkBc.h"

#include <algorithm>
#include <memory>
#include <new>
#include <stdexcept>

#include "models/modflow/bc/BcDataSets.h"
#include "models/modflow/bc/BcTextSlots.h"
#include "zopa/ZQExtendable.h"

// Dropping the count is enough: the stored entries stay in the file but lie beyond numCells, and
// the next AppendCells writes over them from index 0. The periods and their flags survive, unlike
// in Reset.
bool EMfBcSourceSink::ClearCells() {
  numCells = 0;
  return true;
}

void EMfBcSourceSink::Reset() {
  numCells = 0;
  numPeriods = 0;
}

// The per-cell sets and the value set come first and CreateSegmentDataSets last, so a derived
// class can add its own sets to the group made here.
bool EMfBcSourceSink::CreateDataSets() {
  if (fileId == -1) return false;
  CreateGroup();
  // Every package write reads the per-cell sets whole: with chunks of 50 entries the library's work
  // per chunk was most of the reading of 10^5 wells.
  for (const char* set : {kBcUseLast, kBcCellIds, kBcIface})
    if (!bcCreateSet(fileId, SetPath(set), H5T_NATIVE_INT, {kCellChunk})) return false;
  if (!bcCreateSet(fileId, SetPath(kBcFactors), H5T_NATIVE_DOUBLE, {kCellChunk})) return false;
  for (const char* set : {kBcNames, kBcMapIds})
    if (!bcCreateSet(fileId, SetPath(set), H5T_NATIVE_SCHAR, {kCellChunk})) return false;
  const std::string values = SetPath(kBcProperty);
  if (!bcCreateSet(fileId, values, H5T_NATIVE_DOUBLE, {numValues, 500, 50})) return false;
  // The value rows are fixed from the start; cells and periods grow with the blocks written.
  if (!bcStored(zqResizeDimension(fileId, values.c_str(), numValues, 1))) return false;
  return CreateSegmentDataSets();
}

// New periods continue the last stored one, in flag and in values. With two periods flagged {0, 1}
// and n = 3 the flags become {0, 1, 1, 1, 1}, and periods 2 to 4 take the values of period 1. A
// negative n counts as 0, and without an earlier period or without cells there are no values to
// repeat.
bool EMfBcSourceSink::AddStressPeriods(int n) {
  const int last = numPeriods;
  std::vector<int> flags;
  if (last >= 1 && !bcReadFirstInts(fileId, SetPath(kBcUseLast), last, &flags)) flags.assign(last, 0);
  numPeriods = last + std::max(n, 0);
  if (numPeriods > 0) {
    // resize keeps the existing flags, so the fill value reaches just the added periods. It is 0
    // when these are the first periods.
    flags.resize(static_cast<size_t>(numPeriods), flags.empty() ? 0 : flags.back());
    if (!bcWriteInts(fileId, SetPath(kBcUseLast), 0, flags)) return false;
  }
  if (numCells < 1 || last < 1 || n < 1) return true;
  const int from[3] = {0, 0, last - 1}, one[3] = {numValues, numCells, 1};
  EContinuousArray3D period;
  if (!bcReadValueBlock(fileId, SetPath(kBcProperty), from, one, &period)) return false;
  // Every element is set below, so the block is not cleared first.
  const int64_t rows = static_cast<int64_t>(numValues) * numCells;
  if (caCheckedCount(rows, n) < 0) return false;
  std::unique_ptr<double[]> copies(new (std::nothrow) double[static_cast<size_t>(rows * n)]);
  if (!copies) return false;
  const double* source = period.Items();
  // The period index runs fastest in the block, so the n copies of one value lie side by side: row
  // vc starts at vc * n. The source holds a single period and is therefore indexed by vc alone.
  for (int64_t vc = 0; vc < rows; ++vc) std::fill_n(copies.get() + vc * n, n, source[vc]);
  const int at[3] = {0, 0, last}, count[3] = {numValues, numCells, n};
  return bcWriteValues(fileId, SetPath(kBcProperty), at, count, copies.get());
}

bool EMfBcSourceSink::GetUseLast(int period) const {
  std::vector<int> flags;
  if (period < 0 || !bcReadInts(fileId, SetPath(kBcUseLast), &flags)) return false;
  return period < static_cast<int>(flags.size()) && flags[period] != 0;
}

void EMfBcSourceSink::SetUseLast(int period, bool flag) {
  if (period < 0) return;
  bcWriteInts(fileId, SetPath(kBcUseLast), period, {flag ? 1 : 0});
}

// Works on the whole value set in memory and writes it back once. The flag of period 0 has no
// effect, as nothing precedes it.
bool EMfBcSourceSink::ApplyUseLast() {
  if (numCells < 1) return true;
  std::vector<int> flags;
  EContinuousArray3D values;
  if (!bcReadInts(fileId, SetPath(kBcUseLast), &flags) ||
      !bcReadValueSet(fileId, SetPath(kBcProperty), &values))
    return false;
  const int periods = std::min(static_cast<int>(flags.size()), values.Nk());
  const int64_t rows = static_cast<int64_t>(values.Ni()) * values.Nj();
  // Ascending order lets a run of flagged periods inherit from the last unflagged one: values 5,
  // 7, 9 with flags 0, 1, 1 become 5, 5, 5. In descending order the last would become 7.
  for (int p = 1; p < periods; ++p) {
    if (!flags[p]) continue;
    for (int64_t vc = 0; vc < rows; ++vc) {
      double* series = values.Items() + vc * values.Nk();
      series[p] = series[p - 1];
    }
  }
  const int origin[3] = {0, 0, 0};
  return bcWriteValueBlock(fileId, SetPath(kBcProperty), origin, values);
}

bool EMfBcSourceSink::CopyRemappedValues(const std::vector<int>& sources, const EMfBcSourceSink& source) {
  EContinuousArray3D from;
  // A source without values leaves nothing to take.
  if (!bcReadValueSet(source.fileId, source.SetPath(kBcProperty), &from)) return true;
  const int periods = static_cast<int>(sources.size());
  EContinuousArray3D block;
  // The block covers the larger of the old and new extents, so cells and periods beyond those
  // copied are written as 0.0 instead of keeping earlier values.
  if (!block.SetSize(numValues, std::max(numCells, from.Nj()), std::max(periods, from.Nk()), 0.0)) return false;
  try {
    for (int i = 0; i < periods; ++i)
      for (int v = 0; v < numValues; ++v)
        for (int c = 0; c < numCells; ++c) block.at(v, c, i) = from.at(v, c, sources[i]);
  } catch (const std::out_of_range&) {
    return false;
  }
  const int origin[3] = {0, 0, 0};
  return bcWriteValueBlock(fileId, SetPath(kBcProperty), origin, block);
}

// numCells is not taken from the source, so the cell list must be in place first: the copy loop
// runs over this object's numCells. sources[i] is the source period whose values new period i
// receives.
bool EMfBcSourceSink::RemapStressPeriods(const std::vector<int>& periodMap, EMfBc* source) {
  auto* from = dynamic_cast<EMfBcSourceSink*>(source);
  if (!from) return false;
  numPeriods = static_cast<int>(periodMap.size());
  return CopyRemappedValues(bcResolvePeriodMap(periodMap), *from);
}

// Copies what does not depend on the period count, plus the flags; the values are left to CopyTo
// or RemapStressPeriods. Everything is read before the first write, so a failed read leaves the
// target's sets as they were, although its numCells is already changed.
bool EMfBcSourceSink::CopyCellData(EMfBc* target) {
  auto* to = dynamic_cast<EMfBcSourceSink*>(target);
  if (!to) return false;
  to->numCells = numCells;
  if (numCells == 0) return true;
  std::vector<int> flags, ids, iface;
  std::vector<double> factors;
  std::vector<std::string> names, mapIds;
  if (!bcReadInts(fileId, SetPath(kBcUseLast), &flags) || !GetCellIds(&ids) || !GetIface(&iface) ||
      !GetFactors(&factors) || !GetNames(&names) || !GetMapIds(&mapIds))
    return false;
  const hid_t file = to->fileId;
  return bcWriteInts(file, to->SetPath(kBcUseLast), 0, flags) && bcWriteInts(file, to->SetPath(kBcCellIds), 0, ids) &&
         bcWriteInts(file, to->SetPath(kBcIface), 0, iface) &&
         bcWriteDoubles(file, to->SetPath(kBcFactors), 0, factors) &&
         bcWriteTexts(file, to->SetPath(kBcNames), 0, names) && bcWriteTexts(file, to->SetPath(kBcMapIds), 0, mapIds);
}

bool EMfBcSourceSink::CopyTo(EMfBc* target) {
  auto* to = dynamic_cast<EMfBcSourceSink*>(target);
  if (!to) return false;
  to->numPeriods = numPeriods;
  to->numValues = numValues;
  // This is a virtual call: for a stream it runs the override, which also copies the segments.
  if (!CopyCellData(to)) return false;
  if (numCells == 0) return true;
  EContinuousArray3D values;
  if (!bcReadValueSet(fileId, SetPath(kBcProperty), &values) || values.Nj() < numCells || values.Nk() < numPeriods)
    return true;
  const int origin[3] = {0, 0, 0};
  return bcWriteValueBlock(to->fileId, to->SetPath(kBcProperty), origin, values);
}

bool EMfBcSourceSink::GetValues(std::vector<BcCellSeries>* out) const {
  out->clear();
  if (numCells == 0) return true;
  EContinuousArray3D values;
  if (!bcReadValueSet(fileId, SetPath(kBcProperty), &values) || values.Ni() < numValues || values.Nj() < numCells)
    return false;
  const int periods = std::min(numPeriods, values.Nk());
  out->assign(static_cast<size_t>(numValues), BcCellSeries(static_cast<size_t>(numCells)));
  for (int v = 0; v < numValues; ++v)
    for (int c = 0; c < numCells; ++c) {
      // The stride comes from the set, not from numCells. In a set of [2, 10, 6], value row 1 of
      // cell 3 starts at (1 * 10 + 3) * 6 = 78, even if numCells is 7.
      const double* series = values.Items() + (static_cast<int64_t>(v) * values.Nj() + c) * values.Nk();
      (*out)[v][c].assign(series, series + periods);
    }
  return true;
}

bool EMfBcSourceSink::ReadValueBlock(int firstValue, int valueCount, int firstCell, int cellCount, int firstPeriod,
                                     int periodCount, EContinuousArray3D* out) const {
  std::vector<int> dims;
  // The set must cover both counts before a part of it is read; the requested offsets and counts
  // themselves are passed on as given.
  if (numCells < 1 || !bcDims(fileId, SetPath(kBcProperty), 3, &dims) || dims[1] < numCells || dims[2] < numPeriods)
    return false;
  const int offset[3] = {firstValue, firstCell, firstPeriod}, count[3] = {valueCount, cellCount, periodCount};
  return bcReadValueBlock(fileId, SetPath(kBcProperty), offset, count, out);
}

bool EMfBcSourceSink::GetPeriodValues(int period, std::vector<std::vector<double>>* out) const {
  out->clear();
  if (period < 0 || period >= numPeriods) return false;
  if (numCells == 0) return true;
  EContinuousArray3D block;
  if (!ReadValueBlock(0, numValues, 0, numCells, period, 1, &block)) return false;
  out->assign(static_cast<size_t>(numValues), std::vector<double>(static_cast<size_t>(numCells)));
  // The block was read with exactly numCells cells and one period, so here the stride is numCells.
  for (int v = 0; v < numValues; ++v)
    for (int c = 0; c < numCells; ++c) (*out)[v][c] = block.Items()[static_cast<int64_t>(v) * numCells + c];
  return true;
}

// The rows are flattened in the order of the set, and a row of the wrong length is rejected before
// the write, so no partial period is stored.
bool EMfBcSourceSink::SetPeriodValues(int period, const std::vector<std::vector<double>>& values) {
  if (period < 0 || period >= numPeriods || static_cast<int>(values.size()) != numValues) return false;
  if (numCells == 0) return true;
  std::vector<double> flat;
  flat.reserve(static_cast<size_t>(numValues) * numCells);
  for (const std::vector<double>& row : values) {
    if (static_cast<int>(row.size()) != numCells) return false;
    flat.insert(flat.end(), row.begin(), row.end());
  }
  const int offset[3] = {0, 0, period}, count[3] = {numValues, numCells, 1};
  return bcWriteValues(fileId, SetPath(kBcProperty), offset, count, flat.data());
}

// Value row 0 takes the start heads and row 1 the end heads. Missing entries stay 0.0, and periods
// beyond those of the set are dropped. The period count comes from the set and numCells is not
// touched, so the cells must be appended separately.
bool EMfBcChd::SetTwoValues(const BcCellSeries& startHeads, const BcCellSeries& endHeads) {
  std::vector<int> dims;
  if (!bcDims(fileId, SetPath(kBcProperty), 3, &dims)) return false;
  const int cells = static_cast<int>(startHeads.size());
  EContinuousArray3D block;
  if (!block.SetSize(2, cells, dims[2], 0.0)) return false;
  for (int c = 0; c < cells; ++c)
    for (int p = 0; p < dims[2]; ++p) {
      if (p < static_cast<int>(startHeads[c].size())) block.at(0, c, p) = startHeads[c][p];
      if (c < static_cast<int>(endHeads.size()) && p < static_cast<int>(endHeads[c].size()))
        block.at(1, c, p) = endHeads[c][p];
    }
  const int origin[3] = {0, 0, 0};
  return bcWriteValueBlock(fileId, SetPath(kBcProperty), origin, block);
}
