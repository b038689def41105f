#include "geom/grid/Grid2DNodeScalars.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "data/DataSet.h"
#include "data/DataSetOwner.h"
#include "data/DataSetRange.h"
#include "display/contour/ContourList.h"
#include "geom/grid/Grid2DContours.h"
#include "geom/grid/GridContourBuffers.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridNodeCells.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"

namespace {

// The dataset's shown values and activity; false without values.
bool shownValues(functionrec* data, const gridrec& g, std::vector<float>& values, std::vector<unsigned char>& active) {
  return data && g.exists() && data->GetShownScalarValues(values, active) && !values.empty();
}

// A cell-centred 2D grid's nodes take their active cells' values extrapolated with the cells'
// gradients (weighted in the grid's plane, so that the old z does not weigh in); 0 without one.
std::vector<float> cornerValues(gridrec& g, const std::vector<float>& values, float low, float high) {
  gdiCompute2DCellGradients(values.data(), 0);
  std::vector<float> byNode(static_cast<std::size_t>(std::max(g.NumNodes(), 0)), 0.0f);
  for (int id = 1; id <= static_cast<int>(std::min(byNode.size(), g.nodes.size())); ++id) {
    if (geCount2DNodeCells(id, true) == 0) continue;
    Point3d at;
    geGet2DNodeLocation(&at, id);
    byNode[id - 1] = std::clamp(gdi2DCornerValue(at.x, at.y, at.z, id, values.data()), low, high);
  }
  return byNode;
}

// The range of the step's active values, as the step's own range is taken: an inactive cell's
// placeholder (a dry or no-flow head) must not widen the range the node values are kept in.
std::pair<float, float> activeRange(const gridrec& g, const std::vector<float>& values,
                                    const std::vector<unsigned char>& active) {
  const int objectType = g.moduleKind == kGridModule2D ? OBJECT_GRID2D : OBJECT_GRID3D;
  float low = 0.0f, high = 0.0f;
  if (fnValueRangeOn(objectType, values, active, values.size(), low, high)) return {low, high};
  const auto [first, last] = std::minmax_element(values.begin(), values.end());
  return {*first, *last};
}

// The values at the grid's nodes, by node id - 1: a mesh-centred grid's as they are, a cell-centred
// grid's from the active cells around each node, within the values' range.
std::vector<float> nodeValues(gridrec& g, const EGrid3DNodeCells& cells, std::vector<float> values,
                              const std::vector<unsigned char>& active) {
  if (g.gridType != kCellCentred) return values;
  const auto [low, high] = activeRange(g, values, active);
  if (&g == &ge2DGrid() && values.size() >= static_cast<std::size_t>(g.NumCells()))
    return cornerValues(g, values, low, high);
  std::vector<float> byNode;
  for (const NodeValue& node : noMapCellValuesToNodes(cells, values, active, low, high)) byNode.push_back(node.value);
  return byNode;
}

// The grid's nodes take the values by id - 1 (those beyond the values keep theirs) into their
// scalar or z column.
template <typename Write>
void writeGridNodesById(gridrec& g, const std::vector<float>& byNode, Write write) {
  const size_t n = std::min(byNode.size(), g.nodes.size());
  for (size_t at = 0; at < n; ++at) write(at, byNode[at]);
}

// The cells take the activity of the dataset's current step (without one, of the simulation), and a
// node is active while an active cell touches it.
void applyDataSetActivity(gridrec& g, void (*setNodeActiveFlags)()) {
  g.BuildActiveCells(nullptr);
  setNodeActiveFlags();
}

void setNodeScalars(gridrec& g, const EGrid3DNodeCells& cells, void (*setNodeActiveFlags)()) {
  std::vector<float> values;
  std::vector<unsigned char> active;
  if (!shownValues(g.exists() ? g.scalarData.GetActive(true) : nullptr, g, values, active)) return;
  applyDataSetActivity(g, setNodeActiveFlags);
  writeGridNodesById(g, nodeValues(g, cells, std::move(values), active),
                     [&g](size_t at, float value) { g.nodes.scalars[at] = value; });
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
    for (size_t id = 1; id <= g.nodes.size(); ++id) {
      Point3d at;
      geGet3DNodeLocation(&at, static_cast<int>(id));
      g.nodes.scalars[id - 1] = static_cast<float>(at.z);
    }
    return;
  }
  setNodeScalars(g, Grid3DNodeCells(), geSet3DNodeActiveFlags);
}

void noApply2DGridElevations(functionrec* dataset) {
  gridrec& g = ge2DGrid();
  std::vector<float> values;
  std::vector<unsigned char> active;
  if (!shownValues(dataset, g, values, active)) return;
  try {
    g.nodes.giveOwnZ(g.elevation);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("noApply2DGridElevations");
    return;
  }
  writeGridNodesById(g, nodeValues(g, Grid2DNodeCells(true), std::move(values), active),
                     [&g](size_t at, float value) { g.nodes.z[at] = value; });
  cnFreeContourListRecord(g.contourList);
  g.displayDirty = ~0u;
}
