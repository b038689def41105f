#pragma once
// Surfaces with the draped image: one image in the list for the test (never loaded, so its textures
// carry no pixels, only their maps), and the check that a surface's texture is stretched over that
// surface's own box.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/geometry/TriList.h"
#include "gis/images/ImageList.h"
#include "gis/images/ImageTextures.h"

class DrapedImage {
 public:
  DrapedImage() : id_(imAppendImage("draped").id) { clearTextures(); }
  ~DrapedImage() {
    imRemoveImage(id_);
    clearTextures();
  }
  DrapedImage(const DrapedImage&) = delete;
  DrapedImage& operator=(const DrapedImage&) = delete;

 private:
  static void clearTextures() {
    for (int s = 0; s < static_cast<int>(TextureSurface::Count); ++s)
      imageTextures(static_cast<TextureSurface>(s)).Clear();
  }
  int id_;
};

// The x-y box a surface covers.
struct SurfaceBox {
  double minX, minY, maxX, maxY;
};

// The surface has one texture over its box made square, and every point of its lists takes texture
// coordinates inside 0..1 that reach both ends along the longer side of the box.
inline void expectTextureOverBox(TextureSurface surface, const std::vector<const trilistrec*>& lists,
                                 const SurfaceBox& box) {
  const ETextureList& textures = imageTextures(surface);
  ASSERT_EQ(textures.count, 1);
  const ETexture& texture = *textures.textures.front();
  const double side = std::max(box.maxX - box.minX, box.maxY - box.minY);
  EXPECT_DOUBLE_EQ(texture.worldCorners[0][0], box.minX);
  EXPECT_DOUBLE_EQ(texture.worldCorners[0][1], box.minY);
  EXPECT_NEAR(texture.worldCorners[2][0], box.minX + side, 1e-9);
  EXPECT_NEAR(texture.worldCorners[2][1], box.minY + side, 1e-9);
  double lowest = 1.0, highest = 0.0;
  int points = 0;
  for (const trilistrec* list : lists)
    for (const Point3d& p : list->points) {
      double u = 0.0, v = 0.0;
      texture.Apply(p.x, p.y, u, v);
      EXPECT_GE(u, -1e-9);
      EXPECT_LE(u, 1.0 + 1e-9);
      EXPECT_GE(v, -1e-9);
      EXPECT_LE(v, 1.0 + 1e-9);
      lowest = std::min({lowest, u, v});
      highest = std::max({highest, u, v});
      ++points;
    }
  EXPECT_GT(points, 0);
  EXPECT_NEAR(lowest, 0.0, 1e-9);
  EXPECT_NEAR(highest, 1.0, 1e-9);
}
