// The heights of the grid shell: the grid's box, or under true layers the active cells' span.
#include <gtest/gtest.h>

#include "GridFixture.h"
#include "core/geometry/TriList.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridDrawing.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridZoneLists.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/simulation/ModflowCellStore.h"

namespace {

int raisedCellId = 0;

class GridShellTest : public GridFixture {
 protected:
  void TearDown() override {
    elSetCellActivityQuery(nullptr);
    GridFixture::TearDown();
  }
};

TEST_F(GridShellTest, ShellHeightsFollowTheActiveCellsUnderTrueLayers) {
  struct Case {
    bool trueLayers;
    double bottom, top;
  } cases[] = {
      {false, 0.0, 30.0},  // the grid's own box
      {true, 66.0, 90.0},  // lowest bottom and highest top of the active cells only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trueLayers);
    build3D(2, 2, 3);  // layer 1 on top
    fdiSetGridModelHooks(GridModel::Modflow, {[] { return true; }, [] {}});
    // Layer k tops at 100 - 10 k, 4 thick; the inactive top-layer cell reaches far higher.
    for (gridcellrec* cell : ge3DGrid().cells) {
      mfNewCellRecord(cell);
      const bool raised = cell->k() == 1 && cell->i() == 1 && cell->j() == 1;
      mfCellRecord(cell)->top = raised ? 200.0 : 100.0 - 10.0 * cell->k();
      mfCellRecord(cell)->bottom = 100.0 - 10.0 * cell->k() - 4.0;
    }
    raisedCellId = geGet3DCell(1, 1, 1)->id();
    elSetCellActivityQuery([](uint32_t id, bool) { return static_cast<int>(id) != raisedCellId; });
    gd3DGridDisp.trueLayerDisplay = c.trueLayers;
    gdiBuild3DGridShell();
    const trilistrec* shell = ge3DGrid().shellTrilist;
    ASSERT_NE(shell, nullptr);
    ASSERT_EQ(shell->numPoints, 8);
    for (int p : {0, 1, 4, 5}) EXPECT_DOUBLE_EQ(shell->points[p].z, c.bottom) << p;
    for (int p : {2, 3, 6, 7}) EXPECT_DOUBLE_EQ(shell->points[p].z, c.top) << p;
    elSetCellActivityQuery(nullptr);
    daDelete3DGridData(0);
  }
}

TEST_F(GridShellTest, AnEditThatMovesLayersRebuildsTheShellAtTheNextDrawing) {
  build3D(1, 1, 2);
  fdiSetGridModelHooks(GridModel::Modflow, {[] { return true; }, [] {}});
  for (gridcellrec* cell : ge3DGrid().cells) {
    mfNewCellRecord(cell);
    mfCellRecord(cell)->top = 50.0 - 10.0 * cell->k();
    mfCellRecord(cell)->bottom = 40.0 - 10.0 * cell->k();
  }
  gd3DGridDisp.trueLayerDisplay = true;
  ASSERT_TRUE(gdBuildAllGridBoundaryTrilists());
  gdDisplay3DGridShell();
  EXPECT_DOUBLE_EQ(ge3DGrid().shellTrilist->points[2].z, 40.0);
  // The top layer is raised the way the layer edits do it: the boundary lists go out of date.
  mfCellRecord(geGet3DCell(1, 1, 1))->top = 70.0;
  ge3DGrid().boundaryListsCurrent = 0;
  gdDisplay3DGridShell();
  EXPECT_DOUBLE_EQ(ge3DGrid().shellTrilist->points[2].z, 70.0);
  // Rebuilding the boundary lists before the shell is drawn does not hide the change.
  mfCellRecord(geGet3DCell(1, 1, 1))->top = 80.0;
  ge3DGrid().boundaryListsCurrent = 0;
  ASSERT_TRUE(gdBuildAllGridBoundaryTrilists());
  gdDisplay3DGridShell();
  EXPECT_DOUBLE_EQ(ge3DGrid().shellTrilist->points[2].z, 80.0);
}

}  // namespace
