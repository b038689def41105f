// Full name paths from a root, their writing order, and the 3D grid's folder lookups.
#include "data/tree/TreePaths.h"

#include "tree/TreeFixture.h"

namespace {

// Gives each test the chain 3D Grid Data, MODFLOW, LPF, HK, each node the parent of the next.
class TreePathsTest : public TreeTest {
 protected:
  void SetUp() override {
    TreeTest::SetUp();
    grid = ptGetOrCreateRootItem(SLOT_GRID3D);
    modflow = add<TestObjectNode>(grid, TI_CONMOD, "MODFLOW");
    lpf = add<TestObjectNode>(modflow, TI_CONMOD, "LPF");
    hk = add<TestObjectNode>(lpf, TI_CONMOD, "HK");
  }
  ETreeItem* grid = nullptr;
  ETreeItem* modflow = nullptr;
  ETreeItem* lpf = nullptr;
  ETreeItem* hk = nullptr;
};

TEST_F(TreePathsTest, FullPathsStartAtARootName) {
  // The paths below spell out this root name, so a different one would make the lookups fail for
  // the wrong reason.
  ASSERT_EQ(grid->GetName(), "3D Grid Data");
  EXPECT_EQ(ptFindItemByFullPath("3D Grid Data"), grid);
  EXPECT_EQ(ptFindItemByFullPath("3D Grid Data\\MODFLOW\\LPF\\HK"), hk);
  EXPECT_EQ(ptFindItemByFullPath(ptGetItemNamePath(lpf)), lpf);
  // A path that starts below a root finds nothing, even though these nodes exist in this order.
  EXPECT_EQ(ptFindItemByFullPath("MODFLOW\\LPF\\HK"), nullptr);
  // A missing last part gives null, not the deepest node that did match.
  EXPECT_EQ(ptFindItemByFullPath("3D Grid Data\\MODFLOW\\BCF"), nullptr);
  EXPECT_EQ(ptFindItemByFullPath(""), nullptr);
}

TEST_F(TreePathsTest, PathOrderTellsWhichEndIsTheRoot) {
  struct Case {
    const char* path;
    int order;
  };
  // 0 means root first, 1 root last, and -1 that neither end or both ends name a root. A path of
  // one part or none counts as 0.
  const Case cases[] = {
      {"3D Grid Data\\MODFLOW", 0}, {"MODFLOW\\3D Grid Data", 1}, {"MODFLOW\\LPF", -1},
      {"MODFLOW", 0},  {"", 0}, {"3D Grid Data\\MODFLOW\\3D Grid Data", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(ptGetPathOrder(c.path), c.order) << c.path;

  std::string path = "HK\\LPF\\MODFLOW\\3D Grid Data";
  ASSERT_EQ(ptGetPathOrder(path), 1);
  // Turns the order of the parts round, not the characters, so the result can be looked up
  // directly.
  ptReversePath(path);
  EXPECT_EQ(path, "3D Grid Data\\MODFLOW\\LPF\\HK");
  EXPECT_EQ(ptFindItemByFullPath(path), hk);
}

TEST_F(TreePathsTest, MaterialSetAndHufLookupsLookInTheFirstFolderOnly) {
  // Starts with an entry so that the emptying can be seen.
  std::vector<ETreeItem*> found{hk};
  ptGetMaterialSetSimItems(found);
  EXPECT_TRUE(found.empty()) << "no folder: the list is emptied";
  EXPECT_EQ(ptGetActiveMaterialSetItem(), nullptr);

  ETreeItem* folder = add<TestObjectNode>(grid, TI_3DGRIDMATFOLDER, "Material Sets");
  add<TestObjectNode>(grid, TI_3DGRIDMATFOLDER, "second folder");
  ETreeItem* sim1 = add<TestObjectNode>(folder, TI_3DGRIDMATSIM, "sim1");
  add<TestObjectNode>(folder, TI_3DGRIDMATSET, "default", 0);
  ETreeItem* sim2 = add<TestObjectNode>(folder, TI_3DGRIDMATSIM, "sim2");
  // This simulation lies inside sim1 and must not be listed, because only direct children of the
  // folder count.
  add<TestObjectNode>(sim1, TI_3DGRIDMATSIM, "nested");
  ETreeItem* active = add<TestObjectNode>(sim2, TI_3DGRIDMATSET, "set", 0);
  ptGetMaterialSetSimItems(found);
  EXPECT_EQ(found, (std::vector<ETreeItem*>{sim1, sim2}));

  // Sets exist by now, but none is active, so the lookup must not fall back to the first one.
  EXPECT_EQ(ptGetActiveMaterialSetItem(), nullptr);
  active->MakeActive();
  EXPECT_EQ(ptGetActiveMaterialSetItem(), active) << "found inside a simulation too";

  ETreeItem* huf = add<TestObjectNode>(grid, TI_HUFDATAFOLDER, "HUF");
  ETreeItem* hufSim = add<TestObjectNode>(huf, TI_HUFDATASIM, "huf sim");
  // Unlike the material set list, this one is added to, so callers who want only HUF items must
  // empty it first.
  found = {hk};
  ptGetHufSimItems(found);
  EXPECT_EQ(found, (std::vector<ETreeItem*>{hk, hufSim})) << "the HUF list is not emptied";
  ETreeItem* hufSet = add<TestObjectNode>(hufSim, TI_HUFDATA, "huf set", 0);
  EXPECT_EQ(ptGetActiveHufSetItem(), nullptr);
  hufSet->MakeActive();
  EXPECT_EQ(ptGetActiveHufSetItem(), hufSet);
}

TEST_F(TreePathsTest, TextFileNodesBelowANodeAreDeleted) {
  // One file node sits under LPF and one deeper under HK, so the deletion has to reach every level
  // below MODFLOW.
  add<TestObjectNode>(lpf, TI_TXTFILE, "a.out");
  add<TestObjectNode>(hk, TI_TXTFILE, "b.out");
  ETreeItem* elsewhere = add<TestObjectNode>(grid, TI_TXTFILE, "keep.out");
  ptDeleteTextFileItems(modflow);
  std::vector<ETreeItem*> left;
  ptFindItemsOfKind(grid, TI_TXTFILE, left);
  EXPECT_EQ(left, (std::vector<ETreeItem*>{elsewhere}));
  EXPECT_EQ(ptFindItemByFullPath("3D Grid Data\\MODFLOW\\LPF\\HK"), hk);
  // Null must be accepted without a crash.
  ptDeleteTextFileItems(nullptr);
}

}  // namespace
