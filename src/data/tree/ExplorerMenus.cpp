/*
 * Builds the explorer's right-click menus and carries out the chosen command. ptPrepareContextMenu
 * looks at the node under the mouse and at the selection, then fills a ContextMenu from a numbered
 * resource or from a list of texts; ptRunContextCommand later takes that same object with the
 * chosen id and acts by its kind. Resource commands are done here or sent to the registered
 * router, while texts go to the node, to the blank area or to work registered under that text. The
 * router, the routing flag and the command states are shared by the whole program.
 */
#include "data/tree/ExplorerMenus.h"

#include <algorithm>
#include <map>

#include "base/Messages.h"
#include "core/commands/CommandRouter.h"
#include "data/tree/ExplorerActions.h"
#include "data/tree/FolderItems.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeEditing.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"

namespace {
// Null until the main frame registers one; until then, resource commands that the explorer does
// not serve itself do nothing.
CommandRouter g_router = nullptr;
bool g_routingContextCommand = false;

enum { CMD_RENAME = 38308, CMD_NEW_FOLDER = 38311, CMD_DELETE = 37355, CMD_DELETE_DATASET = 38306 };

// One level of the busy state for the time of a menu action.
struct WaitCursor {
  WaitCursor() { utWaitCursor(1); }
  ~WaitCursor() { utWaitCursor(0); }
};

// These texts are also the keys under which modules register their work, so changing one here
// takes the entry out of the menu until the registration changes too.
const char* const kNewObjects[] = {"Display Theme", "TIN", "2D Scatter Set", "2D Grid", "3D Scatter Set",
                                   "3D Grid", "Conceptual Model", "Coverage", "Grid Frame"};

// The one data kind of the exportable objects the items are or hold, or TI_NO_SINGLE_KIND when
// there are fewer than two of them or two kinds.
int exportKind(const std::vector<ETreeItem*>& items) {
  // Objects selected directly count one each, and other items add the objects found below them.
  // One selected object plus a folder holding three of the same kind counts 4 and gives that kind;
  // a single object counts 1 and gives none.
  int kind = TI_NO_SINGLE_KIND;
  int count = 0;
  for (ETreeItem* item : items) {
    if (ptIsDataObjectKind(item->GetKind())) {
      if (kind != TI_NO_SINGLE_KIND && kind != item->GetKind()) return TI_NO_SINGLE_KIND;
      kind = item->GetKind();
      ++count;
      continue;
    }
    const KindScan scan = ptScanObjectKinds(item);
    // One item without a single kind of its own, or with a kind other than the one found so far,
    // rules out the whole selection.
    if (!scan.single() || (kind != TI_NO_SINGLE_KIND && kind != scan.kind)) return TI_NO_SINGLE_KIND;
    kind = scan.kind;
    std::vector<ETreeItem*> found;
    ptFindItemsOfKind(item, kind, found);
    count += static_cast<int>(found.size());
  }
  return count >= 2 ? kind : TI_NO_SINGLE_KIND;
}

long countOfKind(const std::vector<ETreeItem*>& items, int kind) {
  return std::count_if(items.begin(), items.end(), [kind](const ETreeItem* i) { return i->GetKind() == kind; });
}

void deleteSelected() {
  // The nodes are collected into a local list first, so the deletion does not depend on the
  // selection while the tree changes.
  std::vector<ETreeItem*> selected;
  ptGetSelectedItems(selected);
  ptDeleteNodes(selected);
}

std::map<int, ContextCommandState>& commandStates() {
  static std::map<int, ContextCommandState> states;
  return states;
}

// The texts, enabled states and check marks the modules give their commands.
void applyCommandStates(std::vector<MenuEntry>& entries) {
  for (MenuEntry& e : entries) {
    applyCommandStates(e.children);
    // Only commands are looked up by id; other entries get the end iterator and are skipped once
    // their children have been handled.
    const auto found = e.kind == MenuEntry::Command ? commandStates().find(e.id) : commandStates().end();
    if (found == commandStates().end()) continue;
    if (found->second.text) e.text = found->second.text();
    // A state can only take the enabled mark away. An entry greyed out earlier stays grey even
    // when its module reports it enabled.
    if (found->second.enabled && !found->second.enabled()) e.enabled = false;
    if (found->second.checked) e.checked = found->second.checked();
  }
}

// A node's disabled commands stay in its menu, greyed out.
void greyOut(std::vector<MenuEntry>& entries, const std::vector<int>& disabled) {
  for (MenuEntry& e : entries) {
    greyOut(e.children, disabled);
    if (e.kind == MenuEntry::Command && std::count(disabled.begin(), disabled.end(), e.id)) e.enabled = false;
  }
}

bool servedByExplorer(int id) {
  // Keep this in step with the ids that ptRunContextCommand handles itself: one missing here would
  // be greyed out whenever the command table has no handler for it.
  return id == CMD_NEW_FOLDER || id == CMD_RENAME || id == CMD_DELETE || id == CMD_DELETE_DATASET;
}

// A command that would reach no handler (none registered, or none in the command table) is greyed as
// in the main menu; the explorer serves its own.
void greyOutUnhandled(std::vector<MenuEntry>& entries) {
  for (MenuEntry& e : entries) {
    greyOutUnhandled(e.children);
    if (e.kind == MenuEntry::Command && !servedByExplorer(e.id) && !cmCommandIsHandled(e.id)) e.enabled = false;
  }
}

}  // namespace

