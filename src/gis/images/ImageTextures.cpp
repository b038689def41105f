#include "gis/images/ImageTextures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Messages.h"
#include "base/numerics/LinearSolvers.h"
#include "base/progress/Progress.h"
#include "gis/images/ImageCopies.h"
#include "gis/images/ImageList.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/Textures.h"

namespace {

// A texture of the context's largest side (16384 on some drivers) would hold most of a gigabyte of
// pixels rendered on every rebuild; 2048 texels keep a draped image sharp at screen sizes.
constexpr int kLargestTextureSide = 2048;

int& textureSerial() {
  static int serial = 0;
  return serial;
}

// The rectangle grown along its shorter side to a square (unless nearly one): the textures are made
// over it, so that the image keeps its proportions.
std::array<double, 4> squareTextureBox(double minX, double minY, double maxX, double maxY) {
  const double width = maxX - minX, height = maxY - minY;
  if (width != 0.0 && std::fabs(height / width - 1.0) > 0.0001) {
    if (width > height)
      maxY += width - height;
    else
      maxX += height - width;
  }
  return {minX, minY, maxX, maxY};
}

// The list's textures were made over this rectangle (a list that took none counts as made over any).
bool texturesMadeOver(const ETextureList& list, double minX, double minY, double maxX, double maxY) {
  if (list.count == 0) return true;
  const auto [x0, y0, x1, y1] = squareTextureBox(minX, minY, maxX, maxY);
  const ETexture& first = *list.textures.front();
  return first.worldCorners[0][0] == x0 && first.worldCorners[0][1] == y0 && first.worldCorners[2][0] == x1 &&
         first.worldCorners[2][1] == y1;
}

}  // namespace

ETexture::ETexture() : textureName(++textureSerial()) {}

void ETexture::SetTextureBounds(const double world[4][2], const double texture[4][2]) {
  std::copy(&world[0][0], &world[0][0] + 8, &worldCorners[0][0]);
  std::copy(&texture[0][0], &texture[0][0] + 8, &textureCorners[0][0]);
  ComputeTransform();
}

void ETexture::ComputeTransform() {
  if (worldCorners[0][0] == 0.0 && worldCorners[1][0] == 0.0 && worldCorners[2][0] == 0.0 && worldCorners[3][0] == 0.0)
    return;
  DoubleMatrix corners(3, std::vector<double>(3, 1.0));
  DoubleMatrix inverse(3, std::vector<double>(3, 0.0));
  for (int i = 0; i < 3; ++i) corners[i][0] = worldCorners[i][0], corners[i][1] = worldCorners[i][1];
  for (int i = 0; i < 3; ++i) inverse[i][i] = 1.0;
  if (!mxInvertMatrix(corners, inverse, 3)) {
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) inverse[i][j] = i == j ? 1.0 : 0.0;
  }
  const auto row = [&](int r, int coordinate) {
    double sum = 0.0;
    for (int k = 0; k < 3; ++k) sum += inverse[r][k] * textureCorners[k][coordinate];
    return sum;
  };
  uFromX = row(0, 0), uFromY = row(1, 0), uOffset = row(2, 0);
  vFromX = row(0, 1), vFromY = row(1, 1), vOffset = row(2, 1);
}

void ETextureList::Add(std::unique_ptr<ETexture> texture) {
  if (!texture) return;
  try {
    textures.push_back(std::move(texture));
  } catch (const std::bad_alloc&) {
    utMessage(MSG_ERROR, "Insufficient memory to store image.");
    return;
  }
  count = static_cast<int>(textures.size());
}

void ETextureList::Clear() {
  std::vector<unsigned> names;
  for (const auto& texture : textures) names.push_back(static_cast<unsigned>(texture->textureName));
  textures.clear();
  if (!names.empty()) drDeleteTextures(static_cast<int>(names.size()), names.data());
  count = 0;
  built = false;
}

void ETextureList::Build(double minX, double minY, double maxX, double maxY, int imageId,
                         const unsigned char* pixels) {
  if (built) return;
  Clear();
  const int side = txTextureSide();
  const int total = imageId != 0 ? 1 : imGetImageCount();
  if (total < 1) return;
  utShowProgress(0.0, "Creating Texture", 0);
  for (int i = 0; i < total; ++i) {
    const int id = imageId != 0 ? imageId : i + 1;
    auto [x0, y0, x1, y1] = squareTextureBox(minX, minY, maxX, maxY);
    const unsigned char* texels = pixels ? pixels : imRenderImageToDIB(x0, x1, y0, y1, side, id);
    auto texture = std::make_unique<ETexture>();
    const double world[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    const double corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    texture->SetTextureBounds(world, corners);
    texture->shown = true;
    ETexture* added = texture.get();
    Add(std::move(texture));
    if (count > 0 && textures.back().get() == added) {
      unsigned name = 0;
      drCreateTexture(&name, side, texels);
      added->textureName = static_cast<int>(name);
    }
    utShowProgress(static_cast<double>(i + 1) / (total + 1), "Creating Texture", 1);
  }
  utShowProgress(1.0, "Creating Texture", 2);
  built = true;
}

ETextureList& imageTextures(TextureSurface surface) {
  // Never destroyed: their OpenGL names die with the context, which is gone by the time statics are.
  static auto* lists = new std::array<ETextureList, static_cast<std::size_t>(TextureSurface::Count)>;
  return (*lists)[static_cast<std::size_t>(surface)];
}

void txInvalidateTextures() {
  for (int s = 0; s < static_cast<int>(TextureSurface::Count); ++s)
    imageTextures(static_cast<TextureSurface>(s)).built = false;
}

int txDrapedImageId() {
  const std::vector<int> ids = imGetImageIds();
  return ids.empty() ? 0 : ids.front();
}

bool txPrepareSurfaceTextures(TextureSurface surface, double minX, double minY, double maxX, double maxY) {
  ETextureList& list = imageTextures(surface);
  const int imageId = txDrapedImageId();
  if (!imageId || (list.built && texturesMadeOver(list, minX, minY, maxX, maxY))) return false;
  // A surface made again elsewhere, or grown, takes textures over its new box.
  list.built = false;
  list.Build(minX, minY, maxX, maxY, imageId, nullptr);
  return true;
}

int txTextureSide() {
  const int side = drGetMaxTextureSize();
  return side > 0 ? std::min(side, kLargestTextureSide) : kLargestTextureSide;
}
