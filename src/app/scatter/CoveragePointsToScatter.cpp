/*
 * Converts coverages to 2D scatter sets, with each feature's z kept as an "elevation" data set
 * instead of in the point. Features at a location already taken are marked first; the later loops
 * skip them, which keeps points, ids and elevations in step. The run over several coverages picks
 * the plain conversion or the one for observations, depending on whether a coverage has both
 * measurements and points.
 */
#include "app/scatter/CoveragePointsToScatter.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <utility>

#include "app/scatter/ObservationPointsToScatter.h"
#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/scatter/ScatterConversions.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/VertexList.h"

namespace {

// Marks the features whose location an earlier one took, one warning each; returns how many stay.
int markDuplicates(CoveragePoints& coverage) {
  // Locations match only when x and y are exactly equal, and z plays no part: 10.001 and 10.002
  // stay apart although the warning would print both as 10.00.
  std::set<std::pair<double, double>> taken;
  int kept = 0;
  // Points go before nodes, so where both share a location the point stays and the node is
  // ignored.
  for (auto* features : {&coverage.points, &coverage.nodes})
    for (CoverageFeature& f : *features) {
      // insert reports false in second when the pair was there already. The flag is written for
      // every feature, so marks from an earlier conversion do not linger.
      f.ignored = !taken.insert({f.x, f.y}).second;
      if (!f.ignored) {
        ++kept;
        continue;
      }
      char where[160];
      std::snprintf(where, sizeof where, "x = %1.2f, y = %1.2f, z = %1.2f", f.x, f.y, 0.0);
      utMessage(MSG_WARNING, std::string("The coverage point at the location ") + where + " has the" +
                                 " same X,Y location as a previous point. It will be ignored.");
    }
  return kept;
}

}  // namespace

bool scConvertMapToData(CoveragePoints& coverage) {
  if (coverage.points.empty() && coverage.nodes.empty()) {
    utMessage(MSG_WARNING, "No points in the coverage to convert.");
    return false;
  }
  const int kept = markDuplicates(coverage);
  std::string name = coverage.name;
  // The duplicates have been marked and reported by now, but cancelling still leaves the project
  // unmodified.
  if (!scAskConvertedSetName(name)) return false;
  setProjectModifiedFlags(0x1, 1);
  scatterrec* set = scStartConvertedSet(SCATTER_KIND_2D, name);
  if (!set || !coverage.hasAttributes) return false;
  std::vector<float> elevations;
  elevations.reserve(static_cast<std::size_t>(kept));
  for (const auto* features : {&coverage.points, &coverage.nodes})
    for (const CoverageFeature& f : *features) {
      if (f.ignored) continue;
      // The id is one more than the number of points kept so far, so ids have no gaps: of three
      // features with the second ignored, the first gets 1 and the third 2.
      if (!scPushConvertedPoint(*set, f.x, f.y, 0.0, static_cast<int>(elevations.size()) + 1)) {
        utOutOfMemory("scConvertMapToData");
        return false;
      }
      // Appended only after the push succeeded, so entry k always belongs to the k-th point made.
      elevations.push_back(static_cast<float>(f.z));
    }
  // Pushed points stand in reverse order; turning the list round makes it match the elevations.
  vrReverseVertexList(set->points);
  EDataSetList::ScalarSteps steps;
  steps.name = "elevation";
  // One activity flag a point, as every scatter set's data set has; the step writes none (all active).
  steps.nc = kept;
  steps.times = {0.0};
  // There is at least one elevation, since the coverage is not empty and its first feature can
  // never be a duplicate. Otherwise the two iterators could not be dereferenced.
  const auto [low, high] = std::minmax_element(elevations.begin(), elevations.end());
  steps.minima = {*low};
  steps.maxima = {*high};
  // The vector is moved away last, after the extremes have been read through iterators into it.
  steps.values = {std::move(elevations)};
  EDataSetNodePool pool;
  // A tree node for the data set is made only if the set itself has one to hang it under.
  functionrec* elevation = fnNewFunctionToScalarList(&set->points.scalars, set->kind, steps, set->treeItem,
                                                      set->treeItem ? pool.Make(false) : nullptr, nullptr);
  fnRefreshActiveFunction(false, SCATTER_KIND_2D);
  scComputeScatterSetCenter(set);
  scAddDataSet(elevation, scGetActiveScatterSet(scGet2DScatterList()));
  return true;
}

bool scConvertCoveragesToScatterSets(const std::vector<CoveragePoints*>& coverages) {
  EWaitCursor wait;
  for (CoveragePoints* coverage : coverages) {
    if (!coverage || !coverage->hasAttributes) continue;
    if (coverage->measurements.empty() || coverage->points.empty()) {
      // The result is dropped on purpose of the loop: a coverage that gives no set does not keep
      // the next ones from being converted.
      scConvertMapToData(*coverage);
    } else if (!scConvertObservationCoverage(*coverage, wait)) {
      return false;
    }
  }
  return true;
}
