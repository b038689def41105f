#pragma once
// A tree control for dialogs showing project explorer nodes, all of them or only nodes of chosen
// tree kinds, for the user to pick one. Its entries are its own and carry the explorer's node
// pointers; it reads the project tree through the pt routines and never changes it.
#include <functional>
#include <vector>

#include "uikit/ui/TreeCtrlZELTM.h"

class ETreeItem;

class CETreeItemCtrl : public CTreeCtrlZELTM {
 public:
  CETreeItemCtrl(int id, QWidget* parent);

  // The node an entry carries; null for a null entry.
  static ETreeItem* GetNode(const QTreeWidgetItem* entry);

  // Appends an entry named as the node under parent (null: the top level), selects it and makes it
  // visible.
  QTreeWidgetItem* AddItem(ETreeItem* node, QTreeWidgetItem* parent);
  // With includeNode the node becomes a new top-level entry holding the rest; otherwise the rest
  // goes under parent (null: the first top-level entry). The rest is every descendant, as in the
  // project tree.
  void AddSubtree(ETreeItem* node, bool includeNode, QTreeWidgetItem* parent);
  // As AddSubtree, but only descendants of the kinds get entries; those of other kinds are still
  // searched, and what matches below them goes under the same parent entry.
  void AddSubtreeOfKinds(ETreeItem* node, const std::vector<int>& kinds, bool includeNode, QTreeWidgetItem* parent);
  void AddSubtreeOfKind(ETreeItem* node, int kind, bool includeNode, QTreeWidgetItem* parent);
  // As AddSubtreeOfKinds, with the nodes that get entries chosen by accept.
  using NodeFilter = std::function<bool(const ETreeItem*)>;
  void AddSubtreeMatching(ETreeItem* node, const NodeFilter& accept, bool includeNode, QTreeWidgetItem* parent);

  // Selects and shows the entry of the node, searching below start (null: the whole control);
  // null, with the selection left, when there is none.
  QTreeWidgetItem* SelectItem(const ETreeItem* node, QTreeWidgetItem* start = nullptr);
  // Without start, the selected entry's node when it has one of the kinds. Otherwise walks from
  // start (or the selected entry) to first children, or to the next sibling where there is no
  // child, and selects the first entry of one of the kinds; null when the walk ends without one.
  ETreeItem* SelectFirstOfKinds(const std::vector<int>& kinds, QTreeWidgetItem* start);
  ETreeItem* SelectFirstOfKind(int kind, QTreeWidgetItem* start);

 private:
  void addSubtree(ETreeItem* node, const NodeFilter& accept, bool includeNode, QTreeWidgetItem* parent);
  void addMatchingChildren(const ETreeItem* node, const NodeFilter& accept, QTreeWidgetItem* parent);
  void selectEntry(QTreeWidgetItem* entry);
};
