// The solid's explorer node: deleting through it, and a node whose solid is already gone.
#include <gtest/gtest.h>

#include "app/solid/SolidPrimitives.h"
#include "core/project/ProjectState.h"
#include "geom/solid/items/SolidTreeItem.h"
#include "geom/solid/records/SolidFixture.h"
#include "geom/solid/records/SolidSelection.h"

namespace {

constexpr unsigned kAllModifiedFlags = 0x73F;

class SolidTreeItemTest : public SolidTest {
 protected:
  // The tree items are installed before a test adds solids, so that the new solids get their
  // nodes. The project state is reset last, which gives each test unmodified flags to start from.
  void SetUp() override {
    SolidTest::SetUp();
    soInstallSolidTreeItems();
    daResetProjectState();
  }
  void TearDown() override {
    // The reset follows the base clean-up, so flags set during that clean-up are cleared too.
    SolidTest::TearDown();
    daResetProjectState();
  }
};

TEST_F(SolidTreeItemTest, DeletingThroughTheNodeLeavesTheOthersAndNothingSelected) {
  solidrec* keep = spAddPrimitiveSolid("keep", spBuildCubeList({}));
  solidrec* gone = spAddPrimitiveSolid("gone", spBuildCubeList({}));
  auto* node = dynamic_cast<ETreeItemSolid*>(gone->treeItem);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->GetName(), "gone");
  seInsertSolidIntoSelectedSolids(gone, false);
  // Adding and selecting solids may mark the project as modified, so the flags are cleared to show
  // the effect of the deletion alone.
  daResetProjectState();

  // The node outlives its solid: it lets go of the pointer and can still be called. A second
  // DeleteObject then finds no solid and must leave the flags and the remaining solid untouched.
  node->DeleteObject();
  EXPECT_EQ(node->GetSolid(), nullptr);
  EXPECT_EQ(soGetSolids(), std::vector<solidrec*>{keep});
  EXPECT_NE(keep->treeItem, nullptr);
  EXPECT_TRUE(seSelectedSolids().empty());
  EXPECT_EQ(testProjectModifiedFlags(kAllModifiedFlags), 2);

  daResetProjectState();
  node->DeleteObject();
  EXPECT_EQ(testProjectModifiedFlags(kAllModifiedFlags), 0) << "a node without solid changes nothing";
  EXPECT_EQ(soGetSolidCount(), 1);
}

TEST_F(SolidTreeItemTest, HidingAHiddenSolidChangesNothing) {
  solidrec* solid = spAddPrimitiveSolid("box", spBuildCubeList({}));
  ETreeItem* node = solid->treeItem;
  daResetProjectState();
  node->SetVisible(0, false);
  EXPECT_EQ(solid->visible, 0);
  EXPECT_EQ(testProjectModifiedFlags(kAllModifiedFlags), 2);
  daResetProjectState();
  // The solid is already hidden, so this repeat must not mark the project as modified again.
  node->SetVisible(0, false);
  EXPECT_EQ(testProjectModifiedFlags(kAllModifiedFlags), 0);
}

}  // namespace
