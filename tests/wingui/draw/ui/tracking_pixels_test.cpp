#include <gtest/gtest.h>

#include "app/ui/graphics/GuiFixture.h"
#include "support/EventWaits.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <memory>
#include <vector>

#include "app/ui/graphics/GraphicsWindow.h"
#include "app/ui/graphics/SurfaceFormat.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/PolyLineXor2D.h"
#include "wingui/draw/RubberTracking.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/Projection.h"
#include "wingui/draw/WindowImage.h"
#include "wingui/draw/ui/QtTrackWindow.h"

namespace {

class TrackingPixelsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureGraphicsApplication(); }
  void SetUp() override {
    drResetDrawState();
    wnInstallQtTracking();
    window.resize(120, 100);
    ASSERT_TRUE(showAndWait(window));
    ASSERT_EQ(drSetCurrentGraphicsWindow(7, -1), 0);
    drSetBackgroundColor({255, 255, 255, 0}, -1, -1);
    drClearCurrentWindow();
    // A scene under the band: a red block.
    drSetProjectionMode(kProjectScreen);
    drSetColor({255, 0, 0, 0});
    drFillRectangle(30, 30, 40, 30);
    drSetProjectionMode(kProjectWorld);
    drFlush();
  }
  void TearDown() override { drSetCurrentGraphicsWindow(-1, -1); }

  void post(QEvent::Type type, QPoint at, Qt::MouseButton button) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QCoreApplication::postEvent(&window, new QMouseEvent(type, at, window.mapToGlobal(at), button, held, Qt::NoModifier));
  }
  void postKey(int key) {
    QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
  }

  CGraphicsWindow window{7};
};

