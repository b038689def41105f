#pragma once
// The kit's multi-selection tree (the project explorer's base): any number of selected items with
// the current item as caret, Windows-style Ctrl-click, Shift-click and Shift-arrow selection, the
// check boxes of TreeChecks.h and the parent notices of TreeNotices.h.
#include <QTreeWidget>
#include <vector>

#include "uikit/ui/TreeChecks.h"

class CTreeCtrlZELTM : public QTreeWidget {
 public:
  CTreeCtrlZELTM(int id, QWidget* parent);

  void EnableCheckBoxes(bool on) { m_checks.enable(on); }
  void SetMultipleSelection(bool on) { m_multiSelect = on; }
  QTreeWidgetItem* InsertItemChecked(const QString& text, QTreeWidgetItem* parent, int check);
  int GetCheck(QTreeWidgetItem* item) const { return TreeChecks::GetCheck(item); }
  void SetCheck(QTreeWidgetItem* item, int check) { m_checks.SetCheck(item, check); }
  bool IsOnCheckBox(QTreeWidgetItem* item, const QPoint& pos) const { return m_checks.IsOnCheckBox(item, pos); }

  int GetSelectedCount() const;
  std::vector<QTreeWidgetItem*> GetSelectedItems() const;
  void ClearSelection(bool keepCaret);
  // b becomes the caret; the visible items from a to b (either order) are the selection.
  bool SelectRange(QTreeWidgetItem* a, QTreeWidgetItem* b);
  void SelectByClick(QTreeWidgetItem* item, Qt::KeyboardModifiers keys);
  QTreeWidgetItem* GetCaret() const { return currentItem(); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  std::vector<QTreeWidgetItem*> visibleItems() const;
  void setCaret(QTreeWidgetItem* item);
  void notifySelChanged(QTreeWidgetItem* item);

  TreeChecks m_checks{this, true};
  bool m_multiSelect = false;
  QTreeWidgetItem* m_anchor = nullptr;
  QTreeWidgetItem* m_pressed = nullptr;
  bool m_pendingClick = false;
  Qt::KeyboardModifiers m_pendingKeys;
  int m_selectionCause = 0;
};
