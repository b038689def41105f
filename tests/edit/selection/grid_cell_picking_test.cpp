// Picking grid cells and 2D grid nodes: "Select k" takes a whole layer outside ortho mode and only
// the shown slice in it, the 2D node pick radius (also zoomed in far), the cell under a click in plan
// view, on a rotated grid and in an oblique view, polygon and box selection by the cells' centres, and
// selecting every shown cell.
#include <gtest/gtest.h>

#include <functional>

#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "edit/selection/GridCellPicking.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/TinSelections.h"
#include "geom/grid/GridFixture.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/OrthoView.h"
#include "support/PlanView.h"

namespace {

class GridCellPickingTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    usePlanViewOnePixelPerUnit();
  }
  void TearDown() override {
    orSetOrthoMode(0);
    gd2DGridDisp.SetDefaults();
    gd3DGridDisp.SetDefaults();
    seUnselectAll(true);
    GridFixture::TearDown();
  }
  static IntPoint2d screenOf(double x, double y) {
    double sx = 0, sy = 0;
    maWorldToScreen({x, y, 0}, &sx, &sy);
    return {static_cast<int>(sx), static_cast<int>(sy)};
  }
  static std::vector<int> selectedLayers() {
    std::vector<int> layers;
    for (const gridcellrec* cell : seGetSelectedGridCells()) layers.push_back(cell->k());
    return layers;
  }
};

TEST_F(GridCellPickingTest, SelectKTakesTheWholeLayerOutsideOrthoModeAndOnlyTheShownSliceInIt) {
  build3D(3, 2, 4);
  seSelectGridLine(2, *geGet3DCell(1, 1, 2));
  EXPECT_EQ(selectedLayers(), std::vector<int>(6, 2)) << "the 3 x 2 cells of layer 2";

  seClearSelectedGridCells(false);
  orSetOrthoMode(1);
  orSetViewDirection(kOrthoLayer);
  orSetCurrentSlice(3);
  seSelectGridLine(0, *geGet3DCell(1, 1, 3));  // "Select i" in the layer view; j runs over 3 cells
  EXPECT_EQ(selectedLayers(), std::vector<int>(3, 3)) << "only the cells of i = 1 in the shown layer";
  seClearSelectedGridCells(false);
  seSelectGridLine(2, *geGet3DCell(1, 1, 1));
  EXPECT_TRUE(selectedLayers().empty()) << "a layer not shown takes nothing";
}

TEST_F(GridCellPickingTest, ATwoDGridNodeIsFoundWithinTwelvePixelsAndACellUnderTheClick) {
  build2D(2, 1);
  gridnoderec* node = nullptr;
  const IntPoint2d corner = screenOf(0, 0);
  EXPECT_FALSE(seFindClosest2DGridNode(corner.x - 13, corner.y, &node)) << "squared distance 169";
  ASSERT_TRUE(seFindClosest2DGridNode(corner.x - 12, corner.y, &node));
  Point3d at;
  geGet2DNodeLocation(&at, node->id());
  EXPECT_EQ(at.x, 0);
  EXPECT_EQ(at.y, 0);

  gridcellrec* cell = nullptr;
  const IntPoint2d inSecond = screenOf(15, 5);
  ASSERT_TRUE(seFind2DGridCellAtPoint(inSecond.x, inSecond.y, &cell));
  Point3d centre;
  geGet2DCellCentroid(&centre, static_cast<int>(cell->id()));
  EXPECT_EQ(centre.x, 15);
  gridcellrec* second = cell;
  EXPECT_EQ(seFind2DGridCellInRange(inSecond.x, inSecond.y, 1, 2), second) << "the search finds the same cell";
  ge2DGrid().SetCellActive(static_cast<int>(second->id()), false);
  gd2DGridDisp.inactiveCell.SetOn(0);
  EXPECT_FALSE(seFind2DGridCellAtPoint(inSecond.x, inSecond.y, &cell)) << "inactive and not shown";
  gd2DGridDisp.inactiveCell.SetOn(1);
  EXPECT_TRUE(sePick2DGridCell(inSecond.x, inSecond.y));
  EXPECT_EQ(seCountSelected2DGridCells(), 1);
  EXPECT_TRUE(sePick2DGridCell(inSecond.x, inSecond.y));
  EXPECT_EQ(seCountSelected2DGridCells(), 0) << "a second click unselects";
}

// Zoomed in far, the grid's other nodes lie tens of thousands of pixels off: their squared distance
// must not wrap round to a small number and win over the radius or the node under the click.
TEST_F(GridCellPickingTest, AZoomedInNodePickIgnoresNodesFarOffTheScreen) {
  build2D(1, 1);
  maSetScreenTransform(6553.6, -6553.6, 0.0, 0.0);  // the node at x = 10 lies 65536 pixels right
  const IntPoint2d corner = screenOf(0, 0);
  const struct {
    int dx;
    bool found;
  } cases[] = {{-13, false}, {-5, true}, {0, true}};
  for (const auto& c : cases) {
    gridnoderec* node = nullptr;
    EXPECT_EQ(seFindClosest2DGridNode(corner.x + c.dx, corner.y, &node), c.found) << c.dx;
    if (!c.found || !node) continue;
    Point3d at;
    geGet2DNodeLocation(&at, node->id());
    EXPECT_EQ(at.x, 0) << c.dx;
    EXPECT_EQ(at.y, 0) << c.dx;
  }
}

