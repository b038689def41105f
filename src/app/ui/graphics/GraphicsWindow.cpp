/*
 * Shows a picture that the drawing layer keeps in an offscreen framebuffer, and turns Qt input
 * into GraphicsEvents for a sink. The layer draws into framebuffer_ through record_; paintGL only
 * copies that picture to the widget. Redraw requests are merged into one posted event, which comes
 * back as a repaint event for the sink. Input other than a session end is dropped while the
 * program is busy. initializeGL has to run before anything can be drawn.
 */
#include "app/ui/graphics/GraphicsWindow.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <atomic>

#include "base/Messages.h"
#include "display/QuickRedraw.h"
#include "platform/BusyState.h"
#include "wingui/dialogs/DroppedFiles.h"
#include "wingui/dialogs/ui/DroppedFileNames.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DisplayLists.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Primitives2D.h"

namespace {

// A private event type, so that takePendingRedraws can remove exactly these events from the queue.
const QEvent::Type kRedrawRequest = static_cast<QEvent::Type>(QEvent::User + 310);

std::atomic<int> g_graphicsWindowCount{0};

// 0 stands for buttons the layer does not know; the handlers drop those events.
int buttonNumber(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::MiddleButton: return 2;
    case Qt::RightButton: return 3;
    default: return 0;
  }
}

// Both Tab directions and both Enter keys share a code. 0 marks a key that is left to Qt.
int keyCode(int key) {
  switch (key) {
    case Qt::Key_Backspace: return kEventBackspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return kEventTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kEventReturn;
    case Qt::Key_Escape: return kEventEscape;
    case Qt::Key_Left: return kEventLeft;
    case Qt::Key_Up: return kEventUp;
    case Qt::Key_Right: return kEventRight;
    case Qt::Key_Down: return kEventDown;
    case Qt::Key_Delete: return kEventDelete;
    default: return 0;
  }
}

}  // namespace

CGraphicsWindow::CGraphicsWindow(int windowId, QWidget* parent) : QOpenGLWidget(parent), windowId_(windowId) {
  // Strong focus lets the window receive keys after a click or Tab; mouse tracking delivers moves
  // with no button held, which become kEventMouseMove.
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  // Partial updates keep what the layer drew between frames.
  setUpdateBehavior(QOpenGLWidget::PartialUpdate);
  ++g_graphicsWindowCount;
}

int CGraphicsWindow::GraphicsWindowCount() { return g_graphicsWindowCount; }

// Hands back the cursor that was set before, so a caller can restore it by passing it in again. An
// empty value returns the widget to its inherited cursor.
std::optional<QCursor> CGraphicsWindow::SetToolCursor(std::optional<QCursor> cursor) {
  std::optional<QCursor> previous = std::move(toolCursor_);
  toolCursor_ = std::move(cursor);
  if (toolCursor_)
    setCursor(*toolCursor_);
  else
    unsetCursor();
  return previous;
}

CGraphicsWindow::~CGraphicsWindow() {
  --g_graphicsWindowCount;
  // The layer must forget the window before its record goes away with this object.
  drUnregisterGraphicsWindow(windowId_, -1, &record_);
  if (record_.isOpenGL()) drReleaseDrawingRecord(&record_);
  // Deleting a framebuffer object needs its context current. The base version is called because
  // nothing has to be bound for drawing any more.
  QOpenGLWidget::makeCurrent();
  framebuffer_.reset();
  QOpenGLWidget::doneCurrent();
}

void CGraphicsWindow::makeFramebuffer(int width, int height) { framebuffer_ = newFramebuffer(width, height); }

std::unique_ptr<QOpenGLFramebufferObject> CGraphicsWindow::newFramebuffer(int width, int height) {
  // Clamped because a framebuffer cannot have a zero side: a window collapsed to 0 by 300 gets 1
  // by 300.
  return std::make_unique<QOpenGLFramebufferObject>(std::max(width, 1), std::max(height, 1),
                                                    QOpenGLFramebufferObject::CombinedDepthStencil);
}

void CGraphicsWindow::initializeGL() {
  const int w = static_cast<int>(width() * devicePixelRatioF()), h = static_cast<int>(height() * devicePixelRatioF());
  makeFramebuffer(w, h);
  framebuffer_->bind();
  // OpenGL ES has no logic operations: exclusive-or figures are then taken off by redrawing instead.
  const unsigned flags = kRecordOpenGL | (context()->isOpenGLES() ? kRecordNoLogicOps : 0u);
  drInitDrawingRecord(&record_, this, flags, w, h, true);
  drRegisterGraphicsWindow(windowId_, -1, &record_);
}

