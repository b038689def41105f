/*
 * Carries reads and changes of the one ProjectTree to the UI thread and builds searches,
 * deletions, name paths and pre-order walks from these small steps. The wrappers hand a lambda to
 * onTreeThread, which calls it at once on the UI thread and otherwise has it run there. Searches
 * make a separate request for every step, so from another thread a long walk crosses over many
 * times and can meet changes made in between. Insertion reads the parent's state before changing
 * it, and deletion lets objects go before their nodes.
 */
#include "data/tree/TreeServices.h"

#include <algorithm>

#include "base/text/NextToken.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeNames.h"
#include "wingui/os/GuiThreadCall.h"

namespace {
// Runs a request on the UI thread, which owns the tree; a caller elsewhere waits for it. When the
// window layer is gone the request goes nowhere and answers the neutral value.
template <class F>
auto onTreeThread(F request) -> decltype(request()) {
  using Result = decltype(request());
  // On the UI thread the request is a plain call, so routines built from other pt calls can nest
  // without waiting for themselves.
  if (ouIsGuiThread()) return request();
  if constexpr (std::is_void_v<Result>) {
    ouRunInGuiThread(request);
  } else {
    // The value is initialized first, so a request that never runs answers null, 0, false or an
    // empty list. The lambda writes to this local by reference, which is valid only because the
    // call waits.
    Result result{};
    ouRunInGuiThread([&] { result = request(); });
    return result;
  }
}

ProjectTree& tree() { return ptTree(); }
}  // namespace

ETreeItem* ptGetParentItem(const ETreeItem* item) { return onTreeThread([&] { return tree().Parent(item); }); }
ETreeItem* ptGetFirstChildItem(const ETreeItem* item) {
  return onTreeThread([&] { return tree().FirstChild(item); });
}
ETreeItem* ptGetNextSiblingItem(const ETreeItem* item) {
  return onTreeThread([&] { return tree().NextSibling(item); });
}
ETreeItem* ptGetPrevSiblingItem(const ETreeItem* item) {
  return onTreeThread([&] { return tree().PrevSibling(item); });
}
ETreeItem* ptGetFirstTopLevelItem() { return onTreeThread([&] { return tree().FirstTopLevel(); }); }
int ptGetSiblingIndex(const ETreeItem* item) { return onTreeThread([&] { return tree().SiblingIndex(item); }); }

ETreeItem* ptInsertItem(ETreeItem* parent, std::unique_ptr<ETreeItem> item, bool expand, ETreeItem* after) {
  if (!item) return nullptr;
  // Must be read before the insertion, since afterwards the parent has a child. The first node
  // under an empty root therefore opens the root even with expand false; a second one does not.
  const bool parentWasBare = parent && !ptGetParentItem(parent) && !ptGetFirstChildItem(parent);
  ETreeItem* inserted = onTreeThread([&] { return tree().Insert(std::move(item), parent, after); });
  if (inserted && parent && (expand || parentWasBare)) ptExpandItem(parent);
  return inserted;
}

ETreeItem* ptInsertInDefaultParent(std::unique_ptr<ETreeItem> item) {
  const int slot = item ? item->GetDefaultParentSlot() : -1;
  ETreeItem* root = slot >= 0 ? ptGetOrCreateRootItem(slot) : nullptr;
  // The item is moved on only when a root exists; otherwise it is still owned here and destroyed
  // on return.
  return root ? ptInsertItem(root, std::move(item), false, nullptr) : nullptr;
}

bool ptDeleteItem(ETreeItem*& item, bool deleteEmptyParent) {
  if (!item) return false;
  // A node with a parent is removed through the parent's DeleteChildItem; only a top-level node
  // takes the path at the end.
  if (ETreeItem* parent = ptGetParentItem(item)) {
    // The explorer window mirrors the tree, so the tree changes only on its thread.
    onTreeThread([&] { parent->DeleteChildItem(item); });
    // Checked after the removal, when the parent may have become empty. The call repeats upwards:
    // a node alone in a folder that is alone in another folder takes both along, if both answer
    // true to DeleteParentWhenEmpty.
    if (deleteEmptyParent && parent->DeleteParentWhenEmpty() && !ptGetFirstChildItem(parent))
      ptDeleteItem(parent, true);
    return true;
  }
  // A top-level node is marked first, then emptied by ptDeleteChildItems, which also deletes the
  // children's objects, and only then taken out of the tree.
  item->MarkDeleting();
  ptDeleteChildItems(item);
  ETreeItem* top = item;
  onTreeThread([&] { tree().Remove(top); });
  item = nullptr;
  return true;
}

