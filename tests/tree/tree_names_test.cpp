/*
 * Checks how names are cleaned, kept unique among siblings, joined into paths and searched for.
 * Renaming and folder creation settle clashes by adding a number in brackets, while
 * ptMakeNamesUnique repairs clashes that already exist.
 */
#include "data/tree/FolderItems.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeNames.h"
#include "tree/TreeFixture.h"

using NamesTest = TreeTest;

TEST_F(NamesTest, ValidatingCleansOrReplacesByGuid) {
  std::string name = " a?b";
  EXPECT_TRUE(ptValidateItemName(name));
  // Only the forbidden character goes; the leading space stays.
  EXPECT_EQ(name, " ab");
  name = "   ";
  EXPECT_FALSE(ptValidateItemName(name));
  // A name of spaces alone is unusable, so it is replaced by a guid of 36 characters and the call
  // returns false.
  EXPECT_EQ(name.size(), 36u);
  name = "/\\!*?\"<>|";
  EXPECT_EQ(ptRemoveInvalidNameChars(name), 9);
}

TEST_F(NamesTest, ProgramRenameKeepsNamesUniqueAmongSiblingsOfAnyKind) {
  ETreeItem* root = ptGetOrCreateRootItem(1);
  add<TestObjectNode>(root, TI_TIN, "x");
  auto* f1 = add<ETreeItemFolder>(root, 0);
  auto* f2 = add<ETreeItemFolder>(root, 0);
  ptRenameItem(f1, "x");
  ptRenameItem(f2, "x");
  EXPECT_EQ(childNames(root), (std::vector<std::string>{"x", "x (2)", "x (3)"}));
  // Nothing is left of "***" after cleaning, so the rename is refused and the old name stays.
  EXPECT_FALSE(ptRenameItem(f1, "***"));
  EXPECT_EQ(f1->GetName(), "x (2)");
}

TEST_F(NamesTest, NewFoldersCountUpAndReuseAFreedName) {
  ETreeItem* root = ptGetOrCreateRootItem(1);
  ptNewFolder(root, false);
  ETreeItem* second = ptNewFolder(root, false);
  ptNewFolder(root, false);
  EXPECT_EQ(childNames(root), (std::vector<std::string>{"New Folder", "New Folder (2)", "New Folder (3)"}));
  ptDeleteItem(second, false);
  // The lowest free number is taken, so the gap left by the second folder is filled before 4 is
  // used.
  EXPECT_EQ(ptNewFolder(root, false)->GetName(), "New Folder (2)");
}

TEST_F(NamesTest, MakeNamesUniqueRepairsEachSiblingGroup) {
  ETreeItem* root = ptGetOrCreateRootItem(1);
  // Allows three siblings to share the name "f"; the override is back at -1 before the repair
  // runs.
  ptSetDuplicateNameOverride(1);
  for (int i = 0; i < 3; ++i) add<ETreeItemFolder>(root, 0)->SetName("f");
  ETreeItem* inner = ptGetFirstChildItem(root);
  add<ETreeItemFolder>(inner, 0)->SetName("f");
  ptSetDuplicateNameOverride(-1);
  ptMakeNamesUnique(nullptr);
  EXPECT_EQ(childNames(root), (std::vector<std::string>{"f", "f (2)", "f (3)"}));
  // A child may have the same name as its parent, because only siblings are compared.
  EXPECT_EQ(childNames(inner), (std::vector<std::string>{"f"}));
}

TEST_F(NamesTest, PathsAndSearches) {
  ETreeItem* root = ptGetOrCreateRootItem(1);
  auto* a = add<ETreeItemFolder>(root, 0);
  a->SetName("a");
  auto* b = add<ETreeItemFolder>(a, 0);
  b->SetName("b");
  EXPECT_EQ(ptFindItemByPath(nullptr, "TIN Data\\a\\b"), b);
  // Doubled separators count as one.
  EXPECT_EQ(ptFindItemByPath(nullptr, "TIN Data\\\\a\\\\b"), b);
  EXPECT_EQ(ptFindItemByPath(nullptr, ""), nullptr);
  EXPECT_EQ(ptGetItemNamePath(b), "TIN Data\\a\\b");
  std::vector<std::string> names{"stale"};
  EXPECT_TRUE(ptGetRelativeItemPath(a, b, names));
  EXPECT_EQ(names, std::vector<std::string>{"b"});
  // b is not above a, so the call fails, and it still empties the list.
  EXPECT_FALSE(ptGetRelativeItemPath(b, a, names));
  EXPECT_TRUE(names.empty());
  std::vector<ETreeItem*> found{a};
  ptFindItemsOfKind(root, TI_TIN, found);
  // The search adds to the list: no TIN is found, and the entry already there stays.
  EXPECT_EQ(found.size(), 1u);
  EXPECT_EQ(ptFindFolderByName(root, "b"), b);
}

TEST_F(NamesTest, DuplicateFolderAndConceptualModelNames) {
  ETreeItem* map = ptGetMapRoot();
  add<ETreeItemFolder>(map, 0)->SetName("m");
  auto* model = add<TestObjectNode>(map, TI_CONMOD, "m");
  auto* proposed = add<TestObjectNode>(map, TI_CONMOD, "other");
  std::string message;
  // Neither the model itself nor the plain folder called "m" counts as a clash; only another
  // conceptual model does.
  EXPECT_FALSE(ptIsDuplicateFolderName(map, model, "m", message));
  EXPECT_TRUE(ptIsDuplicateFolderName(map, proposed, "m", message));
  EXPECT_EQ(message, "This folder already contains a conceptual model named \"m.\"");
  std::vector<int> ids{5, 3, 5, 5, 2, 3};
  ptRemoveRepeatedIds(ids);
  // The first of each id stays, in the order of first appearance.
  EXPECT_EQ(ids, (std::vector<int>{5, 3, 2}));
}
