// The areal objects' array operations: one period's array, a cell's series, all periods with the
// use-last flags resolved, zone series and whole-period rows.
#include "models/modflow/bc/ArealBc.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "geom/grid/GridQueries.h"
#include "geom/mesh/ContinuousArrays.h"
#include "models/modflow/bc/BcDataSets.h"
#include "models/modflow/bc/PeriodChunks.h"

namespace {

// The "07. Property" row of kinds 0-5 (-1 for the layer kinds).
constexpr int kKindValueRow[6] = {0, 2, 1, -1, 0, -1};
// Zone series are added ten periods at a time.
constexpr int kZoneBlock = 10;

}  // namespace

// Answers -1 both for a kind of another areal object and for a layer kind, so a caller that tests
// row < 0 turns both away. The rows do not follow the kind numbers: kind 1 is in row 2 and kind 2
// in row 1.
int EMfBcAreal::ValueRow(int kind) const {
  if (bcArealObjectOfKind(kind) != objectIndex) return -1;
  return kKindValueRow[kind];
}

// ValueRow's -1 alone cannot tell a layer kind from another object's kind, so the object is tested
// here again. Only kinds 3 and 5 can pass.
bool EMfBcAreal::IsLayerKind(int kind) const {
  return bcArealObjectOfKind(kind) == objectIndex && kKindValueRow[kind] == -1;
}

// The layer flag is kept in one extra row behind the value rows: with numValues 3, the values use
// rows 0 to 2 and the layers row 3. A kind of another object still gives -1.
int EMfBcAreal::UseLastRow(int kind) const { return IsLayerKind(kind) ? numValues : ValueRow(kind); }

// Turns a 3D cell id into the 0-based place of its column in the areal arrays. The layer is
// dropped, so cells above one another share an index; -1 means the id is outside the grid or its
// column outside this object's rows and columns.
int EMfBcAreal::ArealIndex(int cellId) const {
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  if (cellId < 1 || cellId > ni * nj * nk) return -1;
  int i = 0, j = 0;
  geGet3DCellIJK(cellId, &i, &j, nullptr, -1, -1, -1);
  // Row after row, whichever order the grid numbers its cells in (the cell id of layer 1 follows
  // the rows only in the numbering where j varies fastest).
  if (i < 1 || i > numRows || j < 1 || j > numCols) return -1;
  // With 5 columns, the cell at i = 2, j = 3 gives (2 - 1) * 5 + 2 = 7.
  return (i - 1) * numCols + (j - 1);
}

// Reads one kind for all cells and periods as a flat array with each cell's periods side by side:
// the value of cell c in period p is at c * numPeriods + p. SetCellSeries and GetCellSeries index
// it that way. Layer numbers are widened to double so that both sorts of kind share the form.
bool EMfBcAreal::ReadKindRow(int kind, std::vector<double>* values) const {
  if (IsLayerKind(kind)) {
    std::vector<int> layers;
    if (!bcReadIntBlock(fileId, SetPath(kBcLayers), 0, numCells, 0, numPeriods, &layers)) return false;
    values->assign(layers.begin(), layers.end());
    return true;
  }
  const int row = ValueRow(kind);
  const int offset[3] = {row, 0, 0}, count[3] = {1, numCells, numPeriods};
  EContinuousArray3D block;
  if (row < 0 || !bcReadValueBlock(fileId, SetPath(kBcProperty), offset, count, &block)) return false;
  values->assign(block.Items(), block.Items() + static_cast<int64_t>(numCells) * numPeriods);
  return true;
}

// Counterpart of ReadKindRow: values must hold numCells * numPeriods entries in the same
// cell-by-cell order, because the copy into the block goes by the size of values.
bool EMfBcAreal::WriteKindRow(int kind, const std::vector<double>& values) {
  if (IsLayerKind(kind)) {
    std::vector<int> layers(values.size());
    // The cast cuts the fraction off and does not round: 2.9 is stored as layer 2.
    std::transform(values.begin(), values.end(), layers.begin(), [](double v) { return static_cast<int>(v); });
    return bcWriteIntBlock(fileId, SetPath(kBcLayers), 0, numCells, 0, numPeriods, layers.data());
  }
  const int row = ValueRow(kind);
  EContinuousArray3D block;
  if (row < 0 || !block.SetSize(1, numCells, numPeriods, 0.0)) return false;
  std::copy(values.begin(), values.end(), block.Items());
  const int offset[3] = {row, 0, 0};
  return bcWriteValueBlock(fileId, SetPath(kBcProperty), offset, block);
}