// When ConfirmDelete answers false, node and object both stay. Otherwise the object goes first,
// because DeleteObject is called on the node and needs it alive.
void ptDeleteItemAndObject(ETreeItem*& item, bool deleteEmptyParent) {
  if (!item || !item->ConfirmDelete()) return;
  item->MarkDeleting();
  item->DeleteObject();
  ptDeleteItem(item, deleteEmptyParent);
}

void ptDeleteChildItems(ETreeItem* item) {
  // Asks for the first child again each time instead of stepping to a sibling, since the current
  // child is gone. The loop ends only if every pass really removes its child. ConfirmDelete is not
  // asked here.
  while (ETreeItem* child = ptGetFirstChildItem(item)) {
    child->MarkDeleting();
    child->DeleteObject();
    ptDeleteItem(child, false);
  }
}

bool ptMoveItem(ETreeItem* item, ETreeItem* newParent, ETreeItem* after) {
  return onTreeThread([&] { return tree().Move(item, newParent, after); });
}

bool ptRenameItem(ETreeItem* item, const std::string& name) {
  if (!item) return false;
  // Works on a copy, so when validation fails the GUID text it puts there is dropped and the item
  // keeps its name.
  std::string text = name;
  if (!ptValidateItemName(text)) return false;
  // Comes after the cleaning: "a?" becomes "a", which may already be a sibling's name.
  ptMakeNameUnique(item, text);
  // ptMakeNameUnique stores a name only when it had to change it, so this call is needed for a
  // name that was already unique.
  item->SetName(text);
  onTreeThread([&] { tree().Changed(item); });
  return true;
}

std::string ptGetItemText(const ETreeItem* item) { return item ? item->GetName() : std::string(); }

// The result 1 says only that the item was not null; it does not report whether the tree changed
// anything.
int ptSetItemCheck(ETreeItem* item, int state) {
  if (!item) return 0;
  onTreeThread([&] { tree().SetCheck(item, state); });
  return 1;
}
int ptGetItemCheck(const ETreeItem* item) { return onTreeThread([&] { return tree().GetCheck(item); }); }
int ptExpandItem(ETreeItem* item) {
  if (!item) return 0;
  onTreeThread([&] { tree().Expand(item); });
  return 1;
}
int ptEnsureItemVisible(ETreeItem* item) {
  if (!item) return 0;
  onTreeThread([&] { tree().EnsureVisible(item); });
  return 1;
}
void ptCollapseAll() { onTreeThread([&] { tree().CollapseAll(); }); }
void ptGetSelectedItems(std::vector<ETreeItem*>& items) {
  // Replaces whatever the list held before.
  items = onTreeThread([&] { return tree().Selection(); });
}
void ptGetSelectedItemsOfKind(std::vector<ETreeItem*>& items, int kind) {
  ptGetSelectedItems(items);
  std::erase_if(items, [kind](const ETreeItem* i) { return i->GetKind() != kind; });
}

bool ptSetActiveItem(ETreeItem* item) {
  if (!item) return false;
  return onTreeThread([&] {
    // Tested in the same request as the change, so no other request on the UI thread can come
    // between test and change.
    if (tree().IsShuttingDown() || !item->IsInTree()) return false;
    // The first item selects the class's entry and the second becomes its node; ptClearActiveItem
    // passes null as the second to empty the entry.
    tree().SetActiveEntry(item->GetModuleKind(), item, item);
    return true;
  });
}
bool ptIsActiveItem(const ETreeItem* item) { return onTreeThread([&] { return tree().IsActiveEntry(item); }); }
int ptClearActiveItem(int moduleKind, ETreeItem* itemOfClass) {
  if (!itemOfClass) return 0;
  return onTreeThread([&] {
    if (tree().IsShuttingDown()) return 0;
    tree().SetActiveEntry(moduleKind, itemOfClass, nullptr);
    return 1;
  });
}
ETreeItem* ptGetActiveItem(int moduleKind, ETreeItem* itemOfClass) {
  return itemOfClass ? onTreeThread([&] { return itemOfClass->GetActiveHandle(moduleKind); }) : nullptr;
}
void ptNotifyActiveChanged(ETreeItem* item) { onTreeThread([&] { tree().NotifyActiveChanged(item); }); }
bool ptTimeStepShowsDates() {
  return onTreeThread([&] {
    const TimeStepWindow* window = tree().GetTimeStepWindow();
    return window && window->ShowsDates();
  });
}