void ptSetCommandRouter(CommandRouter router) { g_router = router; }

// A later state for the same id replaces the earlier one as a whole, including functions the new
// one leaves empty.
void ptSetContextCommandState(int id, ContextCommandState state) { commandStates()[id] = std::move(state); }

bool ptRunningContextCommand() { return g_routingContextCommand; }

void ptGetBlankAreaMenuTexts(std::vector<std::string>& texts) {
  texts.clear();
  std::vector<std::string> newObjects;
  for (const char* text : kNewObjects)
    if (ptHasExplorerAction(text)) newObjects.push_back(text);
  if (!newObjects.empty()) {
    // The header carries the number of texts that follow it in the submenu. With only "TIN" and
    // "2D Grid" registered the list starts "SUB_MENU 2 New", "TIN", "2D Grid"; with none
    // registered there is no header.
    texts.push_back("SUB_MENU " + std::to_string(newObjects.size()) + " New");
    texts.insert(texts.end(), newObjects.begin(), newObjects.end());
  }
  if (ptHasExplorerAction("Convert to CAD")) texts.push_back("Convert to CAD");
  texts.push_back("Collapse all");
  texts.push_back("Uncheck all");
  if (ptHasExplorerAction("Preferences...")) texts.push_back("Preferences...");
}

void ptDoBlankAreaAction(const std::string& text) {
  if (text == "Collapse all") {
    ptCollapseAll();
  } else if (text == "Uncheck all") {
    for (int slot = 0; slot < TREE_ROOT_SLOTS; ++slot) ptSetCheckRecursive(ptGetRootItem(slot), 0);
  } else if (ptRunExplorerAction(text, {}) && text == "Preferences...") {
    std::vector<ETreeItem*> selected;
    ptGetSelectedItems(selected);
    ptNotifyActiveChanged(selected.empty() ? nullptr : selected.front());
  }
}

void ptGetMultiSelectMenuTexts(const std::vector<ETreeItem*>& items, std::vector<std::string>& texts) {
  const std::pair<const char*, int> merges[] = {
      {"Merge Coverages", TI_COVER}, {"Merge 2D Scatter Sets", TI_SCAT2D}, {"Merge 3D Scatter Sets", TI_SCAT3D}};
  for (const auto& [text, kind] : merges)
    if (countOfKind(items, kind) > 1 && ptHasExplorerAction(text)) texts.push_back(text);
  // The registration is tested first, so the walk through the items' subtrees is skipped when no
  // module can export.
  if (ptHasExplorerAction("Export...") && exportKind(items) != TI_NO_SINGLE_KIND) texts.push_back("Export...");
}

void ptDoMultiSelectAction(const std::vector<ETreeItem*>& items, const std::string& text) {
  ptRunExplorerAction(text, items);
}

void ptDoContextAction(ETreeItem* node, const std::string& text) {
  // Lasts until the function returns, on whichever path, so the busy state covers the blank area's
  // actions too.
  WaitCursor wait;
  if (!node) {
    ptDoBlankAreaAction(text);
  } else if (text == "Delete") {
    ptDeleteByKey(node);
  } else {
    node->DoContextAction(text);
  }
}

