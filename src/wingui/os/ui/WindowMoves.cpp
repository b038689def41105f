/*
 * Moves and activates widgets in three coordinate systems: the main window's client area, the
 * screen and a widget's parent. Placement is worked out in client coordinates, lifted to the
 * screen, and brought back to the parent for an embedded widget. Activation shares one remembered
 * partner with ouModalPartner.
 */
#include "wingui/os/ui/WindowMoves.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include "wingui/os/WindowPlacement.h"
#include "wingui/os/ui/QtDesktop.h"

namespace {

// QPointer turns null when the widget is destroyed, so no dangling partner is handed out.
QPointer<QWidget> modalPartner;

// The main window's client area: the central widget of the frame.
QWidget* mainClientArea() {
  QWidget* main = ouQtMainWindow();
  if (auto* frame = qobject_cast<QMainWindow*>(main); frame && frame->centralWidget()) return frame->centralWidget();
  return main;
}

}  // namespace

void ouCentreWindow(QWidget* window) {
  if (!window) return;
  QScreen* screen = window->screen();
  if (!screen) return;
  QRect frame = window->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window->move(frame.topLeft());
}

void ouPlaceWindow(int position, QWidget* window) {
  QWidget* client = mainClientArea();
  if (!window || !client) return;
  const QSize size = window->frameGeometry().size();
  QPoint point(ouPlacementCoordinate(ouPlacementXCode(position), client->width(), size.width()),
               ouPlacementCoordinate(ouPlacementYCode(position), client->height(), size.height()));
  point = client->mapToGlobal(point);
  // An embedded widget's move takes parent coordinates; a top-level window's takes screen
  // coordinates, even when it has a parent.
  if (QWidget* parent = window->parentWidget(); parent && !window->isWindow()) point = parent->mapFromGlobal(point);
  window->move(point);
}

void ouActivateWindow(int on, QWidget* window, bool partner) {
  if (!on) {
    modalPartner = nullptr;
    return;
  }
  if (!window) return;
  if (partner) modalPartner = window;
  auto* child = qobject_cast<QMdiSubWindow*>(window);
  // The content widget of an MDI subwindow has that subwindow as its parent, so either may be
  // passed.
  if (!child) child = qobject_cast<QMdiSubWindow*>(window->parentWidget());
  if (child && child->mdiArea()) {
    child->mdiArea()->setActiveSubWindow(child);
    return;
  }
  window->raise();
  window->activateWindow();
}

QWidget* ouModalPartner() { return modalPartner; }