void ptRefillTimeStepWindow() {
  onTreeThread([&] {
    // The window reloads when its last hold is released.
    if (TimeStepWindow* window = tree().GetTimeStepWindow()) {
      window->Hold(true);
      window->Hold(false);
    }
  });
}

// A module kind is not a slot number. It is translated by ptGetRootIndex first, while
// ptGetRootItem and ptGetOrCreateRootItem take the slot directly.
ETreeItem* ptGetModuleRoot(int moduleKind) { return ptGetRootItem(ptGetRootIndex(moduleKind)); }
bool ptModuleRootExists(int moduleKind) { return ptRootItemExists(ptGetRootIndex(moduleKind)); }
ETreeItem* ptGetRootItem(int slot) { return onTreeThread([&] { return tree().RootInSlot(slot); }); }
ETreeItem* ptGetOrCreateRootItem(int slot) { return onTreeThread([&] { return tree().GetOrCreateRoot(slot); }); }
bool ptRootItemExists(int slot) { return ptGetRootItem(slot) != nullptr; }
void ptDeleteEmptyRoots() {
  // Walks slot numbers rather than siblings, so deleting a root does not disturb the loop.
  for (int slot = 0; slot < TREE_ROOT_SLOTS; ++slot) {
    ETreeItem* root = ptGetRootItem(slot);
    if (root && root->DeleteParentWhenEmpty() && !ptGetFirstChildItem(root)) ptDeleteItem(root, false);
  }
}

// Starts at the parent, so the item itself is never the answer, even when it has the kind.
ETreeItem* ptFindAncestorOfKind(const ETreeItem* item, int kind) {
  for (ETreeItem* p = ptGetParentItem(item); p; p = ptGetParentItem(p))
    if (p->GetKind() == kind) return p;
  return nullptr;
}

// Checks all direct children before going deeper. If child A contains a match and its later
// sibling B is one, B is returned, although A's match comes earlier in pre-order.
ETreeItem* ptFindDescendantOfKind(const ETreeItem* item, int kind, bool firstLevelOnly) {
  for (ETreeItem* c = ptGetFirstChildItem(item); c; c = ptGetNextSiblingItem(c))
    if (c->GetKind() == kind) return c;
  if (firstLevelOnly) return nullptr;
  for (ETreeItem* c = ptGetFirstChildItem(item); c; c = ptGetNextSiblingItem(c))
    if (ETreeItem* found = ptFindDescendantOfKind(c, kind, false)) return found;
  return nullptr;
}

int ptCountChildrenOfKind(const ETreeItem* item, int kind) {
  int count = 0;
  for (ETreeItem* c = ptGetFirstChildItem(item); c; c = ptGetNextSiblingItem(c))
    if (kind == -1 || c->GetKind() == kind) ++count;
  return count;
}

// Adds to the list without emptying it, and leaves out the item itself. A match is searched as
// well, so matches nested in matches are included, each after the one that holds it.
void ptFindItemsOfKind(const ETreeItem* item, int kind, std::vector<ETreeItem*>& items) {
  for (ETreeItem* c = ptGetFirstChildItem(item); c; c = ptGetNextSiblingItem(c)) {
    if (c->GetKind() == kind) items.push_back(c);
    ptFindItemsOfKind(c, kind, items);
  }
}

void ptAddAncestorOfKind(const ETreeItem* item, int kind, std::vector<ETreeItem*>& items) {
  if (ETreeItem* ancestor = ptFindAncestorOfKind(item, kind)) items.push_back(ancestor);
}

ETreeItem* ptGetOwnerItem(const ETreeItem* item) {
  for (ETreeItem* p = ptGetParentItem(item); p; p = ptGetParentItem(p))
    if (!p->IsPartOfParent()) return p;
  return nullptr;
}

// Searches each child's subtree before the next child, so a deep match under the first child wins
// over a later direct child.
ETreeItem* ptFindDescendantByName(const ETreeItem* item, const std::string& name) {
  for (ETreeItem* c = ptGetFirstChildItem(item); c; c = ptGetNextSiblingItem(c)) {
    if (c->GetName() == name) return c;
    if (ETreeItem* found = ptFindDescendantByName(c, name)) return found;
  }
  return nullptr;
}

ETreeItem* ptFindDescendantByNameAndKind(const ETreeItem* item, const std::string& name, int kind) {
  for (ETreeItem* c = ptGetFirstChildItem(item); c; c = ptGetNextSiblingItem(c)) {
    if (c->GetName() == name && c->GetKind() == kind) return c;
    if (ETreeItem* found = ptFindDescendantByName(c, name)) return found;
  }
  return nullptr;
}

