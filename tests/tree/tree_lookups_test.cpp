#include "data/tree/FolderItems.h"
#include "data/tree/TreeLookups.h"
#include "tree/TreeFixture.h"

using LookupsTest = TreeTest;

// Folder searches take folders and stochastic folders only, whatever else shares the name.
TEST_F(LookupsTest, FolderByNameSkipsOtherKindsOfTheSameName) {
  ETreeItem* root = ptGetMapRoot();
  auto* solution = add<ETreeItemFolder>(root, 0);
  solution->SetName("solution");
  add<TestObjectNode>(solution, TI_COVER, "runs");
  auto* runs = add<ETreeItemSTOFolder>(solution);
  runs->SetName("runs");
  EXPECT_EQ(ptFindFolderByName(root, "runs"), runs);
  EXPECT_EQ(ptFindFolderByName(root, "Runs"), nullptr);
  EXPECT_EQ(ptFindFolderByName(nullptr, "runs"), nullptr);
}

// Lookups make nothing; the Cross Sections folder is made once and then found.
TEST_F(LookupsTest, StandardFoldersAreFoundOrMadeOnce) {
  EXPECT_EQ(ptGetDefaultHufData(), nullptr);
  EXPECT_EQ(ptGetHufDataFolder(), nullptr);
  EXPECT_EQ(ptGetModuleRoot(MK_GRID3D), nullptr);
  EXPECT_EQ(ptGetXSectFolder(nullptr), nullptr);
  ETreeItem* tin = add<TestObjectNode>(ptGetOrCreateRootItem(1), TI_TIN, "t");
  ETreeItem* sections = ptGetXSectFolder(tin);
  ASSERT_NE(sections, nullptr);
  EXPECT_EQ(sections->GetName(), "Cross Sections");
  EXPECT_EQ(ptGetXSectFolder(tin), sections);
  EXPECT_EQ(ptCountDescendants(tin), 1);
}