TEST_F(GridCellPickingTest, APolygonSelectsTheCellsWhoseCentreLiesInside) {
  build2D(2, 1);
  // Covers all of the first cell but only the left part of the second, short of its centre (15, 5).
  const Point3d world[] = {{-1, -1, 0}, {14, -1, 0}, {14, 11, 0}, {-1, 11, 0}};
  seSelect2DGridCellsInPoly(world, nullptr, 4);
  ASSERT_EQ(seCountSelected2DGridCells(), 1);
  Point3d centre;
  geGet2DCellCentroid(&centre, static_cast<int>(seGetFirstSelected2DGridCell()->id()));
  EXPECT_EQ(centre.x, 5);

  IntPoint2d screen[4];
  const Point3d wide[] = {{-1, -1, 0}, {21, -1, 0}, {21, 11, 0}, {-1, 11, 0}};
  for (int c = 0; c < 4; ++c) screen[c] = screenOf(wide[c].x, wide[c].y);
  build3D(2, 1, 1);
  seSelectGridCellsInPoly(nullptr, screen, 4);
  EXPECT_EQ(seCountSelectedGridCells(), 2);
}

// A rotated grid is read from its own coordinates in plan view and searched on the screen in an
// oblique one; both find the cell under its centre. A box short of a cell's centre leaves it out.
TEST_F(GridCellPickingTest, TheCellUnderAClickOfARotatedGridInPlanAndObliqueViewsAndABoxByCentres) {
  gridcreaterec p;
  p.is2D = 1;
  p.numCellsX = 3, p.numCellsY = 3;
  p.lengthX = 30, p.lengthY = 30;
  p.originX = 100, p.originY = 100;
  p.rotation = 90;
  ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
  for (const bool plan : {true, false}) {
    if (!plan) maSetViewAngles(30, 40);
    for (int id = 1; id <= 9; ++id) {
      Point3d centre;
      geGet2DCellCentroid(&centre, id);
      double sx = 0, sy = 0;
      maWorldToScreen(centre, &sx, &sy);
      gridcellrec* cell = nullptr;
      ASSERT_TRUE(seFind2DGridCellAtPoint(static_cast<int>(sx), static_cast<int>(sy), &cell))
          << (plan ? "plan" : "oblique") << " cell " << id;
      EXPECT_EQ(static_cast<int>(cell->id()), id) << (plan ? "plan" : "oblique");
    }
  }

  usePlanViewOnePixelPerUnit();
  build2D(2, 1);
  const IntPoint2d from = screenOf(-1, 11), to = screenOf(14, -1);  // short of the second centre (15, 5)
  seSelectGridCellsInRect({from.x, from.y, to.x, to.y}, true);
  ASSERT_EQ(seCountSelected2DGridCells(), 1);
  Point3d centre;
  geGet2DCellCentroid(&centre, static_cast<int>(seGetFirstSelected2DGridCell()->id()));
  EXPECT_EQ(centre.x, 5);
}

// Every cell of the grid, against the cells a user can see: hidden cells, inactive cells while they
// are not drawn, and in ortho mode the cells off the shown slice stay out.
TEST_F(GridCellPickingTest, SelectingAllShownCellsLeavesOutWhatIsNotShown) {
  const struct {
    const char* state;
    std::function<void()> set;
    int shown;
  } cases[] = {
      {"all shown", [] {}, 4},
      {"cell (1,1,1) hidden", [] { geGet3DCell(1, 1, 1)->gridFlags &= ~GRID_CELL_VISIBLE; }, 3},
      {"cell 2 inactive, inactive cells not drawn",
       [] {
         ge3DGrid().SetCellActive(2, false);
         gd3DGridDisp.inactiveCell.SetOn(0);
       },
       3},
      {"cell 2 inactive, inactive cells drawn",
       [] {
         ge3DGrid().SetCellActive(2, false);
         gd3DGridDisp.inactiveCell.SetOn(1);
       },
       4},
      {"ortho view of layer 1",
       [] {
         orSetOrthoMode(1);
         orSetViewDirection(kOrthoLayer);
         orSetCurrentSlice(1);
       },
       2},
  };
  for (const auto& c : cases) {
    build3D(2, 1, 2);
    for (int id = 1; id <= 4; ++id) ge3DGrid().SetCellActive(id, true);
    gd3DGridDisp.SetDefaults();
    orSetOrthoMode(0);
    c.set();
    seSelectAllShownGridCells(false);
    EXPECT_EQ(seCountSelectedGridCells(), c.shown) << c.state;
    seClearSelectedGridCells(true);
    seSelectAllGridCells(false);
    EXPECT_EQ(seCountSelectedGridCells(), 4) << c.state << ": select all takes every cell";
    seClearSelectedGridCells(true);
  }
}

}  // namespace
