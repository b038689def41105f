/*
 * Reduces the rain and evapotranspiration polygons around a lake to one combined curve of each
 * sort, using sample counts in place of exact overlap areas. The constructor does the preparation,
 * and its order matters: the lake's box feeds both the sampling and the choice of gauges, and the
 * counting needs both results. MakeRainETCurves then only reads the counts. Counting adds to the
 * totals without resetting them, so it must run once per object, after the last gauge is added.
 */
#include "models/wash123d/maptowash/WashLakeRainET.h"

#include <array>
#include <tuple>
#include <utility>

#include "base/geom/Lines.h"
#include "base/geom/Tolerance.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/FeatureRecords.h"
#include "models/femwater/meshlookups/FeatureShapes.h"
#include "models/wash123d/maptowash/WashFeatureValues.h"
#include "models/wash123d/maptowash/WashRainfallColumns.h"
#include "plots/series/XYSeries.h"

namespace {

// Compares like words in a dictionary: (1, 9) comes before (2, 0) because x decides first. A
// polygon let through by this order that holds no sample gets weight 0 in the combined curve.
bool lessEqual(const Point3d& a, const Point3d& b) { return std::tie(a.x, a.y, a.z) <= std::tie(b.x, b.y, b.z); }

// The corners go round the box, so corner i and corner (i + 1) % 4 always span a side. With z at 0
// the crossing test works in plan.
std::array<Point3d, 4> rectangle(const Point3d& lower, const Point3d& upper) {
  return {Point3d{lower.x, lower.y, 0.0}, Point3d{upper.x, lower.y, 0.0}, Point3d{upper.x, upper.y, 0.0},
          Point3d{lower.x, upper.y, 0.0}};
}

}  // namespace

// The type of the second argument picks the constructor: a double is a rate, an int is a curve id.
// Passing a whole-number rate as an int would make it a curve id.
EWsRainGauge::EWsRainGauge(const fpolyrec* polygon, double rate) : polygon(polygon), curveId(fmiRateCurve(rate)) {}

EWsLakeRainET::EWsLakeRainET(const fpolyrec* lake, std::vector<const coveragerec*> coverages)
    : lake(lake), coverages(std::move(coverages)) {
  // Without a lake the samples stay empty, and MakeRainETCurves then answers with the zero curve.
  if (!lake) return;
  const FmPolygonLoops loops(lake);
  lower = loops.Min();
  upper = loops.Max();
  SampleGrid();
  CollectGauges();
  CountGaugeHits();
}

void EWsLakeRainET::SampleGrid() {
  samples.clear();
  const double dx = upper.x - lower.x, dy = upper.y - lower.y;
  // A lake of no extent has no cell to sample.
  if (!lake || !(dx > 0.0) || !(dy > 0.0)) return;
  // The shorter side gets 100 cells and the longer one its ratio, rounded: a box 50 wide and 120
  // high gets 100 columns and 240 rows, each cell 0.5 by 0.5.
  if (dy > dx) {
    columns = 100;
    rows = static_cast<int>(dy / dx * 100.0 + 0.5);
  } else {
    rows = 100;
    columns = static_cast<int>(dx / dy * 100.0 + 0.5);
  }
  const FmPolygonLoops loops(lake);
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i) {
      // The half step moves the sample to the cell centre: with 100 columns over 0 to 50, x runs
      // from 0.25 to 49.75.
      const double x = lower.x + (i + 0.5) * dx / columns, y = lower.y + (j + 0.5) * dy / rows;
      if (loops.Test(x, y) >= 0) samples.push_back({x, y, 0.0});
    }
}

void EWsLakeRainET::CountGaugeHits() {
  // Pointers are bound here so that the counts land in the members themselves and not in copies.
  for (auto [gauges, ungauged] : {std::pair{&rainfall, &ungaugedRainfall}, std::pair{&et, &ungaugedET}}) {
    std::vector<FmPolygonLoops> shapes;
    for (const EWsRainGauge& g : *gauges) shapes.emplace_back(g.polygon);
    auto holds = [&](std::size_t k, const Point3d& p) { return shapes[k].Test(p.x, p.y) >= 0; };
    // An index equal to the list size means that no gauge holds the sample. Neighbouring samples
    // mostly share a gauge, so trying the last one first saves searching the list.
    std::size_t last = gauges->size();
    for (const Point3d& p : samples) {
      if (last == gauges->size() || !holds(last, p)) {
        last = 0;
        while (last < gauges->size() && !holds(last, p)) ++last;
      }
      if (last < gauges->size())
        ++(*gauges)[last].samples;
      else
        ++*ungauged;
    }
  }
}

void EWsLakeRainET::MakeRainETCurves(int& rainfallCurve, int& etCurve) const {
  const int zero = xyNewSeriesInList(kWsBcCurveList, {0.0}, {0.0}, "0", true);
  rainfallCurve = etCurve = zero;
  // With no sample every share would divide by zero.
  if (samples.empty()) return;
  const double n = static_cast<double>(samples.size());
  auto combine = [&](const std::vector<EWsRainGauge>& gauges, int ungauged) {
    std::vector<int> ids{zero};
    // Each sample is counted once per list, so the weights add up to 1: of 10000 samples with 7500
    // in one gauge, the zero curve weighs 0.25 and the gauge 0.75. As n is a double, no share is
    // cut to a whole number.
    std::vector<double> weights{ungauged / n};
    for (const EWsRainGauge& g : gauges) {
      ids.push_back(g.curveId);
      weights.push_back(g.samples / n);
    }
    return xyCombineSeries(ids, weights, kWsBcCurveList);
  };
  rainfallCurve = combine(rainfall, ungaugedRainfall);
  etCurve = combine(et, ungaugedET);
}

void EWsLakeRainET::CollectGauges() {
  for (const coveragerec* coverage : coverages) {
    FmRainfallColumns columns;
    const ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
    if (!atts || !fmiRainfallColumns(coverage, columns) || !coverage->polygons.head) continue;
    // Starts at the second polygon of the list, as fmCollectLakes does.
    for (const fpolyrec* p = coverage->polygons.head->next; p; p = p->next) {
      // Polygons without an attribute row are left out, as are those the box test rules out, which
      // spares the point tests later.
      if (atts->FindRow(FK_POLYGON, p->id) < 0 || !fmiLakeBoxMeetsPolygon(lower, upper, p)) continue;
      const int series = fmiIntValue(*atts, FK_POLYGON, p->id, columns.series);
      const double rate = fmiDoubleValue(*atts, FK_POLYGON, p->id, columns.rate);
      const bool rain = columns.kind == 0;
      // A series takes precedence; the rate counts only when the series is -1.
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
  // Neither box holds the other by the corner order, so an overlap has to show as crossing sides:
  // four against four, 16 pairs at most.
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
