/*
 * Builds a drBitmap from a stored picture found by its number, which the other functions append to
 * a caller's list or draw; a missing picture arrives as nullopt and becomes their result 1.
 */
#include "wingui/legacy/ResourceBitmaps.h"

#include <utility>

#include "wingui/draw/WorldImages.h"
#include "wingui/legacy/ControlBindings.h"
#include "wingui/legacy/LegacyResources.h"

std::optional<drBitmap> wnLoadResourceBitmap(int number) {
  const std::shared_ptr<const ControlPicture> picture = wnFindPicture(number);
  if (!picture) return std::nullopt;
  // Pictures keep 0x00RRGGBB words, the screen's order.
  return drBitmap{picture->width, picture->height, picture->pixels};
}

int drLoadBitmapRecord(int number, std::vector<drBitmap>* records) {
  std::optional<drBitmap> bitmap = wnLoadResourceBitmap(number);
  if (!bitmap) return 1;
  records->push_back(std::move(*bitmap));
  return 0;
}

int drBitmap3D(double x, double y, double z, int number) {
  if (number == -1) return 1;
  const std::optional<drBitmap> bitmap = wnLoadResourceBitmap(number);
  // Passes on drImage3D's own result, so a 1 can come from the lookup or from the drawing.
  return bitmap ? drImage3D(x, y, z, *bitmap) : 1;
}

int drBitmapAt(double x, double y, int number) { return drBitmap3D(x, y, 0.0, number); }
