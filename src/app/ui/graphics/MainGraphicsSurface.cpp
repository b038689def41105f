#include "app/ui/graphics/MainGraphicsSurface.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "core/project/ProjectFileEntries.h"
#include "core/shell/CurrentModule.h"
#include "core/view/ViewFit.h"
#include "core/view/ViewNavigate.h"
#include "display/DrawScene.h"
#include "edit/selection/VertexStrings.h"
#include "edit/tools/EditCommands.h"
#include "edit/tools/ToolDispatch.h"
#include "platform/BusyState.h"
#include "wingui/dialogs/DroppedFiles.h"
#include "wingui/events/EventQueue.h"
#include "wingui/windows/WindowCursors.h"
#include "wingui/windows/ui/LayerCursors.h"

namespace {

bool isViewKey(int key) { return key == Qt::Key_F2 || key == Qt::Key_F3 || key == Qt::Key_F4; }

int viewKeyCursor(int key) {
  switch (key) {
    case Qt::Key_F2: return CURSOR_PAN;
    case Qt::Key_F3: return CURSOR_ZOOM_DRAG;
    default: return CURSOR_ROTATE;
  }
}

bool takesInput() { return !ouIsBusy() && !wnIsClosing(); }

QPoint pixel(const QPointF& position) { return position.toPoint(); }

// The string tools' actions of Backspace, Delete and Escape; 0 for other keys.
int stringToolAction(int key) {
  switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete: return SE_STRING_BACK_UP;
    case Qt::Key_Escape: return SE_STRING_CLEAR;
    default: return 0;
  }
}

int modifierFlags(Qt::KeyboardModifiers modifiers) {
  return ((modifiers & Qt::ShiftModifier) ? MK_SHIFT_FLAG : 0) | ((modifiers & Qt::ControlModifier) ? MK_CONTROL_FLAG : 0);
}

}  // namespace

CMainGraphicsSurface::CMainGraphicsSurface(QWidget* parent) : CGraphicsWindow(0, parent) {
  setAcceptDrops(true);
  // The main window draws the whole scene: lists brought up to date, then replayed with overlays.
  setRedrawHandler([] { dpDisplayAll(); });
  // The view follows the window's new shape, so screen and world coordinates stay in step.
  setResizeHandler([this] { runCurrent([] { maSetViewBounds(0, 1, 0, 0, 0, 0, 0, 0, 0); }); });
}

int CMainGraphicsSurface::HandleDroppedFiles() {
  std::vector<std::string> names;
  wnTakeDroppedFiles(names);
  daOpenFiles(names);
  return 1;
}

bool CMainGraphicsSurface::IsRefreshPaused() {
  // Once the program closes, the application thread frees the data: a redraw asked for before would
  // read it as it goes.
  if (!wnIsClosing()) redrawNow();
  return true;
}

void CMainGraphicsSurface::changeView(const std::function<void()>& change) {
  // Every step of a drag replays the lists as they stand; the redraw requested at its end rebuilds.
  runCurrent([&change] {
    change();
    dpRedrawDisplayLists();
  });
}

void CMainGraphicsSurface::showViewCursor() {
  int number = tnToolCursor(tnGetCurrentTool());
  if (viewKey_ != 0)
    number = viewKeyCursor(viewKey_);
  else if (tnGetCurrentTool() == kToolZoom && (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier))
    number = CURSOR_ZOOM_OUT;
  setCursor(ouLoadCursor(number));
}

bool CMainGraphicsSurface::event(QEvent* event) {
  // A right press that zoomed or turned the view, or that a module tool took, is not also a click for
  // the context menu.
  if (event->type() == QEvent::ContextMenu && swallowContextMenu_) {
    swallowContextMenu_ = false;
    event->accept();
    return true;
  }
  return CGraphicsWindow::event(event);
}

void CMainGraphicsSurface::wheelEvent(QWheelEvent* event) {
  const QPoint at = pixel(event->position());
  const int delta = event->angleDelta().y();
  if (!takesInput() || delta == 0 || !rect().contains(at)) return;
  event->accept();
  changeView([&] { maZoomAtCursor(at.x(), at.y(), delta); });
  requestRedraw();
}

void CMainGraphicsSurface::keyPressEvent(QKeyEvent* event) {
  if (takesInput() && !event->isAutoRepeat()) {
    const int action = stringToolAction(event->key());
    bool taken = false;
    if (action != 0 || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
      runCurrent([&] { taken = edToolKey(action == 0 ? SE_STRING_END : action); });
    if (taken) return;
    // Outside the string tools Delete and Backspace delete what is selected, as Edit > Delete does.
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
      runCurrent([] { gnDeleteSelection(); });
      return;
    }
  }
  if (takesInput() && !event->isAutoRepeat() && (isViewKey(event->key()) || event->key() == Qt::Key_Shift)) {
    if (isViewKey(event->key())) viewKey_ = event->key();
    showViewCursor();
    return;
  }
  CGraphicsWindow::keyPressEvent(event);
}

