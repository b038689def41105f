#include "wingui/legacy/ui/LegacyDialogWindow.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/BusyState.h"
#include "platform/ui/PostedWork.h"
#include "wingui/dialogs/DroppedFiles.h"
#include "wingui/dialogs/ui/DroppedFileNames.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/events/Event.h"
#include "wingui/events/EventWait.h"
#include "wingui/legacy/ControlBindings.h"
#include "wingui/legacy/EnableStates.h"
#include "wingui/legacy/LegacyControl.h"
#include "wingui/legacy/ui/CustomControlWidgets.h"
#include "wingui/legacy/ui/DialogLook.h"
#include "wingui/legacy/ui/LegacyWidget.h"
#include "wingui/redraw/RedrawRequests.h"
#include "wingui/windows/ui/LayerCursors.h"

LegacyDialogWindow::LegacyDialogWindow(int number, QWidget* parent) : QDialog(parent), m_number(number % 1000) {
  setModal(false);
  setMouseTracking(true);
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
  // A page record may have had its cursor set before its window was made.
  if (record) showCursor(record->cursor);
  QDialog::show();
  wnPrepareDialogShow(record);
}

void LegacyDialogWindow::activate() {
  raise();
  activateWindow();
}

void LegacyDialogWindow::postRedrawMessage(int number) {
  ouPostUiWork(this, [number] { wnDeliverRedraw(number); });
}

void LegacyDialogWindow::destroy() {
  // Its canvases stop drawing now; Qt deletes them later.
  drUnregisterWindowDrawings(m_number);
  hide();
  deleteLater();
}

void LegacyDialogWindow::showCursor(int cursorNumber) { setCursor(ouLoadCursor(cursorNumber)); }

bool LegacyDialogWindow::event(QEvent* event) {
  if (event->type() == QEvent::Polish) wnApplyDialogLook(this, false, true);
  // The active dialog is the one the application thread waits on; leaving it leaves none. A page of
  // a sheet is no window of its own and leaves this to the sheet's dialogs.
  if (isWindow() && event->type() == QEvent::WindowActivate) {
    if (windowrec* record = wnFindWindowRecordByHandle(this)) wnSetModalWaitWindow(record);
  } else if (isWindow() && event->type() == QEvent::WindowDeactivate) {
    wnClearModalWaitWindow();
  }
  return QDialog::event(event);
}

void LegacyDialogWindow::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  const windowrec* record = wnFindWindowRecordByHandle(this);
  if (record && record->paintCallback) record->paintCallback();
}

void LegacyDialogWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!wnDroppedFileNames(event->mimeData()).empty()) event->acceptProposedAction();
}

void LegacyDialogWindow::dropEvent(QDropEvent* event) {
  if (ouIsBusy()) return;
  const std::vector<std::string> names = wnDroppedFileNames(event->mimeData());
  if (names.empty()) return;
  event->acceptProposedAction();
  wnDropFiles(m_number, -1, &names);
  wnDropFiles(m_number, -1, nullptr);
}

// While the program is busy the close box is ignored like any other input, or the forced Cancel
// would reach the dialog's next wait.
void LegacyDialogWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (!ouIsBusy()) wnQueueDialogClose(m_number);
}

void LegacyDialogWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    wnQueueControlEvent(m_number, WN_RETURN, -1, false);
    return;
  }
  QDialog::keyPressEvent(event);
}

void LegacyDialogWindow::reject() { wnQueueControlEvent(m_number, 2, 2, false); }

void LegacyDialogWindow::mouseReleaseEvent(QMouseEvent* event) {
  QDialog::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton || ouIsBusy()) return;
  const auto* control = dynamic_cast<LegacyControl*>(childAt(event->position().toPoint()));
  const windowrec* record = control ? wnGetWindowRecord(m_number, true, false) : nullptr;
  for (controlrec* c = record ? record->firstControl : nullptr; c; c = c->next)
    if (wnControlBinding(c)->control == control) {
      wnReleaseShadedEdit(m_number, c->key);
      return;
    }
}

void LegacyDialogWindow::mouseMoveEvent(QMouseEvent* event) {
  QDialog::mouseMoveEvent(event);
  if (!ouIsBusy()) wnControlEntered();
}

bool LegacyDialogWindow::createCustomControl(const CustomControl& control) {
  return wnCreateCustomControlWidget(this, control);
}
