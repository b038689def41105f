/*
 * Turns the Qt events of a graphics window's widget into drTrackInput records that a tracking loop
 * reads one by one. While input is captured, the event filter queues mouse, wheel and key input
 * and keeps it from the widget, and next() runs Qt's event processing until the queue has an
 * entry. Without capture the filter just notes cursor and buttons and lets events through. Input
 * also travels back: dispatchToWindow hands wheel turns and middle-button pans to the widget, and
 * the destructor returns what was not read. The widget can disappear while events are processed,
 * so widget_ is tested again after such waits.
 */
#include "wingui/draw/ui/QtTrackWindow.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include "wingui/draw/DrawingRecord.h"

namespace {

// The graphics windows' redraw request (the layer's message 0x536).
const QEvent::Type kRedrawRequest = static_cast<QEvent::Type>(QEvent::User + 310);

int buttonBits(Qt::MouseButtons buttons) {
  return ((buttons & Qt::LeftButton) ? kTrackLeftButton : 0) | ((buttons & Qt::MiddleButton) ? kTrackMiddleButton : 0) |
         ((buttons & Qt::RightButton) ? kTrackRightButton : 0);
}

// Keys outside the named ones share kTrackOtherKey, which the event filter consumes without
// queuing.
int trackKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Escape: return kTrackEscape;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kTrackReturn;
    case Qt::Key_Backspace: return kTrackBackspace;
    case Qt::Key_Delete: return kTrackDelete;
    default: return kTrackOtherKey;
  }
}

// The way back from trackKey, for events sent to the widget and for matching releases. 0 stands
// for no key.
int qtKey(int key) {
  switch (key) {
    case kTrackEscape: return Qt::Key_Escape;
    case kTrackReturn: return Qt::Key_Return;
    case kTrackBackspace: return Qt::Key_Backspace;
    case kTrackDelete: return Qt::Key_Delete;
    default: return 0;
  }
}

Qt::MouseButtons qtButtons(int bits) {
  Qt::MouseButtons buttons;
  if (bits & kTrackLeftButton) buttons |= Qt::LeftButton;
  if (bits & kTrackMiddleButton) buttons |= Qt::MiddleButton;
  if (bits & kTrackRightButton) buttons |= Qt::RightButton;
  return buttons;
}

Qt::KeyboardModifiers qtModifiers(const drTrackInput& in) {
  return (in.shift ? Qt::ShiftModifier : Qt::NoModifier) | (in.ctrl ? Qt::ControlModifier : Qt::NoModifier);
}

// A middle press has no double-click form, and buttons other than left and right are reported as
// middle.
drTrackInputKind pressKind(Qt::MouseButton button, bool doubleClick) {
  switch (button) {
    case Qt::LeftButton: return doubleClick ? kTrackLeftDouble : kTrackLeftDown;
    case Qt::RightButton: return doubleClick ? kTrackRightDouble : kTrackRightDown;
    default: return kTrackMiddleDown;
  }
}

// Key, focus and repaint inputs are queued without a position, so taking x and y from them would
// throw the cursor to the default coordinates.
bool isMouseInput(drTrackInputKind kind) {
  return kind != kTrackKeyDown && kind != kTrackFocusLost && kind != kTrackRepainted;
}

}  // namespace

QtTrackWindow::QtTrackWindow(drDrawingRecord* record, QWidget* widget) : drLayerTrackWindow(record), widget_(widget) {
  // No event has been seen yet, so the starting cursor and buttons are asked from Qt; otherwise a
  // loop that reads them first would get stale values.
  const QPoint at = widget->mapFromGlobal(QCursor::pos());
  x_ = at.x();
  y_ = at.y();
  buttons_ = buttonBits(QGuiApplication::mouseButtons());
  widget->installEventFilter(this);
}