// Sets the stored values to zero and their multipliers to one; the layer arrays and the use-last
// flags are left as they are. An object without cells or periods has nothing to write and counts
// as done.
bool EMfBcAreal::ResetValues() {
  if (numCells <= 0 || numPeriods <= 0) return true;
  const int length = bcPeriodChunkLength(static_cast<int64_t>(numValues) * numCells, numPeriods);
  for (int start = 0; start < numPeriods; start += length) {
    EContinuousArray3D zeros;
    // The last chunk may be shorter: 25 periods in chunks of 10 are written as 10, 10 and 5.
    if (!zeros.SetSize(numValues, numCells, std::min(length, numPeriods - start), 0.0)) return false;
    const int offset[3] = {0, 0, start};
    if (!bcWriteValueBlock(fileId, SetPath(kBcProperty), offset, zeros)) return false;
  }
  const std::vector<double> ones(static_cast<size_t>(numValues) * numPeriods, 1.0);
  return bcWriteDoubleBlock(fileId, SetPath(kBcMultipliers), 0, numValues, 0, numPeriods, ones.data());
}

bool EMfBcAreal::GetUseLast(int period, int kind) const {
  std::vector<int> flag;
  const int row = UseLastRow(kind);
  return row >= 0 && bcReadIntBlock(fileId, SetPath(kBcUseLast), row, 1, period, 1, &flag) && flag[0] != 0;
}

// The period's flags for all rows are read, one is changed and the whole column is written back,
// so the other kinds keep theirs. A failed read or a foreign kind leaves the file untouched.
void EMfBcAreal::SetUseLast(bool flag, int period, int kind) {
  std::vector<int> column;
  const int row = UseLastRow(kind);
  if (row < 0 || !bcReadIntBlock(fileId, SetPath(kBcUseLast), 0, numValues + 1, period, 1, &column)) return;
  column[row] = flag ? 1 : 0;
  bcWriteIntBlock(fileId, SetPath(kBcUseLast), 0, numValues + 1, period, 1, column.data());
}

// Stores one period's array together with its multiplier, which is not applied to the values. The
// use-last flag is not touched: while it is set for this period, GetArrays goes on showing the
// earlier period's array.
bool EMfBcAreal::SetPeriodArray(int kind, const std::vector<double>& values, double multiplier, int period) {
  if (static_cast<int>(values.size()) != numCells || period < 0) return false;
  if (IsLayerKind(kind)) {
    std::vector<int> layers(values.size());
    std::transform(values.begin(), values.end(), layers.begin(), [](double v) { return static_cast<int>(v); });
    // The array goes first and the multiplier follows only if that succeeded. Layer multipliers
    // are whole numbers, so 1.5 is stored as 1.
    return bcWriteIntBlock(fileId, SetPath(kBcLayers), 0, numCells, period, 1, layers.data()) &&
           bcWriteInts(fileId, SetPath(kBcLayerMultipliers), period, {static_cast<int>(multiplier)});
  }
  const int row = ValueRow(kind);
  EContinuousArray3D block;
  if (row < 0 || !block.SetSize(1, numCells, 1, 0.0)) return false;
  std::copy(values.begin(), values.end(), block.Items());
  const int offset[3] = {row, 0, period};
  return bcWriteValueBlock(fileId, SetPath(kBcProperty), offset, block) &&
         bcWriteDoubleBlock(fileId, SetPath(kBcMultipliers), row, 1, period, 1, &multiplier);
}

