#include "edit/selection/SelectedIds.h"

#include <algorithm>

#include "display/SelectionHighlights.h"
#include "edit/selection/SelectionState.h"

namespace {
constexpr int kDenseIds = 1 << 22;  // bytes of marks at most
}

bool seSelectedIds::Contains(int id) const {
  if (id >= 0 && id < kDenseIds) return static_cast<std::size_t>(id) < dense_.size() && dense_[id];
  return sparse_.count(id) != 0;
}

void seSelectedIds::Mark(int id, bool on) {
  if (id < 0 || id >= kDenseIds) {
    if (on)
      sparse_.insert(id);
    else
      sparse_.erase(id);
    return;
  }
  if (static_cast<std::size_t>(id) >= dense_.size())
    dense_.resize(std::min<std::size_t>(kDenseIds, std::max<std::size_t>(id + 1, 2 * dense_.size())), 0);
  dense_[id] = on;
}

bool seSelectedIds::Toggle(int id, bool mayUnselect) {
  if (!Contains(id)) {
    Mark(id, true);
    order_.push_back(id);
    return true;
  }
  if (!mayUnselect) return false;
  Mark(id, false);
  order_.erase(std::find(order_.begin(), order_.end(), id));
  return true;
}

bool seSelectedIds::ToggleAll(const std::vector<int>& ids, bool mayUnselect) {
  bool changed = false, unselected = false;
  const std::size_t selectedBefore = order_.size();
  order_.reserve(selectedBefore + ids.size());
  for (int id : ids) {
    if (!Contains(id)) {
      Mark(id, true);
      order_.push_back(id);
      changed = true;
    } else if (mayUnselect) {
      Mark(id, false);
      changed = unselected = true;
    }
  }
  // The unselected leave the order at once; those selected now are all still marked.
  if (unselected)
    order_.erase(std::remove_if(order_.begin(), order_.begin() + static_cast<std::ptrdiff_t>(selectedBefore),
                                [this](int id) { return !Contains(id); }),
                 order_.begin() + static_cast<std::ptrdiff_t>(selectedBefore));
  return changed;
}

bool seSelectedIds::Clear() {
  const bool any = !order_.empty();
  for (int id : order_)
    if (id >= 0 && id < kDenseIds) dense_[id] = 0;
  order_.clear();
  sparse_.clear();
  return any;
}

bool seToggleSelectedId(seSelectedIds& selection, int id, bool mayUnselect, const seIdHighlight& highlight) {
  if (!selection.Toggle(id, mayUnselect)) return false;
  dpDrawHighlightOnWindow([&highlight, id] { highlight(id); });
  seSetSelectionChanged(1);
  return true;
}

void seClearSelectedIds(seSelectedIds& selection, bool noDraw, const seIdHighlight& highlight) {
  const std::vector<int> ids = selection.Ids();
  if (!selection.Clear()) return;
  if (!noDraw)
    for (int id : ids) dpDrawHighlightOnWindow([&highlight, id] { highlight(id); });
  seSetSelectionChanged(1);
}
