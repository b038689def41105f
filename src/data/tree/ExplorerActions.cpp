/*
 * Keeps two registries through which other modules plug work into the explorer: a map from a menu
 * entry's text to its routine, and a single routine run after a selection. The menu code asks
 * whether a text is registered before offering it, then runs it by that same text, so both sides
 * must spell it identically.
 */
#include "data/tree/ExplorerActions.h"

#include <map>

#include "data/tree/ProjectTree.h"
#include "data/tree/TreeServices.h"

namespace {
std::map<std::string, ExplorerAction>& actions() {
  // Created on first use, so a module may register during static initialisation, whatever the
  // order of the source files.
  static std::map<std::string, ExplorerAction> map;
  return map;
}
SelectionAction& selectionAction() {
  static SelectionAction action;
  return action;
}
}  // namespace

// Registering a text again replaces the earlier routine.
void ptSetExplorerAction(const std::string& text, ExplorerAction action) { actions()[text] = std::move(action); }

bool ptHasExplorerAction(const std::string& text) { return actions().count(text) > 0; }

bool ptRunExplorerAction(const std::string& text, const std::vector<ETreeItem*>& nodes) {
  auto it = actions().find(text);
  if (it == actions().end()) return false;
  it->second(nodes);
  return true;
}

void ptClearExplorerActions() { actions().clear(); }

void ptShowNewEntry(ETreeItem* item, bool editLabel) {
  if (!item) return;
  ptEnsureItemVisible(item);
  ptTree().Select(item);
  if (editLabel) ptTree().EditLabel(item);
}

void ptSetSelectionAction(SelectionAction action) { selectionAction() = std::move(action); }

void ptRunSelectionAction(ETreeItem* node) {
  // Calling an empty std::function would throw, so no registered routine means nothing happens.
  if (selectionAction()) selectionAction()(node);
}
