// Rainfall and evapotranspiration polygons of "Rainfall" and "ET" coverages: on the 2D mesh every
// element inside a polygon gets the polygon's rate; on the 1D mesh an element inside several
// polygons gets the running mean of their curves, one entry per element.
#include <cstdio>
#include <map>
#include <utility>

#include "geom/mesh/ElementRecords.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "models/femwater/meshlookups/MeshLookups2D.h"
#include "models/wash123d/maptowash/WashFeatureValues.h"
#include "models/wash123d/maptowash/WashKindMappers.h"
#include "models/wash123d/maptowash/WashMapCoverages.h"
#include "models/wash123d/maptowash/WashRainfallColumns.h"
#include "plots/series/XYSeries.h"

namespace {

// Gives null for no coverage, an empty list or a list of one polygon, so callers can loop without
// further checks.
const fpolyrec* firstInnerPolygon(const coveragerec* coverage) {
  return coverage && coverage->polygons.head ? coverage->polygons.head->next : nullptr;
}

}  // namespace

bool fmiRainfallColumns(const coveragerec* coverage, FmRainfallColumns& columns) {
  const std::string type = fmiWashCoverageType(coverage);
  if (type == "Rainfall")
    columns = {WS2D_RAINFALL, "Rainfall rate", "Rainfall rate TS"};
  else if (type == "ET")
    columns = {WS2D_EVAPOTRANSPIRATION, "ET rate", "ET rate TS"};
  else
    return false;
  return true;
}

// The name has six decimals: a rate of 0.25 is named "0.250000".
int fmiRateCurve(double rate) {
  char name[64];
  std::snprintf(name, sizeof name, "%lf", rate);
  return xyNewSeriesInList(kWsBcCurveList, {0.0}, {rate}, name, true);
}

// Polygons do not see each other here: an element inside two of them gets two entries.
void fmiWash2DRainfallET(const coveragerec* coverage, const ECovAtts& atts, EWsBcKinds<EWs2DBcEntry>& lists) {
  FmRainfallColumns columns;
  if (!fmiRainfallColumns(coverage, columns)) return;
  for (const fpolyrec* p = firstInnerPolygon(coverage); p; p = p->next) {
    // A polygon without an attribute row is passed over, so it does not add entries with a default
    // rate.
    if (atts.FindRow(FK_POLYGON, p->id) < 0) continue;
    EWs2DBcEntry entry;
    entry.value = 0.0, entry.curveId = -1;
    const int series = fmiIntValue(atts, FK_POLYGON, p->id, columns.series);
    // An entry carries either a constant value or a curve; -1 in the series column means the
    // constant applies.
    if (series == -1)
      entry.value = fmiDoubleValue(atts, FK_POLYGON, p->id, columns.rate);
    else
      entry.curveId = fmiSharedCurve(series);
    std::vector<elementrec*> elements;
    fmGet2DElementsInPolygon(p, elements, 0);
    for (const elementrec* e : elements) {
      entry.id2 = e->id;
      lists.Append(static_cast<std::size_t>(columns.kind), entry);
    }
  }
}

// Entries are written only after the last polygon, because an element's curve can change with each
// polygon that covers it.
void fmiWash1DRainfallET(const coveragerec* coverage, const ECovAtts& atts, EWsBcKinds<EWs1DBcEntry>& lists) {
  FmRainfallColumns columns;
  if (!fmiRainfallColumns(coverage, columns)) return;
  std::map<int, int> curveByElement;
  // The mean of two curves is the same for every element they meet: made once per pair.
  std::map<std::pair<int, int>, int> means;
  for (const fpolyrec* p = firstInnerPolygon(coverage); p; p = p->next) {
    if (atts.FindRow(FK_POLYGON, p->id) < 0) continue;
    const int series = fmiIntValue(atts, FK_POLYGON, p->id, columns.series);
    // A constant rate becomes a curve too, so that it can be averaged with a time series.
    const int curve = series == -1 ? fmiRateCurve(fmiDoubleValue(atts, FK_POLYGON, p->id, columns.rate))
                                   : xyCopySeries(series);
    std::vector<int> elements;
    fmGet1DElementsInPolygon(p, elements);
    for (const int element : elements) {
      // The first polygon to reach an element just records its curve; emplace leaves an existing
      // one in place for the averaging below.
      const auto [at, added] = curveByElement.emplace(element, curve);
      if (added) continue;
      const auto pair = std::make_pair(curve, at->second);
      auto mean = means.find(pair);
      // Each new curve is averaged with the result so far, so polygon order counts: rates 2, 4 and
      // 8 give 3, then 5.5, not the plain mean 4.67.
      if (mean == means.end())
        mean = means.emplace(pair, xyInterpolateSeries(curve, at->second, kWsBcCurveList, 0.5)).first;
      at->second = mean->second;
    }
  }
  EWs1DBcEntry entry;
  // The map yields the elements in ascending order, one entry for each.
  for (const auto& [element, curve] : curveByElement) {
    entry.id2 = element;
    entry.curveId = curve;
    lists.Append(static_cast<std::size_t>(columns.kind), entry);
  }
}
