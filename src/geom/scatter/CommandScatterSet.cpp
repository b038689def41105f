/*
 * Finds the scatter set a command works on, from the explorer's selection or the sets' own
 * selected marks, and falls back on the list's active set when that gives none.
 */
#include "geom/scatter/CommandScatterSet.h"

#include <vector>

#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/scatter/ScatterSet.h"

namespace {

scatterrec* selectedInExplorer(scatterlisttype& list, bool is2D) {
  std::vector<ETreeItem*> items;
  ptGetSelectedItemsOfKind(items, is2D ? TI_SCAT2D : TI_SCAT3D);
  // Items are tried in the order given; one that belongs to no set in the list is passed over.
  for (ETreeItem* item : items)
    for (scatterrec* s = list.head; s; s = s->next)
      if (s->treeItem == item) return s;
  return nullptr;
}

scatterrec* markedSelected(scatterlisttype& list, bool is2D) {
  scatterrec* found = nullptr;
  for (scatterrec* s = list.head; s; s = s->next) {
    if (!s->selected) continue;
    // With A and then B marked, 2D yields A and 3D yields B.
    if (is2D) return s;
    found = s;
  }
  return found;
}

}  // namespace

scatterrec* scGetCommandScatterSet(bool fromExplorer, bool is2D) {
  scatterlisttype& list = is2D ? scGet2DScatterList() : scGet3DScatterList();
  scatterrec* set = fromExplorer ? selectedInExplorer(list, is2D) : markedSelected(list, is2D);
  return set ? set : scGetActiveScatterSet(list);
}