QtTrackWindow::~QtTrackWindow() {
  if (!widget_) return;
  // The filter goes first, so the inputs posted back reach the widget and are not caught again.
  // When the widget is gone, unread inputs are dropped with the queue.
  widget_->removeEventFilter(this);
  returnUnreadInputs();
}

void QtTrackWindow::returnUnreadInputs() {
  // Clicks and keys that came while the loop ran but that it did not read go back to the window, in
  // their order, for whoever handles them next: fast input is not lost when a loop ends.
  for (const drTrackInput& in : queue_) {
    const Qt::KeyboardModifiers modifiers = qtModifiers(in);
    if (in.kind == kTrackKeyDown) {
      // Posted events belong to Qt, which deletes them after delivery, hence the allocation with
      // new. Delivery waits for a later round of event processing, so no handler of the widget
      // runs inside this loop.
      QCoreApplication::postEvent(widget_, new QKeyEvent(QEvent::KeyPress, qtKey(in.key), modifiers));
      continue;
    }
    QEvent::Type type = QEvent::None;
    Qt::MouseButton button = Qt::NoButton;
    switch (in.kind) {
      case kTrackMove: type = QEvent::MouseMove; break;
      case kTrackLeftDown: type = QEvent::MouseButtonPress, button = Qt::LeftButton; break;
      case kTrackLeftUp: type = QEvent::MouseButtonRelease, button = Qt::LeftButton; break;
      case kTrackLeftDouble: type = QEvent::MouseButtonDblClick, button = Qt::LeftButton; break;
      case kTrackRightDown: type = QEvent::MouseButtonPress, button = Qt::RightButton; break;
      case kTrackRightUp: type = QEvent::MouseButtonRelease, button = Qt::RightButton; break;
      case kTrackRightDouble: type = QEvent::MouseButtonDblClick, button = Qt::RightButton; break;
      case kTrackMiddleDown: type = QEvent::MouseButtonPress, button = Qt::MiddleButton; break;
      case kTrackMiddleUp: type = QEvent::MouseButtonRelease, button = Qt::MiddleButton; break;
      default: continue;  // wheel turns, focus and repaint notices are not replayed
    }
    const QPointF at(in.x, in.y);
    QCoreApplication::postEvent(widget_, new QMouseEvent(type, at, widget_->mapToGlobal(at), button,
                                                         qtButtons(in.buttons), modifiers));
  }
  queue_.clear();
}

void QtTrackWindow::push(const drTrackInput& input) {
  queue_.push_back(input);
}

// Returns false when the widget is gone and there is no input left to give, which tells the loop
// to end.
bool QtTrackWindow::next(drTrackInput& input) {
  if (!capturing_) {
    // Watching only (drag detection): the window keeps its input, so the loop gets the cursor and
    // buttons the window saw once its pending events are handled.
    if (!widget_) return false;
    // Returns after some event was handled, not necessarily a mouse event, so the same position
    // may be reported twice in a row.
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!widget_) return false;
    input = drTrackInput{};
    input.x = x_;
    input.y = y_;
    input.buttons = buttons_;
    return true;
  }
  // Handled events need not produce input (a timer or a paint does not), so the wait repeats until
  // something is queued. Inputs already queued are still delivered after the widget has gone.
  while (queue_.empty()) {
    if (!widget_) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  input = queue_.front();
  queue_.pop_front();
  // The loop sees the cursor and buttons as of the input it has read, not of inputs still queued.
  if (isMouseInput(input.kind)) {
    x_ = input.x;
    y_ = input.y;
    buttons_ = input.buttons;
  }
  return true;
}

void QtTrackWindow::cursor(int* x, int* y) {
  *x = x_;
  *y = y_;
}

void QtTrackWindow::capture() {
  if (!widget_) return;
  // From here the filter consumes input instead of watching it. The two grabs also bring in mouse
  // and key events that would otherwise go to other widgets.
  capturing_ = true;
  widget_->setFocus();
  widget_->grabMouse();
  widget_->grabKeyboard();
}

