#pragma once
// The explorer's right-click menus: a node's menu resource (its commands go to the main frame) or
// its text menu, the menu of several selected nodes and the menu of the blank tree area.
#include <functional>
#include <string>
#include <vector>

#include "data/tree/TextMenu.h"

class ETreeItem;

struct ContextMenu {
  enum Kind { None, Resource, Text } kind = None;
  std::vector<MenuEntry> entries;
  ETreeItem* node = nullptr;          // the node under the mouse, if any
  std::vector<ETreeItem*> selection;  // the selected nodes when several are selected
  std::vector<std::string> texts;     // a text menu's texts, by command id - 1
};

// The menu for a right click on node (null: the blank area) with the selection as it is. A node that
// handles the click itself gets no menu (and is deleted when it asked for it and may be).
ContextMenu ptPrepareContextMenu(ETreeItem* node, int screenX, int screenY);
// The user chose command id from the menu. Resource commands that the explorer serves itself ("New
// Folder", "Rename", "Delete") are done here; the others go to the main frame's command router.
void ptRunContextCommand(const ContextMenu& menu, int id);

// What a model module tells the node menus of one of its commands: whether the item is enabled
// (greyed out when not) and its text, each read when a menu is made; either may be empty.
struct ContextCommandState {
  std::function<bool()> enabled;
  std::function<std::string()> text;
  std::function<bool()> checked = nullptr;  // the item carries a check mark that shows this
};
void ptSetContextCommandState(int id, ContextCommandState state);

// The main frame's command handling for menu-resource commands.
using CommandRouter = void (*)(int commandId);
void ptSetCommandRouter(CommandRouter router);
// True while a command chosen from a node's menu runs: commands that act on the selection then
// take the explorer's selected nodes.
bool ptRunningContextCommand();

// The program's numbered pop-up menu of a tree node, without the commands listed (empty when the
// program has no menu of that number).
std::vector<MenuEntry> ptMenuResource(int resourceId, const std::vector<int>& removed);

// Text menus of the explorer itself.
void ptGetBlankAreaMenuTexts(std::vector<std::string>& texts);
void ptGetMultiSelectMenuTexts(const std::vector<ETreeItem*>& items, std::vector<std::string>& texts);
void ptDoBlankAreaAction(const std::string& text);
void ptDoMultiSelectAction(const std::vector<ETreeItem*>& items, const std::string& text);
// The base action of a node's text menu: "Delete" deletes the node, other texts go to the node.
void ptDoContextAction(ETreeItem* node, const std::string& text);

// The bar's own commands.
void ptNewFolderInSelection();
void ptRenameSelected();
