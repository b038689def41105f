#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/ui/graphics/GraphicsWindow.h"
#include "app/ui/graphics/GuiFixture.h"
#include "display/Markers2D.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/GLSetup.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/Projection.h"
#include "wingui/draw/WindowImage.h"

namespace {

constexpr int kWidth = 80, kHeight = 80, kCentre = 40;
constexpr uint32_t kWhite = 0xFFFFFF;

struct Ink {
  int count = 0, left = kWidth, right = -1, top = kHeight, bottom = -1;
  bool centre = false;
  int width() const { return count ? right - left + 1 : 0; }
  int height() const { return count ? bottom - top + 1 : 0; }
};

Ink drawnMarker(int kind, int size) {
  drClearCurrentWindow();
  drSetColor({0, 0, 0, 0});
  {
    drPixelModeScope pixels;
    dpDrawMarker2D(kCentre, kCentre, kind, size);
  }
  drFlush();
  int w = 0, h = 0;
  const std::vector<uint32_t> rows = drGetWindowImage(&w, &h);
  Ink ink;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (rows[static_cast<size_t>(y) * w + x] == kWhite) continue;
      ++ink.count;
      ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
    }
  // The centre pixel and its neighbours, so that a row flip of the image does not matter.
  for (int y = kCentre - 1; y <= kCentre; ++y)
    for (int x = kCentre - 1; x <= kCentre; ++x)
      ink.centre = ink.centre || rows[static_cast<size_t>(y) * w + x] != kWhite;
  return ink;
}

// Each kind spans r = half its size (rounded half away from zero) each way from the point; the filled
// kinds and the crossing ones ink the point itself, the outlines leave it clear.
TEST(Markers2DPixelsTest, EachKindDrawsItsShapeAroundThePoint) {
  ensureGraphicsApplication();
  drResetDrawState();
  CGraphicsWindow window{32};
  window.resize(kWidth, kHeight);
  ASSERT_TRUE(showAndWait(window));
  ASSERT_EQ(drSetCurrentGraphicsWindow(32, -1), 0);
  drSetDrawingReady();
  drSetBackgroundColor({255, 255, 255, 0}, -1, -1);

  struct Case {
    int kind, size, span;
    bool centre;
  } cases[] = {
      {1, 5, 7, true},     // a filled square of r = 3: from x - 3 to x + 3
      {1, 20, 21, true},
      {2, 20, 21, true},   // filled diamond
      {3, 20, 21, true},   // filled triangle
      {4, 20, 21, true},   // plus
      {5, 20, 21, false},  // circle
      {6, 20, 21, false},  // square outline
      {7, 20, 21, false},  // diamond outline
      {8, 20, 21, false},  // triangle outline
      {9, 20, 21, true},   // the diagonals cross at the point
  };
  for (const Case& c : cases) {
    const Ink ink = drawnMarker(c.kind, c.size);
    EXPECT_NEAR(ink.width(), c.span, 1) << "kind " << c.kind << " size " << c.size;
    EXPECT_NEAR(ink.height(), c.span, 1) << "kind " << c.kind << " size " << c.size;
    EXPECT_EQ(ink.centre, c.centre) << "kind " << c.kind;
  }
  // Kind 0 is the layer's point at point size r, whose look is the layer's.
  EXPECT_TRUE(drawnMarker(0, 6).centre);
  // The filled square covers its box, the diamond and the triangle half of it, the outline its rim.
  EXPECT_GT(drawnMarker(1, 20).count, 400);
  for (const int kind : {2, 3}) EXPECT_NEAR(drawnMarker(kind, 20).count, 220, 30) << "kind " << kind;
  EXPECT_LT(drawnMarker(6, 20).count, 100);
  for (const int kind : {10, 12, -1}) EXPECT_EQ(drawnMarker(kind, 20).count, 0) << "kind " << kind;
  drSetCurrentGraphicsWindow(-1, -1);
}

}  // namespace
