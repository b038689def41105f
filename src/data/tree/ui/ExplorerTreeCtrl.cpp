#include "data/tree/ui/ExplorerTreeCtrl.h"

#include <QApplication>
#include <QMouseEvent>

ExplorerTreeCtrl::ExplorerTreeCtrl(QWidget* parent, DropHandler drop, CheckHandler check)
    : CTreeCtrlZELTM(2858, parent), m_drop(std::move(drop)), m_check(std::move(check)) {
  setEditTriggers(QAbstractItemView::EditKeyPressed);
  // The kit's drag shows where the entries may go and scrolls near the edges; the nodes move here.
  m_dragEnabled = true;
}

void ExplorerTreeCtrl::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  QTreeWidgetItem* item = itemAt(pos);
  if (event->button() == Qt::LeftButton && IsOnCheckBox(item, pos)) {
    m_check(item);
    return;
  }
  m_dragStart = event->button() == Qt::LeftButton ? item : nullptr;
  m_pressPoint = pos;
  m_held.start();
  m_dragging = false;
  m_dragShown = false;
  CTreeCtrlZELTM::mousePressEvent(event);
}

void ExplorerTreeCtrl::mouseMoveEvent(QMouseEvent* event) {
  if (m_dragStart && (event->buttons() & Qt::LeftButton) &&
      (event->position().toPoint() - m_pressPoint).manhattanLength() >= QApplication::startDragDistance())
    m_dragging = true;
  CTreeCtrlZELTM::mouseMoveEvent(event);
  if (IsDragging()) m_dragShown = true;
}

void ExplorerTreeCtrl::mouseReleaseEvent(QMouseEvent* event) {
  QTreeWidgetItem* dragged = m_dragStart;
  // Escape ended the drag the tree showed: nothing moves.
  const bool cancelled = m_dragShown && !IsDragging();
  const bool drop = m_dragging && !cancelled && event->button() == Qt::LeftButton && HeldLongEnoughToDrop();
  m_dragStart = nullptr;
  m_dragging = false;
  m_dragShown = false;
  QTreeWidgetItem* target = drop ? itemAt(event->position().toPoint()) : nullptr;
  // The tree ends its drag; its parent answers that the drop is its own, so no entry moves there. A
  // drag leaves the selection as it was: the click that began it is not a click.
  CTreeCtrlZELTM::mouseReleaseEvent(event);
  if (target) m_drop(target, dragged);
}
