/*
 * Connects the conceptual-model and coverage dialogs to menu command ids and to the explorer's
 * action table. Installation only stores handlers; the work happens when a command fires. Creating
 * a model runs the same function from the menu and the explorer, while the two coverage commands
 * read the explorer selection at that moment and open one dialog after another, one per selected
 * coverage.
 */
#include "map/conmod/ui/ConceptModelDialogs.h"

#include <vector>

#include "core/commands/CommandRouter.h"
#include "core/project/ProjectState.h"
#include "data/tree/ExplorerActions.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/ui/CDlgConModProp.h"
#include "map/conmod/ui/CDlgCovSetup.h"
#include "map/conmod/ui/FeatureProperties.h"
#include "map/display/MapDisplaySettings.h"
#include "map/features/CoverageTreeItem.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum { CMD_NEW_CONCEPT_MODEL = 38508, CMD_COVERAGE_SETUP = 38400, CMD_ATTRIBUTE_TABLE = 38405 };

// The new model's entry is shown and selected and its properties open, from the Map menu and from
// the explorer's "New" menu alike.
void newConceptModel() {
  ETreeItemConMod* item = fcNewConceptModel(ptGetMapRoot());
  // Without a new entry nothing is shown, and neither the project nor the display is marked as
  // changed.
  if (!item) return;
  ptShowNewEntry(item, false);
  item->ShowProperties();
  feSetMapDisplayDirty();
  setProjectModifiedFlags(PM_ALL, 1);
  drRequestRedraw(0);
}

// Filters the selection to coverage entries before converting them, so an empty result simply
// makes the calling loops do nothing.
std::vector<coveragerec*> selectedCoverages() {
  std::vector<ETreeItem*> items;
  ptGetSelectedItemsOfKind(items, TI_COVER);
  return feCoveragesOfItems(items);
}

}  // namespace

void fcInstallConceptModelDialogs() {
  fcSetConceptModelPropertiesRoutine(fcConceptModelProperties);
  cmSetCommandHandler(CMD_NEW_CONCEPT_MODEL, newConceptModel);
  // The explorer passes its selected items, which are ignored here because a new model always goes
  // under the map root.
  ptSetExplorerAction("Conceptual Model", [](const std::vector<ETreeItem*>&) { newConceptModel(); });
  cmSetCommandHandler(CMD_COVERAGE_SETUP, [] {
    for (coveragerec* coverage : selectedCoverages()) fcCoverageSetup(coverage);
  });
  cmSetCommandHandler(CMD_ATTRIBUTE_TABLE, [] {
    for (coveragerec* coverage : selectedCoverages()) fcAttributeTable(coverage);
  });
}
