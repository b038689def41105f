// The 3D grid as the cross sections and the dataset code read it: node vectors from the active vector
// dataset, activity flags of its cells.
#include <gtest/gtest.h>

#include "GridFixture.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/DataSetOwner.h"
#include "data/tools/GridNodeElevation.h"
#include "geom/grid/GridAdapters.h"
#include "geom/grid/GridDataSetOwners.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"

namespace {

using Grid3DXSectAdapterTest = GridFixture;

TEST_F(Grid3DXSectAdapterTest, NodeVectorsComeFromTheActiveVectorDataSet) {
  geInstallGridDataSetOwners();
  build3D(2, 1, 1);
  Grid3DXSectAdapter without;
  EXPECT_EQ(without.GetNodeVector(1), (EVector3f{})) << "no vector dataset: no vector";
  activateCellVectors(ge3DGrid());
  Grid3DXSectAdapter grid;
  int between = 0;
  for (int id = 1; id <= grid.NumNodes(); ++id) {
    const EVector3f v = grid.GetNodeVector(id);
    int cells[8];
    const int n = geGet3DNodeCellIds(id, cells);
    ASSERT_TRUE(n == 1 || n == 2) << "node " << id;
    const float expected = n == 2 ? 1.5f : float(cells[0]);
    between += n == 2;
    EXPECT_EQ(v, (EVector3f{expected, 2 * expected, 3 * expected})) << "node " << id;
  }
  EXPECT_EQ(between, 4) << "the four nodes between the two cells take the mean of both";
  EXPECT_EQ(grid.GetNodeVector(0), (EVector3f{}));
  EXPECT_EQ(grid.GetNodeVector(grid.NumNodes() + 1), (EVector3f{}));
}

TEST_F(Grid3DXSectAdapterTest, TheGridOwnerGivesOneActivityFlagPerCell) {
  geInstallGridDataSetOwners();
  build3D(3, 1, 1);
  ge3DGrid().SetCellActive(2, false);
  EXPECT_EQ(fnGetDataSetOwner(OBJECT_GRID3D)->GetCellActivity(), (std::vector<unsigned char>{1, 0, 1}));
}

// A cell-centred grid's elevation range spans the centres of its bottom and top layers, whichever
// numbering direction runs up the grid.
TEST_F(Grid3DXSectAdapterTest, TheElevationRangeSpansTheLayersWhateverDirectionIsVertical) {
  struct Case {
    const char* what;
    int iAxis, jAxis, kAxis;
  };
  for (const Case& c : {Case{"k up", 1, 2, 3}, Case{"k down", -2, 1, -3}, Case{"i up", 3, 1, 2},
                        Case{"j down", 1, -3, 2}}) {
    SCOPED_TRACE(c.what);
    build3D(2, 4, 3, c.iAxis, c.jAxis, c.kAxis);
    Grid3DElevationAdapter grid;
    ASSERT_TRUE(noBuildGridNodeElevationFunction(&grid));
    const functionrec* elevation = ge3DGrid().scalarData.secondActive();
    ASSERT_NE(elevation, nullptr);
    EXPECT_EQ(elevation->GetTimestepMin(0), 5.0);
    EXPECT_EQ(elevation->GetTimestepMax(0), 25.0);
    daDelete3DGridData(0);
  }
}

}  // namespace
