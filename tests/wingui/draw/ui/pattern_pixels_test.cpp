#include <GL/gl.h>

#include <cmath>

#include "PixelWindowFixture.h"
#include "wingui/draw/Arrows.h"
#include "wingui/draw/DisplayLists.h"
#include "wingui/draw/FillPatterns.h"
#include "wingui/draw/Primitives3D.h"
#include "wingui/draw/Projection.h"
#include "wingui/draw/Textures.h"

namespace {

class PatternPixelsTest : public PixelWindowTest {
 protected:
  void SetUp() override {
    PixelWindowTest::SetUp();
    drLoadFillPatterns();
  }
  void TearDown() override {
    PixelWindowTest::TearDown();
    drClearPatternBitmaps();
  }
};

TEST_F(PatternPixelsTest, PatternedFillShowsThePatternAndPatternsOffFillSolid) {
  drSetFillMode(1);
  drSetFillPattern(2);  // a vertical line every fourth column
  drFillRectangle(20, 20, 40, 40);
  drSetFillMode(0);
  drFillRectangle(100, 20, 40, 40);
  capture();

  int ink = 0;
  std::vector<int> inkColumns(4, 0);
  for (int y = 25; y < 55; ++y)
    for (int x = 24; x < 56; ++x)
      if (at(x, y) == kBlack) {
        ++ink;
        ++inkColumns[static_cast<size_t>(x % 4)];
      }
  EXPECT_EQ(ink, 30 * 32 / 4) << "one column in four";
  EXPECT_EQ(std::count(inkColumns.begin(), inkColumns.end(), 0), 3) << "all ink in one column phase";
  for (int y = 25; y < 55; ++y)
    for (int x = 104; x < 136; ++x) ASSERT_EQ(at(x, y), kBlack) << "patterns off: solid at " << x << "," << y;
}

// Every redraw of a patterned fill asks for its texture again; the window must not gather a new
// texture for each one.
TEST_F(PatternPixelsTest, RepeatedPatternFillReusesItsTexture) {
  auto boundAfterFill = [](int pattern, const drColor& color) {
    drDrawBitmap(pattern, color, 1);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    drEndTexture2D();
    return bound;
  };
  const drColor red{255, 0, 0, 0}, blue{0, 0, 255, 0};
  const GLint first = boundAfterFill(2, red);
  ASSERT_NE(first, 0);
  for (int redraw = 0; redraw < 3; ++redraw) EXPECT_EQ(boundAfterFill(2, red), first);
  const GLint otherPattern = boundAfterFill(3, red), otherColour = boundAfterFill(2, blue);
  EXPECT_NE(otherPattern, first);
  EXPECT_NE(otherColour, first);
  EXPECT_NE(otherColour, otherPattern);
  EXPECT_EQ(boundAfterFill(3, red), otherPattern);
}

// A material's pattern laid over a world polygon, whether its corners carry values or not.
TEST_F(PatternPixelsTest, PatternTextureLiesAcrossPlainAndValuedPolygons) {
  drSetProjectionMode(kProjectScreen);  // world points are pixels, y down
  const drColor light{200, 200, 200, 0};
  const uint32_t lightPixel = 200 | 200 << 8 | 200 << 16;
  const Point3d plain[4] = {{10, 10, 0}, {70, 10, 0}, {70, 70, 0}, {10, 70, 0}};
  const drValuedPoint valued[4] = {{90, 10, 0, 1}, {150, 10, 0, 2}, {150, 70, 0, 3}, {90, 70, 0, 4}};
  drDrawBitmap(2, light, 16);  // a vertical line every fourth texel, one texel a pixel
  drPolygon3D(4, plain, nullptr, 0, nullptr, 0, 1);
  drPolygon3DSmooth(4, valued, nullptr, 0, nullptr, 1);
  drEndTexture2D();
  drSetProjectionMode(kProjectWorld);
  capture();
  for (const int left : {10, 90}) {
    int ink = 0, paper = 0;
    for (int y = 20; y < 60; ++y)
      for (int x = left + 10; x < left + 50; ++x) {
        ink += at(x, y) == kBlack;
        paper += at(x, y) == lightPixel;
      }
    EXPECT_EQ(ink, 40 * 40 / 4) << "one column in four, polygon at " << left;
    EXPECT_EQ(paper, 40 * 40 * 3 / 4) << "polygon at " << left;
  }
}

TEST_F(PatternPixelsTest, DottedLineShowsTheStipple) {
  drSetLineAttributes(1, 1);  // dots: two pixels on, two off
  drMoveTo(10, 100);
  drLineTo(150, 100);
  drSetLineAttributes(0, 1);
  drMoveTo(10, 110);
  drLineTo(150, 110);
  capture();

  int on = 0, off = 0, solid = 0;
  for (int x = 20; x < 140; ++x) {
    (at(x, 100) == kBlack ? on : off) += 1;
    solid += at(x, 110) == kBlack;
  }
  EXPECT_EQ(on, 60);
  EXPECT_EQ(off, 60);
  EXPECT_EQ(solid, 120);
}

// Each list keeps the line style it was recorded with, whatever list was replayed before it: a list
// recorded while the style was already solid still draws solid after a dotted one, frame after frame,
// and so does a line drawn straight after the replay in the solid style in force.
TEST_F(PatternPixelsTest, ListsKeepTheirLineStyleWhateverListIsReplayedBeforeThem) {
  drSetLineAttributes(0, 1);
  ASSERT_EQ(drBeginDisplayList("solid", 1), 1);
  drSetLineAttributes(0, 1);
  drMoveTo(10, 30);
  drLineTo(150, 30);
  drEndDisplayList();
  ASSERT_EQ(drBeginDisplayList("dotted", 1), 1);
  drSetLineAttributes(1, 1);
  drMoveTo(10, 90);
  drLineTo(150, 90);
  drEndDisplayList();
  drSetLineAttributes(0, 1);

  for (int frame = 0; frame < 2; ++frame) {
    drClearCurrentWindow();
    drDrawDisplayLists();
    drMoveTo(10, 60);
    drLineTo(150, 60);
    capture();
    int solid = 0, dots = 0, after = 0;
    for (int x = 20; x < 140; ++x) {
      solid += at(x, 30) == kBlack;
      dots += at(x, 90) == kBlack;
      after += at(x, 60) == kBlack;
    }
    EXPECT_EQ(solid, 120) << "frame " << frame;
    EXPECT_EQ(dots, 60) << "frame " << frame;
    EXPECT_EQ(after, 120) << "frame " << frame;
  }
  drDeleteDisplayList("solid");
  drDeleteDisplayList("dotted");
}

TEST_F(PatternPixelsTest, SectorNearlyAFullTurnIsAWholeEllipseAndAQuarterStaysInItsQuadrant) {
  drFillSector({10, 10, 70, 70}, 0.0, 2.0 * M_PI + 0.0005);
  drFillSector({90, 10, 150, 70}, 0.0, M_PI / 2.0);
  capture();
  for (auto [x, y] : {std::pair{40, 40}, {15, 40}, {64, 40}, {40, 15}, {40, 64}, {20, 60}})
    EXPECT_EQ(at(x, y), kBlack) << "whole ellipse at " << x << "," << y;
  // Counter-clockwise from +x as seen: the quarter is the upper right one.
  EXPECT_EQ(at(130, 25), kBlack);
  for (auto [x, y] : {std::pair{105, 25}, {105, 55}, {130, 55}}) EXPECT_EQ(at(x, y), kWhite) << x << "," << y;
}

TEST_F(PatternPixelsTest, ArrowHeadIsFilledAtTheEnd) {
  drArrowLine(20, 60, 120, 60);
  capture();
  EXPECT_EQ(at(60, 60), kBlack) << "shaft";
  EXPECT_EQ(at(110, 57), kBlack) << "head, beside the line";
  EXPECT_EQ(at(60, 57), kWhite) << "no head along the shaft";
}

}  // namespace