void CGraphicsWindow::resizeGL(int width, int height) {
  // Before initializeGL there is no picture to resize, and an unchanged size keeps the existing
  // one.
  if (!framebuffer_ || (record_.width == width && record_.height == height)) return;
  // The context lives on across a resize, so the display and font lists stay valid.
  std::unique_ptr<QOpenGLFramebufferObject> resized = newFramebuffer(width, height);
  if (!resized->isValid()) {
    // The window keeps its picture at the old size. Told once, not at every step of a drag; the box
    // waits for the event loop so that it does not open inside the resize.
    if (!surfaceLost_)
      QMetaObject::invokeMethod(
          this, [] { utMessage(MSG_INFO, "Internal GL error. Save your data and restart the program."); },
          Qt::QueuedConnection);
    surfaceLost_ = true;
    // If the layer is drawing to this window, its framebuffer has to be bound again, or later
    // drawing would land elsewhere.
    if (drState().current == &record_) makeCurrent();
    return;
  }
  // Cleared on success, so a later failure is reported again.
  surfaceLost_ = false;
  framebuffer_ = std::move(resized);
  record_.width = width;
  record_.height = height;
  if (drState().current == &record_) makeCurrent();
  // Called after the record has its new size, so the callback can rely on it.
  if (resized_) resized_();
  // The new framebuffer does not contain the old picture; the scene has to be drawn again.
  requestRedraw();
}

void CGraphicsWindow::paintGL() {
  if (!framebuffer_) return;
  QOpenGLExtraFunctions* f = context()->extraFunctions();
  // Source and target rectangles are equal, so pixels are copied one to one without scaling.
  f->glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_->handle());
  f->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, defaultFramebufferObject());
  f->glBlitFramebuffer(0, 0, framebuffer_->width(), framebuffer_->height(), 0, 0, framebuffer_->width(),
                       framebuffer_->height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Whatever the layer draws next goes to its own picture again.
  framebuffer_->bind();
}

void CGraphicsWindow::makeCurrent() {
  // The base call binds the widget's own framebuffer, so ours has to be bound after it.
  QOpenGLWidget::makeCurrent();
  if (framebuffer_) framebuffer_->bind();
}

void CGraphicsWindow::doneCurrent() { QOpenGLWidget::doneCurrent(); }

// Only schedules a paint; the picture appears when Qt calls paintGL.
void CGraphicsWindow::present() { update(); }

QImage CGraphicsWindow::grabPicture() {
  QOpenGLWidget::makeCurrent();
  QImage image = framebuffer_ ? framebuffer_->toImage() : QImage();
  // Reading the image may change the binding, so the layer's target is set again. Before
  // initialization the result is a null image.
  if (framebuffer_) framebuffer_->bind();
  return image;
}

void CGraphicsWindow::redrawNow() {
  runCurrent([this] { drawScene(); });
}

// Makes this window the layer's current one for the work and then restores the former. With window
// 3 current, a call on window 5 switches to 5, runs the work and goes back to 3. Does nothing
// until the record has been set up for OpenGL.
void CGraphicsWindow::runCurrent(const std::function<void()>& work) {
  if (!record_.isOpenGL()) return;
  int number, item;
  drGetCurrentGraphicsWindow(&number, &item);
  drSetCurrentGraphicsWindow(windowId_, -1);
  work();
  if (number != windowId_) drSetCurrentGraphicsWindow(number, item);
}

void CGraphicsWindow::drawScene() {
  if (redraw_)
    redraw_();
  else
    dpQuickRedraw();
}

void CGraphicsWindow::requestRedraw() {
  // Ten requests before the event loop runs post one event.
  if (redrawPending_) return;
  redrawPending_ = true;
  QCoreApplication::postEvent(this, new QEvent(kRedrawRequest));
}

// Withdraws the posted request and returns 1 if there was one, so the caller can take over the
// redraw without a second one following.
int CGraphicsWindow::takePendingRedraws() {
  if (!redrawPending_) return 0;
  QCoreApplication::removePostedEvents(this, kRedrawRequest);
  redrawPending_ = false;
  return 1;
}

bool CGraphicsWindow::event(QEvent* event) {
  // Tab is one of the window's keys (posted as it is let go), so it never takes the focus away.
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return true;
  }
  if (event->type() != kRedrawRequest) return QOpenGLWidget::event(event);
  // Cleared before posting, so a redraw requested while the repaint is handled queues a new event.
  redrawPending_ = false;
  // A request that arrives while refresh is paused is dropped, not kept for later.
  if (!IsRefreshPaused()) {
    GraphicsEvent repaint;
    repaint.code = kEventRepaint;
    post(repaint);
  }
  return true;
}

void CGraphicsWindow::post(GraphicsEvent event) {
  // Stamped here for every event, so the handlers need not set it; without a sink the event is
  // lost.
  event.window = windowId_;
  if (sink_) sink_(event);
}

