#pragma once
// The surface, maximum-rate and extinction-depth arrays of up to ten consecutive stress periods,
// handed to the model data in one write: each write goes through the boundary-condition file, so
// one write per period and kind would dominate an ET import.
#include <cstddef>
#include <vector>

class EMfModelData;

class mfetblock {
 public:
  static constexpr int kPeriods = 10;

  explicit mfetblock(int cells);

  // The block row of an ET value kind (surface 0, rate 2, depth 1 in the model data); -1 for the
  // layer indicator, which goes to the model data per period.
  static int rowOf(int kind);

  // The current period's values of a row: its rows of columns.
  void put(int row, const std::vector<std::vector<double>>& rows, double multiplier);

  // After period p: a full block is written for the ten periods up to p. The next slot starts at 0.0
  // with multiplier 1.0, so a kind the period reuses carries no multiplier of an earlier block.
  void periodDone(EMfModelData* data, int p);
  // The block of the periods after the last full one, up to the number of periods.
  void finish(EMfModelData* data, int periods);

 private:
  std::size_t index(int row, int cell, int slot) const {
    return (static_cast<std::size_t>(row) * cells_ + cell) * kPeriods + slot;
  }
  void clearSlot();
  void flush(EMfModelData* data, int end);

  int cells_;
  int slot_ = 0;
  std::vector<double> values_;  // [row, cell, slot]
  std::vector<std::vector<double>> multipliers_;
};
