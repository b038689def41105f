/*
 * Interpolates cell values to grid nodes, weighting each cell by the inverse square of its
 * distance. For each node, noMapCellValuesToNodes has noCollectNodeCells list the usable cells
 * with their distances, then passes the matching values to noInverseDistanceMean. Cells, values
 * and distances are parallel lists, so their order must stay the same between these steps.
 */
#include "data/tools/GridNodeValues.h"

#include <algorithm>
#include <cmath>

#include "base/progress/Progress.h"

namespace {

// Grids of more values than this show how far the mapping has got.
constexpr std::size_t kProgressValues = 2000;

}  // namespace

float noInverseDistanceMean(const std::vector<float>& values, const std::vector<double>& distances) {
  if (values.empty()) return 0.0f;
  if (values.size() == 1) return values.front();
  double weighted = 0.0, total = 0.0;
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (distances[k] == 0.0) return values[k];  // the node sits on the centroid
    // Values 10 and 20 at distances 1 and 2 get weights 1 and 0.25, so the mean is 15 / 1.25 = 12.
    const double w = 1.0 / (distances[k] * distances[k]);
    weighted += w * values[k];
    total += w;
  }
  return static_cast<float>(weighted / total);
}

void noCollectNodeCells(const EGrid3DNodeCells& grid, int nodeId, std::size_t numCells,
                        const std::vector<unsigned char>& cellActive, std::vector<int>& cells,
                        std::vector<double>& distances) {
  grid.GetNodeCells(nodeId, cells);
  const Point3d at = grid.GetNodeLocation(nodeId);
  distances.clear();
  auto inactive = [&](int cell) {
    // An id of 0 or less wraps to a huge index and is dropped by the same test as an id past the
    // values.
    const std::size_t c = static_cast<std::size_t>(cell - 1);
    return c >= numCells || (!cellActive.empty() && (c >= cellActive.size() || !cellActive[c]));
  };
  // Cells are removed before distances are measured, which keeps both lists equal in length and
  // order.
  cells.erase(std::remove_if(cells.begin(), cells.end(), inactive), cells.end());
  for (int cell : cells) {
    const Point3d centre = grid.GetCellCentroid(cell);
    distances.push_back(std::hypot(at.x - centre.x, at.y - centre.y, at.z - centre.z));
  }
}

std::vector<NodeValue> noMapCellValuesToNodes(const EGrid3DNodeCells& grid, const std::vector<float>& cellValues,
                                              const std::vector<unsigned char>& cellActive, float low, float high) {
  std::vector<NodeValue> nodes(static_cast<std::size_t>(std::max(grid.NumNodes(), 0)));
  EProgress progress;
  if (cellValues.size() > kProgressValues) progress.Begin("Mapping cell scalar values to nodes");
  std::vector<int> cells;
  std::vector<float> values;
  std::vector<double> distances;
  for (std::size_t n = 0; n < nodes.size(); ++n) {
    progress.Update(static_cast<double>(n) / static_cast<double>(nodes.size()));
    noCollectNodeCells(grid, static_cast<int>(n) + 1, cellValues.size(), cellActive, cells, distances);
    if (cells.empty()) continue;
    values.clear();
    for (int cell : cells) values.push_back(cellValues[static_cast<std::size_t>(cell - 1)]);
    // Clamped as the display expects: first to the maximum, then to the minimum.
    float v = noInverseDistanceMean(values, distances);
    if (v > high) v = high;
    // Should low be above high, this second test wins and the node gets low.
    if (v < low) v = low;
    nodes[n] = {v, true};
  }
  return nodes;
}
