#pragma once
// The pt routines: the only way the rest of the program reads or changes the project tree. The
// structural ones run on the UI thread (a call from another thread waits for it); walks made of
// several of them are not atomic. Before the explorer exists the tree is simply empty.
#include <memory>
#include <string>
#include <vector>

class ETreeItem;

// --- Structure
ETreeItem* ptGetParentItem(const ETreeItem* item);
ETreeItem* ptGetFirstChildItem(const ETreeItem* item);
ETreeItem* ptGetNextSiblingItem(const ETreeItem* item);
ETreeItem* ptGetPrevSiblingItem(const ETreeItem* item);
ETreeItem* ptGetFirstTopLevelItem();
// The number of siblings before the item; -1 for null.
int ptGetSiblingIndex(const ETreeItem* item);
// Inserts the item under parent (null: top level) after the sibling (null: last). The parent is
// expanded when asked, and also when it has neither a parent nor other children. A node the tree
// cannot take (its parent is not in the tree) is destroyed and null is returned.
ETreeItem* ptInsertItem(ETreeItem* parent, std::unique_ptr<ETreeItem> item, bool expand, ETreeItem* after);
// Inserts the item last under the root of its default slot (created when missing). Null, with the
// item destroyed, when its class has no such place.
ETreeItem* ptInsertInDefaultParent(std::unique_ptr<ETreeItem> item);
// Deletes the node and its subtree (their objects stay). With deleteEmptyParent, a parent that
// wants it and is left empty goes too. False for null; the reference is nulled.
bool ptDeleteItem(ETreeItem*& item, bool deleteEmptyParent);
// Marks the node, deletes its object, then the node (ptDeleteItem).
void ptDeleteItemAndObject(ETreeItem*& item, bool deleteEmptyParent);
// Deletes every child with its object, first to last.
void ptDeleteChildItems(ETreeItem* item);
// Moves the item with its subtree under newParent after the sibling (null: first child); nothing is
// asked of the nodes. False when item or newParent is null.
bool ptMoveItem(ETreeItem* item, ETreeItem* newParent, ETreeItem* after);

// --- Names
// Cleans the name, keeps it unique among the siblings when the item does not allow duplicates, and
// stores it. False (nothing changed) for a null item or when no valid character is left.
bool ptRenameItem(ETreeItem* item, const std::string& name);
std::string ptGetItemText(const ETreeItem* item);

// --- Check boxes, view requests
int ptSetItemCheck(ETreeItem* item, int state);
// -1 for null or no box.
int ptGetItemCheck(const ETreeItem* item);
int ptExpandItem(ETreeItem* item);
int ptEnsureItemVisible(ETreeItem* item);
void ptCollapseAll();
void ptGetSelectedItems(std::vector<ETreeItem*>& items);
void ptGetSelectedItemsOfKind(std::vector<ETreeItem*>& items, int kind);

// --- Active entries
// The item becomes the bold active node of its class and module kind.
bool ptSetActiveItem(ETreeItem* item);
bool ptIsActiveItem(const ETreeItem* item);
// Clears the active entry of the item's class for the module kind.
int ptClearActiveItem(int moduleKind, ETreeItem* itemOfClass);
// The node of the class's active entry for the module kind, or null.
ETreeItem* ptGetActiveItem(int moduleKind, ETreeItem* itemOfClass);
void ptNotifyActiveChanged(ETreeItem* item);
bool ptTimeStepShowsDates();
// The time-step window lists the selection's steps again (a dataset's name or dates changed).
void ptRefillTimeStepWindow();

// --- Roots
ETreeItem* ptGetModuleRoot(int moduleKind);
bool ptModuleRootExists(int moduleKind);
ETreeItem* ptGetRootItem(int slot);
ETreeItem* ptGetOrCreateRootItem(int slot);
bool ptRootItemExists(int slot);
// Deletes every root that holds no child, except the roots that stand for the one mesh or grid,
// which stay while their object does.
void ptDeleteEmptyRoots();

// --- Searches (tree order, a node before its descendants)
ETreeItem* ptFindAncestorOfKind(const ETreeItem* item, int kind);
ETreeItem* ptFindDescendantOfKind(const ETreeItem* item, int kind, bool firstLevelOnly);
// Kind -1 counts every child.
int ptCountChildrenOfKind(const ETreeItem* item, int kind);
void ptFindItemsOfKind(const ETreeItem* item, int kind, std::vector<ETreeItem*>& items);
void ptAddAncestorOfKind(const ETreeItem* item, int kind, std::vector<ETreeItem*>& items);
// The nearest ancestor that is not part of its parent, or null.
ETreeItem* ptGetOwnerItem(const ETreeItem* item);
ETreeItem* ptFindDescendantByName(const ETreeItem* item, const std::string& name);
ETreeItem* ptFindDescendantByNameAndKind(const ETreeItem* item, const std::string& name, int kind);
ETreeItem* ptFindDescendantOfKindNamed(const ETreeItem* item, int kind, const std::string& name, bool firstLevelOnly);

// --- Name paths ("\" between names)
// The names between the "\" of the path; empty names are dropped.
std::vector<std::string> ptSplitItemPath(const std::string& path);
ETreeItem* ptFindItemByPath(const ETreeItem* start, const std::string& path);
std::string ptGetItemNamePath(const ETreeItem* item);
bool ptGetRelativeItemPath(const ETreeItem* upper, const ETreeItem* item, std::vector<std::string>& names);
std::string ptJoinItemPath(const std::vector<std::string>& names);

// Walks a subtree (or, from null, the whole tree) in pre-order.
class ETreeIterator {
 public:
  explicit ETreeIterator(ETreeItem* stop);
  virtual ~ETreeIterator() = default;
  void Next();
  ETreeItem* Current() const { return m_current; }

 private:
  ETreeItem* m_current;
  ETreeItem* m_stop;
};
