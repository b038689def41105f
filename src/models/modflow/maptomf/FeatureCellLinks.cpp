/*
 * Caches the grid cells of polygons and arcs by the feature's address and decides which polygon
 * supplies a shared column. mfiIntersectFeaturesWithGrid fills the caches up front, while the two
 * lookups also fill them on demand. Since addresses are the keys, mfiFreeFeatureCells must run
 * before features are replaced or another grid is used.
 */
#include "models/modflow/maptomf/FeatureCellLinks.h"

#include <map>
#include <utility>

#include "map/conmod/CovAtts.h"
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

// Per polygon, whether it supplies each of its columns' areal values; a polygon missing here
// supplies all of its columns.
std::map<const fpolyrec*, std::vector<bool>>& polygonArealUse() {
  static std::map<const fpolyrec*, std::vector<bool>> use;
  return use;
}

// A column under several polygons of the coverage takes its areal values from the one covering
// most of it, the last of them on ties.
void mfiResolveSharedPolygonCells(const coveragerec& coverage) {
  std::map<const gridcellrec*, std::pair<const fpolyrec*, std::size_t>> owner;
  for (const fpolyrec* polygon = coverage.polygons.head; polygon; polygon = polygon->next) {
    const fegridcells& cells = mfiPolygonCells(*polygon);
    std::vector<bool>& use = polygonArealUse()[polygon];
    use.assign(cells.cells.size(), true);
    for (std::size_t n = 0; n < cells.cells.size(); ++n) {
      // emplace leaves an earlier owner in place. With fractions 0.3, 0.6 and 0.6 the second
      // polygon takes the column from the first, then the third takes it from the second, as the
      // test below is strict.
      const auto [at, isNew] = owner.emplace(cells.cells[n], std::pair{polygon, n});
      if (isNew) continue;
      const auto [other, m] = at->second;
      if (cells.fractions[n] < mfiPolygonCells(*other).fractions[m]) {
        use[n] = false;
      } else {
        polygonArealUse()[other][m] = false;
        at->second = {polygon, n};
      }
    }
  }
}

}  // namespace

const fegridcells& mfiPolygonCells(const fpolyrec& polygon) {
  const auto [at, isNew] = polygonCells().try_emplace(&polygon);
  // The entry exists before the intersection runs, so a polygon that fails is kept as an empty
  // list and not tried again.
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
    const ECovAtts* atts = fcGetCoverageAtts(coverage);
    if (!atts) continue;
    for (const fpolyrec* polygon = coverage->polygons.head; polygon; polygon = polygon->next) mfiPolygonCells(*polygon);
    for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next) mfiArcCells(*arc);
    if (!atts->GetArealTypes().empty()) mfiResolveSharedPolygonCells(*coverage);
  }
}

std::vector<bool> mfiPolygonArealUse(const fpolyrec& polygon) {
  // find does not insert, so asking about an unresolved polygon leaves no empty entry that would
  // later read as no columns.
  const auto found = polygonArealUse().find(&polygon);
  if (found != polygonArealUse().end()) return found->second;
  return std::vector<bool>(mfiPolygonCells(polygon).cells.size(), true);
}

void mfiFreeFeatureCells() {
  // References handed out by the lookups become invalid here.
  polygonCells().clear();
  arcCells().clear();
  polygonArealUse().clear();
}
