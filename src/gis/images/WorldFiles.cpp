/*
 * Reads and writes world files and converts between their six values and a registration. Reading
 * goes from lines to values to three registration points; writing starts from the map that the
 * registration's points define. The order A, D, B, E, X0, Y0 is kept throughout.
 */
#include "gis/images/WorldFiles.h"

#include <cmath>
#include <cstdio>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/text/FormatReal.h"

int imReadWorldFileLines(const std::string& path, imWorldFileValues& values) {
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (!file) return -1;
  double* fields[6] = {&values.a, &values.d, &values.b, &values.e, &values.x0, &values.y0};
  std::string line;
  for (double* field : fields) {
    // On a short file the fields before the missing line have already been overwritten, so values
    // is usable only after a result of 1.
    if (!ioReadLine(line, file)) {
      std::fclose(file);
      return 0;
    }
    *field = 0.0;
    ioReadDouble(line, *field);
  }
  std::fclose(file);
  return 1;
}

bool imReadWorldFileValues(const std::string& path, imWorldFileValues& values) {
  const int read = imReadWorldFileLines(path, values);
  if (read == 0) utMessage(MSG_INFO, "Error reading world file.");
  return read == 1;
}

bool imReadWorldFile(const std::string& path, EImageRegistration& registration, int width, int height) {
  imWorldFileValues v;
  if (!imReadWorldFileValues(path, v)) return false;
  const int c1 = static_cast<int>(0.1 * width), r1 = static_cast<int>(0.1 * height);
  const int c2 = static_cast<int>(0.9 * width), r2 = static_cast<int>(0.9 * height);
  // The points form a right angle: an image of 1000 x 500 gets (100, 50), (100, 450) and (900,
  // 450). The world positions come from these truncated pixels, so the points lie on the file's
  // own map.
  const int pixels[3][2] = {{c1, r1}, {c1, r2}, {c2, r2}};
  for (int i = 0; i < 3; ++i) {
    imageregpoint& p = registration.points[i];
    p.column = pixels[i][0], p.row = pixels[i][1];
    p.x = v.a * p.column + v.b * p.row + v.x0;
    p.y = v.d * p.column + v.e * p.row + v.y0;
  }
  // pointMode is the index of the last point in use, so 2 stands for three points.
  registration.pointMode = 2;
  return true;
}

imWorldFileValues imWorldFileFromRegistration(const EImageRegistration& registration, double scale) {
  imPixelMap map;
  const bool placed = (registration.pointMode == 1 && imTwoPointMap(registration, map)) ||
                      ((registration.pointMode == 2 || registration.pointMode == 3) && imThreePointMap(registration, map));
  imWorldFileValues v;
  if (!placed) return v;
  v = {map.perColumnX, map.perColumnY, map.perRowX, map.perRowY, map.originX, map.originY};
  // Small values are cleared before the division, so the limit applies to the unscaled map. The
  // origin is a position and not a size per pixel, so the scale leaves it alone.
  for (double* value : {&v.a, &v.d, &v.b, &v.e, &v.x0, &v.y0})
    if (std::fabs(*value) < 1e-6) *value = 0.0;
  for (double* value : {&v.a, &v.d, &v.b, &v.e}) *value /= scale;
  return v;
}

bool imWriteWorldFile(const std::string& path, const imWorldFileValues& values) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) return false;
  bool written = true;
  // The print stands before written in the condition, so the remaining lines are still attempted
  // after one fails.
  for (double value : {values.a, values.d, values.b, values.e, values.x0, values.y0})
    written = std::fprintf(file, "%s\n", ouFormatReal(value, -1, 15, 0).c_str()) > 0 && written;
  // fclose comes first so that the file is closed even after a failed print. Its result counts
  // because buffered text may reach the disk only here.
  return std::fclose(file) == 0 && written;
}
