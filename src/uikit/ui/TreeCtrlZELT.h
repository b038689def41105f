#pragma once
// The kit's tree for dialogs: three-state check boxes kept consistent along the branches, and the
// parent notices of TreeNotices.h; the tree never changes the objects behind its items.
#include <QTreeWidget>

#include "uikit/ui/TreeChecks.h"

class CTreeCtrlZELT : public QTreeWidget {
 public:
  CTreeCtrlZELT(int id, QWidget* parent);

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
  QTreeWidgetItem* CopyItem(QTreeWidgetItem* source, QTreeWidgetItem* parent, QTreeWidgetItem* after);
  QTreeWidgetItem* CopyBranch(QTreeWidgetItem* source, QTreeWidgetItem* parent, QTreeWidgetItem* after);
  static bool IsInBranch(const QTreeWidgetItem* item, const QTreeWidgetItem* branch) {
    return treeIsInBranch(item, branch);
  }
  bool IsOnCheckBox(QTreeWidgetItem* item, const QPoint& pos) const { return m_checks.IsOnCheckBox(item, pos); }
  virtual void OnItemCopied(QTreeWidgetItem* source, QTreeWidgetItem* copy) {}

  QTreeWidgetItem* m_rememberedItem = nullptr;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  TreeChecks m_checks{this, false};
};
