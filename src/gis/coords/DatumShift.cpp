/*
 * Shifts a geographic point by finding its grid cell in an area's file pair, reading the four
 * corners of each file and interpolating between them. The grids give only the forward shift, so
 * the inverse repeats it on a corrected estimate. A cell cache for each kind of grid and the
 * NADCON area that last served persist between calls, which makes results cheap for neighbouring
 * points but leaves this state shared by all callers.
 */
#include "gis/coords/DatumShift.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "base/io/BinaryValues.h"
#include "base/io/ProgramFolders.h"
#include "gis/coords/CoordTables.h"
#include "gis/coords/DataFileSearch.h"

namespace {

constexpr std::array<const char*, 7> kNadconAreas = {"conus",    "hawaii", "prvi",  "stlrnc",
                                                     "stgeorge", "stpaul", "alaska"};
constexpr std::array<const char*, CS_HPGN_AREA_COUNT> kHpgnAreas = {
    "alhpgn", "azhpgn", "cnhpgn", "cshpgn", "cohpgn", "flhpgn", "gahpgn", "hihpgn", "emhpgn",
    "wmhpgn", "kshpgn", "kyhpgn", "lahpgn", "mehpgn", "mdhpgn", "mihpgn", "mshpgn", "nbhpgn",
    "nehpgn", "nmhpgn", "nyhpgn", "ndhpgn", "ohhpgn", "okhpgn", "pvhpgn", "sdhpgn", "tnhpgn",
    "ethpgn", "wthpgn", "uthpgn", "vahpgn", "wohpgn", "wvhpgn", "wihpgn", "wyhpgn"};

constexpr long kHeaderTextSize = 64;
constexpr double kIterationTolerance = 1e-9;

// One grid cell with the extent and spacing of its whole area. The extent tells whether a new
// point can be tested against row and col without reading a header. Area -1 matches no listed
// area, so an empty cache is never used and its zero spacing never divides.
struct CellCache {
  int area = -1;
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0, dx = 0, dy = 0;
  int row = 0, col = 0;
  std::array<double, 4> las{}, los{};
};

CellCache nadconCache, hpgnCache;
int rememberedNadconArea = 0;

const char* areaName(bool nadcon, int area) {
  if (nadcon) return area >= 0 && area < static_cast<int>(kNadconAreas.size()) ? kNadconAreas[area] : nullptr;
  return area >= 0 && area < static_cast<int>(kHpgnAreas.size()) ? kHpgnAreas[area] : nullptr;
}

// Gives how many record lengths lie between neighbouring grid rows; areas 2 to 5 are the four
// small island grids.
int rowStride(bool nadcon, int area) { return nadcon && area >= 2 && area <= 5 ? 4 : 1; }

bool readFloatAt(std::FILE* file, bool swap, long offset, double& value) {
  return std::fseek(file, offset, SEEK_SET) == 0 && ioReadBinaryReal(file, swap, false, value) == 1;
}

bool strictlyInside(const CellCache& c, double x, double y) {
  return c.xmin < x && x < c.xmax && c.ymin < y && y < c.ymax;
}

}  // namespace

// The last term bends the plane so that all four corners are met exactly. Corners 1, 2, 3, 8 at fx
// = fy = 0.5 give 1 + 0.5 + 1 + 4 * 0.25 = 3.5, their mean.
double csInterpolateGridCell(double q00, double q01, double q10, double q11, double fx, double fy) {
  return q00 + (q01 - q00) * fx + (q10 - q00) * fy + (q11 - q01 - q10 + q00) * fx * fy;
}

