#include "map/conmod/ConceptModelCommands.h"

#include <vector>

#include "core/project/ProjectState.h"
#include "data/tree/ExplorerActions.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/AttributeLayer.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/RefineSource.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

void newModelUnderMapRoot(const std::vector<ETreeItem*>&) {
  ETreeItemConMod* item = fcNewConceptModel(ptGetMapRoot());
  if (!item) return;
  ptEnsureItemVisible(item);
  setProjectModifiedFlags(PM_ALL, 1);
  drRequestRedraw(0);
}

}  // namespace

void fcInstallConceptualModels() {
  fcInstallAttributeLayer();
  fcInstallRefineSource();
  ptSetExplorerAction("Conceptual Model", newModelUnderMapRoot);
}
