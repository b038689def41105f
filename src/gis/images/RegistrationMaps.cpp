#include "gis/images/RegistrationMaps.h"

bool imTwoPointMap(const EImageRegistration& registration, imPixelMap& map) {
  const imageregpoint& p1 = registration.points[0];
  const imageregpoint& p2 = registration.points[1];
  const double dc = static_cast<double>(p2.column) - p1.column, dr = static_cast<double>(p2.row) - p1.row;
  const double dX = p2.x - p1.x, dY = p2.y - p1.y;
  const double length2 = dc * dc + dr * dr;
  if (length2 == 0.0) return false;
  const double s = (dX * dc - dY * dr) / length2, t = (dX * dr + dY * dc) / length2;
  // world = W1 + (s c + t r, t c - s r) for offsets (c, r) from point 1.
  map.perColumnX = s, map.perRowX = t;
  map.perColumnY = t, map.perRowY = -s;
  map.originX = p1.x - s * p1.column - t * p1.row;
  map.originY = p1.y - t * p1.column + s * p1.row;
  return true;
}

bool imThreePointMap(const EImageRegistration& registration, imPixelMap& map) {
  const imageregpoint* p = registration.points;
  const double c1 = static_cast<double>(p[1].column) - p[0].column, r1 = static_cast<double>(p[1].row) - p[0].row;
  const double c2 = static_cast<double>(p[2].column) - p[0].column, r2 = static_cast<double>(p[2].row) - p[0].row;
  const double det = c1 * r2 - c2 * r1;
  if (det == 0.0) return false;
  // Solve [c1 r1; c2 r2] [perColumn; perRow] = [world offsets] for x and for y.
  const double x1 = p[1].x - p[0].x, x2 = p[2].x - p[0].x, y1 = p[1].y - p[0].y, y2 = p[2].y - p[0].y;
  map.perColumnX = (x1 * r2 - x2 * r1) / det;
  map.perRowX = (c1 * x2 - c2 * x1) / det;
  map.perColumnY = (y1 * r2 - y2 * r1) / det;
  map.perRowY = (c1 * y2 - c2 * y1) / det;
  map.originX = p[0].x - map.perColumnX * p[0].column - map.perRowX * p[0].row;
  map.originY = p[0].y - map.perColumnY * p[0].column - map.perRowY * p[0].row;
  return true;
}

bool imThirdRegistrationPoint(const EImageRegistration& registration, int width, int height, imageregpoint& third) {
  imPixelMap map;
  if (!imTwoPointMap(registration, map)) return false;
  const imageregpoint& p1 = registration.points[0];
  const imageregpoint& p2 = registration.points[1];
  if (p2.column != p1.column && p2.row != p1.row) {
    third.column = p2.column, third.row = p1.row;
  } else if (p2.column == p1.column) {
    // Both in one column: the third goes to the far half of the image, at their mean row.
    third.column = 0.5 * width >= p1.column ? static_cast<int>(0.9 * width) : static_cast<int>(0.1 * width);
    third.row = static_cast<int>((static_cast<long long>(p1.row) + p2.row) / 2);
  } else {
    third.column = static_cast<int>((static_cast<long long>(p1.column) + p2.column) / 2);
    third.row = 0.5 * height >= p1.row ? static_cast<int>(0.9 * height) : static_cast<int>(0.1 * height);
  }
  map.Apply(third.column, third.row, third.x, third.y);
  return true;
}
