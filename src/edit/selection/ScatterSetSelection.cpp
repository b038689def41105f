#include "edit/selection/ScatterSetSelection.h"

#include "edit/selection/SelectionState.h"
#include "geom/scatter/ScatterSet.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

void markSet(scatterrec& set, bool selected) {
  set.selected = selected ? 1 : 0;
  set.selectFlags = static_cast<unsigned char>(selected ? set.selectFlags | 0x1 : set.selectFlags & ~0x1);
}

}  // namespace

void seToggleScatterSet(scatterrec* set, bool mayUnselect) {
  if (!set) return;
  if (!set->selected || mayUnselect) {
    markSet(*set, !set->selected);
    drRequestRedraw(0);
  }
  seSetSelectionChanged(1);
}

void seClearSelectedScatterSets(scatterlisttype& list) {
  bool changed = false;
  for (scatterrec* s = list.head; s; s = s->next)
    if (s->selected) markSet(*s, false), changed = true;
  if (!changed) return;
  seSetSelectionChanged(1);
  drRequestRedraw(0);
}

void seSelectAllScatterSets(scatterlisttype& list) {
  for (scatterrec* s = list.head; s; s = s->next) seToggleScatterSet(s, false);
}

int seCountSelectedScatterSets(const scatterlisttype& list) {
  int count = 0;
  for (const scatterrec* s = list.head; s; s = s->next) count += (s->selectFlags & 0x1) ? 1 : 0;
  return count;
}
