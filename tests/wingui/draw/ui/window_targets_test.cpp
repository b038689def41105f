/*
 * Fills, copies, writes and reads windows by number while another one stays current. SetUp paints
 * window 13 white and then makes 12 current, so the tests can tell work on the named window from
 * work on the current one. Calls that name a missing window must fail and leave 12 current.
 */
#include <gtest/gtest.h>

#include "app/ui/graphics/GuiFixture.h"

#include <QApplication>

#include "app/ui/graphics/GraphicsWindow.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/WindowTargets.h"

namespace {

class WindowTargetsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureGraphicsApplication(); }
  void SetUp() override {
    drResetDrawState();
    for (CGraphicsWindow* window : {&current, &target}) {
      window->resize(64, 48);
      // Showing the window is not enough: events are processed until its record reports OpenGL,
      // and only then is it made current.
      window->show();
      while (!window->record().isOpenGL()) QApplication::processEvents();
    }
    ASSERT_EQ(drSetCurrentGraphicsWindow(13, -1), 0);
    drSetBackgroundColor({255, 255, 255, 0}, -1, -1);
    drClearCurrentWindow();
    drFlush();
    ASSERT_EQ(drSetCurrentGraphicsWindow(12, -1), 0);
  }
  void TearDown() override { drSetCurrentGraphicsWindow(-1, -1); }

  CGraphicsWindow current{12};
  CGraphicsWindow target{13};
};

TEST_F(WindowTargetsTest, FillingAnotherWindowLeavesTheCurrentOneCurrentAndTheCopyShowsTheFill) {
  EXPECT_EQ(drFillCanvas(13, -1, {255, 0, 0, 0}), 0);
  int number = 0, item = 0;
  drGetCurrentGraphicsWindow(&number, &item);
  EXPECT_EQ(number, 12);
  EXPECT_EQ(drState().current, &current.record());

  const std::optional<drBitmap> copy = drCreateMemoryCopy(13, -1);
  ASSERT_TRUE(copy.has_value());
  ASSERT_EQ(copy->width, 64);
  ASSERT_EQ(copy->height, 48);
  // Red is 0xFF0000 in the copy, whereas in the colour-record order used for drPutWindowPicture
  // the same number is blue.
  for (uint32_t pixel : copy->pixels) ASSERT_EQ(pixel, 0xFF0000u) << "red in the screen's order, everywhere";
  drGetCurrentGraphicsWindow(&number, &item);
  EXPECT_EQ(number, 12);
}

TEST_F(WindowTargetsTest, MissingWindowIsRefusedAndTheCurrentOneKept) {
  EXPECT_EQ(drFillCanvas(77, -1, {255, 0, 0, 0}), 1);
  EXPECT_FALSE(drCreateMemoryCopy(77, 5).has_value());
  EXPECT_EQ(drState().current, &current.record());
}

TEST_F(WindowTargetsTest, ImagePixelsComeBottomRowFirstInBlueGreenRedWithoutRowPadding) {
  CGraphicsWindow odd{14};
  odd.resize(61, 40);
  ASSERT_TRUE(showAndWait(odd));
  // The size is taken from the record, so the test does not depend on getting exactly 61 x 40. At
  // width 61 a row has 183 bytes, which padding would raise to 184.
  const int w = odd.record().width, h = odd.record().height;
  ASSERT_NE(w * 3 % 4, 0) << "a width whose rows a bitmap would pad";
  std::vector<uint32_t> rows(static_cast<size_t>(w) * h, 0xFFFFFFu);
  rows.front() = 0x0000FFu;  // red at the top-left, colour-record order
  rows.back() = 0xFF0000u;   // blue at the bottom-right
  ASSERT_EQ(drPutWindowPicture(14, -1, rows, w, h), 0);

  // The outputs start with values that cannot be right, so the checks below show that the call
  // really set the palette size and emptied the palette.
  int paletteSize = -1, width = 0, height = 0;
  std::vector<uint16_t> palette{7};
  std::vector<unsigned char> pixels;
  ASSERT_EQ(drGetImagePixels(14, -1, &paletteSize, &palette, &width, &height, &pixels), 0);
  EXPECT_EQ(paletteSize, 0);
  EXPECT_TRUE(palette.empty());
  ASSERT_EQ(width, w);
  ASSERT_EQ(height, h);
  ASSERT_EQ(pixels.size(), static_cast<size_t>(w) * h * 3);
  // Rows follow each other without gaps: at width 61, pixel(60, 0) starts at byte 180 and the next
  // row at byte 183.
  auto pixel = [&](int x, int rowFromBottom) {
    const size_t at = (static_cast<size_t>(rowFromBottom) * w + x) * 3;
    return std::vector<int>{pixels[at], pixels[at + 1], pixels[at + 2]};
  };
  EXPECT_EQ(pixel(w - 1, 0), (std::vector<int>{255, 0, 0})) << "blue first in its bytes, the bottom row first";
  EXPECT_EQ(pixel(0, h - 1), (std::vector<int>{0, 0, 255}));
  EXPECT_EQ(pixel(1, h - 1), (std::vector<int>{255, 255, 255}));

  // Window 12 is 64 wide and window 14 was asked to be 61, so the width tells which one was read.
  EXPECT_EQ(drGetImagePixels(-1, -1, &paletteSize, &palette, &width, &height, &pixels), 0);
  EXPECT_EQ(width, 64) << "-1 reads the current window";
  EXPECT_EQ(drGetImagePixels(77, -1, &paletteSize, &palette, &width, &height, &pixels), 1);
}

}  // namespace
