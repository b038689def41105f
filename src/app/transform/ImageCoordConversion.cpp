/*
 * Moves images by converting their registration points and registering each image again. The
 * images are handled independently, and the result is that of the last one found.
 */
#include <vector>

#include "app/transform/ObjectCoordConversion.h"
#include "app/transform/PointConversionRun.h"
#include "gis/images/ImageCopies.h"
#include "gis/images/ImageList.h"
#include "gis/images/ImageTextures.h"

namespace {

// The tie points' world positions move; the pixel positions stay, so registering the image again
// with them lays it over the converted data.
bool convertImage(EImage& image, const ECoordinateSystem& from, const ECoordinateSystem& to) {
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  if (!imGetImageBounds(minX, maxX, minY, maxY, image.id)) return true;
  EImageRegistration registration = image.registration;
  // Nothing to convert below mode 1. From there the loop takes one point more than the mode, four
  // at most: mode 1 converts two points, mode 2 three.
  if (registration.pointMode < 1) return true;
  PointConversionRun run(from, to, nullptr, 0);
  for (int i = 0; i <= registration.pointMode && i < 4; ++i) {
    double z = 0.0;
    // Only the local copy has changed so far, so a refused point leaves the image's registration
    // as it was.
    if (!run.Convert(registration.points[i].x, registration.points[i].y, z)) return false;
  }
  image.SetRegistration(registration);
  return true;
}

}  // namespace

bool gnConvertImageCoordinates(bool single, const ECoordinateSystem& from, const ECoordinateSystem& to, int imageId) {
  if (imGetImageCount() == 0) return false;
  bool converted = true;
  const std::vector<int> ids = single ? std::vector<int>{imageId} : imGetImageIds();
  for (int id : ids)
    if (EImage* image = imFindImage(id)) converted = convertImage(*image, from, to);
  txInvalidateTextures();
  return converted;
}
