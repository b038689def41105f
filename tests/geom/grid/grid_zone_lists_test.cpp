// The material-zone triangle lists of the grids.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GridFixture.h"
#include "core/geometry/TriList.h"
#include "geom/grid/GridDataSetOwners.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridZoneLists.h"
#include "geom/grid/OrthoView.h"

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

TEST_F(GridZoneListTest, SlopingFacesTakeTheirOwnNormalsOutsideTheOrthoViews) {
  // One mesh-centred cell of 10 whose top rises by 5 along x: the top's normal is (-1, 0, 2) / sqrt 5.
  build3D(1, 1, 1);
  gridrec& g = ge3DGrid();
  g.gridType = kMeshCentred;
  for (gridnoderec* node : g.nodes) {
    Point3d p;
    geGet3DNodeLocation(&p, node->id());
    if (p.z > 5.0) node->setZ(10.0 + 0.5 * p.x);
  }
  const double s = std::sqrt(5.0);
  struct viewcase {
    int ortho;
    Point3d top;
  };
  for (const viewcase& c : {viewcase{0, {-1.0 / s, 0.0, 2.0 / s}}, viewcase{1, {0.0, 0.0, 1.0}}}) {
    SCOPED_TRACE(c.ortho);
    orSetOrthoMode(c.ortho);
    ASSERT_TRUE(gdBuildAllGridBoundaryTrilists());
    const trilistrec* list = zoneList(g, 1);
    ASSERT_NE(list, nullptr);
    int topCorners = 0;
    for (int t = 0; t < list->numTriangles; ++t)
      for (int corner : list->triangles[t].cornerNormal) {
        const Point3d& n = list->normals[static_cast<size_t>(corner)];
        if (n.z < 0.5) continue;
        ++topCorners;
        EXPECT_NEAR(n.x, c.top.x, 1e-9);
        EXPECT_NEAR(n.z, c.top.z, 1e-9);
      }
    EXPECT_EQ(topCorners, 6) << "the two triangles of the top";
  }
  orSetOrthoMode(0);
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