// Answers what is stored for the period itself, with the multiplier apart and the use-last flag
// ignored; GetArrays is the one that resolves the flags.
bool EMfBcAreal::GetPeriodArray(int kind, std::vector<double>* values, double* multiplier, int period) const {
  values->clear();
  std::vector<double> array;
  if (IsLayerKind(kind)) {
    std::vector<int> layers, multipliers;
    // The layer multipliers are read as one list over the periods, so the period has to be checked
    // against its length before it is used as an index.
    if (!bcReadIntBlock(fileId, SetPath(kBcLayers), 0, numCells, period, 1, &layers) ||
        !bcReadInts(fileId, SetPath(kBcLayerMultipliers), &multipliers) || period < 0 ||
        period >= static_cast<int>(multipliers.size()))
      return false;
    values->assign(layers.begin(), layers.end());
    *multiplier = multipliers[period];
    return true;
  }
  const int row = ValueRow(kind);
  const int offset[3] = {row, 0, period}, count[3] = {1, numCells, 1};
  EContinuousArray3D block;
  std::vector<double> read;
  if (row < 0 || !bcReadValueBlock(fileId, SetPath(kBcProperty), offset, count, &block) ||
      !bcReadDoubleBlock(fileId, SetPath(kBcMultipliers), row, 1, period, 1, &read))
    return false;
  if (block.Items()) values->assign(block.Items(), block.Items() + numCells);
  *multiplier = read[0];
  return true;
}

// Reads the whole chunk of periods around the one asked for, so that a caller going through the
// periods in order needs one read per chunk. As in GetPeriodArray, multipliers are kept apart and
// use-last flags are not resolved.
bool EMfBcAreal::GetPeriodChunk(int kind, int period, int* first, std::vector<std::vector<double>>* values,
                                std::vector<double>* multipliers) const {
  values->clear();
  multipliers->clear();
  if (period < 0 || period >= numPeriods || numCells <= 0) return false;
  *first = period - period % kChunkPeriods;
  // If a chunk were 10 periods, period 23 of 25 would give first = 20 and count = 5.
  const int count = std::min(kChunkPeriods, numPeriods - *first);
  std::vector<double> cells(static_cast<size_t>(numCells) * count);  // [cell, period]
  if (IsLayerKind(kind)) {
    std::vector<int> layers, layerMultipliers;
    if (!bcReadIntBlock(fileId, SetPath(kBcLayers), 0, numCells, *first, count, &layers) ||
        !bcReadInts(fileId, SetPath(kBcLayerMultipliers), &layerMultipliers) ||
        static_cast<int>(layerMultipliers.size()) < *first + count)
      return false;
    cells.assign(layers.begin(), layers.end());
    multipliers->assign(layerMultipliers.begin() + *first, layerMultipliers.begin() + *first + count);
  } else {
    const int row = ValueRow(kind);
    const int offset[3] = {row, 0, *first}, counts[3] = {1, numCells, count};
    if (row < 0 || !bcReadValues(fileId, SetPath(kBcProperty), offset, counts, cells.data()) ||
        !bcReadDoubleBlock(fileId, SetPath(kBcMultipliers), row, 1, *first, count, multipliers))
      return false;
  }
  values->assign(static_cast<size_t>(count), std::vector<double>(static_cast<size_t>(numCells)));
  // Turns the [cell, period] order of the file into one array per period. The stride is count, not
  // numPeriods, since only the chunk was read: with 3 periods, cell 2 in the chunk's period 1 is
  // at 2 * 3 + 1 = 7.
  for (int c = 0; c < numCells; ++c)
    for (int p = 0; p < count; ++p) (*values)[p][c] = cells[static_cast<size_t>(c) * count + p];
  return true;
}

// Changes the named cells in a copy of the whole row and writes it back at the end, so an id
// without an areal index fails before anything is stored. Periods beyond the end of a given series
// keep their values.
bool EMfBcAreal::SetCellSeries(int kind, const std::vector<int>& cellIds, const BcCellSeries& series) {
  std::vector<double> row;
  if (!ReadKindRow(kind, &row)) return false;
  for (size_t i = 0; i < cellIds.size() && i < series.size(); ++i) {
    const int index = ArealIndex(cellIds[i]);
    if (index < 0) return false;
    for (int p = 0; p < numPeriods && p < static_cast<int>(series[i].size()); ++p)
      row[static_cast<size_t>(index) * numPeriods + p] = series[i][p];
  }
  return WriteKindRow(kind, row);
}

