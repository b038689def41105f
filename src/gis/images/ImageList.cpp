/*
 * Keeps the project's images in one process-wide list and gives the rest of the program access to
 * them by id. An appended image takes the next id, and later calls look it up by walking the list,
 * so an unknown id makes a setter do nothing and a query return false or null, or leave its output
 * as it was. List order is drawing order, and reordering moves images without changing their ids.
 * Drawing goes through the visible images and then lays a wash over them, governed by the
 * transparency held in the shared options.
 */
#include "gis/images/ImageList.h"

#include <algorithm>

#include "core/view/ViewRecord.h"
#include "gis/images/WorldFiles.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Primitives3D.h"

namespace {

// Start value for a box search: minima begin here and maxima at its negative, so the first image's
// bounds replace both.
constexpr double kFloatMax = 3.4028234663852886e38;

// The last id given out, 0 before the first. With images 1 and 2 listed and 1 removed, the next is
// 3; once the list has been emptied through imRemoveImage, it is 1 again.
int& lastId() {
  static int id = 0;
  return id;
}

struct ImageOptions {
  double transparency = 0.0;
  bool buildPyramids = true, askToBuildPyramids = true;
  std::string pyramidQuestion;
};

ImageOptions& options() {
  static ImageOptions o;
  return o;
}

}  // namespace

std::list<EImage>& imageList() {
  // Statics go at exit in the reverse order of their making, and the images still listed then close
  // their layers: the raster library's state is made first, so that it outlives the list.
  static std::list<EImage> images = [] {
    GM_OpenLayerCount();
    return std::list<EImage>{};
  }();
  return images;
}

int imGetImageCount() { return static_cast<int>(imageList().size()); }

// The reference stays good while other images are added, removed or reordered, since a std::list
// never moves its elements; it dies when this image is removed.
EImage& imAppendImage(const std::string& name) {
  EImage& entry = imageList().emplace_back(name);
  entry.id = ++lastId();
  return entry;
}

void imRemoveImage(int id) {
  auto& images = imageList();
  auto at = std::find_if(images.begin(), images.end(), [id](const EImage& image) { return image.id == id; });
  // Erasing runs the image's destructor, which also deletes its temporary files, so pointers got
  // from imFindImage for this id must not be used afterwards.
  if (at != images.end()) images.erase(at);
  if (images.empty()) lastId() = 0;
}

void imSetImageOrder(const std::vector<int>& ids) {
  auto& images = imageList();
  // Images before next are already placed. With 1, 2, 3, 4 listed and ids 3, 1, 9: 3 is moved
  // before 1 while next stays on 1; 1 is then in place, so next steps to 2; 9 is not found. The
  // result is 3, 1, 2, 4.
  auto next = images.begin();
  for (int id : ids) {
    // The search starts at next, so an id given twice is not found the second time and its image
    // keeps its first place.
    auto at = std::find_if(next, images.end(), [id](const EImage& image) { return image.id == id; });
    if (at == images.end()) continue;
    // Splicing relinks the node without copying the image; a copy would delete the image's
    // temporary files when dropped.
    if (at != next) images.splice(next, images, at);
    else ++next;
  }
}

EImage* imFindImage(int id) {
  for (EImage& image : imageList())
    if (image.id == id) return &image;
  return nullptr;
}

void imSetCropCollar(int id, bool on) {
  if (EImage* image = imFindImage(id)) {
    GM_CropLayerCollar(image->layer, on);
    // Kept beside the layer's own state because imGetCropCollar answers from this flag.
    image->cropCollar = on;
  }
}

bool imGetCropCollar(int id) {
  const EImage* image = imFindImage(id);
  return image && image->cropCollar;
}

bool imIsImageVisible(int id) {
  const EImage* image = imFindImage(id);
  return image && image->visible;
}

void imSetImageVisible(bool visible, int id) {
  if (EImage* image = imFindImage(id)) image->visible = visible;
}

bool imGetImageBounds(double& minX, double& maxX, double& minY, double& maxY, int id) {
  const EImage* image = imFindImage(id);
  // Mind the order: this function takes minX, maxX, minY, maxY, while GetBounds takes both minima
  // first.
  return image && image->GetBounds(minX, minY, maxX, maxY);
}

