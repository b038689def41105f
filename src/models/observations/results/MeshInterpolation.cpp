/*
 * Fills a time-by-point matrix by interpolating nodal values of the 3D mesh solution. A point
 * whose weights are in the coverage's cache is a plain weighted sum; any other goes through
 * PointLocator, whose weights then enter the cache and serve the remaining times. The cache is
 * read before the loop and written after it, if it has grown.
 */
#include "models/observations/results/MeshInterpolation.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "base/text/GuidText.h"
#include "core/shell/GraphicsStatus.h"
#include "data/DataSet.h"
#include "data/tools/SolutionQueries.h"
#include "geom/mesh/ElementSearch3D.h"
#include "geom/mesh/record/MeshRecord.h"
#include "map/features/FeatureRecords.h"
#include "models/observations/points/ObservationSampling.h"
#include "models/observations/results/ObservationWeightCache.h"

namespace {

constexpr char kStatusText[] = "Interpolating 3d Mesh to Observation Points ...";
// Counts points multiplied by times: 2 points at 2 times still try the closest node first, while 5
// points at 1 time build the grid at once.
constexpr std::size_t kSearchGridPointTimes = 4;

// Node ids start at 1, so node n reads values[n - 1]. Weights 0.25 on node 3 and 0.75 on node 7,
// with values 10 and 20 there, give 17.5. One outside weight or a node beyond the values makes the
// whole point outside, never a partial sum.
float cachedValue(const EObsWeightCache::NodeWeights& weights, const std::vector<float>& values) {
  float sum = 0.0f;
  for (const auto& [node, weight] : weights) {
    if (weight == OB_OUTSIDE_WEIGHT || node < 1 || static_cast<std::size_t>(node) > values.size())
      return static_cast<float>(OB_OUTSIDE_WEIGHT);
    sum += static_cast<float>(weight) * values[static_cast<std::size_t>(node - 1)];
  }
  return sum;
}

// Finds the point's element the first time the point is met; the search grid is built when many
// point-times are asked for or the search around the closest node fails.
class PointLocator {
 public:
  PointLocator(const meshrec& mesh, std::size_t pointTimes) : mesh_(mesh), pointTimes_(pointTimes) {}
  // Clears the status text only if Locate put it up, so a call served wholly from the cache leaves
  // the status line untouched.
  ~PointLocator() {
    if (shown_) ShowGraphicsStatusText("");
  }

  std::optional<double> Locate(const Point3d& p, const std::vector<float>& values,
                               EObsWeightCache::NodeWeights& weights) {
    if (!shown_) {
      shown_ = true;
      ShowGraphicsStatusText(kStatusText);
      if (pointTimes_ > kSearchGridPointTimes) BuildGrid();
    }
    double value = 0.0;
    // Once a grid exists, this search is skipped for later points too. Both searches fill the
    // weights along with the value.
    if (!grid_ && elFindElementNearClosestNode(mesh_.nodes, p.x, p.y, p.z, values.data(), &value, &weights))
      return value;
    BuildGrid();
    if (elFindElementAndInterpolate(*grid_, p.x, p.y, p.z, values.data(), &value, &weights)) return value;
    return std::nullopt;
  }

 private:
  void BuildGrid() {
    if (!grid_) grid_ = elBuildElementSearchGrid(mesh_.elements);
  }

  // Held by reference, so the mesh must outlive the locator.
  const meshrec& mesh_;
  std::size_t pointTimes_;
  std::optional<elElementSearchGrid> grid_;
  bool shown_ = false;
};

}  // namespace

void obInterpolateMeshToPoints(const std::vector<int>& ids, const std::vector<Point3d>& coordinates,
                               std::vector<std::vector<double>>& values, const std::vector<double>& times,
                               functionrec* dataset, const coveragerec* coverage) {
  if (!dataset || !coverage || !fnIsSolutionFunction(dataset)) return;
  const meshrec& mesh = me3DMesh();
  EObsWeightCache cache;
  cache.Read(*coverage, mesh.nodes.maxNodeId);
  PointLocator locator(mesh, ids.size() * times.size());
  const std::size_t count = std::min(ids.size(), coordinates.size());
  const std::string guid = utGuidToText(coverage->guid);
  std::vector<std::string> keys;
  // The key uses the coverage GUID and the point id, not the position, so points sharing an id
  // share their weights.
  for (std::size_t p = 0; p < count; ++p) keys.push_back(EObsWeightCache::Key(guid, ids[p]));
  const std::size_t cached = cache.Size();
  std::vector<float> nodeValues;
  for (std::size_t t = 0; t < times.size() && t < values.size(); ++t) {
    if (!obGetStepValuesAtTime(*dataset, times[t], nodeValues)) return;
    for (std::size_t p = 0; p < count && p < values[t].size(); ++p) {
      if (const EObsWeightCache::NodeWeights* weights = cache.Find(keys[p])) {
        values[t][p] = static_cast<double>(cachedValue(*weights, nodeValues));
        continue;
      }
      EObsWeightCache::NodeWeights weights;
      if (const std::optional<double> value = locator.Locate(coordinates[p], nodeValues, weights)) {
        // Narrowed to float so that a freshly located point has the same precision as one computed
        // by cachedValue.
        values[t][p] = static_cast<double>(static_cast<float>(*value));
        cache.Set(keys[p], std::move(weights));
      } else {
        // The miss is recorded too, which spares later times the failed search. The cell keeps
        // what the caller put in it.
        cache.SetOutside(keys[p]);
      }
    }
  }
  // Weights found by this call are kept for the next; a cache that gained none is on file already.
  if (cache.Size() != cached) cache.Write(*coverage);
}
