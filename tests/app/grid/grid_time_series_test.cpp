// The data-set time-series plot over the grids' selections: at most five subsets in selection order,
// one point per time step, cell values of a steady 3D grid dataset but not of a mesh-centred one, and
// a tool no grid serves leaving the chart as it was.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/grid/GridTimeSeries.h"
#include "core/shell/CurrentModule.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/SelectionState.h"
#include "geom/grid/GridFixture.h"
#include "plots/factory/PlotFactory.h"
#include "plots/widget/PlotList.h"
#include "plots/widget/PlotTestCharts.h"

namespace {

// Each test builds a grid, gives it an active dataset, selects items, makes a selection tool
// current and only then creates the plot, which takes its subsets from that state. Values encode
// their step and item id, so a number read from the plot shows where it came from. After a later
// change of grid type, tool or selection, SelectPoint(-1) makes the plot look at that state again.
constexpr int kSelect3DCells = 34816, kSelect2DNode = 34051;

class GridTimeSeriesTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    plSetChartFactory([this](const plChartRequest& request) {
      windows.push_back(std::make_unique<TestChartWindow>());
      windows.back()->request = request;
      // The plot gets a plain pointer while the fixture keeps ownership. Holding each window by
      // unique_ptr keeps its address valid when the vector grows.
      return windows.back().get();
    });
    gdInstallGridTimeSeriesSources();
  }
  void TearDown() override {
    // Looping over a copy keeps the iteration valid whatever deleting a plot does to the list. The
    // chart windows still exist here, as fixture members are destroyed after TearDown.
    const std::vector<EPlot*> left = plPlotList().Plots();
    for (EPlot* plot : left) delete plot;
    // The factory captured this fixture, so it must not outlive it.
    plSetChartFactory({});
    tnSetCurrentTool(0);
    GridFixture::TearDown();
  }
  // Step s of the active dataset holds 100 s + the item's id at every item.
  static void activate(bool is2D, int items, int steps) {
    gridrec& g = geGrid(is2D);
    EDataSetList::ScalarSteps data;
    data.name = "head";
    for (int s = 0; s < steps; ++s) {
      data.times.push_back(10.0 * s);
      data.values.emplace_back();
      // Item 5 at step 9 gets 100 * 9 + 5 = 905, at time 10 * 9 = 90.
      for (int id = 1; id <= items; ++id) data.values.back().push_back(float(100 * s + id));
    }
    functionrec* d = g.scalarData.NewScalarDataSet(is2D ? kGridModule2D : kGridModule3D, data, nullptr, nullptr);
    ASSERT_NE(d, nullptr);
    g.scalarData.SetActive(d);
  }
  static EPlot* newPlot() { return NewPlotWindowByType("Data Set Time Series", ""); }

  std::vector<std::unique_ptr<TestChartWindow>> windows;
};

TEST_F(GridTimeSeriesTest, TheSelected3DGridCellsGiveAtMostFiveSubsets) {
  build3D(2, 2, 2);
  activate(false, 8, 1);
  // Six cells are selected, one more than the plot takes, so cell 6 must be missing from the
  // labels.
  for (int id = 1; id <= 6; ++id) seToggleGridCell(id, false, false);
  tnSetCurrentTool(kSelect3DCells);
  EPlot* plot = newPlot();
  ASSERT_NE(plot, nullptr);
  EXPECT_EQ(plot->GetIntProperty(PLOT_NUM_SUBSETS), 5);
  EXPECT_EQ(plot->GetIntProperty(PLOT_NUM_POINTS), 1) << "a steady dataset gives one point per cell";
  std::vector<std::string> labels;
  plot->GetSubsetLabels(labels);
  EXPECT_EQ(labels, (std::vector<std::string>{"Cell Id: 1", "Cell Id: 2", "Cell Id: 3", "Cell Id: 4", "Cell Id: 5"}));
  EXPECT_EQ(plot->GetDoubleArray(PLOT_Y_VALUES)[4], 5.0);
  EXPECT_EQ(plot->Chart()->subtitle, "");

  // Only the grid type changes: selection, tool and one-step dataset stay, so the type alone takes
  // the subsets from five to none.
  ge3DGrid().gridType = kMeshCentred;
  plot->SelectPoint(-1);
  EXPECT_EQ(plot->GetIntProperty(PLOT_NUM_SUBSETS), 0) << "a mesh-centred grid needs a transient dataset";
}

TEST_F(GridTimeSeriesTest, OneNodeOfAMeshCentred2DGridGivesItsSeriesAndSubtitle) {
  build2D(3, 3);
  ge2DGrid().gridType = kMeshCentred;
  activate(true, ge2DGrid().NumNodes(), 10);
  seInsertGridNodeIntoSelecteds(ge2DGrid().nodes[4], SE_NO_DRAW, kGridModule2D);
  tnSetCurrentTool(kSelect2DNode);
  EPlot* plot = newPlot();
  ASSERT_NE(plot, nullptr);
  EXPECT_EQ(plot->GetIntProperty(PLOT_NUM_SUBSETS), 1);
  EXPECT_EQ(plot->GetIntProperty(PLOT_NUM_POINTS), 10);
  std::vector<std::string> labels;
  plot->GetSubsetLabels(labels);
  EXPECT_EQ(labels, (std::vector<std::string>{"Node Id: 5"}));
  EXPECT_EQ(plot->Chart()->subtitle, "Node Id: 5");
  EXPECT_EQ(plot->GetDoubleArray(PLOT_X_VALUES)[9], 90.0);
  EXPECT_EQ(plot->GetDoubleArray(PLOT_Y_VALUES)[9], 905.0);

  tnSetCurrentTool(0);  // no grid's tool: the chart keeps its data
  // With the selection empty as well, a plot that read it again would lose its one subset.
  seClearSelectedGridNodes(true, kGridModule2D);
  plot->SelectPoint(-1);
  EXPECT_EQ(plot->GetIntProperty(PLOT_NUM_SUBSETS), 1);
}

}  // namespace
