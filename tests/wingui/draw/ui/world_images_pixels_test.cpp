#include "PixelWindowFixture.h"

#include <GL/gl.h>

#include <algorithm>

#include "wingui/draw/Markers.h"
#include "wingui/draw/Projection.h"
#include "wingui/draw/Sprites.h"
#include "wingui/draw/Textures.h"
#include "wingui/draw/WorldImages.h"
#include "wingui/legacy/ControlBindings.h"
#include "wingui/legacy/LegacyResources.h"
#include "wingui/legacy/ResourceBitmaps.h"

namespace {

constexpr uint32_t kScreenRed = 0xFF0000;  // 0x00RRGGBB, the screen's order
constexpr uint32_t kRed = 0x0000FF;        // colour-record order, as captured

class WorldImagesPixelsTest : public PixelWindowTest {
 protected:
  void SetUp() override {
    PixelWindowTest::SetUp();
    drSetProjectionMode(kProjectScreen);  // world points are pixels, y down
  }
  void TearDown() override {
    wnResetResources();
    PixelWindowTest::TearDown();
  }
  int countRed(int left, int top, int right, int bottom) const {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) n += at(x, y) == kRed;
    return n;
  }
};

TEST_F(WorldImagesPixelsTest, ImageAndResourceBitmapStandAtTheirPoints) {
  const drBitmap square{4, 4, std::vector<uint32_t>(16, kScreenRed)};
  EXPECT_EQ(drImage3D(20, 30, 0, square), 0);
  wnAddPicture(501, ControlPicture{5, 5, std::vector<uint32_t>(25, kScreenRed)});
  EXPECT_EQ(drBitmap3D(100, 80, 0, 501), 0);
  EXPECT_EQ(drBitmap3D(100, 80, 0, -1), 1);
  EXPECT_EQ(drBitmap3D(100, 80, 0, 502), 1) << "no such resource";
  EXPECT_EQ(drImage3D(0, 0, 0, drBitmap{4, 4, {}}), 1) << "a bitmap without its pixels";
  capture();
  EXPECT_EQ(countRed(0, 0, kWidth, 60), 16);
  EXPECT_EQ(countRed(15, 20, 30, 35), 16) << "the square's lower-left corner at (20, 30)";
  EXPECT_EQ(countRed(0, 60, kWidth, kHeight), 25);
  EXPECT_EQ(countRed(95, 70, 110, 85), 25);
}

TEST_F(WorldImagesPixelsTest, TheKeyColourOfATransparentBitmapLetsTheWindowShowThrough) {
  constexpr uint32_t kScreenGreen = 0x00FF00;
  drBitmap bitmap{8, 4, std::vector<uint32_t>(32, kScreenRed)};  // left half red, right half the key
  for (int y = 0; y < 4; ++y)
    for (int x = 4; x < 8; ++x) bitmap.pixels[static_cast<size_t>(y) * 8 + x] = kScreenGreen;
  EXPECT_EQ(drDrawTransparentBitmap(20, 30, 0, bitmap, {0, 255, 0, 0}), 0);
  EXPECT_EQ(drDrawTransparentBitmap(20, 30, 0, drBitmap{4, 4, {}}, {0, 255, 0, 0}), 1);
  capture();
  EXPECT_EQ(countRed(15, 20, 30, 35), 16) << "the opaque half at the point";
  int green = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) green += at(x, y) == 0x00FF00;  // the same in either order
  EXPECT_EQ(green, 0) << "the key colour is left out";
}

