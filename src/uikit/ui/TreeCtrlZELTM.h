#pragma once
// The kit's multi-selection tree (the project explorer's base): any number of selected items with
// the current item as caret, Windows-style Ctrl-click, Shift-click and Shift-arrow selection, the
// check boxes of TreeChecks.h, moving the whole selection by drag and drop, a label edit started by a
// slow second click, and the parent notices of TreeNotices.h.
#include <vector>

#include "uikit/ui/LabelEditTree.h"
#include "uikit/ui/TreeChecks.h"
#include "uikit/ui/TreeDrag.h"

class QTimer;

class CTreeCtrlZELTM : public LabelEditTree {
 public:
  CTreeCtrlZELTM(int id, QWidget* parent);

  void EnableCheckBoxes(bool on) { m_checks.enable(on); }
  void SetMultipleSelection(bool on) { m_multiSelect = on; }
  // Down at the last item starts over at the first root; Ctrl+Down stays among the caret's siblings.
  void SetBranchWrap(bool on) { m_branchWrap = on; }
  QTreeWidgetItem* InsertItemChecked(const QString& text, QTreeWidgetItem* parent, int check);
  int GetCheck(QTreeWidgetItem* item) const { return TreeChecks::GetCheck(item); }
  void SetCheck(QTreeWidgetItem* item, int check) { m_checks.SetCheck(item, check); }
  void SetChildrenCheck(QTreeWidgetItem* item, int check) { m_checks.SetChildrenCheck(item, check); }
  virtual void UpdateParentCheck(QTreeWidgetItem* item) { m_checks.UpdateParentCheck(item); }
  bool IsOnCheckBox(QTreeWidgetItem* item, const QPoint& pos) const { return m_checks.IsOnCheckBox(item, pos); }
  // The item's check box, icon and label in viewport pixels, without the blank rest of its row.
  QRect LabelRect(QTreeWidgetItem* item) const;
  // With notice the parent is told first; the old parent's check is recomputed unless it says no.
  void DeleteItem(QTreeWidgetItem* item, bool notice);
  // after: the item to follow, nullptr for the end, TREE_FIRST for the first place.
  QTreeWidgetItem* CopyItem(QTreeWidgetItem* source, QTreeWidgetItem* parent, QTreeWidgetItem* after);
  QTreeWidgetItem* CopyBranch(QTreeWidgetItem* source, QTreeWidgetItem* parent, QTreeWidgetItem* after);
  static bool IsInBranch(const QTreeWidgetItem* item, const QTreeWidgetItem* branch) {
    return treeIsInBranch(item, branch);
  }
  virtual void OnItemCopied(QTreeWidgetItem* source, QTreeWidgetItem* copy) {}
  // Starts dragging the selection; this tree shows the drag by its cursor alone.
  virtual void BeginDrag(QTreeWidgetItem* item);
  bool IsDragging() const { return m_drag.dragging(); }

  int GetSelectedCount() const;
  std::vector<QTreeWidgetItem*> GetSelectedItems() const;
  void ClearSelection(bool keepCaret);
  // b becomes the caret; the visible items from a to b (either order) are the selection.
  bool SelectRange(QTreeWidgetItem* a, QTreeWidgetItem* b);
  void SelectByClick(QTreeWidgetItem* item, Qt::KeyboardModifiers keys);
  QTreeWidgetItem* GetCaret() const { return currentItem(); }

  // Collapse or expand the item and every item below it; expanding then scrolls the caret into view.
  void CollapseBranch(QTreeWidgetItem* item);
  void ExpandBranch(QTreeWidgetItem* item);
  // The same for every root item.
  void CollapseAll();
  void ExpandAll();
  // Collapses the branches of the first root's children (the first root stays open).
  void CollapseRootChildren();

  QTreeWidgetItem* m_rememberedItem = nullptr;
  // The owner's switch: no drag starts while it is off.
  bool m_dragEnabled = false;
  // Set by the parent while it answers 1768: the item in hand stays where it is.
  bool m_skipMove = false;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // The tree times the slow second click itself; the view's own timing would edit a second time.
  bool OpensEditOn(EditTrigger trigger) const override { return trigger != SelectedClicked; }
  // Keys select only by the tree's own rules: the view's Space would toggle the caret unannounced.
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;

 private:
  void dropSelection();
  // The key's move and selection; true when Shift extended the selection from the anchor.
  bool moveByKey(QKeyEvent* event);
  void editTimerFired();
  void dropPendingEdit();
  std::vector<QTreeWidgetItem*> visibleItems() const;
  void setCaret(QTreeWidgetItem* item);
  // Several selected items give way to the caret alone.
  void keepOnlyCaretSelected();
  QTreeWidgetItem* wrappedBelow(QTreeWidgetItem* caret, QTreeWidgetItem* below, bool ctrl) const;
  void setBranchExpanded(QTreeWidgetItem* item, bool expanded);
  void notifySelChanged(QTreeWidgetItem* item);

  TreeChecks m_checks{this, true};
  TreeDrag m_drag{this, nullptr};
  QTimer* m_editTimer;
  bool m_pendingEdit = false;
  bool m_leftDown = false;
  QPoint m_clickPoint;
  bool m_multiSelect = false;
  bool m_branchWrap = false;
  QTreeWidgetItem* m_anchor = nullptr;
  QTreeWidgetItem* m_pressed = nullptr;
  bool m_pendingClick = false;
  Qt::KeyboardModifiers m_pendingKeys;
  int m_selectionCause = 0;
};
