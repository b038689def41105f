/*
 * Names type codes for display and normalises join keys, so that equal numbers written differently
 * compare as equal text.
 */
#include "gis/map/TableValues.h"

#include <array>
#include <charconv>

std::string aoGeometryTypeName(int code) {
  static constexpr std::array<const char*, 22> kNames{
      "Unknown", "Point",  "Multipoint",   "Polyline",     "Polygon",       "Envelope",    "Path",     "Any",
      nullptr,   "Multi Patch", nullptr,   "Ring",         nullptr,         "Line",        "Circular Arc",
      "Bezier Curve", "Elliptic Arc", "Geometry Bag", "Triangle Strip", "Triangle Fan", "Ray", "Sphere"};
  // The null entries must be caught here, because a std::string cannot be built from a null
  // pointer.
  if (code < 0 || code >= static_cast<int>(kNames.size()) || !kNames[static_cast<std::size_t>(code)]) return "Shape";
  return kNames[static_cast<std::size_t>(code)];
}

std::string aoFieldTypeName(int code) {
  static constexpr std::array<const char*, 12> kNames{"Short Integer", "Long Integer", "Float", "Double",
                                                       "String",        "Date",         "Object ID", "Geometry",
                                                       "Blob",          "Raster",       "GUID",      "GlobalID"};
  if (code < 0 || code >= static_cast<int>(kNames.size())) return "Unknown";
  return kNames[static_cast<std::size_t>(code)];
}

std::string aoJoinKey(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  // Blank text gives an empty key, so blank keys match one another.
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  const std::string trimmed = text.substr(first, last - first + 1);
  double number = 0.0;
  // std::from_chars does not accept a leading plus sign, so it is stepped over.
  const char* begin = trimmed.data() + (trimmed[0] == '+' ? 1 : 0);
  const auto [end, error] = std::from_chars(begin, trimmed.data() + trimmed.size(), number);
  // The whole text has to be a number in range: "12a" stops early and stays text, while "007" and
  // "+7.0" both become "7".
  if (error != std::errc() || end != trimmed.data() + trimmed.size()) return trimmed;
  char shortest[32];
  // Negative zero is replaced so that "-0" and "0" give the same key. The text is not
  // null-terminated, so the string is built up to written.ptr.
  const auto written = std::to_chars(shortest, shortest + sizeof shortest, number == 0.0 ? 0.0 : number);
  return std::string(shortest, written.ptr);
}