void QtTrackWindow::release() {
  // Cleared even without a widget. Queued inputs stay and are returned by the destructor.
  capturing_ = false;
  if (!widget_) return;
  widget_->releaseMouse();
  widget_->releaseKeyboard();
}

// Waits for the release of a key the loop has acted on, so that the window does not receive a
// release whose press it never saw. Two fields cooperate with the filter: releasedKey_ holds a
// release that came during capture, awaitedRelease_ the one still expected, which the filter sets
// to 0 on arrival.
void QtTrackWindow::swallowKey(int key) {
  if (releasedKey_ == qtKey(key)) {  // its release came before the loop read the press
    releasedKey_ = 0;
    return;
  }
  awaitedRelease_ = qtKey(key);
  QTimer timeout;
  timeout.setSingleShot(true);
  // The timer also wakes the wait below, which would otherwise block until some other event came.
  timeout.start(1000);  // a release that never comes must not hang the program
  while (awaitedRelease_ && timeout.isActive() && widget_) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  awaitedRelease_ = 0;
  if (widget_) {
    // Key events posted to the widget but not yet delivered are discarded, so they do not act on
    // the window after the loop.
    QCoreApplication::removePostedEvents(widget_, QEvent::KeyPress);
    QCoreApplication::removePostedEvents(widget_, QEvent::KeyRelease);
  }
}

void QtTrackWindow::sendToWidget(QEvent& event) {
  // The flag makes the filter let this event pass; without it a captured event would be queued
  // again instead of reaching the widget. sendEvent returns after delivery, so the flag covers the
  // whole handling and the event may live on the stack.
  passing_ = true;
  QCoreApplication::sendEvent(widget_, &event);
  passing_ = false;
}

void QtTrackWindow::sendMiddle(QEvent::Type type, const drTrackInput& in) {
  const QPointF at(in.x, in.y);
  // Qt gives a move event no button of its own; the held ones are in the buttons set.
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::MiddleButton;
  QMouseEvent event(type, at, widget_->mapToGlobal(at), button, qtButtons(in.buttons), qtModifiers(in));
  sendToWidget(event);
}

// Passes on wheel turns and middle presses; other kinds return without effect. A middle press
// keeps control here until the pan is over.
void QtTrackWindow::dispatchToWindow(const drTrackInput& in) {
  if (!widget_) return;
  if (in.kind == kTrackWheel) {
    const QPointF at(in.x, in.y);
    QWheelEvent wheel(at, widget_->mapToGlobal(at), QPoint(), QPoint(0, in.wheelDelta), qtButtons(in.buttons),
                      qtModifiers(in), Qt::NoScrollPhase, false);
    sendToWidget(wheel);
    return;
  }
  if (in.kind != kTrackMiddleDown) return;
  sendMiddle(QEvent::MouseButtonPress, in);
  // The window pans on the moves that follow until the button comes up, as a modal drag of its own;
  // any other input ends the pan there and waits for the loop.
  drTrackInput last = in;
  while (widget_) {
    if (queue_.empty()) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      continue;
    }
    // The input is looked at before it is removed, so one that ends the pan stays at the front for
    // next() to read.
    const drTrackInput next = queue_.front();
    if (next.kind != kTrackMove && next.kind != kTrackMiddleUp) break;
    queue_.pop_front();
    // These inputs bypass next(), so the cursor and buttons it would have updated are updated
    // here.
    x_ = next.x, y_ = next.y, buttons_ = next.buttons;
    last = next;
    // The release is sent once, after the loop, for a real button release and for a pan cut short
    // by other input alike.
    if (next.kind == kTrackMiddleUp) break;
    sendMiddle(QEvent::MouseMove, next);
  }
  if (!widget_) return;
  // A Qt release event lists the buttons still down, without the one released. When the pan was
  // cut short, the last move still has the middle bit set.
  last.buttons &= ~kTrackMiddleButton;
  sendMiddle(QEvent::MouseButtonRelease, last);
  // The window's drag let go of the mouse when it ended; the loop holds it again.
  if (capturing_) widget_->grabMouse();
}

