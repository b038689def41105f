/*
 * Checks the tree of nodes itself: type tags, root slots, walking, deletion, the active child and
 * check boxes. Tests build small trees through the fixture's add, change them through the pt
 * functions and then look at the neighbours, since deleting, moving or checking one node also
 * changes its parent, siblings or children. In the check box tests 0 is off, 1 is on, 2 is a mix
 * below, and -1 means that the node shows no box.
 */
#include "data/tree/FolderItems.h"
#include "data/tree/RootItems.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeNames.h"
#include "tree/TreeFixture.h"

using NodeTest = TreeTest;

TEST_F(NodeTest, KindsFromTypeTags) {
  // Several tags can share a kind, as with the arc forms of generic points and polygons, and
  // "TIMESH1D" or an empty tag ends up as a plain folder.
  const std::pair<const char*, int> cases[] = {
      {"TITIN", TI_TIN}, {"Root", TI_ROOT}, {"TI_ROOT", TI_ROOT}, {"TIGENERICARCPOINT", TI_GENERICPOINT},
      {"TIGENERICARCPOLY", TI_GENERICPOLYGON}, {"TIIMAGEFOLDER", TI_IMAGEFOLDER}, {"TICADFOLDER", TI_CADFOLDER},
      {"TIMESH1D", TI_FOLDER}, {"tifolder", TI_FOLDER}, {"", TI_FOLDER}, {"TISUBDOMAINFOLDER", TI_SUBDOMAINFOLDER}};
  for (const auto& [tag, kind] : cases) EXPECT_EQ(ptKindFromTypeTag(tag), kind) << tag;
  // Numbers outside the range, here -1 and 12, fall back to slot 0. Inside it the index is not
  // always the slot: 7 gives 8 and 11 gives 15.
  EXPECT_EQ(ptGetRootIndex(-1), 0);
  EXPECT_EQ(ptGetRootIndex(12), 0);
  EXPECT_EQ(ptGetRootIndex(11), 15);
  EXPECT_EQ(ptGetRootIndex(7), 8);
}

TEST_F(NodeTest, RootsStandInSlotOrderWhateverOrderTheyAreMadeIn) {
  ptGetOrCreateRootItem(13);
  ptGetOrCreateRootItem(1);
  ptGetOrCreateRootItem(0);
  std::vector<std::string> names;
  for (ETreeItem* r = ptGetFirstTopLevelItem(); r; r = ptGetNextSiblingItem(r)) names.push_back(r->GetName());
  EXPECT_EQ(names, (std::vector<std::string>{"Display Themes", "TIN Data", "CAD"}));
  // Slot 14 holds no root and yields null, whereas a number past the slots, such as 99, yields the
  // root of slot 0. Callers must therefore be ready for null.
  EXPECT_EQ(ptGetOrCreateRootItem(14), nullptr);
  EXPECT_EQ(ptGetOrCreateRootItem(99), ptGetRootItem(0));
  EXPECT_EQ(ptGetRootItem(1)->GetTypeTag(), "Root");
  EXPECT_EQ(ptGetOrCreateRootItem(4)->GetTypeTag(), "TIMESH2D");
  EXPECT_EQ(ptGetModuleRoot(MK_MESH2D)->GetModuleKind(), MK_MESH2D);
}

TEST_F(NodeTest, NodeWithoutParentIsItsOwnRoot) {
  auto* lone = add<ETreeItemFolder>(nullptr, 0);
  EXPECT_EQ(lone->GetRoot(), lone);
  EXPECT_EQ(lone->GetModuleKind(), -1);
  EXPECT_FALSE(lone->HasAncestorOfKind(TI_FOLDER));
  EXPECT_EQ(ETreeItemKVX(3).GetTypeTag(), "need to override");
}

TEST_F(NodeTest, DuplicateNameOverride) {
  ETreeItemFolder folder(0);
  EXPECT_FALSE(folder.AllowsDuplicateNames());
  ptSetDuplicateNameOverride(1);
  EXPECT_TRUE(folder.AllowsDuplicateNames());
  // The override beats the folder's own setting both ways: 1 allows duplicates in a folder that
  // forbids them, and 0 forbids them in one that allows them.
  folder.SetAllowDuplicateNames(true);
  ptSetDuplicateNameOverride(0);
  EXPECT_FALSE(folder.AllowsDuplicateNames());
}

