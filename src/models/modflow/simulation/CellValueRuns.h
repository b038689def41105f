#pragma once
// One real value for each of millions of cell slots, where most simulations give whole layers (or
// every cell) the same value: held as runs of equal values, a few bytes a layer, and as one value a
// slot only once the runs grow many. Values compare bit for bit, so -0.0 and every NaN stay as set.
#include <cstddef>
#include <vector>

class CellValueRuns {
 public:
  explicit CellValueRuns(double initial);

  double Initial() const { return initial_; }
  // The value of the slot; the initial value for every slot never set.
  double Get(std::size_t slot) const;
  // Throws std::bad_alloc when the slots' own values cannot be had.
  void Set(std::size_t slot, double value);
  // Every slot holds the initial value again, and the storage goes.
  void Clear();
  // Slot n takes the value of slot oldSlots[n], the initial value where that is below 0.
  void Renumber(const std::vector<int>& oldSlots);
  // One value a slot is held instead of runs.
  bool HeldBySlot() const { return !bySlot_.empty(); }

 private:
  // Beyond so many runs a write could move a long tail of them: the slots get their own values.
  static constexpr std::size_t kMostRuns = 1024;

  // The slots take these values (the slots beyond them the initial value).
  void Assign(std::vector<double> values);
  std::size_t RunOf(std::size_t slot) const;
  void MergeAround(std::size_t run);
  void HoldBySlot(std::size_t slots);

  double initial_;
  // Run r holds value values_[r] from slot starts_[r] to the next run's start; the first starts at 0
  // and the last runs on for ever.
  std::vector<std::size_t> starts_;
  std::vector<double> values_;
  std::vector<double> bySlot_;  // when not empty: the values, the slots beyond it at the initial value
};