TEST_F(TrackingPixelsTest, BandDrawsOverTheSceneAndLeavesNoMarks) {
  const QImage before = window.grabPicture();
  QImage during;
  QTimer::singleShot(0, [&] {
    post(QEvent::MouseMove, {10, 10}, Qt::NoButton);
    post(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
    post(QEvent::MouseMove, {100, 80}, Qt::NoButton);
    post(QEvent::MouseButtonPress, {100, 80}, Qt::LeftButton);
    post(QEvent::MouseMove, {10, 80}, Qt::NoButton);
    // The first paint of a fresh window can outlast any fixed delay: wait for the band itself.
    whenReady([&] { return window.grabPicture().pixel(55, 80) != before.pixel(55, 80); },
              [&] {
                during = window.grabPicture();
                postKey(Qt::Key_Escape);
              },
              "the band never showed");
  });
  EPolyLineXor2D band;
  EXPECT_EQ(band.Track(), kPolyCancelled);
  ASSERT_FALSE(during.isNull());
  EXPECT_NE(during.pixel(55, 45), before.pixel(55, 45)) << "the band crosses the red block";
  EXPECT_NE(during.pixel(55, 80), before.pixel(55, 80)) << "the rubber segment";
  EXPECT_EQ(window.grabPicture(), before) << "escape leaves the picture as it was";
}

// Dragging the figure with Ctrl redraws it whole inside the move's own XOR pass; the window must
// still draw in its ordinary mode once the tracking is over, or the next picture comes out inverted.
TEST_F(TrackingPixelsTest, CtrlDragLeavesTheWindowDrawingItsOwnColours) {
  QTimer::singleShot(0, [&] {
    post(QEvent::MouseMove, {10, 10}, Qt::NoButton);
    post(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
    post(QEvent::MouseMove, {50, 20}, Qt::NoButton);
    QCoreApplication::postEvent(&window, new QMouseEvent(QEvent::MouseMove, QPointF(60, 30), window.mapToGlobal(QPointF(60, 30)),
                                                         Qt::NoButton, Qt::NoButton, Qt::ControlModifier));
    postKey(Qt::Key_Escape);
  });
  EPolyLineXor2D band;
  ASSERT_EQ(band.Track(), kPolyCancelled);
  EXPECT_EQ(drState().drawMode, 0);
  drSetProjectionMode(kProjectScreen);
  drSetColor({0, 0, 255, 0});
  drFillRectangle(0, 0, 20, 20);
  drSetProjectionMode(kProjectWorld);
  drFlush();
  EXPECT_EQ(window.grabPicture().pixel(5, 5) & 0xFFFFFF, 0x0000FFu) << "blue drawn over white stays blue";
}

TEST_F(TrackingPixelsTest, WindowImageReadsBackIntoPaddedBitmaps) {
  int w = 0, h = 0;
  const std::vector<uint32_t> rows = drGetWindowImage(&w, &h);
  ASSERT_EQ(w, 120);
  ASSERT_EQ(h, 100);
  EXPECT_EQ(rows[static_cast<size_t>(40) * w + 50], 0x0000FFu) << "red first in the colour record order";
  EXPECT_EQ(rows[0], 0xFFFFFFu);

  // A 10-pixel-wide piece: rows of 30 bytes padded to 32 both ways.
  std::vector<uint32_t> piece;
  for (int y = 28; y < 32; ++y)
    for (int x = 25; x < 35; ++x) piece.push_back(rows[static_cast<size_t>(y) * w + x]);
  const drBitmap bitmap = drBitmapFromPixels(piece, 10, 4);
  const std::vector<unsigned char> dib = drBitmapToDIB(bitmap, 24, false);
  ASSERT_EQ(dib.size(), 40u + 32u * 4u);
  EXPECT_EQ(dib[20], 128) << "image size 4 rows of 32 bytes";
  // Bottom-up DIB: its first row is the piece's last (y 31), blue-green-red; x 30 is red.
  EXPECT_EQ(dib[40 + 5 * 3 + 2], 255);
  EXPECT_EQ(dib[40 + 5 * 3 + 0], 0);
  const std::vector<unsigned char> gl = drBitmapToPixels(bitmap, 4, 0);
  ASSERT_EQ(gl.size(), 32u * 4u);
  // Rows from the bottom, red-green-blue: the top row (y 28) is white, the bottom (y 31) is red at x 30.
  EXPECT_EQ(gl[3 * 32 + 5 * 3 + 1], 255);
  EXPECT_EQ(gl[0 * 32 + 5 * 3 + 0], 255);
  EXPECT_EQ(gl[0 * 32 + 5 * 3 + 1], 0);
  EXPECT_TRUE(drBitmapToPixels(bitmap, 3, 0).empty());

  // Writing the image back restores a cleared picture.
  drClearCurrentWindow();
  drSetWindowImage(rows, w, h);
  int w2, h2;
  EXPECT_EQ(drGetWindowImage(&w2, &h2), rows);
}

// Drag detection only watches the window: the moves and the release reach the window as ever, and the
// detection reads where they left the cursor and the button.
TEST(DragDetectionOnAWindow, MoreThanFourPixelsWithTheButtonDownIsADrag) {
  ensureGraphicsApplication();
  struct Case {
    const char* name;
    std::vector<QPoint> moves;  // with the left button held
    bool released;              // the button comes up after the moves
    int expected;
  } cases[] = {
      {"five pixels right", {{12, 10}, {15, 10}}, false, 1},
      {"five pixels up", {{10, 5}}, false, 1},
      {"four pixels either way, then released", {{14, 10}, {10, 14}, {6, 6}}, true, 0},
      {"released before moving", {}, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* widget = new QWidget;
    widget->resize(60, 60);
    widget->show();
    QtTrackWindow window(nullptr, widget);
    auto mouse = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
      const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
      return new QMouseEvent(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    };
    std::unique_ptr<QMouseEvent> press(mouse(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton));
    QCoreApplication::sendEvent(widget, press.get());
    for (const QPoint& at : c.moves) QCoreApplication::postEvent(widget, mouse(QEvent::MouseMove, at, Qt::LeftButton));
    if (c.released)
      QCoreApplication::postEvent(widget, mouse(QEvent::MouseButtonRelease, c.moves.empty() ? QPoint(10, 10) : c.moves.back(),
                                                Qt::NoButton));
    // A detection that never sees the window's input would wait for ever: past the deadline the
    // window goes, which ends the wait, and the case fails.
    bool pastDeadline = false;
    QTimer::singleShot(std::chrono::seconds(30), widget, [widget, &pastDeadline] {
      pastDeadline = true;
      widget->deleteLater();
    });
    EXPECT_EQ(ouDetectDragOn(window, 10, 10, 1), c.expected);
    EXPECT_FALSE(pastDeadline) << "the detection never read the window's input";
    delete widget;
  }
}

}  // namespace
