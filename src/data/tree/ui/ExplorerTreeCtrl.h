#pragma once
// The explorer's tree control: the kit's multi-selection tree whose check-box clicks go to the
// project tree (which passes them on to the nodes) and whose left-button drags drop the selection.
#include <QElapsedTimer>

#include "uikit/ui/TreeCtrlZELTM.h"

class ExplorerTreeCtrl : public CTreeCtrlZELTM {
 public:
  // Called with the entry a drag ended on and the entry it started from.
  using DropHandler = std::function<void(QTreeWidgetItem* target, QTreeWidgetItem* dragged)>;
  using CheckHandler = std::function<void(QTreeWidgetItem* item)>;

  ExplorerTreeCtrl(QWidget* parent, DropHandler drop, CheckHandler check);

  // A drop needs the button held this long, so that a slow click is not taken for a move.
  static constexpr int kDropDelayMs = 200;
  // Whether the button has been held long enough since the press for a release to drop.
  bool HeldLongEnoughToDrop() const { return m_held.isValid() && m_held.elapsed() >= kDropDelayMs; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  DropHandler m_drop;
  CheckHandler m_check;
  QTreeWidgetItem* m_dragStart = nullptr;
  QPoint m_pressPoint;
  QElapsedTimer m_held;
  bool m_dragging = false;
  bool m_dragShown = false;  // the kit's drag ran during this press
};
