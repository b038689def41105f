#include "geom/grid/Grid2DNodeScalars.h"

#include <algorithm>
#include <vector>

#include "data/DataSet.h"
#include "geom/grid/GridNodeCells.h"
#include "geom/grid/GridRecord.h"

void geSet2DNodeScalarsFromActiveDataSet() {
  gridrec& g = ge2DGrid();
  functionrec* data = g.exists() ? g.scalarData.GetActive(true) : nullptr;
  std::vector<float> values;
  std::vector<unsigned char> active;
  if (!data || !data->GetShownScalarValues(values, active) || values.empty()) return;
  if (g.gridType != kCellCentred) {
    for (gridnoderec* node : g.nodes)
      if (node && node->id >= 1 && static_cast<size_t>(node->id) <= values.size()) node->scalar = values[node->id - 1];
    return;
  }
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  const std::vector<NodeValue> mapped = noMapCellValuesToNodes(Grid2DNodeCells(), values, active, *low, *high);
  for (gridnoderec* node : g.nodes)
    if (node && node->id >= 1 && static_cast<size_t>(node->id) <= mapped.size())
      node->scalar = mapped[node->id - 1].value;
}
