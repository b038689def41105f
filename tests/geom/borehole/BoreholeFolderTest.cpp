// The explorer's "Boreholes" folder: looking for it adds nothing to an explorer without a borehole
// root, a new borehole brings the root and the folder with it, and the folder is found at any depth.
#include <vector>

#include "BoreholeFixture.h"
#include "data/tree/FolderItems.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"

namespace {

constexpr int kBoreholeRootSlot = 2;

int boreholeFolders() {
  std::vector<ETreeItem*> folders;
  if (ETreeItem* root = ptGetModuleRoot(MK_BOREHOLE)) ptFindItemsOfKind(root, TI_BRHOLEFOLDER, folders);
  return static_cast<int>(folders.size());
}

TEST_F(BoreholeTest, LookingForTheBoreholesFolderMakesNoRootButMakingItDoes) {
  EXPECT_EQ(bhGetBoreholeFolder(), nullptr);
  EXPECT_EQ(ptGetModuleRoot(MK_BOREHOLE), nullptr) << "no empty borehole root in the explorer";

  ETreeItem* made = bhGetOrCreateBoreholeFolder();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetName(), "Boreholes");
  EXPECT_EQ(ptGetParentItem(made), ptGetRootItem(kBoreholeRootSlot));
  EXPECT_EQ(bhGetBoreholeFolder(), made);
  EXPECT_EQ(bhGetOrCreateBoreholeFolder(), made);
  EXPECT_EQ(boreholeFolders(), 1);
}

TEST_F(BoreholeTest, ANewBoreholeNodeLandsInTheBoreholesFolderItBrings) {
  boreholerec* b = addBorehole("B", 0, 0, {1, 0}, true);
  ASSERT_NE(b->treeItem, nullptr);
  EXPECT_EQ(ptGetParentItem(b->treeItem), bhGetBoreholeFolder());
  EXPECT_EQ(boreholeFolders(), 1);
}

// A root left without the folder gets it once; moved into a user folder, it is still the one found.
TEST_F(BoreholeTest, UnderAnExistingRootTheFolderIsMadeOnceAndFoundAtAnyDepth) {
  ETreeItem* root = ptGetOrCreateRootItem(kBoreholeRootSlot);
  ETreeItem* folder = bhGetBoreholeFolder();
  ASSERT_NE(folder, nullptr);
  EXPECT_EQ(ptGetParentItem(folder), root);
  ETreeItem* user = ptNewFolder(root, false);
  ASSERT_TRUE(ptMoveItem(folder, user, nullptr));
  EXPECT_EQ(bhGetBoreholeFolder(), folder);
  EXPECT_EQ(boreholeFolders(), 1);
}

}  // namespace
