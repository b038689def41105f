/*
 * Switches the project tree between showing check boxes on the map's entries and hiding them.
 * Switching off also rewrites each coverage's visibility so that only the active one stays
 * visible; switching on restores boxes but sets no visibility itself.
 */
#include "map/display/InactiveCoverages.h"

#include <vector>

#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "map/display/MapDisplaySettings.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"

namespace {

std::vector<ETreeItem*> mapItems(ETreeItem* root) {
  std::vector<ETreeItem*> items;
  ptFindItemsOfKind(root, TI_CONMOD, items);
  ptFindItemsOfKind(root, TI_COVER, items);
  return items;
}

}  // namespace

void feApplyInactiveCoverageDisplay(bool show) {
  // With no coverages there is nothing to show boxes for; hiding still goes ahead.
  if (show && feCoverageList.count == 0) return;
  ETreeItem* root = ptGetModuleRoot(MK_MAP);
  if (!root) return;
  if (show) {
    std::vector<ETreeItem*> items = mapItems(root);
    items.insert(items.begin(), root);
    ptShowCheckBoxes(items);
    return;
  }
  ptHideCheckBoxes({root});
  // The items ask the on flag while they lose their check boxes, so it reads on meanwhile.
  EDispAtt& inactive = feMapDisplayOptions().inactiveCoverages;
  inactive.SetOn(1);
  ptHideCheckBoxes(mapItems(root));
  inactive.SetOn(0);
  const coveragerec* active = feGetActiveCoverage();
  // Runs after the flag is off again. With no active coverage, every coverage becomes invisible.
  for (coveragerec* c = feCoverageList.head; c; c = c->next) c->SetVisible(c == active ? 1 : 0, true);
}
