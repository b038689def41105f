// The size a selected point is highlighted at: twice the point size of the module whose point it is,
// as each module's selection highlights install it.
#include <gtest/gtest.h>

#include "core/shell/CurrentModule.h"
#include "display/HighlightDrawing.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/selection/OneDMeshSelections.h"
#include "edit/selection/ScatterSetSelection.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/scatter/ScatterSet.h"
#include "wingui/draw/DrawState.h"

namespace {

constexpr int kStandInMapPointSize = 7;

class HighlightPointSizesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dpResetHighlightDrawing();
    seInstallMeshNodeSelectionHighlights();
    seInstall1DMeshSelectionHighlights();
    seInstallGridSelectionHighlights();
    seInstallScatterSetSelectionHighlights();
    // The map installs its own size with its module; a stand-in here.
    dpSetModulePointSize(MODULE_MAP, [] { return kStandInMapPointSize; });
  }
  void TearDown() override {
    scDeleteAllScatterSets(scGet2DScatterList());
    scDeleteAllScatterSets(scGet3DScatterList());
    mdExchange1DMeshDispOpts(2);
    mdExchange2DMeshDispOpts(2);
    mdExchange3DMeshDispOpts(2);
    gd3DGridDisp.SetDefaults();
    dpResetHighlightDrawing();
  }
};

TEST_F(HighlightPointSizesTest, EachModuleHighlightsItsPointsAtItsOwnPointSize) {
  mdGet2DMeshDispOpts().node.radius = 4;
  mdGet3DMeshDispOpts().node.radius = 5;
  mdGet1DMeshDispOpts().node.radius = 6;
  gd3DGridDisp.node.radius = 8;
  scatterrec* set = scNewScatteredDataSet(scGet2DScatterList(), SCATTER_KIND_2D);
  ASSERT_NE(set, nullptr);
  set->symbolAtt.size = 9;
  const struct {
    const char* what;
    int kind, size;
  } cases[] = {
      {"2D mesh nodes: the mesh's node size", MODULE_2DMESH, 4},
      {"3D mesh nodes", MODULE_3DMESH, 5},
      {"1D mesh nodes", MODULE_1DMESH, 6},
      {"3D grid nodes", MODULE_3DGRID, 8},
      {"2D grid nodes have no size of their own: the map's", MODULE_2DGRID, kStandInMapPointSize},
      {"2D scatter points: the active set's symbol size", MODULE_2DSCAT, 9},
      {"3D scatter points without an active set: the map's", MODULE_3DSCAT, kStandInMapPointSize},
  };
  for (const auto& c : cases) EXPECT_EQ(dpGetModulePointSize(c.kind), c.size) << c.what;

  // The sizes are read when drawn, so a changed display option shows at the next highlight.
  mdGet3DMeshDispOpts().node.radius = 2;
  EXPECT_EQ(dpGetModulePointSize(MODULE_3DMESH), 2);

  // Kind 12 highlights at the size of the current module's points.
  const int module = tnGetCurrentModule();
  tnSetCurrentModule(MODULE_1DMESH);
  dpHighlightPoint(0, 0, 0, false, 12);
  EXPECT_EQ(drGetPointSize(), 12.0);
  tnSetCurrentModule(module);
}

}  // namespace
