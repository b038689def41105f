// Iso-surfaces built from the 3D grid are built anew from the dataset chosen afterwards.
#include <gtest/gtest.h>

#include <functional>

#include "app/grid/GridModuleInstall.h"
#include "core/geometry/TriList.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridFixture.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridZoneLists.h"
#include "geom/iso/GridIsoSurfaces.h"
#include "geom/iso/IsoSurfaceRecords.h"

namespace {

class GridIsoSurfaceRefreshTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    fdiInstallGridModule();
    isExchangeIsoSurfaceOptions(2);
    gd3DGridDisp.isosurfaces.SetOn(1);
    build3D(3, 3, 3);
    ge3DGrid().gridType = kMeshCentred;
    ASSERT_TRUE(gdBuildAllGridBoundaryTrilists());
  }
  void TearDown() override {
    isFreeIsoSurfaces();
    GridFixture::TearDown();
  }
  // A dataset of field(node location) at the nodes, active and refreshed as a click on it does.
  static void show(const char* name, const std::function<double(const Point3d&)>& field) {
    gridrec& g = ge3DGrid();
    EDataSetList::ScalarSteps steps;
    steps.name = name;
    steps.times = {0.0};
    steps.values.emplace_back();
    for (int id = 1; id <= static_cast<int>(g.nodes.size()); ++id) {
      Point3d p;
      geGet3DNodeLocation(&p, id);
      steps.values[0].push_back(static_cast<float>(field(p)));
    }
    functionrec* d = g.scalarData.NewScalarDataSet(kGridModule3D, steps, nullptr, nullptr);
    ASSERT_NE(d, nullptr);
    g.scalarData.SetActive(d);
    fnRefreshActiveFunction(false, kGridModule3D);
  }
};

TEST_F(GridIsoSurfaceRefreshTest, TheSurfaceFollowsTheDataSetChosen) {
  show("x", [](const Point3d& p) { return p.x; });
  isosurfacerec& r = *isIsoState.surfaces[0];
  r.value = 15.0;
  r.rebuild = 1;
  isCreateGridIsoSurfaces();
  ASSERT_NE(r.surface, nullptr);
  for (const Point3d& p : r.surface->points) ASSERT_NEAR(p.x, 15.0, 1e-9);
  isIsoState.volumesValid = 1;

  show("y", [](const Point3d& p) { return p.y; });
  ASSERT_NE(r.surface, nullptr);
  for (const Point3d& p : r.surface->points) EXPECT_NEAR(p.y, 15.0, 1e-9);
  EXPECT_EQ(isIsoState.volumesValid, 0) << "the band volumes are computed anew";
}

}  // namespace
