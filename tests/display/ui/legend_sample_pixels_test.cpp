// A legend entry's swatch as the graphics window shows it: a 24-pixel box ending 5 pixels left of
// the entry's text position with its bottom 4 pixels below it, filled with the attribute's colour,
// or framed with one line through its middle for a line attribute.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/ui/graphics/GraphicsWindow.h"
#include "app/ui/graphics/GuiFixture.h"
#include "core/drawing/DispAtt.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/GLSetup.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/Projection.h"
#include "wingui/draw/WindowImage.h"

namespace legend_sample_pixels {

constexpr int kWidth = 120, kHeight = 120;
constexpr uint32_t kWhite = 0xFFFFFF, kRed = 0x0000FF;  // colour-record order, as captured
// The entry's text position; the box then spans rows 48 to 72, the same read from either end.
constexpr int kTextX = 90, kTextY = 68;
constexpr int kLeft = kTextX - 5 - 24, kRight = kTextX - 5, kTop = kTextY + 4 - 24, kBottom = kTextY + 4;

std::vector<uint32_t> drawnSample(EDispAtt& attribute) {
  drClearCurrentWindow();
  {
    drPixelModeScope pixels;
    attribute.DrawLegendSample(kTextX, kTextY, "");
  }
  drFlush();
  int w = 0, h = 0;
  std::vector<uint32_t> rows = drGetWindowImage(&w, &h);
  EXPECT_EQ(w, kWidth);
  EXPECT_EQ(h, kHeight);
  return rows;
}

uint32_t at(const std::vector<uint32_t>& rows, int x, int y) { return rows[static_cast<size_t>(y) * kWidth + x]; }

TEST(LegendSamplePixelsTest, FillAndLineSwatchesSitLeftOfTheTextAtScaleOne) {
  ensureGraphicsApplication();
  drResetDrawState();
  CGraphicsWindow window{33};
  window.resize(kWidth, kHeight);
  ASSERT_TRUE(showAndWait(window));
  ASSERT_EQ(drSetCurrentGraphicsWindow(33, -1), 0);
  drSetDrawingReady();
  drSetBackgroundColor({255, 255, 255, 0}, -1, -1);

  EDispAttFill fill;
  fill.SetAll(1, kRed, 0);
  EDispAttLine line;
  line.SetAll(1, kRed, 3, 1);
  const int midX = (kLeft + kRight) / 2, midY = (kTop + kBottom) / 2;
  struct Probe {
    const char* where;
    int x, y;
    bool fillRed, lineRed;
    bool fillWhite, lineWhite;
  };
  const Probe probes[] = {
      {"inside, near the top left", kLeft + 3, kTop + 3, true, false, false, true},
      {"inside, near the bottom right", kRight - 4, kBottom - 4, true, false, false, true},
      {"the middle row", midX, midY, true, true, false, false},
      {"in the gap before the text", kRight + 2, midY, false, false, true, true},
      {"left of the box", kLeft - 3, midY, false, false, true, true},
      {"above the box", midX, kTop - 3, false, false, true, true},
      {"below the box", midX, kBottom + 3, false, false, true, true},
  };
  const std::vector<uint32_t> filled = drawnSample(fill);
  const std::vector<uint32_t> lined = drawnSample(line);
  for (const Probe& p : probes) {
    const uint32_t f = at(filled, p.x, p.y), l = at(lined, p.x, p.y);
    if (p.fillRed) {
      EXPECT_EQ(f, kRed) << "fill: " << p.where;
    }
    if (p.fillWhite) {
      EXPECT_EQ(f, kWhite) << "fill: " << p.where;
    }
    if (p.lineWhite) {
      EXPECT_EQ(l, kWhite) << "line: " << p.where;
    }
    // One pixel either way: the line's row is the box's middle, whichever end rows count from.
    if (p.lineRed) {
      bool red = false;
      for (int dy = -1; dy <= 1; ++dy) red = red || at(lined, p.x, p.y + dy) == kRed;
      EXPECT_TRUE(red) << "line: " << p.where;
    }
  }
  drSetCurrentGraphicsWindow(-1, -1);
}

}  // namespace legend_sample_pixels
