/*
 * Stores one double per slot as runs of equal values, with starts_ and values_ in parallel, and
 * changes to one value per slot in bySlot_ when Set or Assign finds more than kMostRuns runs. The
 * first run starts at slot 0, neighbouring runs differ, and the last holds the initial value for
 * all slots beyond. Set edits in place, while Renumber builds a full list and lets Assign choose
 * the form afresh.
 */
#include "models/modflow/simulation/CellValueRuns.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <utility>

namespace {

bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

}  // namespace

CellValueRuns::CellValueRuns(double initial) : initial_(initial), starts_{0}, values_{initial} {}

double CellValueRuns::Get(std::size_t slot) const {
  if (HeldBySlot()) return slot < bySlot_.size() ? bySlot_[slot] : initial_;
  return values_[RunOf(slot)];
}

void CellValueRuns::Set(std::size_t slot, double value) {
  if (HeldBySlot()) {
    if (slot >= bySlot_.size()) {
      if (sameBits(value, initial_)) return;
      bySlot_.resize(slot + 1, initial_);
    }
    bySlot_[slot] = value;
    return;
  }
  std::size_t run = RunOf(slot);
  const double old = values_[run];
  if (sameBits(old, value)) return;
  // A sweep slot by slot only moves the start of the run it enters.
  if (run > 0 && starts_[run] == slot && sameBits(values_[run - 1], value) &&
      (run + 1 == starts_.size() || starts_[run + 1] > slot + 1)) {
    ++starts_[run];
    return;
  }
  // The slot is cut out of its run: from a single run of 0, setting slot 3 to 9 gives starts 0, 3,
  // 4 and values 0, 9, 0.
  const bool endsAfter = run + 1 == starts_.size() || starts_[run + 1] > slot + 1;
  if (starts_[run] < slot) {
    ++run;
    starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(run), slot);
    values_.insert(values_.begin() + static_cast<std::ptrdiff_t>(run), value);
  } else {
    values_[run] = value;
  }
  if (endsAfter) {
    starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(run + 1), slot + 1);
    values_.insert(values_.begin() + static_cast<std::ptrdiff_t>(run + 1), old);
  }
  MergeAround(run);
  // The last run always holds the initial value, so the slots from its start on need no value.
  if (starts_.size() > kMostRuns) HoldBySlot(starts_.back());
}

void CellValueRuns::Clear() {
  starts_.assign(1, 0);
  values_.assign(1, initial_);
  std::vector<double>().swap(bySlot_);
}

void CellValueRuns::Assign(std::vector<double> values) {
  Clear();
  std::size_t runs = 0;
  // Counting stops one past the limit, which is enough to choose the form.
  for (std::size_t slot = 0; slot < values.size() && runs <= kMostRuns; ++slot)
    runs += slot == 0 || !sameBits(values[slot - 1], values[slot]);
  if (runs > kMostRuns) {
    bySlot_ = std::move(values);
    return;
  }
  starts_.clear(), values_.clear();
  for (std::size_t slot = 0; slot < values.size(); ++slot)
    if (values_.empty() || !sameBits(values_.back(), values[slot])) {
      starts_.push_back(slot);
      values_.push_back(values[slot]);
    }
  // The closing run is added only if needed: 5, 5 with an initial value of 0 gives starts 0, 2 and
  // values 5, 0.
  if (values_.empty() || !sameBits(values_.back(), initial_)) {
    starts_.push_back(values.size());
    values_.push_back(initial_);
  }
}

void CellValueRuns::Renumber(const std::vector<int>& oldSlots) {
  // Entry n names the old slot whose value moves to slot n; a negative entry leaves the initial
  // value there.
  std::vector<double> moved(oldSlots.size(), initial_);
  // The old slots come mostly in order, so the run of the last one is tried first.
  std::size_t run = 0;
  for (std::size_t n = 0; n < oldSlots.size(); ++n) {
    if (oldSlots[n] < 0) continue;
    const auto slot = static_cast<std::size_t>(oldSlots[n]);
    if (HeldBySlot()) {
      if (slot < bySlot_.size()) moved[n] = bySlot_[slot];
      continue;
    }
    if (slot < starts_[run] || (run + 1 < starts_.size() && slot >= starts_[run + 1])) run = RunOf(slot);
    moved[n] = values_[run];
  }
  Assign(std::move(moved));
}

std::size_t CellValueRuns::RunOf(std::size_t slot) const {
  // The first start is 0, so upper_bound never returns the beginning and the subtraction cannot
  // wrap.
  const auto after = std::upper_bound(starts_.begin(), starts_.end(), slot);
  return static_cast<std::size_t>(std::distance(starts_.begin(), after)) - 1;
}

void CellValueRuns::MergeAround(std::size_t run) {
  // The following run is merged first because erasing it leaves the index run valid for the second
  // test.
  if (run + 1 < starts_.size() && sameBits(values_[run], values_[run + 1])) {
    starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(run + 1));
    values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(run + 1));
  }
  if (run > 0 && sameBits(values_[run - 1], values_[run])) {
    starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(run));
    values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(run));
  }
}

void CellValueRuns::HoldBySlot(std::size_t slots) {
  std::vector<double> values(slots);
  for (std::size_t run = 0; run < starts_.size() && starts_[run] < slots; ++run) {
    const std::size_t end = run + 1 < starts_.size() ? std::min(starts_[run + 1], slots) : slots;
    std::fill(values.begin() + static_cast<std::ptrdiff_t>(starts_[run]),
              values.begin() + static_cast<std::ptrdiff_t>(end), values_[run]);
  }
  bySlot_ = std::move(values);
  starts_.assign(1, 0);
  values_.assign(1, initial_);
}