bool csReadDatumGridHeader(std::FILE* file, bool& swap, csGridHeader& h) {
  if (std::fseek(file, kHeaderTextSize, SEEK_SET) != 0) return false;
  int nc = 0;
  if (ioReadBinaryInt(file, false, false, nc) != 1) return false;
  // The column count is small, so a huge or negative value means the bytes are reversed: 100 read
  // the wrong way round is 1677721600. The header is then read again from the count with the order
  // known.
  swap = static_cast<unsigned>(nc) > 65535u;
  if (std::fseek(file, kHeaderTextSize, SEEK_SET) != 0) return false;
  return ioReadBinaryInt(file, swap, false, h.nc) == 1 && ioReadBinaryInt(file, swap, false, h.nr) == 1 &&
         ioReadBinaryInt(file, swap, false, h.nz) == 1 && ioReadBinaryReal(file, swap, false, h.xmin) == 1 &&
         ioReadBinaryReal(file, swap, false, h.dx) == 1 && ioReadBinaryReal(file, swap, false, h.ymin) == 1 &&
         ioReadBinaryReal(file, swap, false, h.dy) == 1 && ioReadBinaryReal(file, swap, false, h.angle) == 1;
}

bool csReadDatumGridCell(bool swap, FilePtr file, bool nadcon, int area, int row, int col, double& q00, double& q01,
                         double& q10, double& q11, int nc) {
  // A record holds nc + 1 four-byte values, and record 0 is taken by the header, so rows and
  // columns can count from 1. With nc = 100 a record is 404 bytes, and row 2, column 3 starts at 2
  // * 404 + 12 = 820; with a stride of 4 the rows are 1616 bytes apart.
  const long record = 4L * (nc + 1) * rowStride(nadcon, area);
  auto at = [&](int r, int c) { return record * r + 4L * c; };
  return readFloatAt(file.get(), swap, at(row, col), q00) && readFloatAt(file.get(), swap, at(row, col + 1), q01) &&
         readFloatAt(file.get(), swap, at(row + 1, col), q10) &&
         readFloatAt(file.get(), swap, at(row + 1, col + 1), q11);
}

bool csOpenDatumGridFiles(bool nadcon, int area, FilePtr& lasFile, FilePtr& losFile) {
  const char* name = areaName(nadcon, area);
  // An unknown area fails here, before any search, so the user is not asked and the aborted flag
  // stays as it was.
  if (!name) return false;
  const std::string n = name;
  csDataFileSearch search;
  search.fileNames = {n + ".las", n + ".los"};
  search.fixedFolders = {ouGetCurrentDirectory()};
  search.question = "Unable to find " + n + ".las or " + n + ".los. Do you want to search for the files?";
  search.browseTitle = "Find " + n + ".las.";
  search.openError = "Unable to open " + n + ".las or " + n + ".los. Check permissions.";
  std::vector<FilePtr> files;
  if (!csOpenDataFiles(search, files)) return false;
  lasFile = std::move(files[0]);
  losFile = std::move(files[1]);
  return true;
}

bool csDatumShiftInArea(bool nadcon, int area, const Point3d& point, Point3d& shifted, double& dLon, double& dLat) {
  CellCache& cache = nadcon ? nadconCache : hpgnCache;
  const double x = point.x, y = point.y;
  const bool cached = cache.area == area && strictlyInside(cache, x, y);
  // Positions count from 1, like the records: a point 2.25 spacings from xmin has gx = 3.25, so it
  // lies in column 3 with fraction 0.25.
  double gx = cached ? (x - cache.xmin) / cache.dx + 1.0 : 0.0;
  double gy = cached ? (y - cache.ymin) / cache.dy + 1.0 : 0.0;
  if (!cached || static_cast<int>(gx) != cache.col || static_cast<int>(gy) != cache.row) {
    FilePtr las, los;
    if (!csOpenDatumGridFiles(nadcon, area, las, los)) return false;  // the search set the aborted flag
    bool swapLas = false, swapLos = false;
    csGridHeader hLas, hLos;
    // Both headers must agree, because the cell found from the first file also addresses the
    // second.
    if (!csReadDatumGridHeader(las.get(), swapLas, hLas) || !csReadDatumGridHeader(los.get(), swapLos, hLos) ||
        !(hLas == hLos)) {
      return false;
    }
    // The new cell is built apart and copied to the cache only when both files have been read, so
    // a failure leaves the old cell usable.
    CellCache next;
    next.area = area;
    next.xmin = hLas.xmin;
    next.xmax = (hLas.nc - 1) * hLas.dx + hLas.xmin;
    next.ymin = hLas.ymin;
    next.ymax = (hLas.nr - 1) * hLas.dy + hLas.ymin;
    next.dx = std::fabs(hLas.dx);
    next.dy = std::fabs(hLas.dy);
    // Points on the border are refused too. This keeps col below nc and row below nr, so the
    // corners at col + 1 and row + 1 exist.
    if (!strictlyInside(next, x, y)) return false;
    gx = (x - next.xmin) / next.dx + 1.0;
    gy = (y - next.ymin) / next.dy + 1.0;
    next.col = static_cast<int>(gx);
    next.row = static_cast<int>(gy);
    auto& q = next.las;
    auto& r = next.los;
    if (!csReadDatumGridCell(swapLas, std::move(las), nadcon, area, next.row, next.col, q[0], q[1], q[2], q[3],
                             hLas.nc) ||
        !csReadDatumGridCell(swapLos, std::move(los), nadcon, area, next.row, next.col, r[0], r[1], r[2], r[3],
                             hLas.nc)) {
      return false;
    }
    cache = next;
  }
  const double fx = gx - cache.col, fy = gy - cache.row;
  const auto& q = cache.las;
  const auto& r = cache.los;
  dLat = csInterpolateGridCell(q[0], q[1], q[2], q[3], fx, fy);
  dLon = csInterpolateGridCell(r[0], r[1], r[2], r[3], fx, fy);
  shifted = point;
  // Shifts are in arc seconds, so 3.6 becomes 0.001 degree. The longitude shift counts positive to
  // the west while x grows to the east, hence the minus.
  shifted.y = y + dLat / 3600.0;
  shifted.x = x - dLon / 3600.0;
  return true;
}

