// Where grid cells and nodes are: true-layer tops and bottoms, sizes and areas, the nearest 2D node,
// the numeric helpers, and the temporary location arrays that answer in their place.
#include <gtest/gtest.h>

#include <memory>

#include "GridFixture.h"
#include "geom/grid/GridCellSizes.h"
#include "geom/grid/GridInterpolation.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridTempLocations.h"
#include "models/modflow/simulation/ModflowCellStore.h"

namespace {

using GridLocationTest = GridFixture;

// Gives every cell of the 3D grid a MODFLOW top and bottom and makes MODFLOW exist.
void setTrueLayers(double (*top)(const gridcellrec&), double thickness) {
  fdiSetGridModelHooks(GridModel::Modflow, {[] { return true; }, [] {}});
  for (gridcellrec* c : ge3DGrid().cells) {
    mfNewCellRecord(c);
    mfCellRecord(c)->top = top(*c);
    mfCellRecord(c)->bottom = top(*c) - thickness;
  }
}

TEST_F(GridLocationTest, TrueLayersTakeTheCellsTopsAndBottoms) {
  build3D(2, 2, 3);  // offsets give layers 20..30, 10..20, 0..10
  double dx = 0, dy = 0, dz = -1;
  geGet3DCellSize(1, 1, 2, &dx, &dy, &dz);
  EXPECT_DOUBLE_EQ(dz, 10.0);
  // MODFLOW layers that sit 100 above the offsets, each 4 thick: layer k tops at 100 - 10 k.
  setTrueLayers([](const gridcellrec& c) { return 100.0 - 10.0 * c.k(); }, 4.0);
  geGet3DCellSize(1, 1, 2, &dx, &dy, &dz);
  EXPECT_DOUBLE_EQ(dz, 4.0);
  EXPECT_DOUBLE_EQ(dx, 10.0);
  double x0, x1, y0, y1, z0, z1;
  geGet3DCellBounds(1, 1, 2, &x0, &x1, &y0, &y1, &z0, &z1);
  EXPECT_DOUBLE_EQ(z0, 76.0);
  EXPECT_DOUBLE_EQ(z1, 80.0);
  EXPECT_DOUBLE_EQ(geGet3DCellElevationAt(1, 1, 2, 0.25), 77.0);
  // The layer is found from the tops and bottoms (counted from the bottom), not from the offsets;
  // a z between layers is outside.
  EXPECT_EQ(geFind3DCellAtXYZ(5.0, 5.0, 78.0), geGet3DCell(2, 1, 2));
  EXPECT_EQ(geFind3DCellAtXYZ(5.0, 5.0, 15.0), nullptr);
  EXPECT_EQ(geFind3DCellAtXYZ(5.0, 5.0, 85.0), nullptr);
  // Without the display option the offsets rule again.
  gd3DGridDisp.trueLayerDisplay = false;
  EXPECT_EQ(geFind3DCellAtXYZ(5.0, 5.0, 15.0), geGet3DCell(2, 1, 2));
}

// A 2D grid standing upright (one direction along z) places its nodes at that direction's offsets
// above the origin, across the plane at the origin's coordinate.
TEST_F(GridLocationTest, UprightTwoDimensionalNodesStandAtTheirZOffsets) {
  const struct {
    int iAxis, jAxis;
    Point3d corner;  // the node (ni + 1, nj + 1)
  } cases[] = {{1, 3, {36, 4, 27}}, {3, 2, {6, 34, 27}}, {-3, 1, {36, 4, 7}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "codes " << c.iAxis << ", " << c.jAxis);
    gridcreaterec p;
    p.is2D = 1, p.iAxis = c.iAxis, p.jAxis = c.jAxis;
    p.originX = 6, p.originY = 4, p.originZ = 7;
    p.numCellsX = p.numCellsY = 3, p.numCellsZ = 2;
    p.lengthX = p.lengthY = 30, p.lengthZ = 20;
    ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
    int ni = 0, nj = 0;
    geGet2DGridDimensions(&ni, &nj);
    Point3d far;
    geGet2DNodeXYZ(&far, ni + 1, nj + 1);
    EXPECT_DOUBLE_EQ(far.x, c.corner.x);
    EXPECT_DOUBLE_EQ(far.y, c.corner.y);
    EXPECT_DOUBLE_EQ(far.z, c.corner.z);
    daDelete2DGridData();
  }
}

TEST_F(GridLocationTest, SizesAndAreasComeFromTheOffsets) {
  gridcreaterec p;
  p.lengthX = 30.0, p.lengthY = 20.0, p.lengthZ = 12.0;
  p.numCellsX = 3, p.numCellsY = 4, p.numCellsZ = 2;
  ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
  double ax, ay, az;
  geGet3DCellFaceAreas(0, &ax, &ay, &az);
  EXPECT_DOUBLE_EQ(ax, 5.0 * 6.0);
  EXPECT_DOUBLE_EQ(ay, 10.0 * 6.0);
  EXPECT_DOUBLE_EQ(az, 10.0 * 5.0);
  // A corner node touches one cell of its layer, an inner node four.
  EXPECT_DOUBLE_EQ(geGet3DNodeHorizontalArea(geGet3DNodeId(1, 1, 1)), 50.0 / 4.0);
  EXPECT_DOUBLE_EQ(geGet3DNodeHorizontalArea(geGet3DNodeId(2, 2, 3)), 50.0);
  EXPECT_DOUBLE_EQ(geGet3DCellCentreLocalX(1), 5.0);
  EXPECT_DOUBLE_EQ(geGet3DCellCentreLocalY(1), 17.5);  // row 1 is the high-y row
}

TEST_F(GridLocationTest, NearestTwoDimensionalNodeAndCorners) {
  gridcreaterec p;
  p.is2D = 1;
  p.lengthX = p.lengthY = 20.0;
  p.numCellsX = p.numCellsY = 2;
  ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
  // Halfway between x = 0 and x = 10 the lower node wins; just beyond halfway the upper.
  EXPECT_EQ(geFind2DNodeAtXYZ(5.0, 0.0, 0.0), geGet2DNodeAtPositions(0, 0, 0));
  EXPECT_EQ(geFind2DNodeAtXYZ(5.1, 0.0, 0.0), geGet2DNodeAtPositions(1, 0, 0));
  EXPECT_EQ(geFind2DNodeAtXYZ(20.5, 0.0, 0.0), nullptr);
  int ids[4];
  const int cell = static_cast<int>(geFind2DCellAtXYZ(2.0, 3.0, 0.0)->id());
  ASSERT_EQ(geFind2DCellNearestCorners(cell, 2.0, 3.0, ids), 1);
  EXPECT_EQ(ids[0], geGet2DNodeAtPositions(0, 0, 0)->id());
  EXPECT_EQ(geFind2DCellNearestCorners(cell, 5.0, 5.0, ids), 4);
}

TEST_F(GridLocationTest, NumericHelpers) {
  EXPECT_DOUBLE_EQ(geIntPower(2.0, -3), 0.125);
  EXPECT_DOUBLE_EQ(geIntPower(7.5, 0), 1.0);
  EXPECT_DOUBLE_EQ(geIntPower(3.0, 5), 243.0);
  const double values[4] = {1.0, 2.0, 4.0, 9.0};
  // Corner 1 along x from corner 0, then along y.
  const double xsAlongX[4] = {0, 0, 10, 10}, ysAlongX[4] = {0, 0, 0, 20};
  const double xsAlongY[4] = {0, 0, 0, 10}, ysAlongY[4] = {0, 0, 20, 20};
  for (auto [xs, ys] : {std::pair{xsAlongX, ysAlongX}, std::pair{xsAlongY, ysAlongY}}) {
    double at[4] = {xs[1], xs[1], xs[2], xs[3]}, atY[4] = {ys[1], ys[1], ys[2], ys[3]};
    EXPECT_DOUBLE_EQ(geBilinearInterpolate(at, atY, values), 1.0);
    at[0] = (xs[1] + xs[3]) / 2.0, atY[0] = (ys[1] + ys[3]) / 2.0;
    EXPECT_DOUBLE_EQ(geBilinearInterpolate(at, atY, values), 4.0);
    at[0] = xs[3], atY[0] = ys[3];
    EXPECT_DOUBLE_EQ(geBilinearInterpolate(at, atY, values), 4.0);
  }
  EXPECT_FLOAT_EQ(geLerpFloat(1.0f, 3.0f, 0.0, -5.0, -10.0), 2.0f);
}

TEST_F(GridLocationTest, TopElevationIsInterpolatedOverTheColumn) {
  gridcreaterec p;
  p.gridType = kMeshCentred;
  p.lengthX = p.lengthY = 20.0, p.lengthZ = 10.0;
  p.numCellsX = p.numCellsY = 2, p.numCellsZ = 1;
  ge3DGrid().gridType = kMeshCentred;
  ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
  // Top nodes (k = 1) rise with x: z = 10 + x.
  for (gridnoderec* n : ge3DGrid().nodes) {
    const GridIndices at = geGetNodeIndices(ge3DGrid(), *n);
    if (at.k == 1) n->setZ(10.0 + geGet3DNodeLocalX(at.i, at.j, at.k));
  }
  EXPECT_DOUBLE_EQ(geInterpolateGridTopElevation(13.0, 4.0), 23.0);
  // Outside: column (1, 1), here x 0..10 at high y, extrapolated along its plane.
  EXPECT_DOUBLE_EQ(geInterpolateGridTopElevation(-10.0, 15.0), 0.0);
}

TEST_F(GridLocationTest, TemporaryArraysAnswerUntilFreed) {
  build3D(2, 2, 1);
  gridrec& g = ge3DGrid();
  g.SetCellActive(2, false);
  geTemp3DCellCentroids(1, true);
  Point3d c;
  geGet3DCellCentroid(&c, 2);
  EXPECT_DOUBLE_EQ(c.x, 0.0);
  EXPECT_DOUBLE_EQ(c.z, 0.0);
  geGet3DCellCentroid(&c, 1);
  EXPECT_DOUBLE_EQ(c.z, 5.0);
  geTemp3DCellCentroids(0, true);
  geGet3DCellCentroid(&c, 2);
  EXPECT_DOUBLE_EQ(c.z, 5.0);

  Point3d before, cached, live;
  geGet3DNodeLocation(&before, 1);
  EXPECT_EQ(geTemp3DNodeLocations(1), g.NumNodes());
  g.originX += 100.0;  // a snapshot does not follow the grid
  geGet3DNodeLocationCached(&cached, 1);
  EXPECT_DOUBLE_EQ(cached.x, before.x);
  EXPECT_EQ(geTemp3DNodeLocations(0), 0);
  geGet3DNodeLocationCached(&live, 1);
  EXPECT_DOUBLE_EQ(live.x, before.x + 100.0);

  gridcreaterec p;
  p.is2D = 1;
  p.lengthX = p.lengthY = 10.0;
  p.numCellsX = p.numCellsY = 1;
  ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
  EXPECT_TRUE(geTemp2DLocations(1));
  EXPECT_FALSE(geTemp2DLocations(1));
  ge2DGrid().nodes[0]->setZ(8.0);
  Point3d n;
  geGet2DNodeLocation(&n, 1);
  EXPECT_DOUBLE_EQ(n.z, 0.0);
  EXPECT_TRUE(geTemp2DLocations(0));
  geGet2DNodeLocation(&n, 1);
  EXPECT_DOUBLE_EQ(n.z, 8.0);
}

}  // namespace
