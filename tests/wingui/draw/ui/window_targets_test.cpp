#include <gtest/gtest.h>

#include "app/ui/graphics/GuiFixture.h"

#include <QApplication>

#include "app/ui/graphics/GraphicsWindow.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/WindowTargets.h"

namespace {

class WindowTargetsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    drResetDrawState();
    for (CGraphicsWindow* window : {&current, &target}) {
      window->resize(64, 48);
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
  for (uint32_t pixel : copy->pixels) ASSERT_EQ(pixel, 0xFF0000u) << "red in the screen's order, everywhere";
  drGetCurrentGraphicsWindow(&number, &item);
  EXPECT_EQ(number, 12);
}

TEST_F(WindowTargetsTest, MissingWindowIsRefusedAndTheCurrentOneKept) {
  EXPECT_EQ(drFillCanvas(77, -1, {255, 0, 0, 0}), 1);
  EXPECT_FALSE(drCreateMemoryCopy(77, 5).has_value());
  EXPECT_EQ(drState().current, &current.record());
}

}  // namespace
