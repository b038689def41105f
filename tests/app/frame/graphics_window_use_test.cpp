/*
 * Drives the main graphics window of the running program with made-up mouse, wheel, key and focus
 * events, then reads the result back from the global view record, the current tool, the window's
 * cursor and the redraw flags. Positions are compared by taking the world point under a pixel
 * before a gesture and asking for its pixel afterwards. Gestures that a view tool follows in its
 * own loop are posted as a whole; others are sent and have taken effect on return. A tool change
 * is waited for before the gesture that relies on it, since the command runs later than its
 * trigger.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>

#include "RunningProgramFixture.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "core/commands/CommandTable.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "display/ContourLabels.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "wingui/draw/AxisTriad.h"
#include "wingui/draw/Colors.h"
#include "wingui/windows/WindowCursors.h"

namespace {

// Fixture with the pixel and world conversions and the event makers the tests share. The
// conversions use the current global view, so a point read before a gesture and converted back
// after it shows how the view moved.
class GraphicsWindowUseTest : public RunningProgramFixture {
 protected:
  // Finds the MDI child that wraps the graphics window, the one a user closes or arranges. It
  // gives null when no child holds that window, so callers check it.
  QMdiSubWindow* graphicsChild() {
    for (QMdiSubWindow* child : app->frame()->mdiArea()->subWindowList())
      if (child->widget() == app->frame()->graphicsWindow()) return child;
    return nullptr;
  }
  // A nonzero status from the conversion fails the test but does not stop it, as a function that
  // returns a value cannot use ASSERT; the point is returned either way.
  static Point3d worldAt(QPoint pixel) {
    Point3d world;
    EXPECT_EQ(maScreenToWorld({pixel.x(), pixel.y()}, &world), 0);
    return world;
  }
  // The pixel is kept as a fraction, not rounded, so that the tests can ask for agreement within
  // half a pixel.
  static QPointF pixelOf(const Point3d& world) {
    double x, y;
    maWorldToScreen(world, &x, &y);
    return {x, y};
  }
  // Sends press, moves and release one after the other, each handled before the next. The moves
  // are evenly spaced and the last lands exactly on the end: (50, 60) to (90, 40) in four steps
  // passes (60, 55), (70, 50) and (80, 45).
  static void drag(QWidget& target, Qt::MouseButton button, QPoint from, QPoint to, int steps = 4) {
    QMouseEvent press(QEvent::MouseButtonPress, from, target.mapToGlobal(from), button, button, Qt::NoModifier);
    QApplication::sendEvent(&target, &press);
    for (int step = 1; step <= steps; ++step) {
      const QPoint at = from + (to - from) * step / steps;
      QMouseEvent move(QEvent::MouseMove, at, target.mapToGlobal(at), Qt::NoButton, button, Qt::NoModifier);
      QApplication::sendEvent(&target, &move);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, to, target.mapToGlobal(to), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &release);
  }
  // The whole gesture is queued at once: the view tools follow the mouse themselves from the press on.
  static void postDrag(QWidget& target, Qt::MouseButton button, QPoint from, QPoint to, int steps = 4) {
    // A sent press would not return until the tool saw a release that had not yet been made, so
    // the moves and the release must already be waiting in the queue. Posted events belong to Qt,
    // which deletes them, hence new.
    QCoreApplication::postEvent(&target, new QMouseEvent(QEvent::MouseButtonPress, from, target.mapToGlobal(from),
                                                         button, button, Qt::NoModifier));
    for (int step = 1; step <= steps; ++step) {
      const QPoint at = from + (to - from) * step / steps;
      QCoreApplication::postEvent(&target, new QMouseEvent(QEvent::MouseMove, at, target.mapToGlobal(at), Qt::NoButton,
                                                           button, Qt::NoModifier));
    }
    QCoreApplication::postEvent(&target, new QMouseEvent(QEvent::MouseButtonRelease, to, target.mapToGlobal(to), button,
                                                         Qt::NoButton, Qt::NoModifier));
  }
  static void key(QWidget& target, QEvent::Type type, int code) {
    QKeyEvent event(type, code, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
  }
  // Presses the button in the next question box as soon as one is up (or gives up after ten seconds);
  // the box's text lands in seen.
  static void answerWhenAsked(const QString& button, QString* seen) {
    // The timer outlives this call and deletes itself, so the caller's string must live until the
    // box is answered or the wait ends. The count is shared because the lambda's own copies are
    // const; it grows by 20 per tick without a box, so 500 ticks make ten seconds.
    auto* poll = new QTimer;
    auto waited = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, button, seen, waited] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box && (*waited += 20) < 10000) return;
      // Stopped before the click, which may run further events in which the timer would otherwise
      // fire again.
      poll->deleteLater();
      poll->stop();
      if (!box) return;
      *seen = box->text();
      for (QAbstractButton* b : box->buttons())
        if (b->text().remove('&') == button) b->click();
    });
    poll->start(20);
  }
};

TEST_F(GraphicsWindowUseTest, TheWheelZoomsAtTheCursorAndDragsMoveTheView) {
  CGraphicsWindow& graphics = startAndShowGraphics();
  // A third across and a quarter down, away from the middle: a zoom about the window's centre
  // would shift this point and fail the test.
  const QPoint cursor(graphics.width() / 3, graphics.height() / 4);
  const Point3d underCursor = worldAt(cursor);
  const double oldWidth = maGetView().width[kCurrentView];
  QWheelEvent wheel(cursor, graphics.mapToGlobal(cursor), {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                    false);
  QApplication::sendEvent(&graphics, &wheel);
  EXPECT_LT(maGetView().width[kCurrentView], oldWidth) << "the view width of Edit View shrinks";
  EXPECT_NEAR(pixelOf(underCursor).x(), cursor.x(), 1.0) << "the point under the cursor stays there";
  EXPECT_NEAR(pixelOf(underCursor).y(), cursor.y(), 1.0);

  // The middle button pans with any tool; the Pan tool pans with the left button.
  for (const auto& [tool, button] : {std::pair{0x8100, Qt::MiddleButton}, std::pair{kToolPan, Qt::LeftButton}}) {
    triggerWhenAccepted(tool);
    // The init-capture copies the tool because a C++17 lambda cannot capture a structured binding
    // directly.
    ASSERT_TRUE(processUntil([tool = tool] { return tnGetCurrentTool() == tool; }));
    const QPoint from(50, 60), to(90, 40);
    settledPicture();  // the window has its final shape, which the view follows
    const Point3d grabbed = worldAt(from);
    if (tool == kToolPan) {
      postDrag(graphics, button, from, to);
      EXPECT_TRUE(processUntil([&grabbed, to = to] { return std::abs(pixelOf(grabbed).y() - to.y()) <= 0.5; }));
    } else {
      drag(graphics, button, from, to);
    }
    // Within half a pixel: the grabbed point was read through the precision rounding.
    EXPECT_NEAR(pixelOf(grabbed).x(), to.x(), 0.5) << "tool " << tool << ": the picture moves with the mouse";
    EXPECT_NEAR(pixelOf(grabbed).y(), to.y(), 0.5);
    EXPECT_EQ(maGetView().mode, kViewPlan) << "a plan view stays one";
  }

  // The Zoom tool fits a dragged box into the window. Commands are dropped while the frame is busy.
  triggerWhenAccepted(kToolZoom);
  ASSERT_TRUE(processUntil([] { return tnGetCurrentTool() == kToolZoom; }));
  const double widthBeforeBox = maGetView().width[kCurrentView];
  // The box has a quarter of the window's width and height, so it keeps the window's proportions
  // and the view width should fall to a quarter. The wait ends below a half, which a mere redraw
  // cannot reach, and the exact value is checked afterwards.
  postDrag(graphics, Qt::LeftButton, {10, 10}, {10 + graphics.width() / 4, 10 + graphics.height() / 4});
  EXPECT_TRUE(processUntil([widthBeforeBox] { return maGetView().width[kCurrentView] < widthBeforeBox / 2; }));
  EXPECT_NEAR(maGetView().width[kCurrentView], widthBeforeBox / 4, widthBeforeBox * 0.01);

  // A right click with it zooms out at the point: the extent doubles.
  const double widthBeforeClick = maGetView().width[kCurrentView];
  const QPoint centre(graphics.width() / 2, graphics.height() / 2);
  // Start and end are the same, so the single move goes nowhere and the gesture is a click.
  postDrag(graphics, Qt::RightButton, centre, centre, 1);
  EXPECT_TRUE(processUntil([widthBeforeClick] { return maGetView().width[kCurrentView] > widthBeforeClick * 1.5; }));
  EXPECT_NEAR(maGetView().width[kCurrentView], widthBeforeClick * 2, widthBeforeClick * 0.01);
}

// A turned view slants the labels laid along contours differently and shows the 3D mesh from
// another side: both are marked for drawing again, by the Rotate tool and by a drag with F4 held.
TEST_F(GraphicsWindowUseTest, TurningTheViewMarksLabelAnglesAndTheMeshDisplayForRecomputation) {
  CGraphicsWindow& graphics = startAndShowGraphics();
  for (const bool rotateTool : {true, false}) {
    if (rotateTool) {
      triggerWhenAccepted(kToolRotate);
      ASSERT_TRUE(processUntil([] { return tnGetCurrentTool() == kToolRotate; }));
    }
    // Both marks are reset in each pass, so that the F4 drag cannot pass on what the Rotate tool
    // left behind.
    cnSetLabelAnglesValid(true);
    mdSet3DMeshDispAttsChanged(false);
    const double bearing = maGetView().bearing[kCurrentView];
    const QPoint from(graphics.width() / 2, graphics.height() / 2), to = from + QPoint(60, 30);
    if (rotateTool) {
      postDrag(graphics, Qt::LeftButton, from, to);
    } else {
      key(graphics, QEvent::KeyPress, Qt::Key_F4);
      drag(graphics, Qt::LeftButton, from, to);
      key(graphics, QEvent::KeyRelease, Qt::Key_F4);
    }
    EXPECT_TRUE(processUntil([] { return !cnGetLabelAnglesValid(); })) << "Rotate tool: " << rotateTool;
    EXPECT_NE(maGetView().bearing[kCurrentView], bearing);
    EXPECT_EQ(mdGet3DMeshDispOpts().changed, 1);
  }
}

TEST_F(GraphicsWindowUseTest, TheSceneStartsOnTheGreyBackgroundWithTheTriad) {
  CGraphicsWindow& graphics = startAndShowGraphics();
  drColor grey;
  drGetStandardColor(18, &grey);
  const QColor expected(grey.red, grey.green, grey.blue);
  EXPECT_TRUE(processUntil([&] {
    const QImage picture = graphics.grabPicture();
    return picture.pixelColor(picture.width() - 3, 3) == expected;
  })) << "standard colour 18, not black";
  EXPECT_EQ(drGetAxisTriad().shown, 1);
}

TEST_F(GraphicsWindowUseTest, TheCursorFollowsTheToolAndTheViewKeys) {
  CGraphicsWindow& graphics = startAndShowGraphics();
  const struct {
    int tool;
    Qt::CursorShape shape;
  } tools[] = {{kToolPan, Qt::OpenHandCursor}, {0x8104, Qt::CrossCursor}, {0x8100, Qt::ArrowCursor}};
  // The order of the table matters: 0x8100 comes last and leaves the arrow, which the key checks
  // below expect after each release. Tools are waited for, while keys are sent and their cursor is
  // checked at once.
  for (const auto& t : tools) {
    triggerWhenAccepted(t.tool);
    EXPECT_TRUE(processUntil([&] { return graphics.cursor().shape() == t.shape; })) << std::hex << t.tool;
  }
  const struct {
    int key;
    Qt::CursorShape shape;
  } keys[] = {{Qt::Key_F2, Qt::OpenHandCursor}, {Qt::Key_F3, Qt::SizeVerCursor}, {Qt::Key_F4, Qt::BitmapCursor}};
  for (const auto& k : keys) {
    key(graphics, QEvent::KeyPress, k.key);
    EXPECT_EQ(graphics.cursor().shape(), k.shape) << "while the view key is held";
    key(graphics, QEvent::KeyRelease, k.key);
    EXPECT_EQ(graphics.cursor().shape(), Qt::ArrowCursor) << "then the tool's cursor again";
  }

  // With F3 held a left drag zooms by its vertical moves: a quarter of the height down is half again.
  const double oldWidth = maGetView().width[kCurrentView];
  key(graphics, QEvent::KeyPress, Qt::Key_F3);
  drag(graphics, Qt::LeftButton, {100, 100}, {100, 100 + graphics.height() / 4}, 1);
  key(graphics, QEvent::KeyRelease, Qt::Key_F3);
  EXPECT_NEAR(maGetView().width[kCurrentView], oldWidth * 1.5, oldWidth * 0.02);
}

// A view key whose release goes to another window (the focus moved while it was held) holds the
// view no longer: the tool's cursor is back and a left drag is the tool's, not a pan.
TEST_F(GraphicsWindowUseTest, AViewKeyHeldWhenTheFocusLeavesIsLetGo) {
  CGraphicsWindow& graphics = startAndShowGraphics();
  triggerWhenAccepted(0x8100);
  ASSERT_TRUE(processUntil([&] { return graphics.cursor().shape() == Qt::ArrowCursor; }));
  settledPicture();
  key(graphics, QEvent::KeyPress, Qt::Key_F2);
  ASSERT_EQ(graphics.cursor().shape(), Qt::OpenHandCursor);
  // The focus goes without a key release, which is what the window gets when another one takes
  // over. Had the key still held the view, the drag would have carried the grabbed point to (90,
  // 40).
  QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(&graphics, &away);
  EXPECT_EQ(graphics.cursor().shape(), Qt::ArrowCursor);
  const QPoint from(50, 60), to(90, 40);
  const Point3d grabbed = worldAt(from);
  drag(graphics, Qt::LeftButton, from, to);
  EXPECT_NEAR(pixelOf(grabbed).x(), from.x(), 0.5) << "the view did not pan";
  EXPECT_NEAR(pixelOf(grabbed).y(), from.y(), 0.5);
}

TEST_F(GraphicsWindowUseTest, TheWindowKeepsTheCursorHandedToItsHandlerUntilItIsTakenAway) {
  CGraphicsWindow& graphics = startAndShowGraphics();
  constexpr int kMainGraphics = 0;
  ouSetGraphicsWindowCursor(kMainGraphics, CURSOR_CROSS_HAIR);
  EXPECT_TRUE(processUntil([&] { return graphics.cursor().shape() == Qt::CrossCursor; }));
  ouSetGraphicsWindowCursor(kMainGraphics, -1);
  // Qt sets this attribute when a widget is given a cursor and clears it when the cursor is unset,
  // so it tells "no cursor of its own" from an arrow set on purpose.
  EXPECT_TRUE(processUntil([&] { return !graphics.testAttribute(Qt::WA_SetCursor); }));
}

TEST_F(GraphicsWindowUseTest, ClosingTheGraphicsChildAsksToQuitAndCascadeKeepsItsDrawingArea) {
  CGraphicsWindow& graphics = startAndShowGraphics();
  QMdiSubWindow* child = graphicsChild();
  ASSERT_NE(child, nullptr);
  // A modified project is what makes closing ask. The answer is set up before the close, and the
  // flags are cleared later so that no further quit has changes to ask about.
  setProjectModifiedFlags(PM_MODFLOW, 1);
  QString seen;
  answerWhenAsked("Cancel", &seen);
  child->close();
  ASSERT_TRUE(processUntil([&] { return !seen.isEmpty() && (wnWaitFlags() & WN_WAIT_COMMANDS); }));
  EXPECT_EQ(seen, "Do you want to save the changes you made to the project before quitting KVX?");
  EXPECT_FALSE(wnIsStopped());
  EXPECT_TRUE(child->isVisible()) << "the window stays";
  setProjectModifiedFlags(PM_ALL, 0);

  // Cascade comes twice so that it is tried from the starting layout and again from a tiled one.
  for (int arrangement : {kCommandCascade, kCommandTile, kCommandCascade}) {
    triggerWhenAccepted(arrangement);
    EXPECT_TRUE(processUntil([&] { return graphics.width() >= 100 && graphics.height() >= 100; }))
        << arrangement << ": " << graphics.width() << " x " << graphics.height();
  }
}

}  // namespace
