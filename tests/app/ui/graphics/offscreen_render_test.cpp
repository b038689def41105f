#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <functional>
#include <thread>

#include "GuiFixture.h"
#include "app/ui/graphics/QtGlyphRasterizer.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DisplayLists.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/Fonts.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Lighting.h"
#include "wingui/draw/LayerFont.h"
#include "wingui/draw/Markers.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/Primitives3D.h"
#include "wingui/draw/Projection.h"
#include "wingui/draw/Text.h"
#include "wingui/draw/ui/QtTrackWindow.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

// The box around the picture's black pixels; empty when there are none.
QRect blackInk(const QImage& image) {
  QRect ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == 0) ink |= QRect(x, y, 1, 1);
  return ink;
}

class OffscreenRenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureGraphicsApplication(); }
  void SetUp() override {
    drResetDrawState();
    drSetGlyphRasterizer(&rasterizer);
    window.resize(200, 150);
    ASSERT_TRUE(showAndWait(window));
    ASSERT_EQ(drSetCurrentGraphicsWindow(5, -1), 0);
    drSetBackgroundColor({255, 255, 255, 0}, -1, -1);
    drClearCurrentWindow();
  }
  void TearDown() override {
    drSetCurrentGraphicsWindow(-1, -1);
    drSetGlyphRasterizer(nullptr);
  }

  QtGlyphRasterizer rasterizer;
  CGraphicsWindow window{5};
};

TEST_F(OffscreenRenderTest, PolygonLineTextAndMarkerGiveTheirPixels) {
  drSetProjectionMode(kProjectScreen);
  drSetColor({255, 0, 0, 0});
  const Point2d square[4] = {{20, 20}, {80, 20}, {80, 60}, {20, 60}};
  drPolygon(4, square);
  drSetColor({0, 0, 255, 0});
  drMoveTo(10, 100);
  drLineTo(190, 100);
  drSetColor({0, 0, 0, 0});
  drTextAtPoint("HHHH", {120, 40, 0}, nullptr, nullptr, 0, 0, 0);
  drSetColor({0, 160, 0, 0});
  drSetPointSize(5);
  drPoint(150, 125, 1);
  drSetProjectionMode(kProjectWorld);
  drFlush();

  const QImage image = window.grabPicture();
  ASSERT_EQ(image.size(), QSize(200, 150));
  EXPECT_EQ(image.pixel(50, 40) & 0xFFFFFF, 0xFF0000u) << "inside the polygon";
  EXPECT_EQ(image.pixel(5, 5) & 0xFFFFFF, 0xFFFFFFu) << "background";
  EXPECT_EQ(image.pixel(90, 40) & 0xFFFFFF, 0xFFFFFFu) << "right of the polygon";
  EXPECT_TRUE(boxHas(image, QRect(100, 99, 1, 4), qRgb(0, 0, 255))) << "the line";
  EXPECT_FALSE(boxHas(image, QRect(100, 90, 1, 6), qRgb(0, 0, 255))) << "above the line";
  EXPECT_TRUE(boxHas(image, QRect(118, 25, 40, 18), qRgb(0, 0, 0))) << "the text";
  EXPECT_TRUE(boxHas(image, QRect(149, 124, 4, 4), qRgb(0, 160, 0))) << "the marker's centre";
  EXPECT_FALSE(boxHas(image, QRect(130, 105, 6, 6), qRgb(0, 160, 0))) << "outside the marker";
}

// Outside the screen projection a point is a box of pixels about its rounded position, or one pixel
// below size 1. (Near the top left corner, where the pixel projection's stretch stays far below a pixel.)
TEST_F(OffscreenRenderTest, PointsOutsideTheScreenProjectionAreBoxesAboutTheirPixel) {
  const struct {
    double size;
    int shape;
    double x, y;
    QRect box;  // the pixels the point covers, in window pixels from the top
  } cases[] = {{0.5, 1, 40.2, 30.7, QRect(40, 31, 1, 1)},
               {0.9, 2, 60.2, 30.7, QRect(60, 31, 1, 1)},
               {3, 2, 20.2, 20.7, QRect(17, 18, 8, 8)},
               {3, 1, 30.6, 20.1, QRect(28, 17, 8, 8)}};
  for (const auto& c : cases) {
    drSetBackgroundColor({255, 255, 255, 0}, -1, -1);
    drClearCurrentWindow();
    drSetProjectionMode(kProjectWorld);
    drSetColor({0, 160, 0, 0});
    drSetPointSize(c.size);
    drPoint(c.x, c.y, c.shape);
    drFlush();
    const QImage image = window.grabPicture();
    QRect covered;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if ((image.pixel(x, y) & 0xFFFFFF) == 0x00A000u) covered |= QRect(x, y, 1, 1);
    EXPECT_EQ(covered, c.box) << "size " << c.size << ", shape " << c.shape;
    if (c.shape != 1) continue;
    EXPECT_TRUE(boxHas(image, QRect(c.box.center(), QSize(1, 1)), qRgb(0, 160, 0))) << "a filled round point";
  }
}

