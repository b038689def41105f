// The areal objects' periods, copies and grid edits; their array operations are in ArealArrays.cpp.
#include "models/modflow/bc/ArealBc.h"

#include <algorithm>

#include "geom/mesh/ContinuousArrays.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/bc/BcDataSets.h"
#include "models/modflow/bc/PeriodChunks.h"

namespace {

// The array kind is the index, so kinds 0 to 3 give object 0 and kinds 4 and 5 give object 1. The
// length must stay equal to the bound tested in bcArealObjectOfKind.
constexpr int kKindObject[6] = {0, 0, 0, 0, 1, 1};

// Everything an areal object holds for its periods, read whole.
struct ArealSets {
  // The period runs fastest: value v of cell c in period p is item (v x cells + c) x periods + p.
  // The flat vectors below follow the same row-by-row order.
  EContinuousArray3D values;      // [values, cells, periods]
  std::vector<double> multipliers;  // [values, periods]
  int multiplierPeriods = 0;
  std::vector<int> layers;  // [cells, periods]
  int layerCells = 0, layerPeriods = 0;
  std::vector<int> layerMultipliers;
  std::vector<int> flags;  // [values + 1, periods]
  int flagRows = 0, flagPeriods = 0;
};

}  // namespace

// The range test comes before the lookup, so a kind such as -1 or 6 gives -1 and the table is not
// read outside its bounds.
int bcArealObjectOfKind(int kind) { return kind >= 0 && kind < 6 ? kKindObject[kind] : -1; }

bool EMfBcAreal::CreateDataSets() {
  if (fileId == -1) return false;
  CreateGroup();
  // The lists are chunk sizes, not extents; their length sets the rank of each set. The use-last
  // set has one row more than there are values, and that last row belongs to the layer array.
  // Creation stops at the first set that fails.
  return bcCreateSet(fileId, SetPath(kBcProperty), H5T_NATIVE_DOUBLE, {numValues, kChunkCells, kChunkPeriods}) &&
         bcCreateSet(fileId, SetPath(kBcMultipliers), H5T_NATIVE_DOUBLE, {numValues, kChunkPeriods}) &&
         bcCreateSet(fileId, SetPath(kBcLayers), H5T_NATIVE_INT, {kChunkCells, kChunkPeriods}) &&
         bcCreateSet(fileId, SetPath(kBcLayerMultipliers), H5T_NATIVE_INT, {kChunkPeriods}) &&
         bcCreateSet(fileId, SetPath(kBcUseLast), H5T_NATIVE_INT, {numValues + 1, kChunkPeriods});
}

// Without cells or periods only the sizes are stored, and numPeriods keeps its value.
bool EMfBcAreal::SetDimensions(int rows, int cols, int periods) {
  numRows = rows;
  numCols = cols;
  numCells = rows * cols;
  if (numCells <= 0 || periods <= 0) return true;
  // Zeroed first, so that AddStressPeriods starts at period 0 with the defaults instead of
  // repeating a period stored earlier.
  numPeriods = 0;
  return AddStressPeriods(periods);
}