// The series come out in the order of cellIds, one for each id, repeated ids included. After a
// false answer, out may already hold the series of the ids before the bad one.
bool EMfBcAreal::GetCellSeries(int kind, const std::vector<int>& cellIds, BcCellSeries* out) const {
  std::vector<double> row;
  if (!ReadKindRow(kind, &row)) return false;
  out->clear();
  for (int id : cellIds) {
    const int index = ArealIndex(id);
    if (index < 0) return false;
    const auto first = row.begin() + static_cast<std::ptrdiff_t>(index) * numPeriods;
    out->emplace_back(first, first + numPeriods);
  }
  return true;
}

// Gives every cell's series with the use-last flags resolved, for value kinds only. The values are
// as stored; the caller has to apply the multipliers, which are resolved the same way.
bool EMfBcAreal::GetArrays(int kind, BcCellSeries* out, std::vector<double>* multipliers) const {
  out->clear();
  multipliers->clear();
  const int row = ValueRow(kind);
  if (row < 0) return false;
  if (numCells <= 0) return true;
  std::vector<double> values, periodMultipliers;
  std::vector<int> flags;
  if (!ReadKindRow(kind, &values) ||
      !bcReadDoubleBlock(fileId, SetPath(kBcMultipliers), row, 1, 0, numPeriods, &periodMultipliers) ||
      !bcReadIntBlock(fileId, SetPath(kBcUseLast), row, 1, 0, numPeriods, &flags))
    return false;
  std::vector<int> effective(static_cast<size_t>(numPeriods), 0);
  // Period 0 has nothing before it, so its flag is ignored. Taking over effective[p - 1] carries
  // an array through a run of flagged periods: flags 0, 1, 1, 0 give 0, 0, 0, 3.
  for (int p = 1; p < numPeriods; ++p) effective[p] = flags[p] ? effective[p - 1] : p;
  out->assign(static_cast<size_t>(numCells), std::vector<double>(static_cast<size_t>(numPeriods)));
  for (int c = 0; c < numCells; ++c)
    for (int p = 0; p < numPeriods; ++p)
      (*out)[c][p] = values[static_cast<size_t>(c) * numPeriods + effective[p]];
  // A period that repeats an earlier one takes that period's multiplier too, not the one stored
  // under its own number.
  for (int p = 0; p < numPeriods; ++p) multipliers->push_back(periodMultipliers[effective[p]]);
  return true;
}

// Hands visit the values of the periods that have an array of their own, already multiplied, block
// by block in cell order. With flags 0, 1, 0, 1 each cell contributes two numbers, for periods 0
// and 2. Repeated periods are left out, so they do not count twice.
bool EMfBcAreal::ForEachOwnPeriodBlock(int kind, const std::function<bool(const std::vector<double>&)>& visit) const {
  const int row = ValueRow(kind);
  if (row < 0) return false;
  if (numCells <= 0) return true;
  std::vector<double> multipliers;
  std::vector<int> flags;
  if (!bcReadDoubleBlock(fileId, SetPath(kBcMultipliers), row, 1, 0, numPeriods, &multipliers) ||
      !bcReadIntBlock(fileId, SetPath(kBcUseLast), row, 1, 0, numPeriods, &flags))
    return false;
  std::vector<int> ownPeriods;
  for (int p = 0; p < numPeriods; ++p)
    if (p == 0 || !flags[p]) ownPeriods.push_back(p);
  // Whole chunks of cells over every period, about 2 MB of them, so the whole row never sits in memory.
  const int blockCells = kChunkCells * std::max(1, (1 << 18) / (kChunkCells * std::max(numPeriods, 1)));
  std::vector<double> values;
  for (int first = 0; first < numCells; first += blockCells) {
    const int cells = std::min(blockCells, numCells - first);
    const int offset[3] = {row, first, 0}, count[3] = {1, cells, numPeriods};
    values.resize(static_cast<size_t>(cells) * numPeriods);
    if (!bcReadValues(fileId, SetPath(kBcProperty), offset, count, values.data())) return false;
    // Compacted in place: the kept entries never run ahead of the ones read.
    double* own = values.data();
    // The cell pointer moves on by all periods, read or skipped, while own moves only by the kept
    // ones.
    for (const double* cell = values.data(); cell != values.data() + values.size(); cell += numPeriods)
      for (int p : ownPeriods) *own++ = cell[p] * multipliers[p];
    values.resize(static_cast<size_t>(own - values.data()));
    // A false from visit means it has seen enough: reading stops, yet the answer is still true, as
    // false is kept for a kind without values or a failed read.
    if (!visit(values)) break;
  }
  return true;
}

