// The material-zone triangle lists of the grids.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GridFixture.h"
#include "core/geometry/TriList.h"
#include "geom/grid/GridDataSetOwners.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridZoneLists.h"

namespace {

using GridZoneListTest = GridFixture;

int zoneCount(const gridrec& g) {
  int n = 0;
  for (const materialzone* z = g.materialZones.get(); z; z = z->next.get()) ++n;
  return n;
}

const trilistrec* zoneList(const gridrec& g, int id) {
  const materialzone* z = mlFindMaterialzone(g.materialZones, id);
  return z ? z->trilist : nullptr;
}

TEST_F(GridZoneListTest, OneCellIsTwelveTrianglesOnEightPoints) {
  build3D(1, 1, 1);
  ASSERT_TRUE(gdBuildAllGridBoundaryTrilists());
  const gridrec& g = ge3DGrid();
  EXPECT_EQ(g.boundaryListsCurrent, 1);
  ASSERT_EQ(zoneCount(g), 1);
  const trilistrec* list = zoneList(g, 1);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->numTriangles, 12);
  EXPECT_EQ(list->numPoints, 8);
  EXPECT_EQ(list->numNormals, 6);
  EXPECT_TRUE(list->pointValues.empty()) << "no scalar dataset, no values";
}

TEST_F(GridZoneListTest, OneMaterialGivesOnlyTheOuterShellFacingOutwards) {
  struct Case {
    int nx, ny, nz, iAxis, jAxis, kAxis;
  };
  for (const Case& c : {Case{4, 3, 2, -2, 1, -3}, Case{2, 5, 3, 1, 2, 3}, Case{3, 2, 4, 3, -1, 2}}) {
    SCOPED_TRACE(c.iAxis * 100 + c.jAxis * 10 + c.kAxis);
    daDelete3DGridData(0);
    build3D(c.nx, c.ny, c.nz, c.iAxis, c.jAxis, c.kAxis);
    ASSERT_TRUE(gdBuildAllGridBoundaryTrilists());
    int ni, nj, nk;
    geGet3DGridDimensions(&ni, &nj, &nk);
    trilistrec* list = mlFindMaterialzone(ge3DGrid().materialZones, 1)->trilist;
    EXPECT_EQ(list->numTriangles, 4 * (ni * nj + ni * nk + nj * nk));
    EXPECT_EQ(list->numPoints, (c.nx + 1) * (c.ny + 1) * (c.nz + 1) - (c.nx - 1) * (c.ny - 1) * (c.nz - 1));
    // Outward winding on every face, whatever the handedness of the order: a positive volume.
    EXPECT_NEAR(soTriListVolume(list), 1000.0 * c.nx * c.ny * c.nz, 1e-6);
  }
}

TEST_F(GridZoneListTest, MaterialsSideBySideShareNoFace) {
  const int materials[2] = {1, 2};
  build3D(2, 1, 1, -2, 1, -3, 0, 0.0, materials);
  ASSERT_TRUE(gdBuildAllGridBoundaryTrilists());
  const gridrec& g = ge3DGrid();
  ASSERT_EQ(zoneCount(g), 2);
  EXPECT_EQ(zoneList(g, 1)->numTriangles, 10);
  EXPECT_EQ(zoneList(g, 2)->numTriangles, 10);
}

TEST_F(GridZoneListTest, InactiveNeighbourExposesAFaceOnceOrFromBothSides) {
  build3D(2, 1, 1);
  const std::vector<unsigned char> activity = {1, 0};
  ge3DGrid().BuildActiveCells(&activity);
  ASSERT_TRUE(gdBuildAllGridBoundaryTrilists());
  EXPECT_EQ(zoneList(ge3DGrid(), 1)->numTriangles, 12);
  EXPECT_EQ(zoneList(ge3DGrid(), kInactiveZone), nullptr);
  gd3DGridDisp.inactiveCell.SetOn(1);
  ASSERT_TRUE(gdBuildAllGridBoundaryTrilists());
  EXPECT_EQ(zoneList(ge3DGrid(), 1)->numTriangles, 12);
  EXPECT_EQ(zoneList(ge3DGrid(), kInactiveZone)->numTriangles, 12);
}

TEST_F(GridZoneListTest, HiddenCellExposesItsNeighbours) {
  build3D(3, 1, 1);
  geGet3DCell(1, 2, 1)->gridFlags &= static_cast<unsigned char>(~0x02);
  ASSERT_TRUE(gdBuildAllGridBoundaryTrilists());
  EXPECT_EQ(zoneList(ge3DGrid(), 1)->numTriangles, 24);
}

TEST_F(GridZoneListTest, NoGridLeavesTheListsAlone) {
  EXPECT_FALSE(gdBuildAllGridBoundaryTrilists());
  EXPECT_EQ(ge3DGrid().boundaryListsCurrent, 0);
}

// The x of the vector (x, 2x, 3x) the point carries; NaN when it is not of that form.
double vectorScale(const Point3d& v) { return v.y == 2.0 * v.x && v.z == 3.0 * v.x ? v.x : std::nan(""); }

TEST_F(GridZoneListTest, PointVectorsComeFromTheActiveVectorDataSet) {
  geInstallGridDataSetOwners();
  build3D(1, 1, 1);
  activateCellVectors(ge3DGrid());
  ASSERT_TRUE(gdBuildAllGridBoundaryTrilists());
  const trilistrec* list = zoneList(ge3DGrid(), 1);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->pointVectors.size(), 8u);
  for (const Point3d& v : list->pointVectors) EXPECT_EQ(vectorScale(v), 1.0) << "every node takes the one cell's vector";
}

TEST(GridPrimes, NextPrimeNotBelow) {
  const int cases[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 5}, {9, 11}, {24, 29}, {97, 97}};
  for (const auto& c : cases) EXPECT_EQ(gdiNextPrime(c[0]), c[1]) << c[0];
}

}  // namespace
