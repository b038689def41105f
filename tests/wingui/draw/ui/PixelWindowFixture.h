#pragma once
// A 160 x 120 graphics window made current, cleared to white, drawing in black; capture() reads its
// picture back for pixel checks.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/ui/graphics/GraphicsWindow.h"
#include "app/ui/graphics/GuiFixture.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/draw/WindowImage.h"
#include "wingui/os/GuiThreadCall.h"

// Stands for the UI thread's caller, so that the test thread counts as the UI thread and others do not.
struct IdleGuiCaller : GuiThreadCaller {
  int callBlocking(const std::function<int()>&) override { return 0; }
};

class PixelWindowTest : public ::testing::Test {
 protected:
  static constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000;
  static constexpr int kWidth = 160, kHeight = 120;

  static void SetUpTestSuite() { ensureGraphicsApplication(); }
  void SetUp() override {
    drResetDrawState();
    window.resize(kWidth, kHeight);
    ASSERT_TRUE(showAndWait(window));
    ASSERT_EQ(drSetCurrentGraphicsWindow(11, -1), 0);
    drSetBackgroundColor({255, 255, 255, 0}, -1, -1);
    drClearCurrentWindow();
    drSetColor({0, 0, 0, 0});
  }
  void TearDown() override { drSetCurrentGraphicsWindow(-1, -1); }

  // Rows from the top, colour-record order (red in the low byte).
  void capture() {
    drFlush();
    int w = 0, h = 0;
    rows = drGetWindowImage(&w, &h);
    ASSERT_EQ(w, kWidth);
    ASSERT_EQ(h, kHeight);
  }
  uint32_t at(int x, int y) const { return rows[static_cast<size_t>(y) * kWidth + x]; }

  CGraphicsWindow window{11};
  std::vector<uint32_t> rows;
};
