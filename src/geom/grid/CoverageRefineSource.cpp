/*
 * Holds the callbacks installed by the coverages and derives a suggested grid box from them and
 * from the data extents. An empty callback counts as no active coverage.
 */
#include "geom/grid/CoverageRefineSource.h"

#include <utility>

#include "core/view/DataExtents.h"

namespace {

CoverageRefineSource source;
constexpr double kFlat = 0.00001;

}  // namespace

void fdiSetCoverageRefineSource(CoverageRefineSource s) { source = std::move(s); }
const CoverageRefineSource& fdiCoverageRefineSource() { return source; }

bool feHasActiveCoverage() {
  Point3d min, max;
  return source.activeCoverageBox && source.activeCoverageBox(min, max);
}

void feGetActiveCoverageExtents(Point3d& min, Point3d& max) {
  Point3d dataMin, dataMax;
  GetDataExtents(&dataMin.x, &dataMin.y, &dataMin.z, &dataMax.x, &dataMax.y, &dataMax.z);
  Point3d boxMin, boxMax;
  if (source.activeCoverageBox && source.activeCoverageBox(boxMin, boxMax)) {
    // A box from 0 to 100 in x gets 5 on each side and becomes -5 to 105.
    const double wx = 0.05 * (boxMax.x - boxMin.x), wy = 0.05 * (boxMax.y - boxMin.y);
    min.x = boxMin.x - wx, max.x = boxMax.x + wx;
    min.y = boxMin.y - wy, max.y = boxMax.y + wy;
  } else {
    // Data from 0 to 60 in x gives 10 to 50.
    const double sx = (dataMax.x - dataMin.x) / 6.0, sy = (dataMax.y - dataMin.y) / 6.0;
    min.x = dataMin.x + sx, max.x = dataMax.x - sx;
    min.y = dataMin.y + sy, max.y = dataMax.y - sy;
  }
  const double height = dataMax.z - dataMin.z;
  // Needs the final x and y from above. Flat data under a 100 by 60 box gets 160 / 20 = 8 above
  // and below.
  const double widen = height < kFlat ? ((max.x - min.x) + (max.y - min.y)) / 20.0 : 0.1 * height;
  min.z = dataMin.z - widen;
  max.z = dataMax.z + widen;
}
