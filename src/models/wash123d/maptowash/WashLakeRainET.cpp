#include "models/wash123d/maptowash/WashLakeRainET.h"

#include <array>
#include <tuple>

#include "base/geom/Lines.h"
#include "base/geom/Tolerance.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/FeatureRecords.h"
#include "models/femwater/meshlookups/FeatureShapes.h"
#include "models/wash123d/maptowash/WashFeatureValues.h"
#include "models/wash123d/maptowash/WashRainfallColumns.h"

namespace {

bool lessEqual(const Point3d& a, const Point3d& b) { return std::tie(a.x, a.y, a.z) <= std::tie(b.x, b.y, b.z); }

std::array<Point3d, 4> rectangle(const Point3d& lower, const Point3d& upper) {
  return {Point3d{lower.x, lower.y, 0.0}, Point3d{upper.x, lower.y, 0.0}, Point3d{upper.x, upper.y, 0.0},
          Point3d{lower.x, upper.y, 0.0}};
}

}  // namespace

EWsRainGauge::EWsRainGauge(const fpolyrec* polygon, double rate) : polygon(polygon), curveId(fmiRateCurve(rate)) {}

EWsLakeRainET::EWsLakeRainET(const Point3d& lower, const Point3d& upper, std::vector<const coveragerec*> coverages)
    : lower(lower), upper(upper), coverages(std::move(coverages)) {
  CollectGauges();
}

void EWsLakeRainET::CollectGauges() {
  for (const coveragerec* coverage : coverages) {
    FmRainfallColumns columns;
    const ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
    if (!atts || !fmiRainfallColumns(coverage, columns) || !coverage->polygons.head) continue;
    for (const fpolyrec* p = coverage->polygons.head->next; p; p = p->next) {
      if (atts->FindRow(FK_POLYGON, p->id) < 0 || !fmiLakeBoxMeetsPolygon(lower, upper, p)) continue;
      const int series = fmiIntValue(*atts, FK_POLYGON, p->id, columns.series);
      const double rate = fmiDoubleValue(*atts, FK_POLYGON, p->id, columns.rate);
      const bool rain = columns.kind == 0;
      if (series == -1)
        rain ? AddRainfallRate(p, rate) : AddETRate(p, rate);
      else
        rain ? AddRainfallCurve(p, series) : AddETCurve(p, series);
    }
  }
}

bool fmiLakeBoxMeetsPolygon(const Point3d& lower, const Point3d& upper, const fpolyrec* polygon) {
  const FmPolygonLoops loops(polygon);
  const Point3d& pLower = loops.Min();
  const Point3d& pUpper = loops.Max();
  if (lessEqual(pLower, lower) && lessEqual(upper, pUpper)) return true;
  if (lessEqual(lower, pLower) && lessEqual(pUpper, upper)) return true;
  const std::array<Point3d, 4> lake = rectangle(lower, upper), box = rectangle(pLower, pUpper);
  for (std::size_t i = 0; i < 4; ++i)
    for (std::size_t j = 0; j < 4; ++j) {
      double x = 0.0, y = 0.0, za = 0.0, zb = 0.0;
      if (gmSegmentsIntersect(lake[i], lake[(i + 1) % 4], box[j], box[(j + 1) % 4], x, y, za, zb, gmTolerance,
                              nullptr))
        return true;
    }
  return false;
}
