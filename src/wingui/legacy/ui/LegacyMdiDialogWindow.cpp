/*
 * Wraps a legacy dialog in a QMdiSubWindow and sends showing, activating and destroying through
 * that sub-window while it exists. The area's activation signal sets or clears the modal wait
 * window, and the destructor clears it if this dialog still holds it. A close request destroys
 * nothing here; it becomes a command and possibly a menu event.
 */
#include "wingui/legacy/ui/LegacyMdiDialogWindow.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "wingui/events/EventQueue.h"
#include "wingui/events/EventWait.h"
#include "wingui/legacy/ControlBindings.h"
#include "wingui/legacy/DialogCommands.h"
#include "wingui/legacy/LegacyControl.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kFirstItem = 1, kCancel = 2;

}  // namespace

LegacyMdiDialogWindow::LegacyMdiDialogWindow(int number, QMdiArea* area) : LegacyDialogWindow(number), m_area(area) {
  // A QDialog starts as a window of its own; plain widget flags let it become the sub-window's
  // content.
  setWindowFlags(Qt::Widget);
  m_subWindow = area->addSubWindow(this);
  connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) { activationChanged(active); });
}

LegacyMdiDialogWindow::~LegacyMdiDialogWindow() {
  const windowrec* record = wnFindWindowRecordByHandle(this);
  if (record && wnGetModalWaitWindow() == record) wnClearModalWaitWindow();
}

QWidget* LegacyMdiDialogWindow::frameWidget() const {
  if (m_subWindow) return m_subWindow;
  return LegacyDialogWindow::frameWidget();
}

void LegacyMdiDialogWindow::show() {
  if (m_subWindow) m_subWindow->show();
  if (!m_created) {
    // A new window starts on its first item; showing may then hand the focus to its focus item.
    m_created = true;
    windowrec* record = wnGetWindowRecord(number(), true, false);
    const ControlBinding* first = wnControlBinding(wnGetSubWindowRecord(record, kFirstItem, false));
    if (first && first->control) first->control->takeFocus(false);
  }
  LegacyDialogWindow::show();
}

void LegacyMdiDialogWindow::activate() {
  if (m_area && m_subWindow) m_area->setActiveSubWindow(m_subWindow);
}

void LegacyMdiDialogWindow::destroy() {
  if (!m_subWindow) return LegacyDialogWindow::destroy();
  // Hiding takes the window off the screen at once, while deletion waits for the event loop, so a
  // handler still running can finish. The dialog goes with the sub-window, its parent.
  m_subWindow->hide();
  m_subWindow->deleteLater();
}

void LegacyMdiDialogWindow::resizeEvent(QResizeEvent* event) {
  LegacyDialogWindow::resizeEvent(event);
  drRequestRedraw(number());
}

void LegacyMdiDialogWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  wnDialogCommand(number(), kCancel, 0);
  if (wnIsClosing()) return;
  const int item = lastItemOfFirstMenu();
  if (item >= 0) wnPostEventFields(WN_MENU_COMMAND, 0, item, 0, 0, 0, 0, 0, 0);
}

void LegacyMdiDialogWindow::activationChanged(QMdiSubWindow* active) {
  windowrec* record = wnFindWindowRecordByHandle(this);
  if (!record) return;
  // Null means that no sub-window is active and must not match an m_subWindow that has become
  // null. When B replaces A, A's slot clears only a wait still held by A, so B ends up as the wait
  // window whichever slot runs first.
  if (active && active == m_subWindow)
    wnSetModalWaitWindow(record);
  else if (wnGetModalWaitWindow() == record)
    wnClearModalWaitWindow();
}

int LegacyMdiDialogWindow::lastItemOfFirstMenu() const {
  const auto* frame = qobject_cast<const QMainWindow*>(window());
  if (!frame || !frame->menuWidget()) return -1;
  const auto* bar = qobject_cast<const QMenuBar*>(frame->menuWidget());
  if (!bar) return -1;
  // Entries without a submenu are passed over. Separators count as actions: a menu of five gives
  // 4, an empty one -1.
  for (const QAction* action : bar->actions())
    if (action->menu()) return int(action->menu()->actions().size()) - 1;
  return -1;
}
