/*
 * Buffers evapotranspiration arrays period by period and writes them to the model data in blocks.
 * For each period the caller puts the rows it has read, then calls periodDone, which moves to the
 * next slot and flushes when all are used; finish writes a partly filled block after the last
 * period. slot_ is both the slot being filled and the number of completed ones.
 */
#include "models/modflow/import/EtValueBlock.h"

#include "geom/mesh/ContinuousArrays.h"
#include "models/modflow/griddata/ModelData.h"

namespace {

// Areal value kinds of the model data, in the block's row order.
constexpr int kEtValueBlockSurface = 0, kEtValueBlockExtinctionDepth = 1, kEtValueBlockMaxEtRate = 2;
// The inverse of rowOf: rows 0, 1 and 2 hold kinds 0, 2 and 1. The two must change together.
constexpr int kKinds[3] = {kEtValueBlockSurface, kEtValueBlockMaxEtRate, kEtValueBlockExtinctionDepth};

}  // namespace

mfetblock::mfetblock(int cells)
    : cells_(cells), values_(static_cast<std::size_t>(3) * cells * kPeriods, 0.0),
      multipliers_(3, std::vector<double>(kPeriods, 1.0)) {}

int mfetblock::rowOf(int kind) {
  return kind == kEtValueBlockSurface ? 0 : kind == kEtValueBlockMaxEtRate ? 1 : kind == kEtValueBlockExtinctionDepth ? 2 : -1;
}

void mfetblock::put(int row, const std::vector<std::vector<double>>& rows, double multiplier) {
  int cell = 0;
  // Values fill the cells in reading order; surplus ones are dropped, and cells without a value
  // keep what the slot held.
  for (const std::vector<double>& values : rows)
    for (double value : values)
      if (cell < cells_) values_[index(row, cell++, slot_)] = value;
  multipliers_[static_cast<std::size_t>(row)][static_cast<std::size_t>(slot_)] = multiplier;
}

void mfetblock::periodDone(EMfModelData* data, int p) {
  // Periods count from 0: after p = 9 the end is 10, so the block covers 0 to 9. The slot cleared
  // next is then slot 0 again.
  if (++slot_ == kPeriods) flush(data, p + 1);
  clearSlot();
}

void mfetblock::finish(EMfModelData* data, int periods) {
  // With 23 periods, blocks go out after p = 19 and earlier p = 9; the last three slots are
  // written here from period 20.
  if (slot_ > 0) flush(data, periods);
}

void mfetblock::clearSlot() {
  for (int row = 0; row < 3; ++row) {
    for (int cell = 0; cell < cells_; ++cell) values_[index(row, cell, slot_)] = 0.0;
    multipliers_[static_cast<std::size_t>(row)][static_cast<std::size_t>(slot_)] = 1.0;
  }
}

// The slots so far as the periods before end; a single period goes by its arrays, as the block
// write takes two periods at least.
void mfetblock::flush(EMfModelData* data, int end) {
  const int count = slot_, first = end - count;
  // Reset before any return, so the slots are reused even when there is no model data.
  slot_ = 0;
  if (!data) return;
  if (count == 1) {
    for (int row = 0; row < 3; ++row) {
      std::vector<std::vector<double>> rows(1, std::vector<double>(static_cast<std::size_t>(cells_)));
      for (int cell = 0; cell < cells_; ++cell) rows[0][static_cast<std::size_t>(cell)] = values_[index(row, cell, 0)];
      data->SetArealPeriodArray(first, kKinds[row], rows, multipliers_[static_cast<std::size_t>(row)][0]);
    }
    return;
  }
  EContinuousArray3D block;
  if (!block.SetSize(3, cells_, count, 0.0)) return;
  std::vector<std::vector<double>> multipliers(3);
  for (int row = 0; row < 3; ++row) {
    // The stride changes from kPeriods to count, which packs a short block. With 100 cells and 3
    // periods, row 1, cell 2, slot 1 moves from 1021 to 307.
    for (int cell = 0; cell < cells_; ++cell)
      for (int slot = 0; slot < count; ++slot)
        block.Items()[(static_cast<std::size_t>(row) * cells_ + cell) * count + slot] = values_[index(row, cell, slot)];
    multipliers[static_cast<std::size_t>(row)].assign(multipliers_[static_cast<std::size_t>(row)].begin(),
                                                      multipliers_[static_cast<std::size_t>(row)].begin() + count);
  }
  data->SetArealValueBlock(first, kEtValueBlockSurface, block, multipliers);
}
