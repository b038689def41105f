#pragma once
// The kit's tree for dialogs: three-state check boxes kept consistent along the branches, moving
// branches by drag and drop, in-place label editing, and the parent notices of TreeNotices.h; the
// tree never changes the objects behind its items.
#include <QPixmap>
#include <memory>

#include "uikit/ui/LabelEditTree.h"
#include "uikit/ui/TreeChecks.h"
#include "uikit/ui/TreeDrag.h"

class QLabel;

class CTreeCtrlZELT : public LabelEditTree {
 public:
  CTreeCtrlZELT(int id, QWidget* parent);
  ~CTreeCtrlZELT() override;

  void EnableCheckBoxes(bool on) { m_checks.enable(on); }
  // Adds an item under parent (nullptr: top level); with check boxes on it shows the state.
  QTreeWidgetItem* InsertItemChecked(const QString& text, QTreeWidgetItem* parent, int check);
  int GetCheck(QTreeWidgetItem* item) const { return TreeChecks::GetCheck(item); }
  void SetCheck(QTreeWidgetItem* item, int check) { m_checks.SetCheck(item, check); }
  void SetChildrenCheck(QTreeWidgetItem* item, int check) { m_checks.SetChildrenCheck(item, check); }
  virtual void UpdateParentCheck(QTreeWidgetItem* item) { m_checks.UpdateParentCheck(item); }
  // The item becomes the current and selected one; nullptr clears both.
  void SelectItem(QTreeWidgetItem* item);
  // With notice the parent is told first; the old parent's check is recomputed.
  void DeleteItem(QTreeWidgetItem* item, bool notice);
  // after: the item to follow, nullptr for the end, TREE_FIRST for the first place.
  QTreeWidgetItem* CopyItem(QTreeWidgetItem* source, QTreeWidgetItem* parent, QTreeWidgetItem* after);
  QTreeWidgetItem* CopyBranch(QTreeWidgetItem* source, QTreeWidgetItem* parent, QTreeWidgetItem* after);
  static bool IsInBranch(const QTreeWidgetItem* item, const QTreeWidgetItem* branch) {
    return treeIsInBranch(item, branch);
  }
  bool IsOnCheckBox(QTreeWidgetItem* item, const QPoint& pos) const { return m_checks.IsOnCheckBox(item, pos); }
  virtual void OnItemCopied(QTreeWidgetItem* source, QTreeWidgetItem* copy) {}
  // Starts dragging the item (the mouse left the drag distance with the button down on it).
  virtual void BeginDrag(QTreeWidgetItem* item, const QPoint& globalPos);
  // The item's label, with its icon when it has one, on a transparent ground.
  QPixmap CreateDragImage(QTreeWidgetItem* item) const;
  bool IsDragging() const { return m_drag.dragging(); }

  QTreeWidgetItem* m_rememberedItem = nullptr;
  // The owner's switch: no drag starts while it is off.
  bool m_dragEnabled = false;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void endDrag();
  // The point lies on the item's expand button, left of its icon and label.
  bool isOnExpandButton(const QTreeWidgetItem* item, const QPoint& pos) const;
  void dropDragged();
  void moveDragImage();

  TreeChecks m_checks{this, false};
  TreeDrag m_drag{this, [this] { moveDragImage(); }};
  std::unique_ptr<QLabel> m_dragImage;
  long m_buttonDownMs = 0;
  QTreeWidgetItem* m_pressed = nullptr;
  QPoint m_pressPoint;
};
