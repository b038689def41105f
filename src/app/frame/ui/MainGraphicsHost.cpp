/*
 * Carries traffic both ways between the graphics window and the window layer: input events are
 * copied into the layer's queue, and the layer's show, redraw and cursor calls are passed on to
 * the Qt widgets. The constructor installs the event sink and destroy() takes it out. Both widgets
 * are held by QPointer, so a call that comes after Qt has deleted one finds null.
 */
#include "app/frame/ui/MainGraphicsHost.h"

#include <QMdiSubWindow>
#include <optional>

#include "app/ui/graphics/MainGraphicsWindow.h"
#include "platform/ui/PostedWork.h"
#include "wingui/events/EventQueue.h"
#include "wingui/redraw/RedrawRequests.h"
#include "wingui/windows/ui/LayerCursors.h"

namespace {

void postToApplicationThread(const GraphicsEvent& e) {
  wnEvent* event = wnNewEvent();
  event->code = e.code;
  event->window = e.window;
  event->control = e.control;
  event->x = e.x;
  event->y = e.y;
  event->keys.shift = e.shift;
  event->keys.ctrl = e.control_key;
  event->keys.double_click = e.doubleClick;
  event->keys.button = e.button;
  event->keys.caps = e.capsLock;
  // Posting comes last, once each field is filled in, because another thread may take the event
  // from the queue.
  wnPostEvent(event, e.forced);
}

}  // namespace

MainGraphicsHost::MainGraphicsHost(QMdiSubWindow* child, CMainGraphicsWindow* window)
    : child_(child), window_(window) {
  window->graphics().setEventSink(postToApplicationThread);
}

void MainGraphicsHost::show() {
  if (child_) child_->show();
}

void MainGraphicsHost::activate() {
  if (!child_) return;
  child_->raise();
  child_->setFocus();
}

void MainGraphicsHost::postRedrawMessage(int number) {
  // The number is captured by value, since the posted work may run after this call has returned.
  if (window_) ouPostUiWork(window_, [number] { wnDeliverRedraw(number); });
}

void MainGraphicsHost::validate() {
  if (window_) window_->graphics().requestRedraw();
}

void MainGraphicsHost::destroy() {
  // The frame owns the window; the layer lets go of it as the program ends.
  if (window_) window_->graphics().setEventSink({});
}

void MainGraphicsHost::showCursor(int cursorNumber) {
  if (window_) window_->graphics().setCursor(ouLoadCursor(cursorNumber));
}

void MainGraphicsHost::keepToolCursor(int cursorNumber) {
  if (!window_) return;
  // A negative number leaves the optional empty, so the window is given no tool cursor; 0 and
  // above load one.
  std::optional<QCursor> cursor;
  if (cursorNumber >= 0) cursor = ouLoadCursor(cursorNumber);
  window_->graphics().SetToolCursor(cursor);
}

QWidget* MainGraphicsHost::frameWidget() const { return child_; }

QWidget* MainGraphicsHost::clientWidget() const { return window_; }