TEST_F(NodeTest, IteratorWalksPreOrder) {
  ETreeItem* tin = ptGetOrCreateRootItem(1);
  auto* a = add<ETreeItemFolder>(tin, 0);
  a->SetName("a");
  add<ETreeItemFolder>(a, 0)->SetName("a1");
  add<ETreeItemFolder>(tin, 0)->SetName("b");
  ptGetOrCreateRootItem(3);
  std::vector<std::string> all, below;
  // A null start walks the whole tree and passes from one root to the next; a given start node
  // limits the walk to itself and what lies below it.
  for (ETreeIterator it(nullptr); it.Current(); it.Next()) all.push_back(it.Current()->GetName());
  for (ETreeIterator it(a); it.Current(); it.Next()) below.push_back(it.Current()->GetName());
  EXPECT_EQ(all, (std::vector<std::string>{"TIN Data", "a", "a1", "b", "Solid Data"}));
  EXPECT_EQ(below, (std::vector<std::string>{"a", "a1"}));
  // "b" has no children, and the walk must end there rather than go on to the Solid Data root that
  // follows.
  ETreeIterator leaf(ptFindDescendantByName(tin, "b"));
  leaf.Next();
  EXPECT_EQ(leaf.Current(), nullptr);
}

TEST_F(NodeTest, RemovingTheActiveDatasetPicksTheNearestOfItsKind) {
  ETreeItem* root = ptGetOrCreateRootItem(1);
  auto* tin = add<TestObjectNode>(root, TI_TIN, "tin");
  auto* d1 = add<TestObjectNode>(tin, TI_FUNC, "d1", STORE_SCALAR);
  auto* d2 = add<TestObjectNode>(tin, TI_FUNC, "d2", STORE_SCALAR);
  auto* d3 = add<TestObjectNode>(tin, TI_FUNC, "d3", STORE_SCALAR);
  d2->MakeActive();
  // ptDeleteItem sets the caller's pointer to null, so it gets a separate ETreeItem pointer.
  ETreeItem* doomed = d2;
  ptDeleteItem(doomed, false);
  // The sibling before the deleted one is preferred: deleting d2 activates d1. Once d1 goes there
  // is none before it, so d3 is next, and after d3 nothing is active.
  EXPECT_EQ(tin->GetActiveChild(), d1);
  doomed = d1;
  ptDeleteItem(doomed, false);
  EXPECT_EQ(tin->GetActiveChild(), d3);
  doomed = d3;
  ptDeleteItem(doomed, false);
  EXPECT_EQ(tin->GetActiveChild(), nullptr);
}

TEST_F(NodeTest, DeletingAFolderHoldingTheActiveDatasetActivatesOneOutsideIt) {
  ETreeItem* root = ptGetOrCreateRootItem(1);
  auto* tin = add<TestObjectNode>(root, TI_TIN, "tin");
  auto* outside = add<TestObjectNode>(tin, TI_FUNC, "outside", STORE_SCALAR);
  auto* folder = add<ETreeItemFolder>(tin, 0);
  auto* inside = add<TestObjectNode>(folder, TI_FUNC, "inside", STORE_SCALAR);
  inside->MakeActive();
  ETreeItem* doomed = folder;
  ptDeleteItemAndObject(doomed, true);
  EXPECT_TRUE(ptIsActiveItem(outside));
  // One object was deleted with its node, the one inside the folder; the dataset outside keeps its
  // own.
  EXPECT_EQ(TestObjectNode::objectsDeleted, 1);
}

TEST_F(NodeTest, DeletingLastChildDeletesParentThatWantsIt) {
  ETreeItem* boreholes = ptGetOrCreateRootItem(2);
  ETreeItem* data = ptGetBoreholeDataFolder();
  EXPECT_EQ(ptGetBoreholeDataFolder(), data);
  auto* set = add<TestObjectNode>(data, TI_FUNC, "set");
  ETreeItem* doomed = set;
  ptDeleteItem(doomed, true);
  EXPECT_EQ(doomed, nullptr);
  EXPECT_FALSE(ptRootItemExists(2));  // the folder went, then the emptied root
  EXPECT_EQ(ptGetFirstTopLevelItem(), nullptr);
  (void)boreholes;
}

TEST_F(NodeTest, DeleteChildThroughAnotherParentIsRefused) {
  ETreeItem* root = ptGetOrCreateRootItem(1);
  auto* a = add<ETreeItemFolder>(root, 0);
  auto* b = add<ETreeItemFolder>(root, 0);
  ETreeItem* child = add<ETreeItemFolder>(a, 0);
  // The child belongs to a, so b must refuse it, report the mismatch and leave the child where it
  // is.
  EXPECT_FALSE(b->DeleteChildItem(child));
  EXPECT_EQ(ui.messages.back().text, "Tree is messed up. Need to debug.");
  EXPECT_EQ(ptGetParentItem(child), a);
}

