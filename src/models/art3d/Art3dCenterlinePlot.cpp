/*
 * Plots one row of 3D grid nodes as a concentration curve. artCenterlinePlot gets the active
 * dataset, opens the window, sets the titles and applies the data; the curve's values come from
 * the nodes' own scalars, while the dataset supplies only the subtitle.
 */
#include "models/art3d/Art3dCenterlinePlot.h"

#include <cstdio>

#include "base/units/Units.h"
#include "data/DataSet.h"
#include "data/DataSetNode.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/art3d/Art3dViews.h"
#include "plots/factory/PlotFactory.h"

namespace {

// Units label ids of concentration and length.
enum { kConcentrationUnits = 20450, kLengthUnits = 20000 };

std::string unitsLabel(int id) {
  std::string label;
  return gnGetUnitsLabel(id, label) ? label : std::string();
}

}  // namespace

EPlotSeriesData artCenterlineData() {
  const gridrec& grid = ge3DGrid();
  const int nx = grid.countX, ny = grid.countY, nz = grid.countZ;
  EPlotSeriesData data;
  data.SetSize(1, nx + 1, 0);
  // Returns before the division by nx below.
  if (nx <= 0) return data;
  const double spacing = grid.lengthX / nx;
  // Integer division picks the middle: ny = 5 gives row 3, ny = 4 gives row 2.
  const int row = (ny + 1) / 2;
  int point = 0;
  for (const gridnoderec* node : grid.nodes) {
    const GridIndices at = geGetNodeIndices(grid, *node);
    if (at.i != row || at.k != nz) continue;
    // Keeps the index within the nx + 1 points reserved above.
    if (point > nx) break;
    // Points follow the order of grid.nodes, not a sort by distance. With lengthX = 100 and nx = 4
    // the spacing is 25, so a node with j = 3 lies at 75.
    data.SetXY(0, point++, at.j * spacing, node->scalar());
  }
  return data;
}

std::string artCenterlineSubtitle(functionrec& dataset) {
  const EDataSetNode* node = dataset.GetTreeItem();
  // A dataset without a tree item gets an empty solution name.
  const std::string solution = node ? node->GetParentName() : std::string();
  const double time = dataset.GetTime(dataset.GetCurrentTimestep());
  char text[64];
  std::snprintf(text, sizeof text, "%f", time);
  return "Solution: " + solution + "  Specie: " + dataset.GetName() + "  Time: " + text;
}

void artCenterlinePlot() {
  functionrec* dataset = artActiveSolutionDataset();
  if (!dataset) return;
  EPlot* plot = NewPlotWindowByType("Generic", "");
  if (!plot) return;
  plot->SetYAxisTitle("Concentration " + unitsLabel(kConcentrationUnits));
  plot->SetXAxisTitle("Distance from source " + unitsLabel(kLengthUnits));
  plot->SetTitle("Centerline Plot");
  plot->SetSubTitle(artCenterlineSubtitle(*dataset));
  artCenterlineData().Apply(plot->ChartWindow());
  plot->Redraw();
}
