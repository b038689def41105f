#include "app/mesh/MeshTimeSeries.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/DataSetSeries.h"
#include "edit/selection/MeshNodeSelections.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "plots/factory/EPlotDataSet1DReach.h"
#include "plots/factory/EPlotDataSetTimeseries.h"
#include "plots/widget/PlotData.h"

namespace {

// "Select Nodes" of the 2D mesh; "Select Boundary Nodes" and "Select Nodes" of the 3D mesh; the 1D
// mesh's node selection.
constexpr int k2DMeshTool = 33792, k3DMeshTools[] = {34560, 34564}, k1DMeshTool = 38652;

// A transient active dataset's values at the ids; nothing for a steady one or none.
plItemSeries transientSeries(functionrec* dataset, const std::vector<int>& ids) {
  if (!dataset || !fnIsTransient(dataset)) return {};
  return fnItemSeries(*dataset, ids, "Node Id: ");
}

plItemSeries meshSeries(meshrec& mesh) {
  std::vector<int> ids;
  for (const noderec* node : seSelectedMeshNodes(mesh)) ids.push_back(node->id);
  return transientSeries(mesh.GetScalarDataSetList().GetActive(false), ids);
}

plItemSeries oneDMeshSeries() {
  E1DMesh* mesh = ptGet1DMesh();
  if (!mesh) return {};
  std::vector<int> ids;
  for (std::size_t i = 0; i < mesh->pointFlags.size(); ++i)
    if (mesh->pointFlags[i]) ids.push_back(static_cast<int>(i) + 1);
  return transientSeries(mesh->nodeDataSets.GetActive(false), ids);
}

// A segment that touches the point; -1 for a lone point.
int segmentAt(const E1DMesh& mesh, int point) {
  for (std::size_t s = 0; s < mesh.segments.size(); ++s)
    if (mesh.segments[s].first == point || mesh.segments[s].second == point) return static_cast<int>(s);
  return -1;
}

std::optional<plReachSeries> reachSeries() {
  E1DMesh* mesh = ptGet1DMesh();
  if (!mesh) return std::nullopt;
  plReachSeries reaches;
  reaches.points = static_cast<int>(mesh->points.size());
  std::vector<float> values;
  std::vector<unsigned char> active;
  if (functionrec* dataset = mesh->nodeDataSets.GetActive(false))
    dataset->GetScalarValues(dataset->GetCurrentTimestep(), values, active);
  std::vector<bool> inReach(mesh->points.size(), false);
  for (std::size_t j = 0; j < mesh->points.size() && j < mesh->pointFlags.size(); ++j) {
    if (!mesh->pointFlags[j] || inReach[j]) continue;
    const int segment = segmentAt(*mesh, static_cast<int>(j));
    if (segment < 0) continue;
    std::vector<int> points, segments;
    mesh->GetReach(segment, 0, points, segments);
    if (points.empty()) continue;
    // Every node of the reach is placed by its distance in the x-y plane from the reach's origin,
    // the selected node that found the reach.
    const Point3d& origin = mesh->points[j];
    std::vector<double> x, y;
    for (int p : points) {
      inReach[std::size_t(p)] = true;
      const Point3d& at = mesh->points[std::size_t(p)];
      x.push_back(std::hypot(at.x - origin.x, at.y - origin.y));
      y.push_back(std::size_t(p) < values.size() ? values[std::size_t(p)] : PLOT_MISSING_VALUE);
    }
    reaches.labels.push_back("Node Ids: " + std::to_string(points.front() + 1) + " - " +
                             std::to_string(points.back() + 1));
    reaches.x.push_back(std::move(x));
    reaches.y.push_back(std::move(y));
  }
  return reaches;
}

}  // namespace

void meInstallMeshTimeSeriesSources() {
  plSetToolSeriesSource(k2DMeshTool, [] { return meshSeries(me2DMesh()); });
  for (int tool : k3DMeshTools) plSetToolSeriesSource(tool, [] { return meshSeries(me3DMesh()); });
  plSetToolSeriesSource(k1DMeshTool, oneDMeshSeries);
  plSetReachSource(reachSeries);
}
