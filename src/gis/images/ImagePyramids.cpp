// Pyramid levels of an image: half-resolution JPEG copies, finest first, made from one full-size
// rendering of the image or loaded from levels stored beside it.
#include <cmath>
#include <cstdio>

#include "base/Messages.h"
#include "base/io/UniqueFileName.h"
#include "gis/images/Image.h"
#include "gis/images/PyramidLevels.h"
#include "wingui/os/TempFolder.h"

namespace {

// Width in pixels: an image 319 wide gets no levels, while one 320 wide gets levels of about 160,
// 80, 40 and 20.
constexpr int kNarrowestPyramidImage = 320;

}  // namespace

bool EImage::WritePyramidLevels(const std::vector<std::string>& files) {
  const GMLayerInfo* info = GM_GetLayerInfo(layer);
  if (!info) return false;
  const int width = info->pixelWidth, height = info->pixelHeight;
  if (width < kNarrowestPyramidImage) return false;
  GMRectangle bounds;
  GetBounds(bounds.minX, bounds.minY, bounds.maxX, bounds.maxY);
  GMBitmap drawn;
  if (GM_DrawLayer(drawn, layer, bounds, 0, 0, width, height) != GM_OK) {
    utMessage(MSG_ERROR, "Drawing error");
    return false;
  }
  imLevelPixels previous = imLevelFromBitmap(drawn);
  // Frees the full-size bitmap before the halving starts, so that it does not take up memory
  // beside the levels.
  drawn = GMBitmap{};
  for (std::size_t i = 0; i < files.size(); ++i) {
    // Each level is halved from the one before, so the image itself is drawn only once.
    imLevelPixels level = imHalveLevel(previous);
    // A level that does not write is no level: the caller reports the pyramids as not built.
    if (GM_ExportRasterFromBitmap(files[i], imBitmapFromLevel(level)) != GM_OK) return false;
    // The factor is 0.5 for the first level, 0.25 for the second and 0.0625 for the fourth.
    if (!WriteWorldFile(files[i] + "w", std::pow(0.5, static_cast<double>(i + 1)))) return false;
    previous = std::move(level);
  }
  return true;
}

void EImage::BuildPyramids(int levels) {
  pyramids.clear();
  std::vector<std::string> files;
  const std::string temporary = ouGetTempDirectory();
  for (int i = 0; i < levels; ++i) files.push_back(ioUniqueFileName(".jpg", temporary));
  if (!WritePyramidLevels(files)) {
    utMessage(MSG_ERROR, "Pyramids not built for image.");
    usePyramids = false;
    return;
  }
  // A copy of each name, because Load takes its file by reference and may change it.
  for (std::string file : files) {
    auto level = std::make_unique<EImage>("");
    // The level looks for its own registration only if the image has one.
    level->Load(file, registration.pointMode != 0);
    pyramids.push_back(std::move(level));
  }
  usePyramids = true;
}

// With the prefix "town_pyramid" and 4 levels, the files are town_pyramid0.jpg to
// town_pyramid3.jpg. One that does not load gives a warning and is left out, and the others still
// follow. Levels already present are kept.
void EImage::BuildPyramidsFromFiles(const std::string& prefix, int levels) {
  for (int i = 0; i < levels; ++i) {
    std::string file = prefix + std::to_string(i) + ".jpg";
    std::unique_ptr<EImage> level;
    try {
      level = std::make_unique<EImage>("");
    } catch (const std::bad_alloc&) {
      utOutOfMemory("EImage::BuildPyramidsFromFiles");
      return;
    }
    if (level->Load(file, false))
      pyramids.push_back(std::move(level));
    else
      utMessage(MSG_WARNING, "Error opening " + file + ".");
  }
  usePyramids = true;
  // Comes after the loop so that the new levels, loaded without a registration of their own, are
  // in the list when the image's is set again.
  SetRegistration(registration);
}

// Finest first, but a level left out while loading leaves no gap, so a position here need not
// match the number in the file name.
std::vector<std::string> EImage::GetPyramidFileNames() const {
  std::vector<std::string> files;
  for (const auto& level : pyramids) files.push_back(level->path);
  return files;
}