// Adds each zone's series to all its cells, on top of what is stored. The zone cells are 0-based
// areal indices, not cell ids, and a cell listed twice or in two zones gets each addition.
bool EMfBcAreal::AddZoneSeries(int kind, const std::vector<std::vector<int>>& zoneCells,
                               const std::vector<std::vector<double>>& zoneSeries) {
  const int row = ValueRow(kind);
  if (row < 0 || zoneSeries.empty()) return false;
  // The first zone's series sets how many periods are handled; a later zone with cells and a
  // shorter series makes the call fail.
  const int end = std::min(numPeriods, static_cast<int>(zoneSeries.front().size()));
  for (int start = 0; start < end; start += kZoneBlock) {
    const int periods = std::min(kZoneBlock, end - start);
    const int offset[3] = {row, 0, start}, count[3] = {1, numCells, periods};
    EContinuousArray3D block;
    if (!bcReadValueBlock(fileId, SetPath(kBcProperty), offset, count, &block)) return false;
    try {
      for (size_t z = 0; z < zoneCells.size() && z < zoneSeries.size(); ++z)
        for (int cell : zoneCells[z])
          for (int p = 0; p < periods; ++p) {
            if (start + p >= static_cast<int>(zoneSeries[z].size())) bcThrowOutOfRange();
            block.at(0, cell, p) += zoneSeries[z][start + p];
          }
    } catch (const std::out_of_range&) {
      return false;
    }
    // Each block is stored before the next is read, so a failure further on leaves the earlier
    // periods with their additions.
    if (!bcWriteValueBlock(fileId, SetPath(kBcProperty), offset, block)) return false;
  }
  return true;
}

// Writes whole periods, the outer index being the period and the inner rows joined end to end into
// the areal order. Values beyond numCells are dropped, a short period overwrites only its first
// cells and an empty one keeps its stored array.
bool EMfBcAreal::SetAllPeriods(int kind, const std::vector<std::vector<std::vector<double>>>& periodRows,
                               const std::vector<double>& multipliers) {
  const int row = ValueRow(kind);
  if (row < 0) return false;
  for (size_t p = 0; p < periodRows.size(); ++p) {
    std::vector<double> cells;
    for (const std::vector<double>& values : periodRows[p]) cells.insert(cells.end(), values.begin(), values.end());
    cells.resize(std::min(cells.size(), static_cast<size_t>(numCells)));
    EContinuousArray3D block;
    if (cells.empty()) continue;
    if (!block.SetSize(1, static_cast<int>(cells.size()), 1, 0.0)) return false;
    std::copy(cells.begin(), cells.end(), block.Items());
    const int offset[3] = {row, 0, static_cast<int>(p)};
    if (!bcWriteValueBlock(fileId, SetPath(kBcProperty), offset, block)) return false;
  }
  // Multipliers are written from period 0 on, as many as were given, whichever periods had values.
  return bcWriteDoubleBlock(fileId, SetPath(kBcMultipliers), row, 1, 0, static_cast<int>(multipliers.size()),
                            multipliers.data());
}

// Works on the stored values, before the multiplier: adding 3 where the multiplier is 2 raises the
// resulting value by 6. The indices are 0-based areal ones, and a repeated index adds again.
bool EMfBcAreal::AddToCells(int kind, const std::vector<int>& cellIndices, double amount, int period) {
  const int row = ValueRow(kind);
  const int offset[3] = {row, 0, period}, count[3] = {1, numCells, 1};
  EContinuousArray3D block;
  if (row < 0 || !bcReadValueBlock(fileId, SetPath(kBcProperty), offset, count, &block)) return false;
  try {
    for (int cell : cellIndices) block.at(0, cell, 0) += amount;
  } catch (const std::out_of_range&) {
    // Leaving here skips the write, so one index out of range means that no cell is changed.
    return false;
  }
  return bcWriteValueBlock(fileId, SetPath(kBcProperty), offset, block);
}
