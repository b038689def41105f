// Iso-surfaces built from the 3D grid are built anew from the dataset chosen afterwards, and from
// the cells that take part once the grid's zone lists are made again.
#include <gtest/gtest.h>

#include <functional>

#include "app/grid/GridModuleInstall.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "core/geometry/TriList.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/items/DataSetItems.h"
#include "edit/selection/GridSelections.h"
#include "edit/visibility/ObjectVisibility.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridFixture.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridZoneLists.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/iso/GridIsoSurfaces.h"
#include "geom/iso/IsoSurfaceRecords.h"

namespace {

// Builds iso-surfaces from a small 3D grid and checks how the shared iso state reacts when the
// dataset, the active or shown cells, or the grid itself changes. Each test shows a field over the
// nodes, sets a value and the rebuild flag on the first surface record, and extracts once for a
// baseline. It then makes its change and compares the triangles, flags or point coordinates. The
// grid, the iso state and the options are globals, so setup and teardown bracket them.
class GridIsoSurfaceRefreshTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    fdiInstallGridModule();
    isExchangeIsoSurfaceOptions(2);
    gd3DGridDisp.isosurfaces.SetOn(1);
    build3D(3, 3, 3);
    // The tests supply one value per node, so the grid is made mesh-centred before its boundary
    // lists are built.
    ge3DGrid().gridType = kMeshCentred;
    ASSERT_TRUE(gdBuildAllGridBoundaryTrilists());
  }
  void TearDown() override {
    isFreeIsoSurfaces();
    GridFixture::TearDown();
  }
  // A dataset of field(node location) at the nodes, active and refreshed as a click on it does.
  static void show(const char* name, const std::function<double(const Point3d&)>& field) {
    // Values are appended in node id order, and ids start at 1, so node id's value lands at index
    // id - 1. The refresh comes after SetActive because it works on the active dataset.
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
  // The field is x itself, so a surface at 15 must lie in the plane x = 15, which makes each point
  // easy to check.
  for (const Point3d& p : r.surface->points) ASSERT_NEAR(p.x, 15.0, 1e-9);
  // Set by hand so that the zero expected below can only come from the dataset change.
  isIsoState.volumesValid = 1;

  // No extraction call follows: the refresh inside show has to rebuild the surface itself. The
  // value stays 15, so the points move from the plane x = 15 to y = 15.
  show("y", [](const Point3d& p) { return p.y; });
  ASSERT_NE(r.surface, nullptr);
  for (const Point3d& p : r.surface->points) EXPECT_NEAR(p.y, 15.0, 1e-9);
  EXPECT_EQ(isIsoState.volumesValid, 0) << "the band volumes are computed anew";
}

TEST_F(GridIsoSurfaceRefreshTest, RebuiltZoneListsHaveTheSurfaceExtractedAgainFromTheCellsThatTakePart) {
  show("x", [](const Point3d& p) { return p.x; });
  isosurfacerec& r = *isIsoState.surfaces[0];
  r.value = 15.0;
  r.rebuild = 1;
  isCreateGridIsoSurfaces();
  ASSERT_NE(r.surface, nullptr);
  const int before = r.surface->numTriangles;
  gridrec& g = ge3DGrid();
  for (int id = 1; id <= g.NumCells(); ++id) {
    Point3d c;
    geGet3DCellCentroid(&c, id);
    // The plane x = 15 crosses the grid along y, so switching off the cells with centroids below y
    // = 10 removes part of the surface but not all of it.
    if (c.y < 10.0) g.SetCellActive(id, false);
  }
  ASSERT_TRUE(gdBuildAllGridBoundaryTrilists());
  // Making the lists only flags the surface; the new triangles come with the next extraction call.
  EXPECT_EQ(r.rebuild, 1);
  isCreateGridIsoSurfaces();
  ASSERT_NE(r.surface, nullptr);
  EXPECT_GT(r.surface->numTriangles, 0);
  EXPECT_LT(r.surface->numTriangles, before) << "the inactive row no longer carries the surface";
}

