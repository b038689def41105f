#include "app/grid/GridTimeSeries.h"

#include <vector>

#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/DataSetSeries.h"
#include "edit/selection/GridSelections.h"
#include "geom/grid/GridRecord.h"
#include "plots/factory/EPlotDataSetTimeseries.h"

namespace {

// "Select Cells", "Select i", "Select j", "Select Node" of the 2D grid; "Select Cells", "Select i",
// "Select j", "Select k", "Select Node" of the 3D grid.
constexpr int k2DGridTools[] = {34048, 34049, 34050, 34051};
constexpr int k3DGridTools[] = {34816, 34819, 34820, 34821, 34825};

plItemSeries gridSeries(bool is2D) {
  gridrec& grid = geGrid(is2D);
  functionrec* dataset = grid.scalarData.GetActive(false);
  const bool cells = grid.gridType == kCellCentred;
  // The 3D grid's cell values show even for a steady dataset; every other source needs steps.
  if (!dataset || (!(cells && !is2D) && !fnIsTransient(dataset))) return {};
  std::vector<int> ids;
  if (cells) {
    for (const gridcellrec* cell : is2D ? seGetSelected2DGridCells() : seGetSelectedGridCells())
      ids.push_back(static_cast<int>(cell->id()));
    return fnItemSeries(*dataset, ids, "Cell Id: ");
  }
  for (const gridnoderec* node : is2D ? seGetSelected2DGridNodes() : seGetSelectedGridNodes()) ids.push_back(node->id());
  return fnItemSeries(*dataset, ids, "Node Id: ");
}

}  // namespace

void gdInstallGridTimeSeriesSources() {
  for (int tool : k2DGridTools) plSetToolSeriesSource(tool, [] { return gridSeries(true); });
  for (int tool : k3DGridTools) plSetToolSeriesSource(tool, [] { return gridSeries(false); });
}
