/*
 * Narrows what QListWidget does with the mouse: presses and double clicks beside the items of a
 * single-selection list are held back from the base class, and every mouse handler first updates
 * the hot item. Label editing and check boxes are switches of the whole list, applied to items as
 * they are inserted or when the switch changes.
 */
#include "uikit/ui/ListCtrlZELT.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

#include "platform/UserInterface.h"
#include "uikit/ui/KitControl.h"

CListCtrlZELT::CListCtrlZELT(int id, QWidget* parent) : QListWidget(parent) {
  setKitControlId(this, id);
  setMouseTracking(true);
  viewport()->setMouseTracking(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
}

int CListCtrlZELT::InsertItem(int index, const QString& text) {
  // In a list of 3 items, index 7 or -1 becomes 3, and 3 is answered.
  if (index < 0 || index > count()) index = count();
  auto* item = new QListWidgetItem(text);
  // Every item carries the editable flag; whether an editor opens is decided by m_editLabels in
  // edit().
  item->setFlags(item->flags() | Qt::ItemIsEditable);
  // Done before the insertion, so the list reports no item change for it.
  ShowCheckBox(item);
  insertItem(index, item);
  return index;
}

int CListCtrlZELT::GetSelectedItem() const {
  for (int i = 0; i < count(); ++i)
    if (item(i)->isSelected()) return i;
  return -1;
}

void CListCtrlZELT::SelectItem(int index, bool exclusive) {
  if (index < 0 || index >= count()) return;
  // In a single-selection list the old selection is cleared even when exclusive is false.
  const bool clearOthers = IsSingleSelection() || exclusive;
  // The focus mark stays where it was: selecting is not moving the caret.
  selectionModel()->select(indexFromItem(item(index)),
                           clearOthers ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select);
}

void CListCtrlZELT::EnableEditLabels(bool on) {
  m_editLabels = on;
  // A click on the item already selected opens its label, as do F2 and activating the item with a
  // double click (which then reaches no one else).
  setEditTriggers(on ? QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::DoubleClicked
                     : QAbstractItemView::NoEditTriggers);
}

void CListCtrlZELT::SetMultiSelect(bool on) {
  setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void CListCtrlZELT::SetCheckBoxes(bool on) {
  m_checkBoxes = on;
  for (int i = 0; i < count(); ++i) ShowCheckBox(item(i));
}

void CListCtrlZELT::ShowCheckBox(QListWidgetItem* item) const {
  if (m_checkBoxes) {
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // An item that already has a check state keeps it, so switching the boxes on twice loses no
    // tick.
    if (!item->data(Qt::CheckStateRole).isValid()) item->setCheckState(Qt::Unchecked);
  } else {
    item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
    // Without a value in this role the box is not drawn. The tick goes with it: after off and on
    // again the item is unchecked.
    item->setData(Qt::CheckStateRole, QVariant());
  }
}

void CListCtrlZELT::TrackHotItem(const QPoint& position) {
  QListWidgetItem* hot = itemAt(position);
  m_nHotItem = hot ? row(hot) : -1;
}

void CListCtrlZELT::mousePressEvent(QMouseEvent* event) {
  TrackHotItem(event->position().toPoint());
  // TrackHotItem has to run first, because this test reads the hot item it sets.
  if (!IsSingleSelection() || m_nHotItem >= 0) return QListWidget::mousePressEvent(event);
  // Beside the items of a single-selection list a press selects nothing and deselects nothing; the
  // left button only ends an open label edit.
  if (event->button() != Qt::LeftButton || state() != EditingState) return;
  // Remembered before the commit, as handlers of the changed label may alter the selection. If
  // nothing was selected this is -1, which SelectItem ignores.
  const int selected = GetSelectedItem();
  // The open editor is the widget placed on the current item. It is committed before it is closed,
  // so the typed text is kept.
  if (QWidget* editor = indexWidget(currentIndex())) {
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
  SelectItem(selected, true);
}

void CListCtrlZELT::mouseDoubleClickEvent(QMouseEvent* event) {
  TrackHotItem(event->position().toPoint());
  // Held back here too, since the second press of a double click arrives as this event and not as
  // mousePressEvent.
  if (IsSingleSelection() && m_nHotItem < 0) return;
  QListWidget::mouseDoubleClickEvent(event);
}

void CListCtrlZELT::mouseMoveEvent(QMouseEvent* event) {
  kitNotifyHover(this);
  TrackHotItem(event->position().toPoint());
  QListWidget::mouseMoveEvent(event);
}

void CListCtrlZELT::leaveEvent(QEvent* event) {
  // No move event follows once the mouse has left, so the hot item is cleared here.
  m_nHotItem = -1;
  QListWidget::leaveEvent(event);
}

bool CListCtrlZELT::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QListWidget::viewportEvent(event);
  // The label tip: only a label cut off by the list's width shows whole.
  const auto* help = static_cast<QHelpEvent*>(event);
  // The room for a label runs from the item's left edge to the viewport's right edge: in a
  // viewport 120 wide with the item at 0, a text of 150 gets a tip and one of 110 does not.
  QListWidgetItem* item = itemAt(help->pos());
  const QRect place = item ? visualItemRect(item) : QRect();
  if (item && fontMetrics().horizontalAdvance(item->text()) > viewport()->width() - place.left())
    QToolTip::showText(help->globalPos(), item->text(), viewport(), place);
  else
    QToolTip::hideText();
  // Handled here in both cases, so the base class shows no tip of its own.
  return true;
}

bool CListCtrlZELT::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  // Calls from code to open an editor pass here as well, so they too are refused while label
  // editing is off.
  if (!m_editLabels) return false;
  return QListWidget::edit(index, trigger, event);
}

void CListCtrlZELT::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  // Runs for committed and cancelled edits alike.
  userInterface().clearStatusBarMessage();
  QListWidget::closeEditor(editor, hint);
}