// Appends n periods that repeat the last one. Without a last period they get value 0.0,
// multipliers 1.0, layer 1 and no use-last flag. The arrays are written in runs of periods, the
// small per-row sets in one go.
bool EMfBcAreal::AddStressPeriods(int n) {
  if (n <= 0 || numCells <= 0) return true;
  const int last = numPeriods;
  const int flagRows = numValues + 1;
  EContinuousArray3D previous;
  std::vector<double> multipliers(static_cast<size_t>(numValues), 1.0), allMultipliers;
  std::vector<int> layers(static_cast<size_t>(numCells), 1), flags(static_cast<size_t>(flagRows), 0), layerMultipliers;
  // A read that fails here does not stop the append: the defaults set above stay in place for that
  // set.
  if (last >= 1) {
    const int from[3] = {0, 0, last - 1}, one[3] = {numValues, numCells, 1};
    bcReadValueBlock(fileId, SetPath(kBcProperty), from, one, &previous);
    if (bcReadDoubleBlock(fileId, SetPath(kBcMultipliers), 0, numValues, last - 1, 1, &allMultipliers))
      multipliers = allMultipliers;
    std::vector<int> read;
    if (bcReadIntBlock(fileId, SetPath(kBcLayers), 0, numCells, last - 1, 1, &read)) layers = read;
    if (bcReadIntBlock(fileId, SetPath(kBcUseLast), 0, flagRows, last - 1, 1, &read)) flags = read;
    bcReadInts(fileId, SetPath(kBcLayerMultipliers), &layerMultipliers);
  }
  const int layerMultiplier = layerMultipliers.empty() ? 1 : layerMultipliers.back();
  if (!bcWriteInts(fileId, SetPath(kBcLayerMultipliers), last, std::vector<int>(static_cast<size_t>(n), layerMultiplier)))
    return false;

  // Only one run of periods is held in memory at a time. With n = 120 and a length of 50 the loop
  // writes runs of 50, 50 and 20 periods.
  const int length = bcPeriodChunkLength(static_cast<int64_t>(numValues) * numCells, n);
  for (int start = 0; start < n; start += length) {
    const int periods = std::min(length, n - start);
    EContinuousArray3D chunk;
    std::vector<int> layerChunk;
    if (!chunk.SetSize(numValues, numCells, periods, 0.0)) return false;
    // The previous block holds a single period, so its item vc is one value of one cell, repeated
    // over the run. One value row, cells {5, 7} and 3 periods give 5 5 5 7 7 7.
    if (previous.Items())
      for (int64_t vc = 0; vc < static_cast<int64_t>(numValues) * numCells; ++vc)
        std::fill_n(chunk.Items() + vc * periods, periods, previous.Items()[vc]);
    layerChunk.reserve(static_cast<size_t>(numCells) * periods);
    for (int c = 0; c < numCells; ++c) layerChunk.insert(layerChunk.end(), static_cast<size_t>(periods), layers[c]);
    // New periods go behind the existing ones: period start of this append is stored period last +
    // start.
    const int at[3] = {0, 0, last + start};
    if (!bcWriteValueBlock(fileId, SetPath(kBcProperty), at, chunk) ||
        !bcWriteIntBlock(fileId, SetPath(kBcLayers), 0, numCells, last + start, periods, layerChunk.data()))
      return false;
  }

  std::vector<double> multiplierBlock;
  // Each row becomes n equal columns: multipliers {2, 3} with n = 2 give 2 2 3 3, which is the
  // [values, periods] order that the block write takes.
  for (double m : multipliers) multiplierBlock.insert(multiplierBlock.end(), static_cast<size_t>(n), m);
  std::vector<int> flagBlock;
  for (int f : flags) flagBlock.insert(flagBlock.end(), static_cast<size_t>(n), f);
  if (!bcWriteDoubleBlock(fileId, SetPath(kBcMultipliers), 0, numValues, last, n, multiplierBlock.data()) ||
      !bcWriteIntBlock(fileId, SetPath(kBcUseLast), 0, flagRows, last, n, flagBlock.data()))
    return false;
  // The count rises only after every write has succeeded. After a failure it still names the old
  // periods, and another append writes to the same positions again.
  numPeriods = last + n;
  return true;
}

