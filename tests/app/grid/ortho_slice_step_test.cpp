// Stepping through the ortho slices unselects what was selected on the slice left: its cells and
// its nodes alike, so no hidden selection is edited afterwards.
#include <gtest/gtest.h>

#include "app/grid/GridModuleInstall.h"
#include "data/GridNodes.h"
#include "edit/selection/GridSelections.h"
#include "geom/grid/GridFixture.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"

namespace {

class OrthoSliceStepTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    fdiInstallGridModule();
    build3D(2, 2, 3);
    orSetOrthoMode(1);
    orSetViewDirection(kOrthoLayer);
    orSetCurrentSlice(2);
  }
  void TearDown() override {
    GridFixture::TearDown();  // deleting the grid leaves ortho mode
    orSetViewDirection(kOrthoLayer);
  }
};

TEST_F(OrthoSliceStepTest, EitherStepUnselectsCellsAndNodes) {
  for (int button : {0, 1}) {
    SCOPED_TRACE(button);
    orSetCurrentSlice(2);
    ge3DGrid().cells[0]->gridFlags |= 0x04;
    ge3DGrid().nodes[0]->flags |= GRID_NODE_SELECTED;
    ASSERT_EQ(seCountSelectedGridNodes(), 1);
    orStepSlice(button);
    EXPECT_NE(orGetCurrentSlice(), 2);
    EXPECT_TRUE(seGetSelectedGridCells().empty());
    EXPECT_EQ(seCountSelectedGridNodes(), 0);
  }
}

}  // namespace