bool imGetImagesBounds(double& minX, double& maxX, double& minY, double& maxY, bool all) {
  if (imageList().empty()) return false;
  minX = minY = kFloatMax;
  maxX = maxY = -kFloatMax;
  for (const EImage& image : imageList()) {
    double x0, y0, x1, y1;
    // An image without bounds is passed over before its four values, unset until then, are read.
    if (!(all || image.visible) || !image.GetBounds(x0, y0, x1, y1)) continue;
    minX = std::min(minX, x0), minY = std::min(minY, y0), maxX = std::max(maxX, x1), maxY = std::max(maxY, y1);
  }
  return true;
}

bool imGetImageRegistration(int id, EImageRegistration* registration) {
  const EImage* image = imFindImage(id);
  if (!image) return false;
  // The copy is made even when pointMode is 0 and the result is false; for an unknown id the
  // caller's registration is left untouched.
  if (registration) *registration = image->registration;
  return image->registration.pointMode != 0;
}

void imSetImageRegistration(const EImageRegistration& registration, int id) {
  if (EImage* image = imFindImage(id)) image->SetRegistration(registration);
}

void imGetImagePath(std::string& path, int id) {
  if (const EImage* image = imFindImage(id)) path = image->path;
}

void imGetImageName(std::string& name, int id) {
  if (const EImage* image = imFindImage(id)) name = image->name;
}

unsigned char* imRenderImageToDIB(double& minX, double& maxX, double& minY, double& maxY, int size, int id) {
  EImage* image = imFindImage(id);
  if (!image) return nullptr;
  if ((minX == 0.0 && maxX == 0.0) || (minY == 0.0 && maxY == 0.0)) image->GetBounds(minX, minY, maxX, maxY);
  return image->RenderToDIB(minX, minY, maxX, maxY, size, size);
}

bool imExportWorldFile(const std::string& path, int id) {
  const EImage* image = imFindImage(id);
  // The factor 1.0 describes the image at full size; pyramid levels pass 0.5 and smaller for
  // theirs.
  return image && image->WriteWorldFile(path, 1.0);
}

void imDrawImages() {
  if (imageList().empty()) return;
  // At 0 the images are drawn alone, at 1 nothing is drawn, and in between the wash follows the
  // images.
  const double transparency = options().transparency;
  bool drawn = false;
  for (EImage& image : imageList())
    if (image.visible && transparency != 1.0) drawn = image.Draw();
  if (!drawn || transparency == 0.0) return;
  // The wash: the current colour over the images' common box, mixed by the transparency.
  double minX, maxX, minY, maxY;
  imGetImagesBounds(minX, maxX, minY, maxY, false);
  const double pixel = maGetPixelSize();
  // One pixel more on each side, so that the wash also covers the edge pixels of the images.
  minX -= pixel, minY -= pixel, maxX += pixel, maxY += pixel;
  const Point3d corners[4] = {{minX, minY, 0.0}, {minX, maxY, 0.0}, {maxX, maxY, 0.0}, {maxX, minY, 0.0}};
  drColor current;
  drGetColor(&current);  // given as the polygon's colour, so that the transparency's alpha goes with it
  // A transparency of 0.3 is passed on as 0.7. The setting is switched back after the polygon, or
  // later drawing would be mixed as well.
  drSetTransparency(1, 1.0 - transparency);
  drPolygon3D(4, corners, nullptr, 1, &current, 0, 1);
  drSetTransparency(0, 1.0);
}

void imSetImageTransparency(double transparency) { options().transparency = transparency; }
double imGetImageTransparency() { return options().transparency; }

void imGetPyramidOptions(bool& build, bool& ask) {
  build = options().buildPyramids;
  ask = options().askToBuildPyramids;
}

void imSetPyramidOptions(bool build, bool ask, const char* question) {
  options().buildPyramids = build;
  options().askToBuildPyramids = ask;
  if (question) options().pyramidQuestion = *question ? question : "Would you like to generate image pyramids?";
}

const std::string& imGetPyramidQuestion() { return options().pyramidQuestion; }