// Overwrites the stored arrays in ascending period order, so a run of flagged periods passes one
// array along: values 4, 5, 6 with flags 0, 1, 1 become 4, 4, 4. Period 0 has nothing before it,
// so its flag has no effect.
bool EMfBcAreal::ApplyUseLast() {
  if (numPeriods <= 1 || numCells <= 0) return true;
  std::vector<int> flags;
  if (!bcReadIntBlock(fileId, SetPath(kBcUseLast), 0, numValues + 1, 0, numPeriods, &flags)) return false;
  // One flag row spans numPeriods entries. Rows 0 to numValues - 1 belong to the value arrays, row
  // numValues to the layers.
  const auto flagged = [&](int row, int p) { return flags[static_cast<size_t>(row) * numPeriods + p] != 0; };
  const int length = bcPeriodChunkLength(static_cast<int64_t>(numValues) * numCells, numPeriods);
  for (int start = 0; start < numPeriods; start += length) {
    // Each chunk after the first starts one period early, so that its first period has a source.
    const int from = std::max(start - 1, 0), end = std::min(start + length, numPeriods);
    // With a length of 50 and 120 periods the second pass covers periods 49 to 99, a count of 51.
    // Period 49 was written back by the first pass, so it already holds its final array when it is
    // read as a source.
    const int offset[3] = {0, 0, from}, count[3] = {numValues, numCells, end - from};
    EContinuousArray3D chunk;
    if (!bcReadValueBlock(fileId, SetPath(kBcProperty), offset, count, &chunk)) return false;
    for (int r = 0; r < numValues; ++r)
      for (int p = std::max(start, 1); p < end; ++p) {
        if (!flagged(r, p)) continue;
        for (int c = 0; c < numCells; ++c) chunk.at(r, c, p - from) = chunk.at(r, c, p - 1 - from);
      }
    if (!bcWriteValueBlock(fileId, SetPath(kBcProperty), offset, chunk)) return false;
  }
  std::vector<int> layers;
  if (!bcReadIntBlock(fileId, SetPath(kBcLayers), 0, numCells, 0, numPeriods, &layers)) return false;
  // The layers get the same ascending pass, but over all periods at once, as there is just one
  // array of them per period.
  for (int p = 1; p < numPeriods; ++p) {
    if (!flagged(numValues, p)) continue;
    for (int c = 0; c < numCells; ++c)
      layers[static_cast<size_t>(c) * numPeriods + p] = layers[static_cast<size_t>(c) * numPeriods + p - 1];
  }
  return bcWriteIntBlock(fileId, SetPath(kBcLayers), 0, numCells, 0, numPeriods, layers.data());
}

namespace {

// The source's data sets whole; a set that cannot be read stays empty and gives the defaults.
void readArealSets(hid_t file, const std::string& group, ArealSets* sets) {
  // The row count of the multipliers is not kept; users work it out from the vector's size and
  // multiplierPeriods.
  int rows = 0;
  bcReadValueSet(file, group + "/" + kBcProperty, &sets->values);
  bcReadDoubleSet2D(file, group + "/" + kBcMultipliers, &sets->multipliers, &rows, &sets->multiplierPeriods);
  bcReadIntSet2D(file, group + "/" + kBcLayers, &sets->layers, &sets->layerCells, &sets->layerPeriods);
  bcReadInts(file, group + "/" + kBcLayerMultipliers, &sets->layerMultipliers);
  bcReadIntSet2D(file, group + "/" + kBcUseLast, &sets->flags, &sets->flagRows, &sets->flagPeriods);
}

}  // namespace

