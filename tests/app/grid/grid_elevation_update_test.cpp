// Before a conversion or a save reads elevations, the program brings both grids' elevation datasets
// up to date: a grid without one gets it and the 3D grid's is rebuilt once its geometry changed. The
// 2D grid's, the dataset last made active, is never overwritten.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/grid/GridModuleInstall.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/ElevationUpdates.h"
#include "geom/grid/GridFixture.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"

namespace {

class GridElevationUpdateTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    fdiInstallGridModule();
  }
  static std::vector<float> valuesOf(functionrec* dataset) {
    std::vector<float> values;
    std::vector<unsigned char> active;
    EXPECT_TRUE(dataset->GetScalarValues(0, values, active));
    return values;
  }
  // The z the grid's elevation dataset should hold: the (mesh-centred) 2D grid's elevation at every
  // node, the (cell-centred) 3D grid's cell centroids.
  static std::vector<float> expectedZ(bool is2D) {
    const gridrec& g = geGrid(is2D);
    if (is2D) return std::vector<float>(static_cast<std::size_t>(g.NumNodes()), static_cast<float>(g.elevation));
    std::vector<float> z;
    for (int id = 1; id <= g.NumCells(); ++id) {
      Point3d p;
      geGet3DCellCentroid(&p, id);
      z.push_back(static_cast<float>(p.z));
    }
    return z;
  }
};

TEST_F(GridElevationUpdateTest, ElevationDatasetsAreMadeAndThe3DGridsRebuiltWhenItChanged) {
  const struct {
    bool is2D;
    const char* name;
    bool rebuiltAfterChange;
  } cases[] = {{true, "default", false}, {false, "elevation", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.is2D) build2D(2, 2);
    else build3D(2, 2, 2);
    gridrec& g = geGrid(c.is2D);
    g.scalarData.setSecondActive(nullptr);  // as a grid read without its elevation dataset
    g.geometryChanged = 0;

    fnUpdateElevationFunctions();
    functionrec* elevation = g.scalarData.secondActive();
    ASSERT_NE(elevation, nullptr) << "a grid without an elevation dataset gets one";
    EXPECT_EQ(elevation->GetName(), c.name);
    EXPECT_EQ(valuesOf(elevation), expectedZ(c.is2D));
    const std::string built = elevation->GetFilePath();

    fnUpdateElevationFunctions();
    EXPECT_EQ(elevation->GetFilePath(), built) << "an unchanged grid keeps its dataset as it is";

    const std::vector<float> before = valuesOf(elevation);
    if (c.is2D) g.elevation = 7.0;
    else g.originZ = 7.0;
    g.geometryChanged = 1;
    fnUpdateElevationFunctions();
    EXPECT_EQ(g.scalarData.secondActive(), elevation) << "the same dataset";
    EXPECT_EQ(elevation->GetFilePath() != built, c.rebuiltAfterChange);
    EXPECT_EQ(valuesOf(elevation), c.rebuiltAfterChange ? expectedZ(c.is2D) : before);
    EXPECT_EQ(g.geometryChanged, c.rebuiltAfterChange ? 0 : 1);
    if (c.is2D) daDelete2DGridData();
    else daDelete3DGridData(0);
  }
}

// A grid emptied with its datasets in the project explorer takes its items away before the datasets
// they show.
TEST_F(GridElevationUpdateTest, AResetGridTakesItsItemsAwayBeforeItsDatasets) {
  for (const bool is2D : {true, false}) {
    if (is2D) build2D(2, 2);
    else build3D(2, 2, 2);
    fnUpdateElevationFunctions();
    gridrec& g = geGrid(is2D);
    ASSERT_NE(g.scalarData.secondActive(), nullptr);
    ASSERT_NE(g.treeItem, nullptr);
    g.Reset();
    EXPECT_EQ(g.treeItem, nullptr);
    EXPECT_EQ(g.scalarData.secondActive(), nullptr);
  }
}

}  // namespace
