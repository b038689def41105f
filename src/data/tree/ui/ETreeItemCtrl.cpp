/*
 * Builds and searches a tree of entries that each carry a project node's pointer in their
 * Qt::UserRole data. The subtree routines all end in addSubtree, which settles the parent entry,
 * and addMatchingChildren, which descends the project tree and lets the filter decide who gets an
 * entry. Adding and finding share selectEntry, so after a subtree is added the entry added last is
 * the selected one. The entries don't own the nodes: a pointer from GetNode is good only as long
 * as its node lives.
 */
#include "data/tree/ui/ETreeItemCtrl.h"

#include <QItemSelectionModel>
#include <algorithm>

#include "data/tree/TreeItem.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/TreeNodeIcons.h"

namespace {
bool hasKind(const ETreeItem* node, const std::vector<int>& kinds) {
  return node && std::find(kinds.begin(), kinds.end(), node->GetKind()) != kinds.end();
}

// Depth first, the entry itself before its children, so the topmost match wins if a node has
// several entries. The entry must not be null.
QTreeWidgetItem* findEntry(QTreeWidgetItem* entry, const ETreeItem* node) {
  if (CETreeItemCtrl::GetNode(entry) == node) return entry;
  for (int i = 0; i < entry->childCount(); ++i)
    if (QTreeWidgetItem* found = findEntry(entry->child(i), node)) return found;
  return nullptr;
}

// Past the last sibling child() and topLevelItem() give null, which is what ends the walk in
// SelectFirstOfKinds.
QTreeWidgetItem* nextSibling(QTreeWidgetItem* entry) {
  QTreeWidgetItem* parent = entry->parent();
  QTreeWidget* tree = entry->treeWidget();
  const int index = parent ? parent->indexOfChild(entry) : tree->indexOfTopLevelItem(entry);
  return parent ? parent->child(index + 1) : tree->topLevelItem(index + 1);
}
}  // namespace

CETreeItemCtrl::CETreeItemCtrl(int id, QWidget* parent) : CTreeCtrlZELTM(id, parent) {
  setHeaderHidden(true);
  setIconSize(kTreeIconSize);
}

ETreeItem* CETreeItemCtrl::GetNode(const QTreeWidgetItem* entry) {
  return entry ? static_cast<ETreeItem*>(entry->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

QTreeWidgetItem* CETreeItemCtrl::AddItem(ETreeItem* node, QTreeWidgetItem* parent) {
  auto* entry = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
  entry->setText(0, QString::fromStdString(node->GetName()));
  // GetNode reads the value back as void*; both sides must use that same type, or the variant
  // yields null.
  entry->setData(0, Qt::UserRole, QVariant::fromValue<void*>(node));
  entry->setIcon(0, treeNodeIcon(*node));
  selectEntry(entry);
  return entry;
}

void CETreeItemCtrl::AddSubtree(ETreeItem* node, bool includeNode, QTreeWidgetItem* parent) {
  addSubtree(node, {}, includeNode, parent);
}

void CETreeItemCtrl::AddSubtreeOfKinds(ETreeItem* node, const std::vector<int>& kinds, bool includeNode,
                                       QTreeWidgetItem* parent) {
  // The filter may hold kinds by reference because it is used only until this call returns.
  addSubtree(
      node, [&kinds](const ETreeItem* n) { return hasKind(n, kinds); }, includeNode, parent);
}

void CETreeItemCtrl::AddSubtreeOfKind(ETreeItem* node, int kind, bool includeNode, QTreeWidgetItem* parent) {
  AddSubtreeOfKinds(node, {kind}, includeNode, parent);
}

void CETreeItemCtrl::AddSubtreeMatching(ETreeItem* node, const NodeFilter& accept, bool includeNode,
                                        QTreeWidgetItem* parent) {
  addSubtree(node, accept, includeNode, parent);
}

// No filter: every descendant gets an entry.
void CETreeItemCtrl::addSubtree(ETreeItem* node, const NodeFilter& accept, bool includeNode, QTreeWidgetItem* parent) {
  if (!node) return;
  // With includeNode a given parent is ignored. Without either, in an empty control,
  // topLevelItem(0) is null and the topmost accepted nodes become top-level entries.
  if (includeNode)
    parent = AddItem(node, nullptr);
  else if (!parent)
    parent = topLevelItem(0);
  addMatchingChildren(node, accept, parent);
}

void CETreeItemCtrl::addMatchingChildren(const ETreeItem* node, const NodeFilter& accept, QTreeWidgetItem* parent) {
  for (ETreeItem* child = ptGetFirstChildItem(node); child; child = ptGetNextSiblingItem(child)) {
    QTreeWidgetItem* below = parent;
    if (!accept || accept(child)) below = AddItem(child, parent);
    addMatchingChildren(child, accept, below);
  }
}

QTreeWidgetItem* CETreeItemCtrl::SelectItem(const ETreeItem* node, QTreeWidgetItem* start) {
  QTreeWidgetItem* found = nullptr;
  if (start) found = findEntry(start, node);
  // A given start switches this loop off, so a miss below it does not widen the search to the
  // whole control.
  for (int i = 0; !start && !found && i < topLevelItemCount(); ++i) found = findEntry(topLevelItem(i), node);
  if (found) selectEntry(found);
  return found;
}

ETreeItem* CETreeItemCtrl::SelectFirstOfKinds(const std::vector<int>& kinds, QTreeWidgetItem* start) {
  if (!start) {
    // This return leaves selection and scroll position untouched. With no current entry start
    // stays null, the loop below doesn't run and the result is null.
    if (hasKind(GetNode(currentItem()), kinds)) return GetNode(currentItem());
    start = currentItem();
  }
  // The walk never climbs back up. With top-level entries A and D, and B and C childless under A,
  // a start at A visits A, B and C and then ends; D is not reached.
  for (QTreeWidgetItem* entry = start; entry;) {
    if (hasKind(GetNode(entry), kinds)) {
      selectEntry(entry);
      return GetNode(entry);
    }
    entry = entry->childCount() > 0 ? entry->child(0) : nextSibling(entry);
  }
  return nullptr;
}

ETreeItem* CETreeItemCtrl::SelectFirstOfKind(int kind, QTreeWidgetItem* start) {
  return SelectFirstOfKinds({kind}, start);
}

void CETreeItemCtrl::selectEntry(QTreeWidgetItem* entry) {
  ClearSelection(true);
  // The multi-selection view would toggle the entry if the caret move selected too.
  selectionModel()->setCurrentIndex(indexFromItem(entry), QItemSelectionModel::NoUpdate);
  entry->setSelected(true);
  scrollToItem(entry);
}