// Returning true keeps the event from the widget, false lets it through. Events sent by
// sendToWidget are let through at once.
bool QtTrackWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != widget_ || passing_) return false;
  drTrackInput in;
  switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
      const auto* e = static_cast<QMouseEvent*>(event);
      in.x = static_cast<int>(e->position().x());
      in.y = static_cast<int>(e->position().y());
      in.buttons = buttonBits(e->buttons());
      if (!capturing_) {  // drag detection only watches
        x_ = in.x, y_ = in.y, buttons_ = in.buttons;
        return false;
      }
      in.shift = e->modifiers() & Qt::ShiftModifier;
      in.ctrl = e->modifiers() & Qt::ControlModifier;
      if (event->type() == QEvent::MouseMove) {
        in.kind = kTrackMove;
      } else if (event->type() == QEvent::MouseButtonRelease) {
        in.kind = e->button() == Qt::LeftButton    ? kTrackLeftUp
                  : e->button() == Qt::MiddleButton ? kTrackMiddleUp
                                                    : kTrackRightUp;
      } else {
        const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
        if (doubleClick && e->button() == Qt::MiddleButton) return true;
        in.kind = pressKind(e->button(), doubleClick);
      }
      push(in);
      return true;
    }
    case QEvent::Wheel: {
      if (!capturing_) return false;
      const auto* e = static_cast<QWheelEvent*>(event);
      in.kind = kTrackWheel;
      in.wheelDelta = e->angleDelta().y();
      in.shift = e->modifiers() & Qt::ShiftModifier;
      in.ctrl = e->modifiers() & Qt::ControlModifier;
      in.x = static_cast<int>(e->position().x());
      in.y = static_cast<int>(e->position().y());
      in.buttons = buttonBits(e->buttons());
      push(in);
      return true;
    }
    case QEvent::KeyPress: {
      if (!capturing_) return false;
      const auto* e = static_cast<QKeyEvent*>(event);
      in.kind = kTrackKeyDown;
      in.key = trackKey(e->key());
      // A new press makes an earlier release of the same key out of date; if it stayed, swallowKey
      // would return before this press was released.
      if (e->key() == releasedKey_) releasedKey_ = 0;
      if (in.key != kTrackOtherKey) push(in);
      return true;
    }
    case QEvent::KeyRelease: {
      const auto* e = static_cast<QKeyEvent*>(event);
      // An awaited release can arrive after capture has ended, so it is consumed on its own
      // account; without the wait or capture the widget gets its releases as usual.
      const bool awaited = awaitedRelease_ && e->key() == awaitedRelease_;
      if (awaited) awaitedRelease_ = 0;
      if (capturing_ && !awaited) releasedKey_ = e->key();
      return capturing_ || awaited;
    }
    case QEvent::FocusOut:
      if (!capturing_) return false;
      in.kind = kTrackFocusLost;
      // Queued for the loop and also passed on, so the widget still handles its loss of focus.
      push(in);
      return false;
    default:
      if (event->type() == kRedrawRequest && capturing_) {
        // The redraw has replaced the picture once the request is handled: draw the figure again then.
        QTimer::singleShot(0, this, [this] {
          drTrackInput repainted;
          repainted.kind = kTrackRepainted;
          push(repainted);
        });
      }
      return false;
  }
}

void wnInstallQtTracking() {
  drSetTrackWindowFactory([](drDrawingRecord* record) -> std::unique_ptr<drTrackWindow> {
    auto* widget = dynamic_cast<QWidget*>(record->surface);
    // A record whose surface is not a Qt widget, or is null, gets no tracker, and the factory's
    // caller receives a null pointer.
    if (!widget) return nullptr;
    return std::make_unique<QtTrackWindow>(record, widget);
  });
}
