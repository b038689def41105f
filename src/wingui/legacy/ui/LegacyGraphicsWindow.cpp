/*
 * Turns mouse and close input into posted events under the window's number, and shows a picture
 * that is drawn elsewhere. The surface holding that picture appears on the first successful
 * resize; each resize then requests a redraw, while painting only copies what the surface has.
 * With an MDI area the subwindow is what gets shown, hidden and deleted, otherwise the widget
 * itself is.
 */
#include "wingui/legacy/ui/LegacyGraphicsWindow.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>

#include "platform/ui/PostedWork.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/events/Event.h"
#include "wingui/events/EventQueue.h"
#include "wingui/legacy/ui/CanvasSurface.h"
#include "wingui/legacy/ui/ControlMouseEvents.h"
#include "wingui/redraw/RedrawRequests.h"
#include "wingui/windows/ui/LayerCursors.h"

namespace {

// Graphics windows are registered for drawing as item -1 of their number.
constexpr int kWholeWindow = -1;

}  // namespace

// The number is kept modulo 1000, so 2005 becomes 5; drawings, redraw requests and events all use
// the reduced number.
LegacyGraphicsWindow::LegacyGraphicsWindow(int number, const QString& title, QMdiArea* area)
    : m_number(number % 1000), m_area(area) {
  setWindowTitle(title);
  // Without tracking, Qt reports moves only while a button is held, and WN_MOVE would never be
  // posted.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  if (area) m_subWindow = area->addSubWindow(this);
}

QWidget* LegacyGraphicsWindow::frameWidget() const {
  if (m_subWindow) return m_subWindow;
  return const_cast<LegacyGraphicsWindow*>(this);
}

LegacyGraphicsWindow::~LegacyGraphicsWindow() {
  // A record that outlives its window must not reach it again.
  if (windowrec* record = wnFindWindowRecordByHandle(this)) record->window = nullptr;
}

QWidget* LegacyGraphicsWindow::frameWindow() {
  if (m_subWindow) return m_subWindow;
  return this;
}

void LegacyGraphicsWindow::show() {
  if (m_subWindow) m_subWindow->show();
  QWidget::show();
}

void LegacyGraphicsWindow::activate() {
  if (m_area && m_subWindow) {
    m_area->setActiveSubWindow(m_subWindow);
    return;
  }
  raise();
  activateWindow();
}

void LegacyGraphicsWindow::postRedrawMessage(int number) {
  ouPostUiWork(this, [number] { wnDeliverRedraw(number); });
}

void LegacyGraphicsWindow::destroy() {
  // Drawings are unregistered at once because deleteLater() waits for the event loop. Deleting the
  // subwindow takes this widget, its child, along.
  drUnregisterWindowDrawings(m_number);
  frameWindow()->hide();
  frameWindow()->deleteLater();
}

void LegacyGraphicsWindow::showCursor(int cursorNumber) { setCursor(ouLoadCursor(cursorNumber)); }

void LegacyGraphicsWindow::keepToolCursor(int cursorNumber) {
  // A negative number drops the widget's own cursor, so its parent's shows again.
  if (cursorNumber < 0)
    unsetCursor();
  else
    setCursor(ouLoadCursor(cursorNumber));
}

void LegacyGraphicsWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (m_surface)
    p.drawImage(rect(), m_surface->picture());
  else
    p.fillRect(rect(), palette().base());
}

void LegacyGraphicsWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!m_surface)
    m_surface = std::make_unique<CanvasSurface>(m_number, kWholeWindow, palette().base().color(), [this] { update(); });
  // The surface is sized in device pixels: 400 by 300 at a ratio of 1.5 gives 600 by 450, which
  // painting scales back into rect(). If resizing fails the surface is dropped, painting falls
  // back to the plain base colour, and the next resize tries a new one.
  if (!m_surface->resize(size() * devicePixelRatioF())) m_surface.reset();
  // What the program drew was for the old size.
  drRequestRedraw(m_number);
}

// A press carries the window's number as its code, as on every graphics window.
void LegacyGraphicsWindow::mousePressEvent(QMouseEvent* event) {
  const int button = wnMouseButtonCode(event);
  if (!button) return;
  setFocus(Qt::MouseFocusReason);
  wnPostControlMouseEvent(m_number, m_number, kWholeWindow, event, button, false);
}

void LegacyGraphicsWindow::mouseReleaseEvent(QMouseEvent* event) {
  // Unlike a press, a release is posted even when its button code is 0.
  wnPostControlMouseEvent(WN_BUTTON_UP, m_number, kWholeWindow, event, wnMouseButtonCode(event), false);
}

void LegacyGraphicsWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  wnPostControlMouseEvent(m_number, m_number, kWholeWindow, event, wnMouseButtonCode(event), true);
}

void LegacyGraphicsWindow::mouseMoveEvent(QMouseEvent* event) {
  const int button = wnHeldButtonCode(event);
  wnPostControlMouseEvent(button ? WN_DRAG : WN_MOVE, m_number, kWholeWindow, event, button, false);
}

// The application thread decides whether the window goes.
void LegacyGraphicsWindow::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window open, and its MDI subwindow too, since that asks this
  // widget before closing.
  event->ignore();
  wnPostEventFields(WN_CLOSE, m_number, kWholeWindow, 0, 0, 0, 0, 0, 0);
}