// Markers go out as a run of sprites; each must cover the very pixels of its glyph's picture, upright,
// and the run must leave no texture behind for what is drawn after it. An exclusive-or marker, as a
// highlight draws, must leave the drawing after it as it is.
TEST_F(OffscreenRenderTest, MarkersCoverTheirGlyphsPixels) {
  const int sizeIndex = 3, cell = drLayerFontCellHeight(sizeIndex, drState().fontScale);
  const drGlyphBitmap glyph = drLayerFontGlyph(2, cell);  // the filled triangle: not symmetric top to bottom
  drSetProjectionMode(kProjectScreen);
  drSetColor({0, 0, 255, 0});
  drSetDrawMode(1);
  drLayerFontGlyph3D(150, 125, 0, 1, sizeIndex);
  drSetDrawMode(0);
  drSetColor({0, 160, 0, 0});
  drLayerFontGlyph3D(60.3, 70.6, 0, 2, sizeIndex);
  drLayerFontGlyph3D(140.7, 70.2, 0, 2, sizeIndex);
  drSetColor({255, 0, 0, 0});
  const Point2d square[4] = {{20, 110}, {60, 110}, {60, 140}, {20, 140}};
  drPolygon(4, square);
  drSetProjectionMode(kProjectWorld);
  drFlush();

  const QImage image = window.grabPicture();
  for (const QRect half : {QRect(0, 0, 100, 100), QRect(100, 0, 100, 100)}) {
    QRect box;
    for (int y = half.top(); y <= half.bottom(); ++y)
      for (int x = half.left(); x <= half.right(); ++x)
        if ((image.pixel(x, y) & 0xFFFFFF) == 0x00A000u) box |= QRect(x, y, 1, 1);
    ASSERT_EQ(box.size(), QSize(glyph.width, glyph.height));
    for (int row = 0; row < glyph.height; ++row)
      for (int x = 0; x < glyph.width; ++x)
        EXPECT_EQ((image.pixel(box.left() + x, box.top() + row) & 0xFFFFFF) == 0x00A000u,
                  glyph.pixel(x, glyph.height - 1 - row))
            << "pixel " << x << ", row " << row << " from the top";
  }
  EXPECT_EQ(image.pixel(40, 125) & 0xFFFFFF, 0xFF0000u) << "the square after the markers, untextured";
  EXPECT_EQ(image.pixel(150, 125) & 0xFFFFFF, 0xFFFF00u) << "blue exclusive-or white";
}

