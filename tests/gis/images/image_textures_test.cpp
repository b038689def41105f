// Image textures without a window: the squaring of the rectangle, the map to texture coordinates, the
// one-texel margin, the build that happens once until the textures are marked out of date, and a
// surface's textures made again when the surface covers another box.
#include <gtest/gtest.h>

#include "gis/images/DrapedSurfaces.h"
#include "gis/images/ImageTextures.h"
#include "gis/images/TexturedDrawing.h"

namespace {

// Builds texture lists directly from a pixel buffer, or has the drawing functions build them, and
// checks the corners and texture coordinates that result. `imageTextures` hands out one list for
// each surface kind, and the textures and built state that one test leaves there are still present
// for the next test using the same kind.
TEST(ImageTexturesTest, ARectangleIsMadeSquareUnlessNearlySo) {
  const std::vector<unsigned char> pixels(16 * 16 * 3, 0);
  const struct {
    double x1, y1, expectedX1, expectedY1;
  } cases[] = {{100, 50, 100, 100}, {50, 100, 100, 100}, {100, 100.005, 100, 100.005}};
  for (const auto& c : cases) {
    ETextureList list;
    list.Build(0, 0, c.x1, c.y1, 7, pixels.data());
    ASSERT_EQ(list.count, 1);
    // Corner 2 lies opposite the origin, so it shows both sides at once. A box of 100 x 50 has its
    // short side stretched to 100, while 100 x 100.005 keeps its difference of 0.005.
    EXPECT_DOUBLE_EQ(list.textures[0]->worldCorners[2][0], c.expectedX1);
    EXPECT_DOUBLE_EQ(list.textures[0]->worldCorners[2][1], c.expectedY1);
  }
}

TEST(ImageTexturesTest, TheCornersGiveTheMapAndAllZeroXKeepsIt) {
  ETexture texture;
  const double world[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const double uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  texture.SetTextureBounds(world, uv);
  double u, v;
  texture.Apply(3, 7, u, v);
  EXPECT_NEAR(u, 0.3, 1e-12);
  EXPECT_NEAR(v, 0.7, 1e-12);
  // With all four x values at zero the earlier map stays in force, so (3, 7) still gives 3 / 10
  // and 7 / 10.
  const double zeroX[4][2] = {{0, 5}, {0, 6}, {0, 7}, {0, 8}};
  texture.SetTextureBounds(zeroX, uv);
  texture.Apply(3, 7, u, v);
  EXPECT_NEAR(u, 0.3, 1e-12) << "the map stays";
}

// For 1024 texels the ends move inwards by one texel, from 0 to 1 / 1024 and from 1 to 1023 /
// 1024, and the middle does not move.
TEST(ImageTexturesTest, TheMarginKeepsTheRangeInsideTheEdgeTexels) {
  EXPECT_DOUBLE_EQ(txMarginCoordinate(0.0, 1024), 1.0 / 1024);
  EXPECT_DOUBLE_EQ(txMarginCoordinate(1.0, 1024), 1023.0 / 1024);
  EXPECT_DOUBLE_EQ(txMarginCoordinate(0.5, 1024), 0.5);
}

TEST(ImageTexturesTest, ABuiltListIsNotBuiltAgainUntilInvalidated) {
  ETextureList& list = imageTextures(TextureSurface::Tin);
  // The list is shared, so it is emptied first; a list still marked as built would ignore the
  // build below.
  list.Clear();
  const std::vector<unsigned char> pixels(16 * 16 * 3, 0);
  list.Build(0, 0, 1, 1, -1, pixels.data());
  ASSERT_EQ(list.count, 1);
  const ETexture* first = list.textures[0].get();
  list.Build(0, 0, 1, 1, -1, pixels.data());
  EXPECT_EQ(list.textures[0].get(), first);
  txInvalidateTextures();
  list.Build(0, 0, 1, 1, -1, pixels.data());
  // The address is not compared with `first`, because a new texture may be given the memory of the
  // one it replaced.
  EXPECT_NE(list.textures[0].get(), nullptr);
  EXPECT_TRUE(list.built);
  // Without images, building for all of them makes none, and drawing has nothing to draw with.
  txInvalidateTextures();
  const Point3d triangle[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  const int counts[1] = {3};
  EXPECT_EQ(txDrawTexturedPolygons(TextureSurface::Tin, 1, triangle, nullptr, counts, 0, 0, 1, 1, 0, nullptr), 1);
  EXPECT_EQ(list.count, 0);
}

TEST(ImageTexturesTest, ASurfaceTakesTexturesAgainOnlyOverAnotherBox) {
  DrapedImage image;
  // The order matters: each box is compared with the one of the step before, so a repeated box
  // makes nothing.
  const struct {
    const char* step;
    SurfaceBox box;
    bool made;
  } steps[] = {
      {"first drawing", {0, 0, 10, 5}, true},
      {"the same box", {0, 0, 10, 5}, false},
      {"moved", {100, 0, 110, 5}, true},
      {"grown", {100, 0, 130, 5}, true},
      {"the grown box again", {100, 0, 130, 5}, false},
  };
  const ETextureList& list = imageTextures(TextureSurface::Mesh2D);
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    EXPECT_EQ(txPrepareSurfaceTextures(TextureSurface::Mesh2D, s.box.minX, s.box.minY, s.box.maxX, s.box.maxY),
              s.made);
    ASSERT_EQ(list.count, 1);
    const ETexture& texture = *list.textures.front();
    // The longer side sets the square: the grown box is 30 x 5, so its corner 2 lies at (130, 30).
    const double side = std::max(s.box.maxX - s.box.minX, s.box.maxY - s.box.minY);
    EXPECT_DOUBLE_EQ(texture.worldCorners[0][0], s.box.minX);
    EXPECT_DOUBLE_EQ(texture.worldCorners[2][0], s.box.minX + side);
    EXPECT_DOUBLE_EQ(texture.worldCorners[2][1], s.box.minY + side);
  }
  EXPECT_FALSE(imageTextures(TextureSurface::Grid2D).built) << "another surface keeps its own";
}

}  // namespace