// Rebuilds this object's periods from the source's: new period i takes the source period that the
// resolved map gives for i. The source is read whole before the first write, so the result does
// not depend on the order of the writes even when the source is this object.
bool EMfBcAreal::RemapStressPeriods(const std::vector<int>& periodMap, EMfBc* source) {
  auto* from = dynamic_cast<EMfBcAreal*>(source);
  numPeriods = static_cast<int>(periodMap.size());
  if (!from) return false;
  if (numCells <= 0 || numPeriods == 0) return true;
  const std::vector<int> sources = bcResolvePeriodMap(periodMap);
  ArealSets old;
  readArealSets(from->fileId, from->bcName, &old);
  const int n = numPeriods, flagRows = numValues + 1;
  EContinuousArray3D values;
  if (!values.SetSize(numValues, numCells, n, 0.0)) return false;
  std::vector<double> multipliers(static_cast<size_t>(numValues) * n, 1.0);
  std::vector<int> layers(static_cast<size_t>(numCells) * n, 1), layerMultipliers(static_cast<size_t>(n), 1);
  std::vector<int> flags(static_cast<size_t>(flagRows) * n, 0);
  for (int i = 0; i < n; ++i) {
    const int m = sources[i];
    // A negative source means that the period has none, so it keeps the defaults filled in above.
    if (m < 0) continue;
    for (int v = 0; v < numValues; ++v) {
      // Both extents are tested because the source may have fewer values, cells or periods;
      // whatever it lacks keeps its default. The two sides also have different strides. With 2
      // cells, 3 old periods and 2 new ones, cell 1 taken from period 2 into period 0 moves from
      // item 1 x 3 + 2 = 5 to item 1 x 2 + 0 = 2.
      if (v < old.values.Ni() && m < old.values.Nk())
        for (int c = 0; c < std::min(numCells, old.values.Nj()); ++c)
          values.Items()[(static_cast<int64_t>(v) * numCells + c) * n + i] =
              old.values.Items()[(static_cast<int64_t>(v) * old.values.Nj() + c) * old.values.Nk() + m];
      // Row v is complete only if the vector holds at least v + 1 rows of multiplierPeriods
      // entries, which stands in for a row count.
      if (m < old.multiplierPeriods && static_cast<size_t>(v + 1) * old.multiplierPeriods <= old.multipliers.size())
        multipliers[static_cast<size_t>(v) * n + i] = old.multipliers[static_cast<size_t>(v) * old.multiplierPeriods + m];
    }
    if (m < old.layerPeriods)
      for (int c = 0; c < std::min(numCells, old.layerCells); ++c)
        layers[static_cast<size_t>(c) * n + i] = old.layers[static_cast<size_t>(c) * old.layerPeriods + m];
    if (m < static_cast<int>(old.layerMultipliers.size())) layerMultipliers[i] = old.layerMultipliers[m];
    if (m < old.flagPeriods)
      for (int r = 0; r < std::min(flagRows, old.flagRows); ++r)
        flags[static_cast<size_t>(r) * n + i] = old.flags[static_cast<size_t>(r) * old.flagPeriods + m];
  }
  const int origin[3] = {0, 0, 0};
  return bcWriteValueBlock(fileId, SetPath(kBcProperty), origin, values) &&
         bcWriteDoubleBlock(fileId, SetPath(kBcMultipliers), 0, numValues, 0, n, multipliers.data()) &&
         bcWriteIntBlock(fileId, SetPath(kBcLayers), 0, numCells, 0, n, layers.data()) &&
         bcWriteInts(fileId, SetPath(kBcLayerMultipliers), 0, layerMultipliers) &&
         bcWriteIntBlock(fileId, SetPath(kBcUseLast), 0, flagRows, 0, n, flags.data());
}

// Hands over the grid sizes only; the stored arrays are copied by CopyTo, which calls this first.
bool EMfBcAreal::CopyCellData(EMfBc* target) {
  auto* to = dynamic_cast<EMfBcAreal*>(target);
  if (!to) return false;
  to->numRows = numRows;
  to->numCols = numCols;
  to->numCells = numCells;
  return true;
}

// Copies through memory. A set that could not be read is empty, and the write helpers count an
// empty block as success, so the target's set is then left as it was.
bool EMfBcAreal::CopyTo(EMfBc* target) {
  auto* to = dynamic_cast<EMfBcAreal*>(target);
  if (!to) return false;
  to->numPeriods = numPeriods;
  CopyCellData(to);
  ArealSets sets;
  readArealSets(fileId, bcName, &sets);
  const int origin[3] = {0, 0, 0};
  // Rows are total entries over periods, such as 6 / 3 = 2. The test avoids dividing by zero when
  // the set was not read.
  const int valueRows = static_cast<int>(sets.multiplierPeriods ? sets.multipliers.size() / sets.multiplierPeriods : 0);
  const int flagRows = sets.flagRows;
  return bcWriteValueBlock(to->fileId, to->SetPath(kBcProperty), origin, sets.values) &&
         bcWriteDoubleBlock(to->fileId, to->SetPath(kBcMultipliers), 0, valueRows, 0, sets.multiplierPeriods,
                            sets.multipliers.data()) &&
         bcWriteIntBlock(to->fileId, to->SetPath(kBcLayers), 0, sets.layerCells, 0, sets.layerPeriods,
                         sets.layers.data()) &&
         bcWriteInts(to->fileId, to->SetPath(kBcLayerMultipliers), 0, sets.layerMultipliers) &&
         bcWriteIntBlock(to->fileId, to->SetPath(kBcUseLast), 0, flagRows, 0, sets.flagPeriods, sets.flags.data());
}

