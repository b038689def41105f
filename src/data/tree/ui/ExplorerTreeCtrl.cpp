#include "data/tree/ui/ExplorerTreeCtrl.h"

#include <QApplication>
#include <QMouseEvent>

ExplorerTreeCtrl::ExplorerTreeCtrl(QWidget* parent, DropHandler drop, CheckHandler check)
    : CTreeCtrlZELTM(2858, parent), m_drop(std::move(drop)), m_check(std::move(check)) {
  setEditTriggers(QAbstractItemView::EditKeyPressed);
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
  CTreeCtrlZELTM::mousePressEvent(event);
}

void ExplorerTreeCtrl::mouseMoveEvent(QMouseEvent* event) {
  if (m_dragStart && (event->buttons() & Qt::LeftButton) &&
      (event->position().toPoint() - m_pressPoint).manhattanLength() >= QApplication::startDragDistance())
    m_dragging = true;
  CTreeCtrlZELTM::mouseMoveEvent(event);
}

void ExplorerTreeCtrl::mouseReleaseEvent(QMouseEvent* event) {
  QTreeWidgetItem* dragged = m_dragStart;
  const bool drop = m_dragging && event->button() == Qt::LeftButton && m_held.elapsed() >= kDropDelayMs;
  m_dragStart = nullptr;
  m_dragging = false;
  if (drop) {
    // A drag leaves the selection as it was: the pending click is not a click.
    if (QTreeWidgetItem* target = itemAt(event->position().toPoint())) m_drop(target, dragged);
    QTreeWidget::mouseReleaseEvent(event);
    return;
  }
  CTreeCtrlZELTM::mouseReleaseEvent(event);
}