ContextMenu ptPrepareContextMenu(ETreeItem* node, int screenX, int screenY) {
  ContextMenu menu;
  menu.node = node;
  std::vector<ETreeItem*> selected;
  ptGetSelectedItems(selected);
  const int n = static_cast<int>(selected.size());
  // Commands in removed are left out of the menu; those in disabled stay in it, greyed out. Both
  // lists matter only for a resource menu.
  std::vector<int> removed;
  std::vector<int> disabled;
  // Here it is the node under the mouse that loses Delete altogether; the test after it looks at
  // the selected nodes and only greys it out.
  if (node && !node->CanDelete()) removed.insert(removed.end(), {CMD_DELETE, CMD_DELETE_DATASET});
  // Delete serves a selection only when every selected node may go.
  if (std::any_of(selected.begin(), selected.end(), [](const ETreeItem* item) { return !item->CanDelete(); }))
    disabled.insert(disabled.end(), {CMD_DELETE, CMD_DELETE_DATASET});
  removed.insert(removed.end(), {37317, 37332, 37318, 37946});  // Hide, Show, Isolate, Make Active
  // Rename follows the first selected node (the node under the mouse when nothing is selected).
  if (const ETreeItem* first = selected.empty() ? node : selected.front(); first && !first->CanRename())
    disabled.push_back(CMD_RENAME);
  // -1 stands for no numbered menu, and whatever leaves it so gets a text menu instead.
  int resource = -1;
  // With at most one node selected, the node under the mouse decides the menu, whether or not it
  // is the selected one.
  if (n < 2 && node) {
    bool deleteRequested = false;
    // The node has dealt with the click and may be deleted just below, so an empty menu is
    // returned that does not refer to it.
    if (node->HandleRightClick(screenX, screenY, deleteRequested)) {
      if (deleteRequested && node->CanDelete()) ptDeleteItemAndObject(node, true);
      return {};
    }
    resource = node->GetContextMenuId();
    node->GetMainMenuCommands(removed, n);
    node->GetDisabledCommands(disabled);
    if (resource == -1) node->BuildContextMenu(menu.texts);
  } else if (n < 2) {
    ptGetBlankAreaMenuTexts(menu.texts);
  } else {
    const int kind = selected.front()->GetKind();
    // Several nodes get a menu only when they share one kind: with three selected and two of the
    // first one's kind, 2 differs from 3 and no menu appears.
    if (countOfKind(selected, kind) != n) return {};
    menu.selection = selected;
    // Several nodes can be selected while the click is on the blank area. There is then no node to
    // name a resource, and the text menu for the selection is used.
    if (node) {
      resource = node->GetMultiSelectMenuId();
      node->GetMainMenuCommands(removed, n);
    }
    if (resource == -1) ptGetMultiSelectMenuTexts(selected, menu.texts);
  }
  if (resource != -1) {
    menu.kind = ContextMenu::Resource;
    menu.entries = ptMenuResource(resource, removed);
    // These three steps only ever clear the enabled mark, so an entry is available when none of
    // them objects.
    greyOut(menu.entries, disabled);
    applyCommandStates(menu.entries);
    greyOutUnhandled(menu.entries);
  } else {
    menu.kind = ContextMenu::Text;
    menu.entries = ptBuildTextMenu(menu.texts);
  }
  // A resource with nothing left, or an empty text list, must not open as an empty pop-up.
  if (menu.entries.empty()) menu.kind = ContextMenu::None;
  return menu;
}

void ptRunContextCommand(const ContextMenu& menu, int id) {
  if (menu.kind == ContextMenu::Resource) {
    if (id == CMD_NEW_FOLDER) {
      ptNewFolderInSelection();
    } else if (id == CMD_RENAME) {
      ptRenameSelected();
    } else if (id == CMD_DELETE || id == CMD_DELETE_DATASET) {
      deleteSelected();
    } else if (g_router) {
      // The destructor clears the flag even when the handler throws; otherwise later commands
      // would still be taken for context commands.
      struct Routing {
        Routing() { g_routingContextCommand = true; }
        ~Routing() { g_routingContextCommand = false; }
      } routing;
      g_router(id);
    }
    return;
  }
  // Text ids start at 1, so id 1 is texts[0]. Zero, as well as an id beyond the list, is ignored.
  if (menu.kind != ContextMenu::Text || id < 1 || id > static_cast<int>(menu.texts.size())) return;
  const std::string& text = menu.texts[id - 1];
  // The selection is filled only for two or more nodes of one kind; otherwise the action belongs
  // to the node, or to the blank area when that is null.
  if (menu.selection.size() >= 2) {
    // The multi-select action sets no busy state itself, unlike ptDoContextAction in the other
    // branch.
    WaitCursor wait;
    ptDoMultiSelectAction(menu.selection, text);
  } else {
    ptDoContextAction(menu.node, text);
  }
}

void ptNewFolderInSelection() {
  std::vector<ETreeItem*> selected;
  ptGetSelectedItems(selected);
  // A new folder needs one clear parent, so nothing happens with no node or several nodes
  // selected.
  if (selected.size() == 1) ptNewFolder(selected.front(), true);
}

void ptRenameSelected() {
  std::vector<ETreeItem*> selected;
  ptGetSelectedItems(selected);
  if (selected.size() != 1) return;
  if (selected.front()->CanRename())
    ptTree().EditLabel(selected.front());
  else
    utMessage(MSG_ERROR, "This item is managed by KVX and can't be renamed.");
}
