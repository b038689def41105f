#include "edit/selection/SelectedIds.h"

#include <algorithm>

#include "display/SelectionHighlights.h"
#include "edit/selection/SelectionState.h"

bool seSelectedIds::Toggle(int id, bool mayUnselect) {
  if (!Contains(id)) {
    marks_.insert(id);
    order_.push_back(id);
    return true;
  }
  if (!mayUnselect) return false;
  marks_.erase(id);
  order_.erase(std::find(order_.begin(), order_.end(), id));
  return true;
}

bool seSelectedIds::Clear() {
  const bool any = !order_.empty();
  order_.clear();
  marks_.clear();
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
