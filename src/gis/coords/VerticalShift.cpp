/*
 * Finds the grid cell around a point, interpolates the height difference in millimetres and
 * applies it to z. csVerticalShift tries the remembered file first and then the others;
 * csReadVertconCell answers from the one-cell cache when it can and otherwise opens the file anew.
 * The cache and the remembered index are globals that carry over from point to point until
 * csResetVerticalShiftCache clears them.
 */
#include "gis/coords/VerticalShift.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "base/io/ProgramFolders.h"
#include "gis/coords/CoordTables.h"
#include "gis/coords/DataFileSearch.h"
#include "gis/coords/DatumShift.h"

namespace {

struct VertconFile {
  const char* name;
  double trim;  // degrees west of the east edge that belong to the next file
};

// The order is the search order, and rememberedFile is an index into it.
constexpr std::array<VertconFile, 3> kFiles = {{{"vertconw.94", 5.0}, {"vertconc.94", 5.0}, {"vertcone.94", 0.0}}};

struct VertconCache {
  bool valid = false;
  double west = 0, east = 0, south = 0, north = 0, dx = 0, dy = 0;
  int row = 0, col = 0;
  std::array<double, 4> q{};
};

VertconCache cache;
int rememberedFile = 0;

// Points on an edge count as outside, so the cell's far column and row still lie in the grid.
bool strictlyInside(const VertconCache& c, double lon, double lat) {
  return c.west < lon && lon < c.east && c.south < lat && lat < c.north;
}

bool readCell(int index, double lon, double lat, double& value) {
  double q00, q01, q10, q11, gx, gy;
  int row, col;
  if (!csReadVertconCell(kFiles[index].name, lon, lat, kFiles[index].trim, q00, q01, q10, q11, row, col, gx, gy)) {
    return false;
  }
  // The whole parts of gx and gy name the cell, so the differences are the position inside it,
  // from 0 up to 1.
  value = csInterpolateGridCell(q00, q01, q10, q11, gx - col, gy - row);
  return true;
}

// The shift in metres, rounded to the millimetre.
double roundedMetres(double millimetres) {
  const double s = millimetres * 0.001;
  // Halves round away from zero on the magnitude and the sign returns afterwards: -123.4 mm gives
  // trunc(123.9) = 123, so -0.123 m.
  double n = std::trunc((std::fabs(s) + 0.0005) * 1000.0);
  if (s < 0.0) n = -n;
  return n * 0.001;
}

}  // namespace

bool csOpenVertconFile(const std::string& fileName, FilePtr& file) {
  csDataFileSearch search;
  search.fileNames = {fileName};
  search.fixedFolders = {ouGetCurrentDirectory()};
  search.question = "Unable to find " + fileName + ". Do you want to search for the file?";
  search.browseTitle = "Find " + fileName + ".";
  search.openError = "Unable to open " + fileName + ". Check permissions.";
  return csOpenDataFile(search, file);
}

bool csReadVertconCell(const std::string& fileName, double lookupLongitude, double latitude, double trim, double& q00,
                       double& q01, double& q10, double& q11, int& row, int& col, double& gx, double& gy) {
  if (cache.valid && strictlyInside(cache, lookupLongitude, latitude)) {
    // Grid coordinates count from 1 at the west and south edges. With west 235 and dx 0.05,
    // longitude 235.12 gives 3.4, so column 3.
    const double cx = (lookupLongitude - cache.west) / cache.dx + 1.0;
    const double cy = (latitude - cache.south) / cache.dy + 1.0;
    if (static_cast<int>(cx) == cache.col && static_cast<int>(cy) == cache.row) {
      q00 = cache.q[0], q01 = cache.q[1], q10 = cache.q[2], q11 = cache.q[3];
      row = cache.row, col = cache.col, gx = cx, gy = cy;
      return true;
    }
  }
  FilePtr file;
  if (!csOpenVertconFile(fileName, file)) return false;  // the search set the aborted flag
  bool swap = false;
  csGridHeader h;
  if (!csReadDatumGridHeader(file.get(), swap, h)) return false;
  // The new cell is built aside, so a failure below leaves the cached one as it was.
  VertconCache next;
  next.west = h.xmin + 360.0;
  next.east = (h.nc - 1) * h.dx + h.xmin + 360.0 - trim;
  next.south = h.ymin;
  next.north = (h.nr - 1) * h.dy + h.ymin;
  next.dx = h.dx;
  next.dy = h.dy;
  if (!strictlyInside(next, lookupLongitude, latitude)) return false;
  gx = (lookupLongitude - next.west) / h.dx + 1.0;
  gy = (latitude - h.ymin) / h.dy + 1.0;
  next.col = static_cast<int>(gx);
  next.row = static_cast<int>(gy);
  auto& q = next.q;
  if (!csReadDatumGridCell(swap, std::move(file), false, 0, next.row, next.col, q[0], q[1], q[2], q[3], h.nc)) {
    return false;
  }
  next.valid = true;
  cache = next;
  q00 = q[0], q01 = q[1], q10 = q[2], q11 = q[3];
  row = next.row, col = next.col;
  return true;
}

void csVerticalShift(Point3d& point, int fromVertUnits, int fromVertDatum, int toVertUnits) {
  // The sign of x is dropped: 100 and -100 both look up 260, a western longitude.
  const double lon = 360.0 - std::fabs(point.x), lat = point.y;
  double millimetres = 0.0;
  bool found = readCell(rememberedFile, lon, lat, millimetres);
  // A file that cannot be opened counts like one that does not cover the point, and the search
  // goes on with the next.
  for (int i = 0; !found && i < static_cast<int>(kFiles.size()); ++i) {
    if (i == rememberedFile) continue;
    if (readCell(i, lon, lat, millimetres)) {
      rememberedFile = i;
      found = true;
    }
  }
  double shift = found ? roundedMetres(millimetres) : 0.0;
  double factor = 1.0;
  if (found && toVertUnits != CS_METERS && csUnitFactor(CS_METERS, toVertUnits, factor)) shift *= factor;
  // z has to be in the target units before the shift, itself converted from metres above, is added
  // or subtracted.
  if (fromVertUnits != toVertUnits && csUnitFactor(fromVertUnits, toVertUnits, factor)) point.z *= factor;
  if (!found) return;
  point.z = fromVertDatum == 1 ? point.z + shift : point.z - shift;
}

void csResetVerticalShiftCache() {
  cache = VertconCache();
  rememberedFile = 0;
}
