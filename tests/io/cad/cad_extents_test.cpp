/*
 * Checks the box that dxGetCADExtents gives for the drawing in memory, and when dxDrawCADData
 * shows that drawing. Both depend on the layer flags and on the global view record, so the fixture
 * resets the view before and after each test. Within a test the steps build on each other: a
 * layer, view or display setting stays until a later line changes it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "CadFixture.h"
#include "core/view/ViewRecord.h"
#include "display/CadDrawing.h"
#include "display/CadLayers.h"
#include "wingui/draw/DrawState.h"

namespace {

class CadExtentsTest : public CadFixture {
 protected:
  void SetUp() override {
    CadFixture::SetUp();
    drResetDrawState();
    maResetViewRecord();
  }
  void TearDown() override {
    maResetViewRecord();
    CadFixture::TearDown();
  }
  // xmin, xmax, ymin, ymax, zmin, zmax; false when none are given.
  static bool extents(std::array<double, 6>& e) { return dxGetCADExtents(&e[0], &e[1], &e[2], &e[3], &e[4], &e[5]); }
};

TEST_F(CadExtentsTest, ExtentsComeFromTheLayersThatAreNotFrozen) {
  // Starting from ones shows that the zeros of the empty drawing are really written.
  std::array<double, 6> e{1, 1, 1, 1, 1, 1};
  EXPECT_FALSE(extents(e)) << "no CAD data";
  ASSERT_TRUE(dxNewCADData());
  ASSERT_TRUE(extents(e));
  EXPECT_EQ(e, (std::array<double, 6>{0, 0, 0, 0, 0, 0})) << "an empty drawing";

  SKIP_WITHOUT_EZDXF();
  ASSERT_TRUE(openLayeredDrawing());
  ASSERT_TRUE(extents(e));
  EXPECT_EQ(e, (std::array<double, 6>{0, 100, 0, 60, -2, 0})) << "the frozen pipes do not count";
  dxSetCADLayerVisibility({1, 1, 1});
  ASSERT_TRUE(extents(e));
  // With the pipes shown, ymax grows from 60 to 100 and zmax from 0 to 5.
  EXPECT_EQ(e, (std::array<double, 6>{0, 100, 0, 100, -2, 5}));
  dxSetCADLayerVisibility({0, 0, 0});
  EXPECT_FALSE(extents(e)) << "every layer hidden";
}

TEST_F(CadExtentsTest, NumbersAFileShouldNotHoldGiveNoExtent) {
  ASSERT_TRUE(dxNewCADData());
  // Neither x of the line is a finite double. Its y of 5 must not count either, or the bound of 1
  // below would fail. The arc has radius 1 round the origin, so it stays within 1 whatever its
  // start angle.
  dxGetCADData().addEntity({"LINE", "0", {{10, "nan"}, {20, "0"}, {30, "0"}, {11, "1e400"}, {21, "5"}, {31, "0"}}, {}});
  dxGetCADData().addEntity({"ARC", "0", {{10, "0"}, {20, "0"}, {30, "0"}, {40, "1"}, {50, "-1e300"}, {51, "0"}}, {}});
  std::array<double, 6> e{};
  ASSERT_TRUE(extents(e));
  for (double v : e) {
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_LE(std::abs(v), 1.0 + 1e-9);
  }
}

TEST_F(CadExtentsTest, TheDrawingIsShownInPlanViewAndAtZMagnificationOneOnly) {
  SKIP_WITHOUT_EZDXF();
  ASSERT_TRUE(openLayeredDrawing());
  struct Case {
    int mode;
    double magnification;
    bool drawn;
  };
  // Plan view takes any magnification here, while the front view needs exactly 1.
  for (const Case& c : {Case{kViewPlan, 2.0, true}, Case{kViewFront, 2.0, false}, Case{kViewFront, 1.0, true},
                        Case{kViewOblique, 3.0, false}}) {
    SCOPED_TRACE(c.mode);
    maGetView().mode = c.mode;
    maSetZMagnification(c.magnification);
    ui.statusTexts.clear();
    // The count runs on from case to case, so only the difference tells what this call did.
    const int clears = ui.statusClears;
    EXPECT_EQ(dxDrawCADData(), c.drawn);
    // A drawing left out says why in the status bar; a drawn one clears it.
    EXPECT_EQ(ui.statusTexts.size(), c.drawn ? 0u : 1u);
    if (!c.drawn && !ui.statusTexts.empty()) {
      EXPECT_EQ(ui.statusTexts.front().text, "CAD data can't be displayed.");
    }
    EXPECT_EQ(ui.statusClears - clears, c.drawn ? 1 : 0);
    std::array<double, 6> e{};
    // Extents are given just when the drawing is drawn.
    EXPECT_EQ(extents(e), c.drawn);
  }
  maGetView().mode = kViewPlan;
  maSetZMagnification(1.0);
  dxSetCADDisplay(false);
  EXPECT_FALSE(dxDrawCADData()) << "display off";
  EXPECT_FALSE(dxGetCADDisplay());
  dxSetCADData(nullptr);
  EXPECT_TRUE(dxGetCADDisplay()) << "true without CAD data";
}

}  // namespace