TEST_F(OffscreenRenderTest, DisplayListsReplayInRecordingOrderWithSelectionsLast) {
  // Identity matrices: world points are normalised device coordinates.
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  auto recordSquare = [](const char* name, drColor color, double left) {
    drBeginDisplayList(name, 1);
    const Point3d corners[4] = {{left, -0.5, 0}, {left + 1, -0.5, 0}, {left + 1, 0.5, 0}, {left, 0.5, 0}};
    drPolygon3D(4, corners, nullptr, 1, &color, 0, 1);
    drEndDisplayList();
  };
  drSetLighting(0, 0, 0, 0, 1.0, 0.5f, 0.5f);
  recordSquare("selections", {0, 255, 0, 0}, -0.25);
  recordSquare("A", {255, 0, 0, 0}, -0.75);
  recordSquare("B", {0, 0, 255, 0}, -0.5);
  recordSquare("A", {255, 0, 0, 0}, -0.75);  // recorded again: drawn after B
  drClearCurrentWindow();
  drDrawDisplayLists();
  drFlush();
  const QImage image = window.grabPicture();
  EXPECT_EQ(image.pixel(60, 75) & 0xFFFFFF, 0xFF0000u) << "A over B";
  EXPECT_EQ(image.pixel(100, 75) & 0xFFFFFF, 0x00FF00u) << "selections over everything";
  EXPECT_EQ(image.pixel(140, 75) & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(drHideDisplayList("selections"), 0);
  drClearCurrentWindow();
  drDrawDisplayLists();
  EXPECT_EQ(window.grabPicture().pixel(100, 75) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(drDeleteDisplayList("A"), 1);
  EXPECT_EQ(drDeleteDisplayList("A"), 0);
}

// Faces of a mesh or grid share one batch while their colours change between them (a 3D grid's cells
// coloured by value): every face keeps its own colour when the list replays.
// A label recorded in a list of world geometry (a TIN's vertex numbers) keeps to its point when the list
// replays under a panned view, upright, centred on its point or on its background box.
TEST_F(OffscreenRenderTest, TextInAListFollowsThePanWithoutARebuild) {
  struct Case {
    const char* what;
    const double* angle;
    const drColor* background;
  };
  const double upright = 0.0;
  const drColor red{255, 0, 0, 0};
  const Case cases[] = {{"plain", nullptr, nullptr}, {"centred", &upright, nullptr}, {"on a box", nullptr, &red}};
  for (const Case& c : cases) {
    usePixelsAsWorld();
    drSetFont(0);  // its glyph lists are made before the list, as the builders do
    drBeginDisplayList("labels", 1);
    drSetColor({0, 0, 0, 0});
    drTextAtPoint("HHHH", {30, 80, 0}, c.background, c.angle, 0, 0, 0);
    drEndDisplayList();
    glTranslated(100.0, 0.0, 0.0);  // the pan
    drClearCurrentWindow();
    drDrawDisplayLists();
    drFlush();
    const QImage image = window.grabPicture();
    const QRgb ink = c.background ? qRgb(255, 0, 0) : qRgb(0, 0, 0);
    EXPECT_TRUE(boxHas(image, QRect(120, 55, 70, 40), ink)) << c.what << ": at the panned point";
    EXPECT_FALSE(boxHas(image, QRect(0, 0, 110, 150), ink)) << c.what << ": left where it was built";
    EXPECT_EQ(drDeleteDisplayList("labels"), 1);
  }
}

// A font first used inside a list being recorded: its glyph lists cannot be made there, yet every
// text of the list still replays.
TEST_F(OffscreenRenderTest, TextsInAFontFirstUsedInsideAListAllReplay) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0.0, 199.0, 149.0, 0.0, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  drBeginDisplayList("labels", 1);
  drSetColor({0, 0, 0, 0});
  drTextAtPoint("HHHH", {30, 40, 0}, nullptr, nullptr, 0, 0, 0);
  drTextAtPoint("HHHH", {30, 110, 0}, nullptr, nullptr, 0, 0, 0);
  drEndDisplayList();
  drClearCurrentWindow();
  drDrawDisplayLists();
  drFlush();
  const QImage image = window.grabPicture();
  EXPECT_TRUE(boxHas(image, QRect(25, 15, 60, 30), qRgb(0, 0, 0))) << "the first text";
  EXPECT_TRUE(boxHas(image, QRect(25, 85, 60, 30), qRgb(0, 0, 0))) << "the second text";

  // Once the list is done the font gets its glyph lists, and a new list uses them.
  drSetFont(0);
  drBeginDisplayList("labels", 1);
  drTextAtPoint("HHHH", {30, 110, 0}, nullptr, nullptr, 0, 0, 0);
  drEndDisplayList();
  drClearCurrentWindow();
  drDrawDisplayLists();
  drFlush();
  EXPECT_TRUE(boxHas(window.grabPicture(), QRect(25, 85, 60, 30), qRgb(0, 0, 0))) << "drawn from the glyph lists";
  EXPECT_EQ(drDeleteDisplayList("labels"), 1);
}

// A text given an angle is centred on its point (a contour label on its line): turned in a font of its
// own, upright in the stock font, which does not turn. The upright one must not take the turned one's
// move along the angle, which would set it half a line off its point.
TEST_F(OffscreenRenderTest, TextWithAnAngleIsCentredOnItsPoint) {
  const struct {
    FontHandle font;
    double angle;
  } cases[] = {{0, 0.0}, {0, 90.0}, {0, -90.0}, {0, 45.0}, {0, 720.0}, {1, 90.0}};
  const int cell = drTextCellHeight(0);
  ASSERT_GT(cell, 0);
  for (const auto& c : cases) {
    drSetProjectionMode(kProjectScreen);
    drClearCurrentWindow();
    drSetColor({0, 0, 0, 0});
    drTextAtPoint("HHHH", {100, 75, 0}, nullptr, &c.angle, c.font, 0, 0);
    drSetProjectionMode(kProjectWorld);
    drFlush();
    const QRect ink = blackInk(window.grabPicture());
    ASSERT_FALSE(ink.isEmpty()) << "font " << c.font << ", angle " << c.angle;
    const QPointF centre = QRectF(ink).center();
    EXPECT_LE(std::abs(centre.x() - 100.0), cell / 4.0) << "font " << c.font << ", angle " << c.angle;
    EXPECT_LE(std::abs(centre.y() - 75.0), cell / 4.0) << "font " << c.font << ", angle " << c.angle;
  }
}

// A text moved by a pixel offset (a borehole's name above its top, stacked node numbers of a 1D mesh)
// moves by just those pixels, up the screen for a positive dy. Its list, built at one size of the
// window and replayed at another, must leave the replay's viewport to what is drawn after it.
TEST_F(OffscreenRenderTest, TextMovedByPixelsLeavesTheViewportAsItFindsIt) {
  usePixelsAsWorld();
  drSetFont(0);
  const auto inkAfter = [this](int dx, int dy) {
    drClearCurrentWindow();
    drSetColor({0, 0, 0, 0});
    drText3D("HHHH", {60, 80, 0}, dx, dy);
    drFlush();
    const QRect ink = blackInk(window.grabPicture());
    return ink;
  };
  const QRect still = inkAfter(0, 0), moved = inkAfter(40, 10);
  ASSERT_FALSE(still.isEmpty());
  EXPECT_EQ(moved.topLeft() - still.topLeft(), QPoint(40, -10));

  glViewport(0, 0, 100, 75);  // the window's size when the list is built
  drBeginDisplayList("labels", 1);
  drText3D("HHHH", {30, 40, 0}, 0, 10);
  drEndDisplayList();
  glViewport(0, 0, 200, 150);  // as after the window grew
  drDrawDisplayLists();
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(QRect(viewport[0], viewport[1], viewport[2], viewport[3]), QRect(0, 0, 200, 150));
  EXPECT_EQ(drDeleteDisplayList("labels"), 1);
}

TEST_F(OffscreenRenderTest, QuadsOfChangingColoursInOneListKeepTheirColours) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  drSetLighting(0, 0, 0, 0, 1.0, 0.5f, 0.5f);
  const drColor colors[] = {{255, 0, 0, 0}, {255, 0, 0, 0}, {0, 0, 255, 0}, {0, 160, 0, 0}, {0, 160, 0, 0}, {255, 0, 0, 0}};
  constexpr int kQuads = 6;
  const double width = 2.0 / kQuads;
  drBeginDisplayList("faces", 1);
  for (int i = 0; i < kQuads; ++i) {
    const double left = -1.0 + i * width;
    const Point3d corners[4] = {{left, -0.5, 0}, {left + width, -0.5, 0}, {left + width, 0.5, 0}, {left, 0.5, 0}};
    drSetColor(colors[i]);
    drPolygon3D(4, corners, nullptr, 0, nullptr, 0, 1);
  }
  drEndDisplayList();
  drClearCurrentWindow();
  drDrawDisplayLists();
  drFlush();
  const QImage image = window.grabPicture();
  for (int i = 0; i < kQuads; ++i) {
    const drColor& c = colors[i];
    EXPECT_EQ(image.pixel(200 * (2 * i + 1) / (2 * kQuads), 75) & 0xFFFFFF, qRgb(c.red, c.green, c.blue) & 0xFFFFFF)
        << "face " << i;
  }
  drDeleteDisplayList("faces");
}