TEST_F(NodeTest, FolderShowsABoxOnlyBelowANodeWithOneThatDoesNotOwnIt) {
  EXPECT_EQ(ptGetItemCheck(add<ETreeItemFolder>(ptGetOrCreateRootItem(4), 1)), -1);  // 2D mesh root owns it
  auto* underTins = add<ETreeItemFolder>(ptGetOrCreateRootItem(1), 1);
  EXPECT_EQ(ptGetItemCheck(underTins), 1);
  EXPECT_EQ(ptGetItemCheck(add<ETreeItemFolder>(ptGetOrCreateRootItem(0), 1)), -1);  // themes root: no box
}

// A plain check-box family: folders whose children carry boxes.
class Boxed : public ETreeItemFolder {
 public:
  using ETreeItemFolder::ETreeItemFolder;
  // Always on, so each Boxed node has a box. SetVisible records the last state passed down, and
  // shown stays -1 until it is called.
  int GetCheckState() const override { return 1; }
  void SetVisible(int state, bool) override { shown = state; }
  int shown = -1;
};

TEST_F(NodeTest, CheckingAFolderPassesDownAndMarksParentPartly) {
  ETreeItem* root = ptGetOrCreateRootItem(1);
  auto* parent = add<Boxed>(root, 1);
  auto* folder = add<Boxed>(parent, 1);
  auto* sibling = add<Boxed>(parent, 1);
  auto* c1 = add<Boxed>(folder, 1);
  auto* c2 = add<Boxed>(folder, 1);
  ptSetItemCheck(folder, 0);
  EXPECT_EQ(ptGetItemCheck(c1), 0);
  EXPECT_EQ(c2->shown, 0);
  // The folder is now 0 and its sibling still 1, so the parent becomes 2. Once the sibling is 0 as
  // well, the parent becomes 0.
  EXPECT_EQ(ptGetItemCheck(parent), 2);
  EXPECT_EQ(ptGetItemCheck(sibling), 1);
  ptSetItemCheck(sibling, 0);
  EXPECT_EQ(ptGetItemCheck(parent), 0);
}

// A folder without a box between a root and its objects (the boreholes folder): the root's box sums up
// the objects and passes its state down to them.
TEST_F(NodeTest, ARootSeesThroughAFolderWithoutABox) {
  class Boxless : public ETreeItemFolder {
   public:
    using ETreeItemFolder::ETreeItemFolder;
    int GetCheckState() const override { return -1; }
  };
  ETreeItem* root = ptGetOrCreateRootItem(2);
  auto* folder = add<Boxless>(root, 1);
  auto* first = add<Boxed>(folder, 1);
  auto* second = add<Boxed>(folder, 1);
  EXPECT_EQ(ptGetItemCheck(folder), -1);
  EXPECT_EQ(ptGetItemCheck(root), 1) << "shown objects tick the root";
  // The folder has no box of its own, yet the state must pass through it to both objects.
  ptSetItemCheck(root, 0);
  EXPECT_EQ(first->shown, 0);
  EXPECT_EQ(ptGetItemCheck(second), 0);
  ptSetItemCheck(first, 1);
  // With first on and second off, the root sees a mix.
  EXPECT_EQ(ptGetItemCheck(root), 2);
}

// The node that leaves decides whether its old parent sums up its children again, whichever sibling
// now stands first: here one that keeps its parent's box apart from its own changes.
TEST_F(NodeTest, AParentSumsUpItsChildrenAgainWhenOneIsDeletedOrMovedAway) {
  class KeepsParent : public Boxed {
   public:
    using Boxed::Boxed;
    bool KeepsParentCheck() const override { return true; }
  };
  for (const bool moved : {false, true}) {
    SCOPED_TRACE(moved ? "moved" : "deleted");
    // Both rounds run in one test, so the second needs a fresh tree.
    ptResetTree();
    ETreeItem* root = ptGetOrCreateRootItem(1);
    auto* parent = add<Boxed>(root, 1);
    auto* elsewhere = add<Boxed>(root, 1);
    // This node stands first among the siblings. Code that asked it, and not the leaving node,
    // whether to update the parent would leave the box at 2.
    add<KeepsParent>(parent, 1);
    add<Boxed>(parent, 1);
    ETreeItem* leaving = add<Boxed>(parent, 1);
    // The children are now 1, 1 and 0, which gives 2; without the last one they sum up to 1.
    ptSetItemCheck(leaving, 0);
    ASSERT_EQ(ptGetItemCheck(parent), 2);
    if (moved)
      ptMoveItem(leaving, elsewhere, nullptr);
    else
      ptDeleteItem(leaving, false);
    EXPECT_EQ(ptGetItemCheck(parent), 1) << "the children left are all checked";
  }
}