// Moves the arrays to the new grid after rows (axis 0) or columns (axis 1) were inserted or
// deleted. Another axis changes nothing here, since the arrays have no layer dimension. The old
// extents come from this object's own fields, not from the unnamed arguments.
void EMfBcAreal::GridEdited(int position, int, int, int, int axis, int count, bool deleted) {
  if ((axis != 0 && axis != 1) || numPeriods == 0 || numCells <= 0) return;
  const int oldSlices = axis == 0 ? numRows : numCols;
  const int newSlices = deleted ? oldSlices - count : oldSlices + 1;
  if (newSlices <= 0) return;
  // The old slice each new one takes; an inserted slice repeats the one before it, or the first
  // one when it is inserted in front of all.
  std::vector<int> sliceSource(static_cast<size_t>(newSlices));
  // Deleting 2 of 5 slices at position 1 gives sources 0, 3, 4. Inserting at position 1 among 3
  // slices gives 0, 0, 1, 2.
  for (int s = 0; s < newSlices; ++s)
    sliceSource[s] = s < position ? s : deleted ? s + count : std::max(s - 1, 0);
  const int rows = axis == 0 ? newSlices : numRows, cols = axis == 1 ? newSlices : numCols;
  std::vector<int> cellSource(static_cast<size_t>(rows) * cols);
  // The target index uses the new column count, the source index the old numCols. If column 0 of 3
  // is deleted, new cell (1, 0) is index 1 x 2 + 0 = 2 and takes old index 1 x 3 + 1 = 4.
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j)
      cellSource[static_cast<size_t>(i) * cols + j] =
          axis == 0 ? sliceSource[i] * numCols + j : i * numCols + sliceSource[j];

  const int offset[3] = {0, 0, 0}, oldCount[3] = {numValues, numCells, numPeriods};
  EContinuousArray3D values, moved;
  std::vector<int> layers, movedLayers;
  // Both arrays are read before either is written, so a failed read leaves the stored data and the
  // sizes unchanged.
  if (!bcReadValueBlock(fileId, SetPath(kBcProperty), offset, oldCount, &values) ||
      !bcReadIntBlock(fileId, SetPath(kBcLayers), 0, numCells, 0, numPeriods, &layers))
    return;
  const int newCells = rows * cols;
  if (!moved.SetSize(numValues, newCells, numPeriods, 0.0)) return;
  // The periods of a cell lie next to each other, so each cell moves as one run of numPeriods
  // items.
  for (int v = 0; v < numValues; ++v)
    for (int c = 0; c < newCells; ++c)
      std::copy_n(values.Items() + (static_cast<int64_t>(v) * numCells + cellSource[c]) * numPeriods, numPeriods,
                  moved.Items() + (static_cast<int64_t>(v) * newCells + c) * numPeriods);
  for (int c = 0; c < newCells; ++c)
    movedLayers.insert(movedLayers.end(), layers.begin() + static_cast<std::ptrdiff_t>(cellSource[c]) * numPeriods,
                       layers.begin() + static_cast<std::ptrdiff_t>(cellSource[c] + 1) * numPeriods);
  if (!bcWriteValueBlock(fileId, SetPath(kBcProperty), offset, moved) ||
      !bcWriteIntBlock(fileId, SetPath(kBcLayers), 0, newCells, 0, numPeriods, movedLayers.data()))
    return;
  // The sizes change last, because every index above is computed from the old ones, and only once
  // both writes have succeeded.
  numRows = rows;
  numCols = cols;
  numCells = newCells;
}
