/*
 * Draws an axis triad, pixels, rows, blocks and palette pictures into a real 160 x 120 OpenGL
 * window, then compares what is read back. SetUp makes the window current and clears it to white,
 * so a pixel that is not white was drawn by the test. Each test draws first and then calls
 * image(), which flushes before reading. The rows read back start at the top, so the window's
 * lowest row is image row 119, and a colour reads as blue, green, red from the high byte, which
 * makes red 0x0000FF.
 */
#include <gtest/gtest.h>

#include "app/ui/graphics/GuiFixture.h"

#include <GL/gl.h>

#include <QApplication>

#include "app/ui/graphics/GraphicsWindow.h"
#include "app/ui/graphics/SurfaceFormat.h"
#include "wingui/draw/AxisTriad.h"
#include "wingui/draw/Colors.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Lighting.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/RasterOutput.h"
#include "wingui/draw/WindowImage.h"

namespace {

class TriadRasterPixelsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureGraphicsApplication(); }
  void SetUp() override {
    drResetDrawState();
    drResetAxisTriad();
    window.resize(160, 120);
    ASSERT_TRUE(showAndWait(window));
    ASSERT_EQ(drSetCurrentGraphicsWindow(9, -1), 0);
    drSetBackgroundColor({255, 255, 255, 0}, -1, -1);
    drClearCurrentWindow();
  }
  void TearDown() override {
    drResetAxisTriad();
    drSetCurrentGraphicsWindow(-1, -1);
  }

  // The size checks are EXPECTs because gtest's ASSERT macros only work in functions returning
  // void. A wrong size is therefore reported without stopping the test, although at() relies on
  // the width of 160.
  std::vector<uint32_t> image() {
    drFlush();
    int w = 0, h = 0;
    std::vector<uint32_t> rows = drGetWindowImage(&w, &h);
    EXPECT_EQ(w, 160);
    EXPECT_EQ(h, 120);
    return rows;
  }
  static uint32_t at(const std::vector<uint32_t>& rows, int x, int y) { return rows[static_cast<size_t>(y) * 160 + x]; }

  CGraphicsWindow window{9};
};

TEST_F(TriadRasterPixelsTest, TriadDrawsInTheLowerLeftCornerAndLightingComesBack) {
  const drLighting before = drGetLightingState();
  // Lighting goes on before the triad is drawn, so finding it on afterwards shows that the draw
  // left it as it was. The remaining settings are passed back unchanged.
  drSetLighting(1, 1, before.smooth, before.fourth, before.ambient, before.lightX, before.lightY);
  drSetAxisTriad(1, 5, 5, 50, 50, 0x000000FFu);
  drDrawAxisTriad();
  EXPECT_EQ(drGetLightingState().lighting, 1);
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));

  const std::vector<uint32_t> rows = image();
  // The viewport spans pixels 5..59 from the lower-left corner; its centre is the origin of the
  // axes. In plan view the x axis runs right from it and the y axis up.
  const int cx = 32, cy = 119 - 32;
  // With the centre at (32, 87), the x axis is counted over x 37 to 47 and the y axis over y 72 to
  // 82, each within one pixel of its line. The first four pixels from the centre are left out,
  // since both axes meet there.
  int redOnX = 0, redOnY = 0, redElsewhere = 0;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 160; ++x) {
      if (at(rows, x, y) != 0x0000FFu) continue;
      if (x > cx + 4 && x < cx + 16 && std::abs(y - cy) <= 1) ++redOnX;
      else if (y < cy - 4 && y > cy - 16 && std::abs(x - cx) <= 1) ++redOnY;
      else if (x >= 62 || y < 119 - 62) ++redElsewhere;
    }
  EXPECT_GT(redOnX, 5);
  EXPECT_GT(redOnY, 5);
  EXPECT_EQ(redElsewhere, 0) << "nothing outside the triad's corner";
}

