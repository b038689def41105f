#include "geom/grid/Grid2DNodeScalars.h"

#include <algorithm>
#include <vector>

#include "data/DataSet.h"
#include "data/tools/GridNodeValues.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"

namespace {

class Grid2DNodeCells : public EGrid3DNodeCells {
 public:
  int NumNodes() const override { return ge2DGrid().NumNodes(); }
  void GetNodeCells(int nodeId, std::vector<int>& cellIds) const override {
    int ids[4];
    const int n = geGet2DNodeCellIds(nodeId, ids, 0);
    cellIds.assign(ids, ids + std::max(n, 0));
  }
  Point3d GetNodeLocation(int nodeId) const override {
    Point3d at;
    geGet2DNodeLocation(&at, nodeId);
    return at;
  }
  Point3d GetCellCentroid(int cellId) const override {
    Point3d at;
    geGet2DCellCentroid(&at, cellId);
    return at;
  }
};

}  // namespace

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