bool csDatumShiftSearch(bool nadcon, int area, const Point3d& point, Point3d& shifted, double& dLon, double& dLat) {
  if (!nadcon) return csDatumShiftInArea(false, area, point, shifted, dLon, dLat);
  // Trying the last successful area first lets consecutive points use the cache. If a file search
  // fails, the aborted flag makes the remaining areas fail when they try to open theirs.
  if (csDatumShiftInArea(true, rememberedNadconArea, point, shifted, dLon, dLat)) return true;
  for (int a = 0; a < static_cast<int>(kNadconAreas.size()); ++a) {
    if (a == rememberedNadconArea) continue;
    if (csDatumShiftInArea(true, a, point, shifted, dLon, dLat)) {
      rememberedNadconArea = a;
      return true;
    }
  }
  return false;
}

bool csDatumShift(Point3d& point, int hpgnArea, int lonSense, bool nadcon, bool forward) {
  const Point3d input = point;
  Point3d target = point;
  // The grids need west as negative: 90 becomes -90, while a value already negative is kept.
  if (lonSense == 1 && target.x > 0.0) target.x = -target.x;
  double dLon = 0, dLat = 0;
  bool ok = false;
  Point3d result = target;
  if (forward) {
    ok = csDatumShiftSearch(nadcon, hpgnArea, target, result, dLon, dLat);
  } else {
    // Looks for the point whose forward shift lands on the target, adding the remaining error on
    // each pass. For a target of 40 and a steady shift of 0.001, the first pass moves the estimate
    // to 39.999 and the second confirms it. Ten passes without agreement count as failure.
    Point3d estimate = target;
    for (int pass = 0; pass < 10 && !ok; ++pass) {
      Point3d shifted;
      if (!csDatumShiftSearch(nadcon, hpgnArea, estimate, shifted, dLon, dLat)) break;
      const double dx = target.x - shifted.x, dy = target.y - shifted.y;
      if (std::fabs(dx) > kIterationTolerance) estimate.x += dx;
      if (std::fabs(dy) > kIterationTolerance) estimate.y += dy;
      if (std::fabs(dx) <= kIterationTolerance && std::fabs(dy) <= kIterationTolerance) {
        result = estimate;
        ok = true;
      }
    }
  }
  if (!ok) {
    point = input;
    return false;
  }
  if (lonSense == 1 && result.x > 0.0) result.x = -result.x;
  point = result;
  return true;
}

void csResetDatumShiftCache() {
  nadconCache = CellCache();
  hpgnCache = CellCache();
  rememberedNadconArea = 0;
}
