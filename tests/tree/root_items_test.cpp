// The module roots of the explorer, one per slot: name, kind and type tag (both stored in project
// files), module kind, icon, right-click menu, and what the roots of the one mesh or grid answer
// apart from those of many objects.
#include <algorithm>

#include "data/tree/RootItems.h"
#include "tree/TreeFixture.h"

namespace {

using RootItemsTest = TreeTest;

// One expected root, compared field by field with what the root built for that slot answers. A new
// root kind needs its row here, because the test visits only the slots listed.
struct RootRow {
  int slot;
  const char* name;
  int kind;
  // Needed beside the kind, which does not tell roots apart: TIN Data and Images are both kind 46,
  // but their tags are "Root" and "TIIMAGEFOLDER".
  const char* tag;
  // -1 for the roots of no module: display themes, images and CAD.
  int moduleKind;
  int icon;
  int menu;
  bool standsForOneObject;  // IsRoot: the mesh, grid and 1D mesh roots
  bool keepsChildChecks;
};

// Slots are not contiguous: 14 has no root, so the rows go from 13 to 15 and each row names its
// slot instead of relying on its index.
constexpr RootRow kRows[] = {
    {0, "Display Themes", 54, "Root", -1, 70, 727, false, false},
    {1, "TIN Data", 46, "Root", 0, 46, 597, false, false},
    {2, "Borehole Data", 46, "Root", 1, 47, 687, false, false},
    {3, "Solid Data", 46, "Root", 2, 48, 687, false, false},
    {4, "2D Mesh Data", 31, "TIMESH2D", 3, 49, 690, true, true},
    {5, "2D Grid Data", 32, "TIGRID2D", 4, 50, 691, true, false},
    {6, "2D Scatter Data", 46, "Root", 5, 51, 687, false, false},
    {7, "3D Mesh Data", 33, "TIMESH3D", 6, 52, 692, true, true},
    {8, "3D Grid Data", 34, "TIGRID3D", 7, 53, 664, true, true},
    {9, "3D Scatter Data", 46, "Root", 8, 54, 687, false, false},
    {10, "Map Data", 48, "TIMAP", 9, 55, 693, false, false},
    {11, "GIS Layers", 47, "TIGIS", 10, 56, 717, false, false},
    {12, "Images", 46, "TIIMAGEFOLDER", -1, 57, 718, false, false},
    {13, "CAD", 46, "TICADFOLDER", -1, 58, 721, false, true},
    {15, "1D Mesh Data", 56, "TIMESH1D", 11, 73, 687, true, false},
};

TEST_F(RootItemsTest, EachSlotHasItsRoot) {
  for (const RootRow& row : kRows) {
    const std::unique_ptr<ETreeItem> root = ptNewRootItem(row.slot);
    // Must be an ASSERT, since the following lines dereference the root.
    ASSERT_NE(root, nullptr) << row.slot;
    int normal = 0, active = 0;
    root->GetIcons(normal, active);
    EXPECT_EQ(root->GetName(), row.name) << row.slot;
    EXPECT_EQ(root->GetKind(), row.kind) << row.name;
    EXPECT_EQ(root->GetTypeTag(), row.tag) << row.name;
    EXPECT_EQ(root->GetModuleKind(), row.moduleKind) << row.name;
    EXPECT_EQ(root->GetRootSlot(), row.slot) << row.name;
    EXPECT_EQ(normal, row.icon) << row.name;
    EXPECT_EQ(active, row.icon) << row.name;
    EXPECT_EQ(root->GetContextMenuId(), row.menu) << row.name;
    EXPECT_EQ(root->IsRoot(), row.standsForOneObject) << row.name;
    // The two answers are opposites in every row: a root that stands for one object does not ask
    // for its parent's removal when empty.
    EXPECT_EQ(root->DeleteParentWhenEmpty(), !row.standsForOneObject) << row.name;
    EXPECT_EQ(root->KeepsChildChecks(), row.keepsChildChecks) << row.name;
    EXPECT_FALSE(root->IsPartOfParent()) << row.name;
    EXPECT_TRUE(root->CanDelete()) << row.name;
    EXPECT_TRUE(root->CanHaveChildren()) << row.name;
    EXPECT_FALSE(root->CanRename()) << row.name;
    EXPECT_EQ(root->IsPlain(), row.slot == 13) << row.name;
    EXPECT_EQ(root->Duplicate(nullptr), nullptr) << row.name;
  }
  // The gap at 14 and the number after the last slot, 16, both give null, so callers have to check
  // the result.
  EXPECT_EQ(ptNewRootItem(14), nullptr);
  EXPECT_EQ(ptNewRootItem(16), nullptr);
}

TEST_F(RootItemsTest, CheckBoxesAndHiddenMenuCommands) {
  // -1: no check box. The map root shows one only while the coverages rebuild theirs.
  EXPECT_EQ(ptNewRootItem(0)->GetCheckState(), -1);
  EXPECT_EQ(ptNewRootItem(1)->GetCheckState(), 0);
  const std::unique_ptr<ETreeItem> map = ptNewRootItem(10);
  EXPECT_EQ(map->GetCheckState(), -1);
  EXPECT_EQ(map->IsVisible(), -1);
  // The flag is read at the time of the question, not at construction: the same map object goes
  // from -1 to 0.
  ptSetMapCheckFlag(true);
  EXPECT_EQ(map->GetCheckState(), 0);
  EXPECT_EQ(map->IsVisible(), 0);
  // The flag lives outside the root, so it is put back for the tests that follow.
  ptSetMapCheckFlag(false);

  // Collects the commands a root adds for its slot, sorted so that the comparison does not depend
  // on the order they were added in.
  auto hidden = [](int slot) {
    std::vector<int> commands;
    ptNewRootItem(slot)->GetMainMenuCommands(commands, 0);
    std::sort(commands.begin(), commands.end());
    return commands;
  };
  EXPECT_EQ(hidden(15), std::vector<int>{38312}) << "the 1D mesh has no Export...";
  EXPECT_EQ(hidden(11), std::vector<int>{38312});
  EXPECT_TRUE(hidden(8).empty());
  EXPECT_TRUE(hidden(1).empty());
}

// A root takes in exactly the nodes it owns.
TEST_F(RootItemsTest, AcceptsOnlyItsOwnNodes) {
  ETreeItem* tins = ptGetOrCreateRootItem(1);
  ETreeItem* solids = ptGetOrCreateRootItem(3);
  // The unique_ptr hands the node over on insertion, so from here on the test holds only a plain
  // pointer to it.
  ETreeItem* tin = ptInsertItem(tins, std::make_unique<TestObjectNode>(TI_TIN, "tin"), false, nullptr);
  EXPECT_TRUE(tins->CanAccept(tin));
  EXPECT_FALSE(solids->CanAccept(tin));
}

}  // namespace
