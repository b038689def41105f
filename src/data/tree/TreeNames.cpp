/*
 * Cleans proposed node names, detects clashes and renames nodes so that siblings differ. Cleaning
 * works on plain strings, while the other routines read the siblings through TreeServices. A
 * caller must clean before it makes a name unique, because removing a character can create a new
 * clash.
 */
#include "data/tree/TreeNames.h"

#include <set>
#include <utility>
#include <vector>

#include "base/text/GuidText.h"
#include "base/text/UniqueName.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeServices.h"

namespace {
bool isInvalidNameChar(char c) {
  static const std::string invalid = "/\\!*?\"<>|";
  return invalid.find(c) != std::string::npos;
}

// Makes a name unique against the names and stores it with duplicates allowed for the moment, so
// that a node whose SetName applies the rules itself takes it as it is.
void storeUniqueName(ETreeItem* node, std::set<std::string>& seen) {
  std::string name = node->GetName();
  // A node that allows duplicates keeps its name, but the name still enters the set below, so
  // later siblings that need unique names avoid it.
  if (!node->AllowsDuplicateNames() && utMakeUniqueName(seen, name)) {
    node->SetAllowDuplicateNames(true);
    node->SetName(name);
    // Setting false restores the old value, since this branch is entered only when duplicates were
    // not allowed.
    node->SetAllowDuplicateNames(false);
  }
  seen.insert(name);
}
}  // namespace

int ptRemoveInvalidNameChars(std::string& name) {
  const size_t before = name.size();
  std::erase_if(name, isInvalidNameChar);
  return static_cast<int>(before - name.size());
}

bool ptValidateItemName(std::string& name) {
  ptRemoveInvalidNameChars(name);
  // Only blanks count as empty. " a*" becomes " a" and passes, while " ?" becomes " " and is
  // replaced.
  if (name.find_first_not_of(' ') != std::string::npos) return true;
  name = utGuidToText(newGuid());
  return false;
}

std::string ptNameConflictText(const std::string& name) {
  return "This folder already contains an item  named \"" + name + ".\"";
}

bool ptFindNameConflict(const ETreeItem* parent, const ETreeItem* item, const std::string& name, std::string& message) {
  if (!item || item->AllowsDuplicateNames()) return false;
  for (ETreeItem* c = ptGetFirstChildItem(parent); c; c = ptGetNextSiblingItem(c)) {
    // Only siblings of the same kind clash here. ptMakeNameUnique compares with all kinds, so it
    // may still change a name that passed this check.
    if (c == item || c->GetKind() != item->GetKind() || c->GetName() != name) continue;
    message = ptNameConflictText(name);
    return true;
  }
  return false;
}

void ptMakeNameUnique(ETreeItem* item, std::string& name) {
  if (!item || item->AllowsDuplicateNames()) return;
  ETreeItem* parent = ptGetParentItem(item);
  std::set<std::string> siblings;
  // An item without a parent is compared with the other top-level nodes.
  for (ETreeItem* s = parent ? ptGetFirstChildItem(parent) : ptGetFirstTopLevelItem(); s; s = ptGetNextSiblingItem(s))
    if (s != item) siblings.insert(s->GetName());
  if (utMakeUniqueName(siblings, name)) item->SetName(name);
}

void ptMakeNamesUnique(ETreeItem* start) {
  std::set<const ETreeItem*> handledParents;
  bool topHandled = false;
  for (ETreeIterator it(start); it.Current(); it.Next()) {
    ETreeItem* node = it.Current();
    ETreeItem* parent = ptGetParentItem(node);
    // The first node met of each sibling group handles the group, and the others are skipped.
    // Top-level nodes have no parent to put in the set, so a flag marks their group.
    if (parent ? !handledParents.insert(parent).second : std::exchange(topHandled, true)) continue;
    std::set<std::string> seen;
    // The earliest sibling keeps its name; later ones with the same name are changed.
    for (ETreeItem* s = node; s; s = ptGetNextSiblingItem(s)) storeUniqueName(s, seen);
  }
}
