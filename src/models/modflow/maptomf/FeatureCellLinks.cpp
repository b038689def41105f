#include "models/modflow/maptomf/FeatureCellLinks.h"

#include <map>

#include "map/conmod/CovAttsRegistry.h"
#include "map/features/FeatureRecords.h"

namespace {

std::map<const fpolyrec*, fegridcells>& polygonCells() {
  static std::map<const fpolyrec*, fegridcells> cells;
  return cells;
}

std::map<const farcrec*, fearcgridcells>& arcCells() {
  static std::map<const farcrec*, fearcgridcells> cells;
  return cells;
}

}  // namespace

const fegridcells& mfiPolygonCells(const fpolyrec& polygon) {
  const auto [at, isNew] = polygonCells().try_emplace(&polygon);
  if (isNew && !feIntersectFpolyWithGrid(&polygon, at->second)) at->second = {};
  return at->second;
}

const fearcgridcells& mfiArcCells(const farcrec& arc) {
  const auto [at, isNew] = arcCells().try_emplace(&arc);
  if (isNew) feIntersectFarcWithGrid(&arc, at->second);
  return at->second;
}

void mfiIntersectFeaturesWithGrid(const std::vector<coveragerec*>& coverages) {
  for (const coveragerec* coverage : coverages) {
    if (!fcGetCoverageAtts(coverage)) continue;
    for (const fpolyrec* polygon = coverage->polygons.head; polygon; polygon = polygon->next) mfiPolygonCells(*polygon);
    for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next) mfiArcCells(*arc);
  }
}

void mfiFreeFeatureCells() {
  polygonCells().clear();
  arcCells().clear();
}
