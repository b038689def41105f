// The grid record's shading keys, moving a 2D grid into another record and back, the orientation
// choice of the create dialog, and dropping the cross sections cut from the grid.
#include <gtest/gtest.h>

#include <cmath>

#include "GridFixture.h"
#include "data/DataSetLifecycle.h"
#include "geom/grid/GridCrossSections.h"
#include "geom/grid/GridOrientationChoice.h"
#include "geom/grid/GridQueries.h"
#include "geom/xsect/records/XSection.h"
#include "wingui/draw/DrawMath.h"

namespace {

using GridRecordMembersTest = GridFixture;

TEST_F(GridRecordMembersTest, NormalKeysOfAFlatAndATiltedSurface) {
  build2D(2, 2);
  gridrec& g = ge2DGrid();
  const Point3d flat = g.CellNormal(g.cells[0]);
  EXPECT_EQ(flat.x, 0.0);
  EXPECT_EQ(flat.y, 0.0);
  EXPECT_EQ(std::fabs(flat.z), 1.0);
  // Raise the high-x column of nodes: the cells of that column tilt, the others stay flat.
  for (gridnoderec* n : g.nodes)
    if (geGetNodeIndices(g, *n).j == 3) n->setZ(10.0);
  g.SetCellActive(static_cast<int>(geGet2DCell(1, 1)->id()), false);
  g.BuildNormalKeys();
  const int flatKey = drNormalToAngleKey(flat);
  const gridcellrec* tilted = geGet2DCell(1, 2);
  EXPECT_EQ(g.GetCellNormalKey(geGet2DCell(2, 1)), flatKey);
  EXPECT_NE(g.GetCellNormalKey(tilted), flatKey);
  // Node (1, 1) touches only the inactive cell: key 0. Node (2, 2) averages its three active cells.
  EXPECT_EQ(g.GetNodeNormalKey(geGet2DNode(1, 1)), 0);
  const int keys[3] = {g.GetCellNormalKey(tilted), g.GetCellNormalKey(geGet2DCell(2, 1)),
                       g.GetCellNormalKey(geGet2DCell(2, 2))};
  EXPECT_EQ(g.GetNodeNormalKey(geGet2DNode(2, 2)), MeanPackedKey(keys, 3));
  EXPECT_EQ(g.GetCellNormalKey(nullptr), 0);
  g.FreeNormalKeys();
  EXPECT_EQ(g.GetCellNormalKey(tilted), 0);
}

TEST_F(GridRecordMembersTest, MovingATwoDimensionalGridOutAndBack) {
  build2D(3, 2);
  gridrec& g = ge2DGrid();
  g.elevation = 7.0;
  fnNewFunction(g.scalarData, nullptr, nullptr);
  gridcellrec* firstCell = g.cells[0];
  const Guid guid = g.guid;
  gridrec parked(kGridModule2D);
  parked.MoveFrom(g);
  EXPECT_FALSE(g.exists());
  EXPECT_EQ(g.scalarData.count(), 0);
  EXPECT_EQ(g.scalarData.GetActive(false), nullptr);
  EXPECT_EQ(parked.cells[0], firstCell);
  EXPECT_EQ(parked.NumCells(), 6);
  EXPECT_EQ(parked.scalarData.count(), 1);
  EXPECT_EQ(parked.elevation, 7.0);
  EXPECT_EQ(parked.kAxis, 0);
  g.MoveFrom(parked);
  EXPECT_EQ(g.cells[0], firstCell);
  EXPECT_EQ(g.scalarData.count(), 1);
  EXPECT_TRUE(g.guid == guid);
  EXPECT_EQ(geGet2DCell(2, 3), g.cells[5]);
}

TEST_F(GridRecordMembersTest, PickingAnAxisHandsTheOldOneOn) {
  struct Case {
    int axes[3];
    int direction, axis;
    int expected[3];
  };
  const Case cases[] = {
      {{1, 0, 2}, 0, 0, {0, 1, 2}},  // i takes x from j, j gets y
      {{1, 0, 2}, 0, 2, {2, 0, 1}},  // i takes z from k
      {{1, 0, 2}, 2, 1, {2, 0, 1}},  // k takes y from i (i is looked at first)
      {{1, 0, 2}, 1, 0, {1, 0, 2}},  // j keeps its own axis
  };
  for (const Case& c : cases) {
    int axes[3] = {c.axes[0], c.axes[1], c.axes[2]};
    fdiPickOrientationAxis(axes, c.direction, c.axis);
    EXPECT_EQ(axes[0], c.expected[0]);
    EXPECT_EQ(axes[1], c.expected[1]);
    EXPECT_EQ(axes[2], c.expected[2]);
  }
  for (int code : {1, -1, 2, -2, 3, -3}) {
    int index = 0, decrease = 0;
    fdiCodeToOrientation(code, &index, &decrease);
    EXPECT_EQ(fdiOrientationToCode(index, decrease), code);
  }
}

TEST_F(GridRecordMembersTest, OnlyTheGridsCrossSectionsAreDropped) {
  xsNewXSection(0, XSECT_MESH);
  xsNewXSection(0, XSECT_GRID);
  xsectrec* solid = xsNewXSection(0, XSECT_SOLID);
  xsNewXSection(0, XSECT_GRID);
  fdiDeleteGridCrossSections();
  ASSERT_EQ(xsGetXSectionCount(), 2);
  EXPECT_EQ(xsGetFirstXSection(), solid);
  EXPECT_EQ(solid->next->sourceKind, XSECT_MESH);
  xsResetXSectionModule();
}

}  // namespace
