#include "edit/selection/TreeAwareCounts.h"

#include <algorithm>

#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "edit/selection/BoreholeSelections.h"
#include "edit/selection/ScatterSetSelection.h"
#include "edit/selection/TinSelections.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/Tin.h"

namespace {

std::vector<ETreeItem*> treeItemsOf(int kind) {
  std::vector<ETreeItem*> items;
  ptGetSelectedItemsOfKind(items, kind);
  return items;
}

}  // namespace

int seCountSelectedTinsEx(bool fromTree) {
  return static_cast<int>(fromTree ? treeItemsOf(TI_TIN).size() : seSelectedTins().size());
}

int seCountSelectedScatterSetsEx(bool fromTree, int dimension) {
  if (dimension != SCATTER_KIND_2D && dimension != SCATTER_KIND_3D) return 0;
  if (fromTree) return static_cast<int>(treeItemsOf(dimension == SCATTER_KIND_2D ? TI_SCAT2D : TI_SCAT3D).size());
  return seCountSelectedScatterSets(scGetScatterList(dimension));
}

int seCountSelectedBoreholesEx(bool fromTree) {
  return static_cast<int>(fromTree ? treeItemsOf(TI_BRHOLE).size() : seSelectedBoreholes().size());
}

std::vector<tinrec*>& seGetSelectedTinList(std::vector<tinrec*>& tins, bool fromTree) {
  tins.clear();
  const std::vector<ETreeItem*> items = fromTree ? treeItemsOf(TI_TIN) : std::vector<ETreeItem*>{};
  const std::vector<tinrec*>& selected = seSelectedTins();
  for (tinrec* tin : tnGetTins()) {
    const bool chosen = fromTree ? std::find(items.begin(), items.end(), tin->treeItem) != items.end()
                                 : std::find(selected.begin(), selected.end(), tin) != selected.end();
    if (chosen) tins.push_back(tin);
  }
  return tins;
}