void CMainGraphicsSurface::keyReleaseEvent(QKeyEvent* event) {
  if (!event->isAutoRepeat() && (isViewKey(event->key()) || event->key() == Qt::Key_Shift)) {
    if (event->key() == viewKey_) viewKey_ = 0;
    showViewCursor();
    return;
  }
  CGraphicsWindow::keyReleaseEvent(event);
}

void CMainGraphicsSurface::focusOutEvent(QFocusEvent* event) {
  // The held view key's release now goes to another window; kept here, it would leave every later
  // press panning, zooming or turning the view.
  if (viewKey_ != 0) {
    viewKey_ = 0;
    showViewCursor();
  }
  CGraphicsWindow::focusOutEvent(event);
}

ViewDragKind CMainGraphicsSurface::dragFor(const QMouseEvent& event) const {
  const Qt::MouseButton button = event.button();
  if (button == Qt::MiddleButton) return ViewDragKind::Pan;
  if (button != Qt::LeftButton && button != Qt::RightButton) return ViewDragKind::None;
  if (viewKey_ == Qt::Key_F2) return ViewDragKind::Pan;
  if (viewKey_ == Qt::Key_F3) return ViewDragKind::Zoom;
  const Qt::MouseButton other = button == Qt::LeftButton ? Qt::RightButton : Qt::LeftButton;
  if (viewKey_ == Qt::Key_F4 || (event.buttons() & other)) return ViewDragKind::Rotate;
  return ViewDragKind::None;
}

void CMainGraphicsSurface::mousePressEvent(QMouseEvent* event) {
  if (!takesInput()) return;
  swallowContextMenu_ = false;
  const QPoint at = pixel(event->position());
  const ViewDragKind kind = dragFor(*event);
  if (kind != ViewDragKind::None) {
    setFocus();
    grabMouse();
    drag_.Begin(kind, at.x(), at.y());
    if (event->button() == Qt::MiddleButton) setCursor(ouLoadCursor(CURSOR_PAN));
    swallowContextMenu_ = event->button() == Qt::RightButton;
    return;
  }
  if (runViewTool(*event)) return;
  const bool right = event->button() == Qt::RightButton;
  if ((event->button() == Qt::LeftButton || right) && edDispatchesTool(tnGetCurrentTool())) {
    setFocus();
    // The tool takes the right press while the button is down, to tell a drag from a click; the
    // context-menu request that comes with the press is not a second click.
    swallowContextMenu_ = right;
    runToolEvent((right ? MK_RBUTTON_FLAG : MK_LBUTTON_FLAG) | modifierFlags(event->modifiers()), at);
    return;
  }
  CGraphicsWindow::mousePressEvent(event);
}

void CMainGraphicsSurface::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && edDispatchesTool(tnGetCurrentTool())) {
    const QPoint at = pixel(event->position());
    if (takesInput()) runCurrent([&] { edToolDoubleClick(MK_LBUTTON_FLAG | modifierFlags(event->modifiers()), at.x(), at.y()); });
    return;
  }
  CGraphicsWindow::mouseDoubleClickEvent(event);
}

void CMainGraphicsSurface::runToolEvent(int flags, QPoint at) {
  if (!takesInput()) return;
  runCurrent([&] { edToolMouseEvent(flags, at.x(), at.y()); });
}

void CMainGraphicsSurface::runToolContextMenuClick(int flags, QPoint at) {
  if (!takesInput()) return;
  runCurrent([&] { edToolContextMenuClick(flags, at.x(), at.y()); });
}

bool CMainGraphicsSurface::runViewTool(const QMouseEvent& event) {
  const int tool = tnGetCurrentTool();
  if (tool != kToolPan && tool != kToolZoom && tool != kToolRotate) return false;
  const bool right = event.button() == Qt::RightButton && tool == kToolZoom;
  if (event.button() != Qt::LeftButton && !right) return false;
  setFocus();
  swallowContextMenu_ = right;
  runToolEvent((right ? MK_RBUTTON_FLAG : MK_LBUTTON_FLAG) | modifierFlags(event.modifiers()), pixel(event.position()));
  showViewCursor();
  return true;
}

void CMainGraphicsSurface::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = pixel(event->position());
  if (drag_.Active()) {
    if (takesInput()) changeView([&] { drag_.MoveTo(at.x(), at.y()); });
    return;
  }
  CGraphicsWindow::mouseMoveEvent(event);
}

void CMainGraphicsSurface::mouseReleaseEvent(QMouseEvent* event) {
  if (drag_.Active()) {
    releaseMouse();
    if (drag_.Kind() == ViewDragKind::Rotate) edViewTurned();
    drag_.End();
    showViewCursor();
    requestRedraw();
    return;
  }
  CGraphicsWindow::mouseReleaseEvent(event);
}