TEST_F(TriadRasterPixelsTest, TriadNeedsRoomForItself) {
  // A triad 200 pixels wide cannot fit in a window of 160, so the call answers 0 and every pixel
  // stays white.
  drSetAxisTriad(1, 5, 5, 200, 50, 0x000000FFu);
  EXPECT_EQ(drDrawAxisTriad(), 0);
  const std::vector<uint32_t> rows = image();
  for (uint32_t p : rows) ASSERT_EQ(p, 0xFFFFFFu);
}

TEST_F(TriadRasterPixelsTest, PixelsRowsAndBlocksLandWhereTheySay) {
  // A 3 x 2 block with its top-left corner at (10, 20), rows from the top.
  const uint32_t block[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x010203, 0x040506, 0x070809};
  EXPECT_EQ(drPutPixelBlock(10, 20, 3, 2, block), 0);
  // Row 0 is the window's lowest.
  uint32_t row[] = {0, 0, 0x00FFFF, 0xFF00FF, 0};
  // 2 and 3 are the first and last columns, both included, and they index the row as well: row[2]
  // lands at x 2. Column 4 stays white although row[4] is black. This call answers 1 after
  // drawing, while the block and single pixel calls answer 0.
  EXPECT_EQ(drPutPixelRow(0, 2, 3, row), 1);
  EXPECT_EQ(drSetPixel(100, 60, {0, 128, 0, 0}), 0);

  const std::vector<uint32_t> rows = image();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(at(rows, 10 + i % 3, 20 + i / 3), block[i]) << i;
  EXPECT_EQ(at(rows, 13, 20), 0xFFFFFFu);
  EXPECT_EQ(at(rows, 10, 22), 0xFFFFFFu);
  EXPECT_EQ(at(rows, 1, 119), 0xFFFFFFu);
  EXPECT_EQ(at(rows, 2, 119), 0x00FFFFu);
  EXPECT_EQ(at(rows, 3, 119), 0xFF00FFu);
  EXPECT_EQ(at(rows, 4, 119), 0xFFFFFFu);
  EXPECT_EQ(at(rows, 100, 60), 0x008000u);
  EXPECT_EQ(at(rows, 101, 60), 0xFFFFFFu);

  drSetCurrentGraphicsWindow(-1, -1);
  EXPECT_EQ(drSetPixel(0, 0, {}), 1);
  EXPECT_EQ(drPutPixelBlock(0, 0, 1, 1, block), 1);
}

TEST_F(TriadRasterPixelsTest, IndexedRowsShowThePaletteColoursFromTheBottomUp) {
  drResetColors();
  // Palette entries: 0 white, 1 black, 9 red, 15 blue, 21 the cube's darkest red.
  const std::vector<std::vector<unsigned char>> picture{std::vector<unsigned char>(200, 21), {1, 9, 0}, {15}};
  // The picture's three rows land on image rows 117, 118 and 119, in that order.
  EXPECT_EQ(drPutIndexedImage(picture), 1);
  const std::vector<uint32_t> rows = image();
  EXPECT_EQ(at(rows, 0, 119), 0xFF0000u) << "the last row is the window's lowest";
  EXPECT_EQ(at(rows, 1, 119), 0xFFFFFFu) << "a short row leaves the rest alone";
  EXPECT_EQ(at(rows, 0, 118), 0x000000u);
  EXPECT_EQ(at(rows, 1, 118), 0x0000FFu);
  EXPECT_EQ(at(rows, 2, 118), 0xFFFFFFu);
  EXPECT_EQ(at(rows, 159, 117), 0x000033u) << "a row wider than the window is cut at its edge";
  EXPECT_EQ(at(rows, 0, 116), 0xFFFFFFu);
  drSetCurrentGraphicsWindow(-1, -1);
  // The answer is 1 with or without a window, so it cannot tell whether anything was drawn.
  EXPECT_EQ(drPutIndexedImage(picture), 1) << "nothing to draw into";
}

}  // namespace
