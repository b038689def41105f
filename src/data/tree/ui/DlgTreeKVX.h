#pragma once
// The project explorer bar: a tree view over the project tree (ProjectTree.h). It mirrors every
// change of the tree and turns the user's gestures (selection, check boxes, renaming in place,
// right-click menus, the Delete key, dragging) into the tree's editing rules (TreeEditing.h,
// ExplorerMenus.h). One exists per program run; the main frame docks it.
#include <QWidget>
#include <unordered_map>

#include "data/tree/ExplorerMenus.h"
#include "data/tree/ProjectTree.h"
#include "uikit/ui/TreeNotices.h"

class ExplorerTreeCtrl;
class QMenu;
class QTreeWidgetItem;

class CDlgTreeKVX : public QWidget, public TreeObserver, public TreeCtrlParent {
 public:
  explicit CDlgTreeKVX(QWidget* parent = nullptr);
  ~CDlgTreeKVX() override;

  ExplorerTreeCtrl* Tree() const { return m_tree; }
  QTreeWidgetItem* EntryOf(const ETreeItem* node) const;
  ETreeItem* NodeOf(const QTreeWidgetItem* entry) const;
  // The popup for a prepared menu; its actions carry the command ids.
  QMenu* BuildMenu(const ContextMenu& menu, QWidget* parent) const;

  // TreeObserver
  void itemInserted(ETreeItem* item) override;
  void itemRemoving(ETreeItem* item) override;
  void itemMoved(ETreeItem* item) override;
  void itemChanged(ETreeItem* item) override;
  void selectionChanged() override;
  void expandItem(ETreeItem* item) override;
  void ensureVisible(ETreeItem* item) override;
  void collapseAll() override;
  void editLabel(ETreeItem* item) override;

  long OnTreeNotice(QTreeWidget* tree, TreeNotice notice, const TreeNoticeArgs& args) override;

 protected:
  // While the program is busy the tree takes no key or mouse input: a click would change the
  // active node under the running operation.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTreeWidgetItem* CreateEntry(ETreeItem* node);
  void ShowState(QTreeWidgetItem* entry, ETreeItem* node);
  void OnSelectionChanged(QTreeWidgetItem* entry, bool pending);
  void OnRightClick(QTreeWidgetItem* entry, const QPoint& screenPoint);
  void OnLabelEdited(QTreeWidgetItem* entry);
  void OnDrop(QTreeWidgetItem* target, QTreeWidgetItem* dragged);
  std::vector<ETreeItem*> NodesOf(const std::vector<QTreeWidgetItem*>& entries) const;

  ExplorerTreeCtrl* m_tree;
  std::unordered_map<const ETreeItem*, QTreeWidgetItem*> m_entries;
  bool m_mirroring = false;  // the view is being set from the tree: its own signals are not the user's
};
