// Dataset values at points inside cells of the 3D grid.
#include <gtest/gtest.h>

#include <vector>

#include "GridFixture.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridPointValues.h"
#include "geom/grid/GridQueries.h"
#include "geom/mesh/ElementRecords.h"

namespace {

class GridPointValuesTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    elSetCellActivityQuery([](uint32_t id, bool is2D) { return geGrid(is2D).IsCellActive(static_cast<int>(id)); });
  }
  void TearDown() override {
    elSetCellActivityQuery(nullptr);
    GridFixture::TearDown();
  }

  // Values that vary linearly with the cell's position, so interpolation reproduces them.
  static std::vector<float> linearValues() {
    std::vector<float> byId(ge3DGrid().cells.size());
    for (const gridcellrec* c : ge3DGrid().cells)
      byId[c->id() - 1] = static_cast<float>(c->i() + 10 * c->j() + 100 * c->k());
    return byId;
  }
  static Point3d local(double x, double y, double z) { return geGridToWorld(ge3DGrid(), x, y, z); }
};

TEST_F(GridPointValuesTest, CentroidsCornersAndARotationGiveTheExpectedValues) {
  for (double rotation : {0.0, 30.0}) {
    SCOPED_TRACE(rotation);
    build3D(3, 3, 3, 1, 2, 3, 0, rotation);
    const std::vector<float> values = linearValues();
    const gridcellrec* centre = geGet3DCell(2, 2, 2);
    Point3d c;
    geGet3DCellCentroid(&c, static_cast<int>(centre->id()));
    EXPECT_EQ(geInterpolateLayerValueAtPoint(centre, c.x, c.y, c.z, values.data()), 222.0f);
    EXPECT_EQ(geInterpolate3DValueAtPoint(centre, c.x, c.y, c.z, values.data()), 222.0f);
    // Three quarters across the centre cell: between the centres of cells 2 and 3 along i and j.
    const Point3d p = local(17.5, 17.5, 17.5);
    EXPECT_NEAR(geInterpolateLayerValueAtPoint(centre, p.x, p.y, p.z, values.data()), 2.25f + 22.5f + 200.0f, 1e-3);
    EXPECT_NEAR(geInterpolate3DValueAtPoint(centre, p.x, p.y, p.z, values.data()), 2.25f + 22.5f + 225.0f, 1e-3);
    // Towards the grid's outer corner of a corner cell every nearest corner lies on the boundary.
    const gridcellrec* corner = geGet3DCell(1, 1, 1);
    const Point3d q = local(2.0, 2.0, 2.0);
    EXPECT_EQ(geInterpolateLayerValueAtPoint(corner, q.x, q.y, q.z, values.data()), kNoPointValue);
    EXPECT_EQ(geInterpolate3DValueAtPoint(corner, q.x, q.y, q.z, values.data()), kNoPointValue);
    daDelete3DGridData(0);
  }
}

TEST_F(GridPointValuesTest, AnInactiveNeighbourMovesTheInterpolationToAnotherCorner) {
  build3D(3, 3, 1, 1, 2, 3);
  const std::vector<float> values = linearValues();
  const gridcellrec* centre = geGet3DCell(2, 2, 1);
  const Point3d p = local(20.0, 15.0, 5.0);  // on the face between corners (3,2) and (3,3)
  const float both = geInterpolateLayerValueAtPoint(centre, p.x, p.y, p.z, values.data());
  EXPECT_NEAR(both, 2.5f + 20.0f + 100.0f, 1e-3);
  ge3DGrid().SetCellActive(geGet3DCell(3, 1, 1)->id(), false);
  EXPECT_NEAR(geInterpolateLayerValueAtPoint(centre, p.x, p.y, p.z, values.data()), both, 1e-3);
  ge3DGrid().SetCellActive(geGet3DCell(3, 3, 1)->id(), false);
  EXPECT_EQ(geInterpolateLayerValueAtPoint(centre, p.x, p.y, p.z, values.data()), kNoPointValue);
}

}  // namespace
