// The data-set plots over the 1D mesh: the reaches through its selected nodes, each node placed by
// its x-y distance from the reach's origin, and the time series of its selected nodes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/mesh/MeshTimeSeries.h"
#include "core/shell/CurrentModule.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tree/TreeKinds.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "plots/factory/PlotFactory.h"
#include "plots/widget/PlotList.h"
#include "plots/widget/PlotTestCharts.h"

namespace {

// Each test gets a fresh 1D mesh with one active data set and no selected node, then selects nodes
// by writing the mesh's point flags directly.
class DataSetPlotsTest : public PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    meInstallMeshTimeSeriesSources();
    // A chain 1-2-3-4 along x at 0, 3, 7 and 12, and a separate chain 5-6.
    auto mesh = std::make_unique<E1DMesh>();
    // Points are indexed from 0 here, while the plot labels count nodes from 1: index 3, at x =
    // 12, is node 4.
    for (double x : {0.0, 3.0, 7.0, 12.0, 100.0, 104.0}) mesh->AddPoint(x, 0.0, 0.0);
    for (int i : {0, 1, 2}) mesh->AddSegment(i, i + 1);
    mesh->AddSegment(4, 5);
    // The tests write flags by index, so there must be one entry for each of the six points.
    mesh->pointFlags.assign(6, false);
    EDataSetList::ScalarSteps steps;
    steps.name = "stage";
    for (int s = 0; s < 3; ++s) {
      steps.times.push_back(s);
      // Each value encodes its node and time step: node 4 at step 2 holds 40 + 2 = 42, so a
      // mixed-up index shows in the result.
      steps.values.push_back({10.0f + s, 20.0f + s, 30.0f + s, 40.0f + s, 50.0f + s, 60.0f + s});
    }
    functionrec* d = mesh->nodeDataSets.NewScalarDataSet(MK_MESH1D, steps, nullptr, nullptr);
    // A fatal failure here makes GoogleTest skip the test body but still run TearDown.
    ASSERT_NE(d, nullptr);
    mesh->nodeDataSets.SetActive(d);
    // Ownership passes on here and the local pointer is left null, so the tests reach the mesh
    // through the accessor below.
    meSet1DMesh(std::move(mesh));
  }
  void TearDown() override {
    meSet1DMesh(nullptr);
    tnSetCurrentTool(0);
    PlotTest::TearDown();
  }
  static E1DMesh& mesh() { return *ptGet1DMesh(); }
};

// Nodes 2 and 3 lie on the same chain, so they must yield one curve, not two.
TEST_F(DataSetPlotsTest, TwoSelectedNodesOfOneReachGiveOneSubsetOfItsNodes) {
  mesh().pointFlags[1] = mesh().pointFlags[2] = true;
  EPlot* plot = NewPlotWindowByType("Data Set 1D Reach", "");
  ASSERT_NE(plot, nullptr);
  EXPECT_EQ(plot->GetTypeName(), "Data Set 1D Reach");
  EXPECT_EQ(plot->GetIntProperty(PLOT_NUM_SUBSETS), 1);
  EXPECT_EQ(plot->GetIntProperty(PLOT_NUM_POINTS), 6) << "sized to the mesh's nodes";
  std::vector<std::string> labels;
  plot->GetSubsetLabels(labels);
  EXPECT_EQ(labels, (std::vector<std::string>{"Node Ids: 1 - 4"}));
  EXPECT_EQ(plot->Chart()->subtitle, "Node Ids: 1 - 4");
  // The arrays are sized for all six nodes but the reach has four, so only the first four entries
  // are compared. From node 2 at x = 3, the nodes at 0, 3, 7 and 12 lie 3, 0, 4 and 9 away;
  // distances carry no sign.
  const std::vector<double> x = plot->GetDoubleArray(PLOT_X_VALUES), y = plot->GetDoubleArray(PLOT_Y_VALUES);
  EXPECT_EQ(std::vector<double>(x.begin(), x.begin() + 4), (std::vector<double>{3.0, 0.0, 4.0, 9.0}))
      << "every node of the reach, from the origin node 2";
  EXPECT_EQ(std::vector<double>(y.begin(), y.begin() + 4), (std::vector<double>{10.0, 20.0, 30.0, 40.0}));

  mesh().pointFlags[5] = true;  // a node of the other chain adds its reach
  // The flag was changed behind the plot's back, so the counts are read only after this call. With
  // two reaches no single label fits the subtitle, which becomes empty.
  plot->SelectPoint(-1);
  EXPECT_EQ(plot->GetIntProperty(PLOT_NUM_SUBSETS), 2);
  EXPECT_EQ(plot->Chart()->subtitle, "");
}

TEST_F(DataSetPlotsTest, TheSelectedNodesTimeSeriesFollowTheOneDMeshTool) {
  mesh().pointFlags[3] = true;
  // The tool is set before the plot is created, since the series depend on the current tool.
  // TearDown sets it back to 0.
  tnSetCurrentTool(38652);
  EPlot* plot = NewPlotWindowByType("Data Set Time Series", "");
  ASSERT_NE(plot, nullptr);
  std::vector<std::string> labels;
  plot->GetSubsetLabels(labels);
  EXPECT_EQ(labels, (std::vector<std::string>{"Node Id: 4"}));
  EXPECT_EQ(plot->GetDoubleArray(PLOT_Y_VALUES), (std::vector<double>{40.0, 41.0, 42.0}));
}

}  // namespace