GraphicsEvent CGraphicsWindow::mouseEvent(int code, const QMouseEvent& event, int button) const {
  GraphicsEvent e;
  e.code = code;
  e.button = button;
  e.shift = event.modifiers() & Qt::ShiftModifier;
  e.control_key = event.modifiers() & Qt::ControlModifier;
  // Positions are relative to the widget and lose their fraction: 12.7 becomes 12.
  e.x = static_cast<int>(event.position().x());
  e.y = static_cast<int>(event.position().y());
  return e;
}

void CGraphicsWindow::mousePressEvent(QMouseEvent* event) {
  const int button = buttonNumber(event->button());
  if (button == 0 || ouIsBusy()) return;
  setFocus();
  // Keeps moves and the release coming here when the pointer leaves the window; mouseReleaseEvent
  // ends the grab.
  grabMouse();
  post(mouseEvent(windowId_, *event, button));
}

void CGraphicsWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  const int button = buttonNumber(event->button());
  if (button == 0 || ouIsBusy()) return;
  // Qt sends this in place of the second press, so it carries the window id as a press does.
  GraphicsEvent e = mouseEvent(windowId_, *event, button);
  e.doubleClick = true;
  post(e);
}

void CGraphicsWindow::mouseReleaseEvent(QMouseEvent* event) {
  // Comes before the checks because an operation may have started since the press, and the mouse
  // would otherwise stay grabbed.
  releaseMouse();  // also while busy
  const int button = buttonNumber(event->button());
  if (button == 0 || ouIsBusy()) return;
  post(mouseEvent(kEventButtonUp, *event, button));
}

void CGraphicsWindow::mouseMoveEvent(QMouseEvent* event) {
  if (ouIsBusy()) return;
  takeFocusFromFrame();
  const Qt::MouseButtons buttons = event->buttons();
  if (buttons == Qt::NoButton) {
    post(mouseEvent(kEventMouseMove, *event, 0));
    return;
  }
  // With several buttons held, left wins over middle and middle over the rest: left and right
  // together report 1.
  const int button = (buttons & Qt::LeftButton) ? 1 : (buttons & Qt::MiddleButton) ? 2 : 3;
  post(mouseEvent(kEventMouseDrag, *event, button));
}

void CGraphicsWindow::takeFocusFromFrame() {
  QWidget* focused = QApplication::focusWidget();
  // Focus in another top-level window, such as a dialog, is left alone.
  if (!focused || focused == this || focused->window() != window()) return;
  // Someone typing into a field keeps it while the pointer passes over the picture.
  if (qobject_cast<QLineEdit*>(focused) || qobject_cast<QAbstractSpinBox*>(focused) ||
      qobject_cast<QComboBox*>(focused) || qobject_cast<QTextEdit*>(focused) || qobject_cast<QPlainTextEdit*>(focused))
    return;
  setFocus(Qt::MouseFocusReason);
}

void CGraphicsWindow::keyReleaseEvent(QKeyEvent* event) {
  const int code = keyCode(event->key());
  // Unknown keys, and all keys while busy, go on to Qt's own handling.
  if (code == 0 || ouIsBusy()) {
    QOpenGLWidget::keyReleaseEvent(event);
    return;
  }
  GraphicsEvent e;
  e.code = code;
  e.shift = event->modifiers() & Qt::ShiftModifier;
  e.control_key = event->modifiers() & Qt::ControlModifier;
  // Keys may be refused by a full queue, unlike the other events.
  e.forced = false;
  post(e);
}

void CGraphicsWindow::closeEvent(QCloseEvent* event) {
  // The application thread decides; the window closes when it is told to.
  event->ignore();
  // A close clicked during a long operation is dropped, not held over as a quit question for later.
  if (ouIsBusy()) return;
  GraphicsEvent e;
  e.code = kEventClose;
  e.control = -1;
  post(e);
}

// Asks the same question as a click on close and refuses for now, since the answer comes later
// from the sink's side.
bool CGraphicsWindow::QueryEndSession() {
  GraphicsEvent e;
  e.code = kEventClose;
  e.control = -1;
  post(e);
  return false;
}

void CGraphicsWindow::dragEnterEvent(QDragEnterEvent* event) {
  // Qt delivers a drop only if the drag was accepted on entry, so drags without file names are
  // turned away here.
  if (!wnDroppedFileNames(event->mimeData()).empty()) event->acceptProposedAction();
}

void CGraphicsWindow::dropEvent(QDropEvent* event) {
  if (ouIsBusy()) return;
  const std::vector<std::string> names = wnDroppedFileNames(event->mimeData());
  if (names.empty()) return;
  event->acceptProposedAction();
  wnDropFiles(windowId_, -1, &names);
  // A result of 0 means that nobody took the files, and the null list withdraws them.
  if (HandleDroppedFiles() == 0) wnDropFiles(windowId_, -1, nullptr);
}
