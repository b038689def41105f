#include "geom/grid/Grid2DNodeScalars.h"

#include <algorithm>
#include <vector>

#include "data/DataSet.h"
#include "geom/grid/GridNodeCells.h"
#include "geom/grid/GridRecord.h"

namespace {

// The shown values of the grid's active scalar dataset; false without one.
bool activeValues(gridrec& g, std::vector<float>& values, std::vector<unsigned char>& active) {
  functionrec* data = g.exists() ? g.scalarData.GetActive(true) : nullptr;
  return data && data->GetShownScalarValues(values, active) && !values.empty();
}

void copyByNodeId(gridrec& g, const std::vector<float>& values) {
  for (gridnoderec* node : g.nodes)
    if (node && node->id >= 1 && static_cast<size_t>(node->id) <= values.size()) node->scalar = values[node->id - 1];
}

// A mesh-centred grid's nodes take the values as they are, a cell-centred grid's the mean of the active
// cells around them.
void setNodeScalars(gridrec& g, const EGrid3DNodeCells& cells) {
  std::vector<float> values;
  std::vector<unsigned char> active;
  if (!activeValues(g, values, active)) return;
  if (g.gridType != kCellCentred) {
    copyByNodeId(g, values);
    return;
  }
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  const std::vector<NodeValue> mapped = noMapCellValuesToNodes(cells, values, active, *low, *high);
  for (gridnoderec* node : g.nodes)
    if (node && node->id >= 1 && static_cast<size_t>(node->id) <= mapped.size())
      node->scalar = mapped[node->id - 1].value;
}

}  // namespace

void geSet2DNodeScalarsFromActiveDataSet() { setNodeScalars(ge2DGrid(), Grid2DNodeCells()); }

void geSet3DNodeScalarsFromActiveDataSet() { setNodeScalars(ge3DGrid(), Grid3DNodeCells()); }
