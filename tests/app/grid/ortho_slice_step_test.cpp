// Stepping through the ortho slices unselects what was selected on the slice left: its cells and
// its nodes alike, so no hidden selection is edited afterwards.
#include <gtest/gtest.h>

#include <vector>

#include "app/grid/GridModuleInstall.h"
#include "core/view/DataExtents.h"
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

// Framing in ortho mode asks for the displayed part: only the slice shown counts, so the box keeps the
// grid's plan but not its full height; asked for the whole, every node counts.
TEST_F(OrthoSliceStepTest, TheDisplayedPartOfTheGridIsTheSliceShown) {
  struct Box {
    double minX, minY, minZ, maxX, maxY, maxZ;
  };
  auto extents = [](int options) {
    bool empty = true;
    ComputeDataExtents(&empty, options, kExtentsAllParts);
    EXPECT_FALSE(empty);
    Box b{};
    GetDataExtents(&b.minX, &b.minY, &b.minZ, &b.maxX, &b.maxY, &b.maxZ);
    return b;
  };
  const Box whole = extents(0), slice = extents(kExtentsDisplayedGrid);
  EXPECT_EQ(std::vector<double>({slice.minX, slice.minY, slice.maxX, slice.maxY}),
            std::vector<double>({whole.minX, whole.minY, whole.maxX, whole.maxY}));
  EXPECT_LT(slice.maxZ - slice.minZ, whole.maxZ - whole.minZ);
  EXPECT_GE(slice.minZ, whole.minZ);
  EXPECT_LE(slice.maxZ, whole.maxZ);
}

}  // namespace