// A highlight in the selection colour over a lit scene: the line inverts the colours under it, in red,
// green and blue and not in the alpha alone, and a second drawing gives back the very picture.
TEST_F(OffscreenRenderTest, ExclusiveOrLinesInvertTheColoursUnderThemAndASecondDrawingErasesThem) {
  drSetProjectionMode(kProjectScreen);
  drSetColor({255, 0, 0, 0});
  const Point2d square[4] = {{20, 20}, {80, 20}, {80, 60}, {20, 60}};
  drPolygon(4, square);
  drSetProjectionMode(kProjectWorld);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  drSetLighting(1, 0, 0, 0, 0.0, 0.5f, 0.5f);  // unlit by any source: a lit line would come out black
  drFlush();
  const QImage before = window.grabPicture();
  auto drawLine = [] {
    drSetColor({229, 229, 229, 0});
    const int previous = drSetDrawMode(1);
    drSetLineAttributes(0, 3);
    const double y = 1.0 - 40.0 / 75.0;  // row 40 of 150 under unit matrices
    drMoveTo3DPoint({-0.9, y, 0});
    drLineTo3DXYZ(0.9, y, 0);
    drSetDrawMode(previous);
    drFlush();
  };
  drawLine();
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING)) << "the copy mode lights again";
  const QImage drawn = window.grabPicture();
  EXPECT_EQ(drawn.pixel(150, 40), qRgb(255 ^ 229, 255 ^ 229, 255 ^ 229)) << "over the background, opaque as it was";
  EXPECT_EQ(drawn.pixel(50, 40) & 0xFFFFFF, qRgb(255 ^ 229, 229, 229) & 0xFFFFFF) << "over the square";
  EXPECT_EQ(drawn.pixel(50, 30), before.pixel(50, 30)) << "off the line";
  drawLine();
  EXPECT_EQ(window.grabPicture(), before);
}

