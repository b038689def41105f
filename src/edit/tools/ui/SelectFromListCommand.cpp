/*
 * Runs the list dialog for the current select tool: it collects the tool's objects, shows their
 * names with ticks, and on OK turns the edited ticks back into a selection.
 */
#include "edit/tools/ui/SelectFromListCommand.h"

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/shell/CurrentModule.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/tools/SelectFromList.h"
#include "wingui/legacy/GetData.h"
#include "wingui/legacy/ui/DlgSelectFromList.h"
#include "wingui/os/GuiThreadCall.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kSelectFromList = 37359;

void selectFromList() {
  const std::vector<ListedObject> objects = edObjectsOfSelectTool(tnGetCurrentTool());
  SelectFromListRecord record;
  record.multiple = true;
  // Names and ticks grow together, so entry i of both belongs to objects[i]; edApplyTicks gets the
  // two lists separately and needs that order kept.
  for (const ListedObject& object : objects) {
    record.names.push_back(object.name);
    record.ticked.push_back(object.selected ? 1 : 0);
  }
  // A cancelled dialog returns 0 and leaves the selection as it was.
  if (!ouCallInGuiThread([&record] { return gnSelectFromList(record) ? 1 : 0; })) return;
  edApplyTicks(objects, record.ticked);
  ewUpdateXYZFBar();
  drRequestRedraw(0);
}

}  // namespace

void edInstallSelectFromListCommand() {
  cmSetCommandHandler(kSelectFromList, selectFromList);
  // Offered under a select tool with a list while there is something of its kind to list.
  cmSetEnableRule(kSelectFromList, [] {
    const int tool = tnGetCurrentTool();
    return edSelectToolHasList(tool) && !edObjectsOfSelectTool(tool).empty();
  });
}
