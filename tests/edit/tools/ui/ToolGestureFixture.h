#pragma once
// The running program with what the tool window tests do with the mouse: choose a tool, queue a
// click or a drag at world points on the main graphics window, and wait for the picture to settle.
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <filesystem>

#include "app/frame/RunningProgramFixture.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "core/shell/CurrentModule.h"
#include "core/view/ViewTransform.h"
#include "geom/mesh/record/MeshRecord.h"
#include "support/LatticeMeshFile.h"

class ToolGestureFixture : public RunningProgramFixture {
 protected:
  CGraphicsWindow& surface() { return app->frame()->graphicsWindow()->graphics(); }
  // Waits until two grabs of the scene agree: the redraws asked for are done.
  void settle() {
    QImage last;
    int same = 0;
    processUntil([&] {
      QImage now = surface().grabPicture();
      same = now == last ? same + 1 : 0;
      last = now;
      return same >= 3;
    });
  }
  // Whether the picture's colours differ from the ones before in the 9 x 9 pixels about the point (an
  // alpha alone changed shows nothing).
  static bool coloursChangedAt(const QImage& before, const QImage& after, QPoint at) {
    for (int y = at.y() - 4; y <= at.y() + 4; ++y)
      for (int x = at.x() - 4; x <= at.x() + 4; ++x)
        if (before.valid(x, y) && (before.pixel(x, y) & 0xFFFFFFu) != (after.pixel(x, y) & 0xFFFFFFu)) return true;
    return false;
  }
  // A command chosen just as the application thread takes up the last gesture's input is swallowed,
  // as a user's would be; it is chosen again, once the frame accepts commands, until the tool is current.
  void chooseTool(int tool) {
    std::chrono::steady_clock::time_point chosen{};
    ASSERT_TRUE(processUntil([&] {
      if (tnGetCurrentTool() == tool) return true;
      const auto now = std::chrono::steady_clock::now();
      if (FrameAcceptsCommands() && now - chosen > std::chrono::milliseconds(500)) {
        command(tool)->trigger();
        chosen = now;
      }
      return false;
    }));
  }
  // Makes the module current and, once its palette enables the tool, the tool; then lets the picture settle.
  void chooseModuleTool(int module, int tool) {
    tnSetCurrentModule(module);
    ASSERT_TRUE(processUntil([this, tool] {
      app->frame()->actions().updateCommands();
      return command(tool)->isEnabled();
    }));
    chooseTool(tool);
    settle();
  }
  // Starts the program on the lattice 2D mesh written to path, and waits until it is read and drawn.
  void startOnLatticeMesh(const std::filesystem::path& path) {
    writeLatticeMeshFile(path);
    start({"zelt", "-f", path.string()});
    ASSERT_TRUE(processUntil([] { return me2DMesh().nodes.numNodes == 16; }));
    ASSERT_TRUE(processUntil([this] { return surface().record().isOpenGL() && surface().width() > 100; }));
    settle();
  }
  static QPoint onScreen(double x, double y, double z) {
    double sx = 0, sy = 0;
    maWorldToScreen({x, y, z}, &sx, &sy);
    return {static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy))};
  }
  // The modifiers travel in the event as the keys held while the mouse acts.
  void post(QEvent::Type type, QPoint at, Qt::MouseButtons held, Qt::KeyboardModifiers keys = Qt::NoModifier,
            Qt::MouseButton button = Qt::LeftButton) {
    QCoreApplication::postEvent(&surface(), new QMouseEvent(type, at, surface().mapToGlobal(at), button, held, keys));
  }
  // A pick or rubber-band loop still waiting for input when the deadline runs out is given an Escape
  // and a release, which end it: the test then fails instead of hanging.
  void endToolLoopsAfter(QTimer& deadline, std::chrono::seconds wait) {
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [this] {
      for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(&surface(), new QKeyEvent(type, Qt::Key_Escape, Qt::NoModifier));
      post(QEvent::MouseButtonRelease, QPoint(1, 1), Qt::NoButton);
    });
    deadline.start(wait);
  }
  void leftGesture(QPoint from, QPoint to, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    gesture(Qt::LeftButton, from, to, keys);
  }
  // A press, moves along the way, and the release, all queued at once: the tool reads them itself. A
  // right press brings the context-menu request with it, as the window system sends it.
  void gesture(Qt::MouseButton button, QPoint from, QPoint to, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    post(QEvent::MouseButtonPress, from, button, keys, button);
    if (button == Qt::RightButton)
      QCoreApplication::postEvent(
          &surface(), new QContextMenuEvent(QContextMenuEvent::Mouse, from, surface().mapToGlobal(from), keys));
    if (from != to) {
      // The drag is told from a click by the first move beyond 4 pixels; the moves after it move.
      post(QEvent::MouseMove, (from + to) / 2, button, keys, button);
      post(QEvent::MouseMove, to, button, keys, button);
      post(QEvent::MouseMove, to, button, keys, button);
    }
    post(QEvent::MouseButtonRelease, to, Qt::NoButton, keys, button);
  }
};
