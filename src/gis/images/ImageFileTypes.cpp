/*
 * Sorts image files by extension, names the world file extension of each type, and supplies the
 * file dialog filter and a suffix test that ignores case.
 */
#include "gis/images/ImageFileTypes.h"

#include <algorithm>
#include <cctype>

int imGetImageFileType(const std::string& extension) {
  // The extension must come without its dot: "TIF" is recognised, ".tif" gives IMAGE_OTHER.
  std::string lower = extension;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "jpg" || lower == "jpeg") return IMAGE_JPEG;
  if (lower == "tif" || lower == "tiff") return IMAGE_TIFF;
  return IMAGE_OTHER;
}

std::string imGetWorldFileExtension(int type) {
  if (type == IMAGE_JPEG) return "jpw";
  if (type == IMAGE_TIFF) return "tfw";
  return "";
}

void imGetImageFileFilter(std::string& filter) {
  filter = "JPEG Files (*.jpg, *.jpeg)|*.jpg;*.jpeg|";
  filter += "TIFF Files (*.tif, *.tiff)|*.tif;*.tiff|";
  filter += "Image File (*.img)|*.img|";
  filter += "All Files |*.*||";
}

bool imPathEndsWith(const std::string& path, const std::string& ending) {
  // Without this test a path shorter than the ending would put the start iterator before the
  // beginning of the string.
  if (path.size() < ending.size()) return false;
  return std::equal(ending.begin(), ending.end(), path.end() - static_cast<std::ptrdiff_t>(ending.size()),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); });
}
