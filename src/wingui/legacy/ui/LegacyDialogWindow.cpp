#include "wingui/legacy/ui/LegacyDialogWindow.h"

#include <QCloseEvent>

#include "wingui/redraw/RedrawRequests.h"

LegacyDialogWindow::LegacyDialogWindow(int number, QWidget* parent) : QDialog(parent), m_number(number % 1000) {
  setModal(false);
  wnPushDialog(m_number);
}

LegacyDialogWindow::~LegacyDialogWindow() {
  // A record that outlives its window must not reach it again.
  if (windowrec* record = wnFindWindowRecordByHandle(this)) record->window = nullptr;
  wnPopDialog(m_number);
}

void LegacyDialogWindow::addItem(int item, bool groupStart) { m_items.push_back({item, groupStart}); }

void LegacyDialogWindow::show() {
  windowrec* record = wnGetWindowRecord(m_number, true, false);
  // Commands count only from a shown dialog, and the focus given below is already one.
  if (record) record->flags |= WN_SHOWN;
  QDialog::show();
  wnPrepareDialogShow(record);
}

void LegacyDialogWindow::activate() {
  raise();
  activateWindow();
}

void LegacyDialogWindow::postRedrawMessage(int number) {
  QMetaObject::invokeMethod(this, [number] { wnDeliverRedraw(number); }, Qt::QueuedConnection);
}

void LegacyDialogWindow::destroy() {
  hide();
  deleteLater();
}

void LegacyDialogWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  wnQueueDialogClose(m_number);
}

void LegacyDialogWindow::reject() { wnQueueControlEvent(m_number, 2, 2, false); }