// The feedback of a tool's drag over the background: in the pen's colour, or in black or white when
// that is near the background's (the rubber bands draw in the background colour itself).
TEST_F(OffscreenRenderTest, TrackWindowFiguresShowOnEveryBackground) {
  struct Case {
    drColor background, pen;
    QRgb shown;
  };
  const Case cases[] = {
      {{128, 128, 128, 0}, {128, 128, 128, 0}, qRgb(0, 0, 0)},
      {{255, 255, 255, 0}, {255, 255, 255, 0}, qRgb(0, 0, 0)},
      {{0, 0, 0, 0}, {0, 0, 0, 0}, qRgb(255, 255, 255)},
      {{0, 0, 0, 0}, {10, 20, 30, 0}, qRgb(255, 255, 255)},
      {{128, 128, 128, 0}, {255, 0, 0, 0}, qRgb(255, 0, 0)},
      {{255, 255, 255, 0}, {0, 0, 0, 0}, qRgb(0, 0, 0)},
  };
  QtTrackWindow track(&window.record(), &window);
  for (const Case& c : cases) {
    drSetBackgroundColor(c.background, -1, -1);
    drClearCurrentWindow();
    drFlush();
    const QImage before = window.grabPicture();
    auto drawBox = [&] {
      track.beginXor(1, c.pen);
      track.xorLine(30, 30, 170, 30);
      track.xorLine(170, 30, 170, 120);
      track.endXor();
    };
    drawBox();
    const QImage drawn = window.grabPicture();
    EXPECT_EQ(drawn.pixel(100, 30), c.shown) << "background " << int(c.background.red) << ", pen " << int(c.pen.red);
    EXPECT_EQ(drawn.pixel(170, 80), c.shown);
    drawBox();
    EXPECT_EQ(window.grabPicture(), before) << "background " << int(c.background.red) << ", pen " << int(c.pen.red);
  }
}

TEST_F(OffscreenRenderTest, ProjectionModesSaveAndRestore) {
  drSetLighting(1, 1, 0, 0, 0.4, 0.25f, 0.75f);
  EXPECT_EQ(drSetProjectionMode(kProjectScreen), 0);
  EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_EQ(drSetProjectionMode(kProjectWorld), kProjectScreen);
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_DOUBLE_EQ(drGetLightingState().ambient, 0.4);
  EXPECT_FLOAT_EQ(drGetLightingState().lightX, 0.25f);
  EXPECT_EQ(drSetProjectionMode(kProjectWorld), 0);
  EXPECT_EQ(drSetProjectionMode(3), 1);
  EXPECT_EQ(drGetProjectionMode(), kProjectWorld);
}