// Uses the same two passes as ptFindDescendantOfKind: a direct child that matches is preferred to
// any deeper one.
ETreeItem* ptFindDescendantOfKindNamed(const ETreeItem* item, int kind, const std::string& name,
                                       bool firstLevelOnly) {
  for (ETreeItem* c = ptGetFirstChildItem(item); c; c = ptGetNextSiblingItem(c))
    if (c->GetKind() == kind && c->GetName() == name) return c;
  if (firstLevelOnly) return nullptr;
  for (ETreeItem* c = ptGetFirstChildItem(item); c; c = ptGetNextSiblingItem(c))
    if (ETreeItem* found = ptFindDescendantOfKindNamed(c, kind, name, false)) return found;
  return nullptr;
}

std::vector<std::string> ptSplitItemPath(const std::string& path) {
  std::vector<std::string> names;
  int position = 0;
  while (position >= 0) {
    // utNextToken moves the position on, and a negative position ends the loop. "a\\b" and "\a\b"
    // both give a and b.
    std::string name = utNextToken(path, "\\", position);
    if (!name.empty()) names.push_back(name);
  }
  return names;
}

namespace {

// Children of start (the top level for null) in order: first match of the level's name, descending.
ETreeItem* findByNames(const ETreeItem* start, const std::vector<std::string>& names, size_t level, bool& ended) {
  ETreeItem* c = start ? ptGetFirstChildItem(start) : ptGetFirstTopLevelItem();
  for (; c && !ended; c = ptGetNextSiblingItem(c)) {
    if (c->GetName() != names[level]) continue;
    if (level + 1 == names.size()) return c;
    // A matching node without children ends the whole search, not just this branch. For "A\B" with
    // two siblings named A, an empty first A gives null even if the second holds B; if the first A
    // has other children, the second is still tried.
    if (!ptGetFirstChildItem(c)) {
      ended = true;
      return nullptr;
    }
    if (ETreeItem* found = findByNames(c, names, level + 1, ended)) return found;
  }
  return nullptr;
}
}  // namespace

ETreeItem* ptFindItemByPath(const ETreeItem* start, const std::string& path) {
  const std::vector<std::string> names = ptSplitItemPath(path);
  // findByNames reads names[level] without a check, so an empty list must not reach it.
  if (names.empty()) return nullptr;
  bool ended = false;
  return findByNames(start, names, 0, ended);
}

std::string ptGetItemNamePath(const ETreeItem* item) {
  std::vector<std::string> names;
  ptGetRelativeItemPath(nullptr, item, names);
  return ptJoinItemPath(names);
}

bool ptGetRelativeItemPath(const ETreeItem* upper, const ETreeItem* item, std::vector<std::string>& names) {
  names.clear();
  const ETreeItem* n = item;
  // Collects from the item upwards and leaves out upper. For Root, F and D nested in that order,
  // upper Root gives D, F, which the reversal below turns into F, D.
  for (; n && n != upper; n = ptGetParentItem(n)) names.push_back(n->GetName());
  // The walk passed the top without meeting upper, so upper is not an ancestor. When item is upper
  // itself, the result is true with an empty list.
  if (upper && n != upper) {
    names.clear();
    return false;
  }
  std::reverse(names.begin(), names.end());
  return true;
}

// Names are not escaped, so ptSplitItemPath recovers them only if none contains a backslash or is
// empty.
std::string ptJoinItemPath(const std::vector<std::string>& names) {
  std::string path;
  for (const std::string& name : names) path += (path.empty() ? "" : "\\") + name;
  return path;
}

// A given node is visited first and also bounds the walk. For null the walk starts at the first
// top-level node and has no bound.
ETreeIterator::ETreeIterator(ETreeItem* stop) : m_current(stop ? stop : ptGetFirstTopLevelItem()), m_stop(stop) {}

// Goes to the first child if there is one, otherwise to the next sibling of the nearest node
// upwards that has one. For R with children A and B, and X below A, the order is R, A, X, B. The
// current node must still be in the tree when this is called, since the step is worked out from
// its links.
void ETreeIterator::Next() {
  if (!m_current) return;
  if (ETreeItem* child = ptGetFirstChildItem(m_current)) {
    m_current = child;
    return;
  }
  if (m_current == m_stop) {
    m_current = nullptr;
    return;
  }
  // Climbing stops at the start node before its siblings are looked at, which keeps the walk
  // inside its subtree.
  for (ETreeItem* n = m_current; n && n != m_stop; n = ptGetParentItem(n)) {
    if (ETreeItem* next = ptGetNextSiblingItem(n)) {
      m_current = next;
      return;
    }
  }
  m_current = nullptr;
}