TEST_F(GridIsoSurfaceRefreshTest, TheListsTheCapsRebuildWhileExtractingFlagNothingAgain) {
  show("x", [](const Point3d& p) { return p.x; });
  isosurfacerec& r = *isIsoState.surfaces[0];
  r.value = 15.0;
  r.rebuild = 1;
  isocaprec& cap = *isIsoState.caps[0];
  cap.exists = 1;
  cap.upper = 15.0;
  cap.rebuild = 1;
  // Caps of the whole grid make the lists again with the hidden cell shown, then without it.
  isIsoOptions.visibleRegionOnly = 0;
  // Clears only the visible bit, so the cell's other flags are kept.
  ge3DGrid().cells[0]->gridFlags &= static_cast<unsigned char>(~GRID_CELL_VISIBLE);
  ASSERT_TRUE(gdBuildAllGridBoundaryTrilists());
  isCreateGridIsoSurfaces();
  EXPECT_NE(cap.surface, nullptr);
  // If the lists made during extraction set the flags again, both would still be 1 here and each
  // later extraction would repeat the work.
  EXPECT_EQ(r.rebuild, 0);
  EXPECT_EQ(cap.rebuild, 0);
}

// Surfaces cut from the 3D grid go with it, values and all; surfaces of the mesh stay.
TEST_F(GridIsoSurfaceRefreshTest, DeletingTheGridClearsOnlyTheSurfacesCutFromIt) {
  const struct {
    int source;
    bool cleared;
  } cases[] = {{kIsoFromGrid, true}, {kIsoFromMesh, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source == kIsoFromGrid ? "grid surfaces" : "mesh surfaces");
    // The first case deletes the grid that setup built, so the second needs a new one,
    // mesh-centred and with its lists made.
    if (!ge3DGrid().exists()) {
      build3D(3, 3, 3);
      ge3DGrid().gridType = kMeshCentred;
      ASSERT_TRUE(gdBuildAllGridBoundaryTrilists());
    }
    show("x", [](const Point3d& p) { return p.x; });
    isosurfacerec& r = *isIsoState.surfaces[0];
    r.value = 15.0;
    r.rebuild = 1;
    isCreateGridIsoSurfaces();
    ASSERT_NE(r.surface, nullptr);
    // Changed after the extraction, so both cases hold the same kind of surface and differ only in
    // the recorded source.
    isIsoState.source = c.source;
    // Cleared first, so the dirty flag checked below must come from the deletion.
    gd3DGridDisp.isosurfaces.SetDirty(0);
    daDelete3DGridData(0);
    EXPECT_EQ(r.surface == nullptr, c.cleared);
    EXPECT_EQ(isIsoValueSet(r.value), !c.cleared) << "the value goes with the surface";
    EXPECT_NE(gd3DGridDisp.isosurfaces.IsDirty(), 0) << "the grid's iso picture is made again";
    // In the mesh case the surface outlives the grid, so it is cleared here.
    isClearIsoSurfaces();
  }
}

// Hide, Show and Isolate on the grid's cells cut the surface again from the cells that are shown.
TEST_F(GridIsoSurfaceRefreshTest, TheSurfaceKeepsToTheCellsThatHideShowAndIsolateLeaveShown) {
  isIsoOptions.visibleRegionOnly = 1;
  show("x", [](const Point3d& p) { return p.x; });
  isosurfacerec& r = *isIsoState.surfaces[0];
  r.value = 15.0;
  r.rebuild = 1;
  isCreateGridIsoSurfaces();
  ASSERT_NE(r.surface, nullptr);
  const int whole = r.surface->numTriangles;
  auto selectFirstLayer = [] {
    // Nine ids make one layer of 3 by 3 cells out of the grid's 27.
    for (int id = 1; id <= 9; ++id) seToggleGridCell(id, false, false);
  };
  // Counts a missing surface as zero triangles instead of reading through a null pointer.
  auto triangles = [&r] { return r.surface ? r.surface->numTriangles : 0; };
  selectFirstLayer();
  dpHideSelected();
  EXPECT_LT(triangles(), whole) << "hide";
  // The cell selection tool is made current before Show and set back to 0 at the end, as the
  // current tool is shared state.
  tnSetCurrentTool(kToolSelect3DGridCells);
  dpShowHidden();
  // The full count is back, so Isolate below starts from the whole grid again.
  EXPECT_EQ(triangles(), whole) << "show";
  selectFirstLayer();
  dpIsolateSelected();
  EXPECT_LT(triangles(), whole) << "isolate";
  tnSetCurrentTool(0);
}

}  // namespace
