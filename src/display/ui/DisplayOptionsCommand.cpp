/*
 * Binds one handler to the menu and button ids and picks the module whose options the dialog opens
 * with.
 */
#include "display/ui/DisplayOptionsCommand.h"

#include <vector>

#include "core/commands/CommandRouter.h"
#include "core/shell/CurrentModule.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeServices.h"
#include "display/ui/DisplayOptionsKinds.h"
#include "display/ui/DlgDisplayOptions.h"

namespace {

constexpr int kDisplayOptionsItem = 37322, kDisplayOptionsButton = 32823;

// A context command with nothing selected falls back to the current module; with several nodes
// selected, the first one decides.
int moduleOfCommand() {
  if (ptRunningContextCommand()) {
    std::vector<ETreeItem*> selected;
    ptGetSelectedItems(selected);
    if (!selected.empty()) return selected.front()->GetModuleKind();
  }
  return tnGetCurrentModule();
}

}  // namespace

void dpDisplayOptionsCommand() { dpDisplayOptions(moduleOfCommand(), 0); }

void dpInstallDisplayOptionsCommand() {
  dpRegisterDisplayOptionsPages();
  for (int id : {kDisplayOptionsItem, kDisplayOptionsButton}) cmSetCommandHandler(id, dpDisplayOptionsCommand);
}
