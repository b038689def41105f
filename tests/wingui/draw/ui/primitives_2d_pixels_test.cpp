#include <functional>
#include <thread>

#include "PixelWindowFixture.h"
#include "support/RelayingGuiThreadCaller.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/Primitive.h"
#include "wingui/draw/Projection.h"

namespace {

class Primitives2DTest : public PixelWindowTest {
 protected:
  bool inkNear(int x, int y) const {
    for (int j = -2; j <= 2; ++j)
      for (int i = -2; i <= 2; ++i)
        if (at(x + i, y + j) != kWhite) return true;
    return false;
  }
};

// A quarter arc from 0 to 90 degrees of the circle of radius 40 about (80, 60): its rim up and to
// the right, none of it down and to the left. On screen pixels the arc is a whole outline.
TEST_F(Primitives2DTest, AnArcKeepsItsAnglesExceptOnScreenPixels) {
  struct Case {
    int mode;
    int x, y;
    bool ink;
  };
  const Case cases[] = {
      {kProjectWorld, 108, 32, true},  {kProjectWorld, 52, 88, false}, {kProjectWorld, 120, 60, true},
      {kProjectScreen, 108, 32, true}, {kProjectScreen, 52, 88, true},
  };
  for (const Case& c : cases) {
    drSetProjectionMode(kProjectScreen);
    drSetColor({255, 255, 255, 0});
    drFillRectangle(0, 0, kWidth, kHeight);
    drSetColor({0, 0, 0, 0});
    drSetProjectionMode(c.mode);
    drArc(40, 20, 80, 80, 0, 90);
    drSetProjectionMode(kProjectWorld);
    capture();
    EXPECT_EQ(inkNear(c.x, c.y), c.ink) << "mode " << c.mode << " at " << c.x << "," << c.y;
  }
}

// Off screen pixels a filled box grows with the output scale (of x, for both axes) and takes its
// far edge in; an outline keeps its pixels whatever the scale.
TEST_F(Primitives2DTest, OnlyTheFilledBoxFollowsTheOutputScale) {
  struct Case {
    bool filled;
    int x, y;
    bool ink;
  };
  const Case cases[] = {
      {true, 22, 22, true},   {true, 30, 30, true},    {true, 17, 17, false}, {true, 35, 35, false},
      {true, 12, 12, false},  {false, 10, 12, true},   {false, 15, 13, true}, {false, 20, 24, false},
      {false, 30, 30, false},
  };
  drState().outputScaleX = drState().outputScaleY = 2.0;
  for (const Case& c : cases) {
    drClearCurrentWindow();
    if (c.filled)
      drFillRectangle(10, 10, 5, 5);
    else
      drFrameRectangle(10, 10, 5, 5);
    capture();
    EXPECT_EQ(at(c.x, c.y) != kWhite, c.ink) << (c.filled ? "fill" : "frame") << " at " << c.x << "," << c.y;
  }
  drState().outputScaleX = drState().outputScaleY = 1.0;
}

// A window that keeps its picture between frames clears only depth on screen; a print or export of
// it starts from the background colour.
TEST_F(Primitives2DTest, AKeptPictureIsClearedOnlyForOutput) {
  drState().current->flags |= kRecordKeepsPicture;
  for (const int kind : {0, 1}) {
    drSetProjectionMode(kProjectScreen);
    drFillRectangle(0, 0, kWidth, kHeight);
    drSetProjectionMode(kProjectWorld);
    drState().outputKind = kind;
    drClearCurrentWindow();
    drState().outputKind = 0;
    capture();
    EXPECT_EQ(at(80, 60), kind == 0 ? kBlack : kWhite) << "output kind " << kind;
  }
  drState().current->flags &= ~kRecordKeepsPicture;
}

// Off screen pixels a line paints its end pixel too, one pixel whatever point size the markers
// drawn before it left set: a polyline drawn after large points keeps the width of its pen.
TEST_F(Primitives2DTest, ALineEndsInOnePixelWhateverThePointSize) {
  struct Case {
    int x, y;
    bool ink;
  };
  const Case cases[] = {{120, 60, true},  {70, 60, true},   {120, 61, false}, {121, 61, false},
                        {120, 57, false}, {122, 62, false}, {118, 63, false}};
  for (const double pointSize : {1.0, 4.0}) {
    drClearCurrentWindow();
    drSetPointSize(pointSize);
    drMoveTo(20, 60);
    drLineTo(120, 60);
    drSetPointSize(1.0);
    capture();
    for (const Case& c : cases)
      EXPECT_EQ(at(c.x, c.y) != kWhite, c.ink) << "point size " << pointSize << " at " << c.x << "," << c.y;
  }
}

TEST_F(Primitives2DTest, FlushingOpenGLFromAnotherThreadLeavesTheOpenRunAlone) {
  IdleGuiCaller caller;
  ouSetGuiThreadCaller(&caller);
  drSetProjectionMode(kProjectScreen);
  drMoveTo(10, 10);
  drLineTo(50, 10);
  ASSERT_EQ(drState().openPrimitive, kPrimLines);
  std::thread([] { drFlushOpenGL(); }).join();
  EXPECT_EQ(drState().openPrimitive, kPrimLines);
  drFlushOpenGL();
  EXPECT_EQ(drState().openPrimitive, kPrimNone);
  drSetProjectionMode(kProjectWorld);
  ouSetGuiThreadCaller(nullptr);
}

// The primitives called on the application thread draw on the UI thread, into the window there.
TEST_F(Primitives2DTest, PrimitivesCalledOnAnotherThreadDrawOnTheUiThread) {
  static const Point2d triangle[3] = {{20, 20}, {100, 20}, {20, 100}};
  const struct {
    const char* name;
    std::function<void()> draw;
    int x, y;
  } cases[] = {
      {"drLineTo", [] { drMoveTo(10, 10), drLineTo(150, 10); }, 80, 10},
      {"drLine3D", [] { drMoveTo3D(10, 110, 0), drLine3D({150, 110, 0}); }, 80, 110},
      {"drPolygon", [] { drPolygon(3, triangle); }, 40, 40},
      {"drFillRectangle", [] { drFillRectangle(20, 20, 40, 40); }, 40, 40},
      {"drFrameRectangle", [] { drFrameRectangle(20, 20, 40, 40); }, 20, 40},
      {"drFillEllipse", [] { drFillEllipse(40, 20, 80, 80); }, 80, 60},
      {"drFillPie", [] { drFillPie(40, 20, 80, 80, 0, 360); }, 80, 50},
      {"drArc", [] { drArc(40, 20, 80, 80, 0, 90); }, 40, 60},
  };
  RelayingUiThread caller;
  ouSetGuiThreadCaller(&caller);
  for (const auto& c : cases) {
    drClearCurrentWindow();
    drSetProjectionMode(kProjectScreen);
    caller.serve([&] {
      c.draw();
      drFlush();
    });
    drSetProjectionMode(kProjectWorld);
    capture();
    EXPECT_TRUE(inkNear(c.x, c.y)) << c.name;
  }
  drSetProjectionMode(kProjectScreen);
  drFillRectangle(0, 0, kWidth, kHeight);
  caller.serve([] { drClearCurrentWindow(); });
  drSetProjectionMode(kProjectWorld);
  capture();
  EXPECT_EQ(at(40, 40), kWhite) << "cleared from another thread";
  ouSetGuiThreadCaller(nullptr);
}

}  // namespace
