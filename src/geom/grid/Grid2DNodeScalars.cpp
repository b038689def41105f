#include "geom/grid/Grid2DNodeScalars.h"

#include <algorithm>
#include <vector>

#include "data/DataSet.h"
#include "display/contour/ContourList.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridNodeCells.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"

namespace {

// The dataset's shown values at the grid's nodes, by node id - 1: a mesh-centred grid's as they are, a
// cell-centred grid's the mean of the active cells around each node, within the values' range. False
// without values.
bool gridNodeValuesOfDataSet(functionrec* data, const gridrec& g, const EGrid3DNodeCells& cells,
                             std::vector<float>& byNode) {
  std::vector<float> values;
  std::vector<unsigned char> active;
  if (!data || !g.exists() || !data->GetShownScalarValues(values, active) || values.empty()) return false;
  if (g.gridType != kCellCentred) {
    byNode = std::move(values);
    return true;
  }
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  const std::vector<NodeValue> mapped = noMapCellValuesToNodes(cells, values, active, *low, *high);
  byNode.clear();
  for (const NodeValue& node : mapped) byNode.push_back(node.value);
  return true;
}

template <typename Write>
void writeGridNodesById(gridrec& g, const std::vector<float>& byNode, Write write) {
  for (gridnoderec* node : g.nodes)
    if (node->id >= 1 && static_cast<size_t>(node->id) <= byNode.size()) write(*node, byNode[node->id - 1]);
}

// The cells take the activity of the dataset's current step (without one, of the simulation), and a
// node is active while an active cell touches it.
void applyDataSetActivity(gridrec& g, void (*setNodeActiveFlags)()) {
  g.BuildActiveCells(nullptr);
  setNodeActiveFlags();
}

void setNodeScalars(gridrec& g, const EGrid3DNodeCells& cells, void (*setNodeActiveFlags)()) {
  functionrec* active = g.exists() ? g.scalarData.GetActive(true) : nullptr;
  std::vector<float> byNode;
  if (!gridNodeValuesOfDataSet(active, g, cells, byNode)) return;
  applyDataSetActivity(g, setNodeActiveFlags);
  writeGridNodesById(g, byNode, [](gridnoderec& node, float value) { node.scalar = value; });
}

}  // namespace

// In the grid's plane: the nodes' z follows the datasets and must not weigh in the next mapping.
void geSet2DNodeScalarsFromActiveDataSet() { setNodeScalars(ge2DGrid(), Grid2DNodeCells(true), geSet2DNodeActiveFlags); }

void geSet3DNodeScalarsFromActiveDataSet() {
  gridrec& g = ge3DGrid();
  // The elevation dataset of a cell-centred grid holds the cells' centres; a node shows its own z,
  // not a mean of the centres around it.
  functionrec* active = g.exists() ? g.scalarData.GetActive(true) : nullptr;
  if (g.gridType == kCellCentred && active && active == g.scalarData.secondActive()) {
    std::vector<float> values;
    std::vector<unsigned char> flags;
    if (!active->GetShownScalarValues(values, flags) || values.empty()) return;
    applyDataSetActivity(g, geSet3DNodeActiveFlags);
    for (gridnoderec* node : g.nodes) {
      Point3d at;
      geGet3DNodeLocation(&at, node->id);
      node->scalar = static_cast<float>(at.z);
    }
    return;
  }
  setNodeScalars(g, Grid3DNodeCells(), geSet3DNodeActiveFlags);
}

void noApply2DGridElevations(functionrec* dataset) {
  gridrec& g = ge2DGrid();
  std::vector<float> byNode;
  if (!gridNodeValuesOfDataSet(dataset, g, Grid2DNodeCells(true), byNode)) return;
  writeGridNodesById(g, byNode, [](gridnoderec& node, float value) { node.z = value; });
  cnFreeContourListRecord(g.contourList);
  g.displayDirty = ~0u;
}