TEST_F(WorldImagesPixelsTest, TexturedQuadsShowOnlyTheShownTextures) {
  unsigned textures[2] = {0, 0};
  const std::vector<unsigned char> blueGreenRed(2 * 2 * 3, 0);  // black, 2 x 2
  std::vector<unsigned char> red(2 * 2 * 3, 0);
  for (size_t i = 2; i < red.size(); i += 3) red[i] = 255;
  drCreateTexture(&textures[0], 2, red.data());
  drCreateTexture(&textures[1], 2, blueGreenRed.data());
  const Point3d corners[8] = {{10, 10, 0}, {50, 10, 0}, {50, 50, 0}, {10, 50, 0},
                              {90, 10, 0}, {130, 10, 0}, {130, 50, 0}, {90, 50, 0}};
  const double coords[8] = {0, 0, 1, 0, 1, 1, 0, 1};
  const unsigned char shown[2] = {1, 0};
  drDrawTexturedQuads(2, textures, shown, false, corners, coords);
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  capture();
  drDeleteTextures(2, textures);
  EXPECT_EQ(countRed(12, 12, 48, 48), 36 * 36);
  EXPECT_EQ(at(110, 30), kWhite) << "the hidden quad is not drawn";
}

TEST_F(WorldImagesPixelsTest, SpriteDrawsWhereItIsAndStaysInsideTheWindow) {
  std::srand(3);
  drSprite sprite;
  ASSERT_EQ(drSpriteLoad(&sprite, drBitmap{6, 6, std::vector<uint32_t>(36, kScreenRed)}), 0);
  EXPECT_GE(sprite.x, 0);
  EXPECT_LE(sprite.x, kWidth - 6);
  sprite.x = kWidth - 6;
  sprite.y = 0;
  sprite.stepX = 1;
  sprite.stepY = -1;
  sprite.stepsLeft = 20;
  EXPECT_EQ(drSpriteStep(&sprite), 0);
  EXPECT_EQ(sprite.x, kWidth - 6) << "kept inside on the right";
  EXPECT_EQ(sprite.y, 0) << "kept inside at the top";
  EXPECT_EQ(sprite.stepsLeft, 19);
  capture();
  EXPECT_GT(countRed(kWidth - 7, 0, kWidth, 7), 0) << "drawn at its place";
  drSpriteRelease(&sprite);
  EXPECT_TRUE(sprite.pixels.empty());
}

// A window left drawing outlines must still show a textured image as a filled face.
TEST_F(WorldImagesPixelsTest, TexturedPolygonFillsEvenWhenOutlinesAreOn) {
  const std::vector<unsigned char> red{255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0};
  drBeginTexture2D(2, 2, red.data());
  glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  const Point3d square[4] = {{20, 20, 0}, {60, 20, 0}, {60, 60, 0}, {20, 60, 0}};
  const double coords[8] = {0, 0, 1, 0, 1, 1, 0, 1};
  const int counts[1] = {4};
  EXPECT_EQ(drTexturedPolygon3D(1, square, nullptr, coords, counts), 0);
  capture();
  EXPECT_EQ(countRed(25, 25, 55, 55), 30 * 30) << "the inside is textured, not just the outline";
}

// The point markers are textures of the window as well: an image loaded for a draped picture (a cross
// section's flow trace) must not take the place of any of them.
TEST_F(WorldImagesPixelsTest, LoadingAnImageLeavesEveryPointMarkerAsItWas) {
  auto markers = [this] {
    std::vector<int> inked;
    for (int size = 1; size <= kLayerFontSizes; ++size) {
      for (int glyph = 0; glyph < kLayerFontGlyphs; ++glyph) {
        drClearCurrentWindow();
        drSetColor({0, 0, 0, 0});
        drLayerFontGlyph3D(kWidth / 2, kHeight / 2, 0, glyph, size);
        capture();
        inked.push_back(static_cast<int>(std::count(rows.begin(), rows.end(), kBlack)));
      }
    }
    return inked;
  };
  const std::vector<int> before = markers();
  ASSERT_EQ(std::count(before.begin(), before.end(), 0), 0) << "every marker draws";
  const std::vector<unsigned char> red(64 * 64 * 3, 0);
  drBeginTexture2D(64, 64, red.data());
  const std::vector<int> after = markers();
  for (size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(after[i], before[i]) << "size " << i / kLayerFontGlyphs + 1 << ", marker " << i % kLayerFontGlyphs;
}

}  // namespace