// Stands for the main frame: answers a call carried over from another thread without running it.
struct AnsweringCaller : GuiThreadCaller {
  int calls = 0;
  int callBlocking(const std::function<int()>&) override {
    ++calls;
    return 7;
  }
};

// The matrices and the depth test belong to the UI thread's context: a switch asked for on another
// thread is carried over there and answers what the UI thread answered.
TEST_F(OffscreenRenderTest, ProjectionModeFromAnotherThreadGoesThroughTheUiThread) {
  AnsweringCaller caller;
  ouSetGuiThreadCaller(&caller);
  int entered = -1;
  std::thread application([&] { entered = drSetProjectionMode(kProjectScreen); });
  application.join();
  ouSetGuiThreadCaller(nullptr);
  EXPECT_EQ(caller.calls, 1);
  EXPECT_EQ(entered, 7);
  EXPECT_EQ(drGetProjectionMode(), kProjectWorld);
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
}

TEST_F(OffscreenRenderTest, AttributeSetters) {
  EXPECT_EQ(drIncrementPolygonOffset(0), 0.0f);
  EXPECT_EQ(drState().polygonOffset, 1.0f);
  drIncrementPolygonOffset(0);
  EXPECT_EQ(drState().polygonOffset, 2.0f);  // below 0.99: back to the default
  drIncrementPolygonOffset(1);
  EXPECT_EQ(drState().polygonOffset, 3.0f);
  EXPECT_EQ(drSetTransparency(1, 0.25), 63);
  EXPECT_EQ(drSetDrawMode(1), 0);
  EXPECT_EQ(drSetDrawMode(0), 1);
  drSetPointSize(2.5);
  GLfloat size = 0;
  glGetFloatv(GL_POINT_SIZE, &size);
  EXPECT_FLOAT_EQ(size, 5.0f);
  drSetLineAttributes(3, 2);
  EXPECT_EQ(drState().lineStyle, 2);
  drSetLineAttributes(4, -1);
  EXPECT_EQ(drState().lineStyle, 0);
  EXPECT_EQ(drState().lineWidth, 0);
}

TEST_F(OffscreenRenderTest, DepthWriteOffWhileRecordingMarksTheList) {
  drBeginDisplayList("wells", 1);
  EXPECT_EQ(drSetDepthWriteOff(1), 0);
  GLboolean mask = GL_FALSE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
  EXPECT_TRUE(mask) << "the mask itself is left alone";
  drEndDisplayList();
  EXPECT_TRUE(window.record().lists.find("wells")->noDepthWrite);
}

TEST_F(OffscreenRenderTest, NoSwitchWhileAListIsRecorded) {
  drBeginDisplayList("x", 1);
  EXPECT_EQ(drSetCurrentGraphicsWindow(-1, -1), 1);
  drEndDisplayList();
  EXPECT_EQ(drSetCurrentGraphicsWindow(77, -1), 1) << "a window never made";
  EXPECT_EQ(drState().current, &window.record());
}

// The stock fonts 0, 1 and 2 all stand for the default font: they draw from one block of glyph
// lists, while a font record gets a block of its own, made once and then reused.
TEST_F(OffscreenRenderTest, TheStockFontsShareOneBlockOfGlyphListsAndAFontRecordHasItsOwn) {
  drDrawingRecord* record = drCurrentGLRecord();
  ASSERT_NE(record, nullptr);
  drFont large = drDefaultFont();
  large.height = 30;
  const FontHandle own = drNewFont(large);
  ASSERT_EQ(drSetFont(0), 1);
  const int stockBase = drState().textListBase;
  ASSERT_EQ(drSetFont(own), 1);
  const int ownBase = drState().textListBase;
  EXPECT_NE(ownBase, stockBase);
  for (const FontHandle font : {1, 2, own, 0}) {
    ASSERT_EQ(drSetFont(font), 1) << font;
    EXPECT_EQ(drState().textListBase, font == own ? ownBase : stockBase) << font;
  }
  auto blocksOf = [record](FontHandle key) {
    return std::count_if(record->fontLists.begin(), record->fontLists.end(),
                         [key](const drFontLists& lists) { return lists.font == key; });
  };
  EXPECT_EQ(blocksOf(0), 1);
  EXPECT_EQ(blocksOf(1) + blocksOf(2), 0);
  EXPECT_EQ(blocksOf(own), 1);
}

}  // namespace
