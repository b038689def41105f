// Choosing a grid's vector dataset (or another of its steps) scales the arrows and the vector legend
// by the vectors of the grid's active cells (cell-centred) or active nodes: an inactive one's vector
// leaves the step's range.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/grid/GridModuleInstall.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/grid/GridDisplayLists.h"
#include "geom/grid/GridFixture.h"
#include "geom/grid/GridRecord.h"

namespace {

class GridVectorRangeTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    fdiInstallGridModule();
  }
  // Value 2 (0, 0, 50) and every other value (3, 4, 0), one per cell or per node as the grid keeps
  // them, stored with the range of both and made the grid's active vector dataset; value 2 inactive
  // on the grid; flags for the step when asked.
  static functionrec* chooseFlow(gridrec& g, int moduleKind, bool flagged) {
    const bool perCell = g.gridType == kCellCentred;
    const int n = perCell ? g.NumCells() : g.NumNodes();
    if (perCell)
      g.SetCellActive(2, false);
    else
      g.nodes[1]->flags = static_cast<unsigned char>(g.nodes[1]->flags & ~GRID_NODE_ACTIVE);
    VectorSteps s;
    s.name = "flow";
    s.nc = n;
    s.values = {std::vector<EVector3f>(static_cast<std::size_t>(n), EVector3f{3, 4, 0})};
    s.values[0][1] = {0, 0, 50};
    s.times = {0.0};
    s.minima = {5};
    s.maxima = {50};
    if (flagged) s.flags = {std::vector<unsigned char>(static_cast<std::size_t>(n), 1)};
    functionrec* d = fnNewFunctionToVectorList(&g.vectorData, moduleKind, s, nullptr, nullptr, nullptr);
    if (d) fnRefreshActiveFunction(true, moduleKind);
    return d;
  }
};

TEST_F(GridVectorRangeTest, AnInactiveCellsVectorLeavesTheStepRangeOfEitherGrid) {
  struct Case {
    const char* what;
    bool is2D, flagged;
    double maximum;
  };
  const Case cases[] = {
      {"cell-centred 3D grid", false, false, 5.0},
      {"mesh-centred 2D grid", true, false, 5.0},
      {"3D grid, a step with activity flags keeps its range", false, true, 50.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.is2D)
      build2D(2, 1);
    else
      build3D(2, 1, 1);
    gridrec& g = geGrid(c.is2D);
    ASSERT_EQ(g.gridType, c.is2D ? kMeshCentred : kCellCentred) << "the grids the cases are meant for";
    functionrec* d = chooseFlow(g, c.is2D ? kGridModule2D : kGridModule3D, c.flagged);
    ASSERT_NE(d, nullptr);
    EXPECT_NEAR(d->GetTimestepMax(0), c.maximum, 1e-6);
    EXPECT_NEAR(d->GetTimestepMin(0), 5.0, 1e-6);
    daDelete3DGridData(0);
    daDelete2DGridData();
  }
}

// Another vector dataset chosen alone, with no scalar dataset chosen with it, draws its own arrows.
TEST_F(GridVectorRangeTest, AVectorDatasetChosenAloneRebuildsTheArrowsOfEitherGrid) {
  for (const bool is2D : {true, false}) {
    SCOPED_TRACE(is2D ? "2D grid" : "3D grid");
    if (is2D)
      build2D(2, 1);
    else
      build3D(2, 1, 1);
    gridrec& g = geGrid(is2D);
    g.displayDirty = 0;
    ASSERT_NE(chooseFlow(g, is2D ? kGridModule2D : kGridModule3D, false), nullptr);
    EXPECT_NE(g.displayDirty & kGridListVectors, 0u);
    daDelete3DGridData(0);
    daDelete2DGridData();
  }
}

}  // namespace
