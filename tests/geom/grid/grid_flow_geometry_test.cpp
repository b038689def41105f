// The 3D grid's geometry for the velocity: every point (cell centre, or node of a mesh-centred grid)
// once in the grid's value order, each one step of a cell along the local axis its numbering
// direction names, and local vectors turned by the grid.
#include <cmath>
#include <set>

#include "GridFixture.h"
#include "geom/grid/GridFlowGeometry.h"

namespace {

class GridFlowGeometryTest : public GridFixture {};

TEST_F(GridFlowGeometryTest, PointsFollowTheNumberingDirectionsOfTheGrid) {
  EXPECT_EQ(geCurrentFlowGrid(), nullptr) << "no 3D grid";
  struct Case {
    int iAxis, jAxis, kAxis, numbering, gridType;
  };
  for (const Case& c : {Case{-2, 1, -3, 0, kCellCentred}, Case{1, 2, 3, 1, kCellCentred},
                        Case{-2, 1, -3, 0, kMeshCentred}, Case{1, 2, 3, 1, kMeshCentred}}) {
    SCOPED_TRACE(::testing::Message() << "numbering " << c.numbering << ", grid type " << c.gridType);
    ASSERT_NO_FATAL_FAILURE(build3D(4, 3, 2, c.iAxis, c.jAxis, c.kAxis, c.numbering, 30.0));
    ge3DGrid().gridType = c.gridType;
    const int points = c.gridType == kCellCentred ? ge3DGrid().NumCells() : ge3DGrid().NumNodes();
    const EFlowGrid* grid = geCurrentFlowGrid();
    ASSERT_NE(grid, nullptr);
    const std::array<int, 3> n = grid->GetPointCounts(), order = grid->GetOrder();
    ASSERT_EQ(n[0] * n[1] * n[2], points);
    std::set<int> indices;
    for (int k = 0; k < n[2]; ++k)
      for (int j = 0; j < n[1]; ++j)
        for (int i = 0; i < n[0]; ++i) {
          indices.insert(grid->GetPointIndex(i, j, k));
          const std::array<double, 3> at = grid->GetLocalPosition(i, j, k);
          const int next[3][3] = {{i + 1, j, k}, {i, j + 1, k}, {i, j, k + 1}};
          for (int d = 0; d < 3; ++d) {
            if (next[d][d] >= n[d]) continue;
            const std::array<double, 3> step = grid->GetLocalPosition(next[d][0], next[d][1], next[d][2]);
            const int axis = std::abs(order[d]) - 1;
            EXPECT_NEAR(step[axis] - at[axis], order[d] > 0 ? 10.0 : -10.0, 1e-9) << d;
          }
        }
    EXPECT_EQ(indices.size(), static_cast<std::size_t>(points));
    EXPECT_EQ(*indices.begin(), 0);
    const std::array<double, 3> east = grid->LocalToWorld({1.0, 0.0, 0.0});
    EXPECT_NEAR(east[0], std::cos(M_PI / 6), 1e-9);
    EXPECT_NEAR(east[1], std::sin(M_PI / 6), 1e-9);
    EXPECT_NEAR(east[2], 0.0, 1e-12);
    daDelete3DGridData(0);
  }
}

}  // namespace
