/*
 * Classifies points against a rectangle and packs unit normals into integer keys of three
 * whole-degree angles. Packing searches a cosine table and unpacking reads the same table, so a
 * normal comes back rounded to whole degrees and is not scaled to unit length again.
 */
#include "wingui/draw/DrawMath.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

// cos(d) for the whole degrees 0..180, rounded to eight significant digits.
const std::array<double, 181>& cosineTable() {
  static const std::array<double, 181> table = [] {
    std::array<double, 181> t{};
    for (int d = 0; d <= 180; ++d) {
      const double c = std::cos(d * std::numbers::pi / 180.0);
      // The computed cosine of 90 degrees is about 6e-17 and not zero. Stored as exact 0, it lets
      // a component of 0 map to 90; otherwise the search would give 91.
      if (c == 0.0 || std::fabs(c) < 1e-15) {
        t[static_cast<size_t>(d)] = 0.0;
        continue;
      }
      const double magnitude = std::pow(10.0, 7 - static_cast<int>(std::floor(std::log10(std::fabs(c)))));
      t[static_cast<size_t>(d)] = std::round(c * magnitude) / magnitude;
    }
    return t;
  }();
  return table;
}

// The smallest whole degree 0..179 whose cosine is not greater than c (cosines fall with d).
int angleOf(double c) {
  // The limits are the cosine of half a degree, so directions that close to an axis snap to 180 or
  // 0. The search itself never yields 180.
  if (c < -0.99996192) return 180;
  if (c > 0.99996192) return 0;
  const auto& table = cosineTable();
  int low = 0, high = 179;
  // The table falls as degrees rise, so halving works: for 0.7, 45 degrees (0.7071) is still too
  // large and 46 (0.6947) is the answer.
  while (low < high) {
    const int mid = (low + high) / 2;
    if (table[static_cast<size_t>(mid)] <= c)
      high = mid;
    else
      low = mid + 1;
  }
  return low;
}

}  // namespace

// Points on an edge count as outside: x equal to left gives 8, and the top left corner gives 9.
int drOutcode(double x, double y, double left, double top, double right, double bottom) {
  int code = x <= left ? 8 : (x >= right ? 4 : 0);
  code += y >= bottom ? 2 : (y <= top ? 1 : 0);
  return code;
}

int drNormalToAngleKey(const Point3d& unit) {
  // The normal (0, 0, 1) has angles 90, 90, 0 and packs to 0x5A5A00.
  return angleOf(unit.x) << 16 | angleOf(unit.y) << 8 | angleOf(unit.z);
}

void drAngleKeyToNormal(int key, Point3d* unit) {
  const auto& table = cosineTable();
  auto at = [&table](int angle) { return table[static_cast<size_t>(angle > 180 ? 180 : angle)]; };
  unit->x = at((key >> 16) & 0xFF);
  unit->y = at((key >> 8) & 0xFF);
  unit->z = at(key & 0xFF);
}

int MeanPackedKey(const int* keys, int count) {
  if (count <= 0) return 0;
  int low = 0, middle = 0, high = 0;
  for (int k = 0; k < count; ++k) {
    low += keys[k] & 0xFF;
    middle += (keys[k] >> 8) & 0xFF;
    high += (keys[k] >> 16) & 0xFF;
  }
  return (high / count) * 65536 + (middle / count) * 256 + low / count;
}
