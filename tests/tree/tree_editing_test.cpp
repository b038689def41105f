#include <algorithm>
#include <functional>

#include "data/tree/ExplorerActions.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/FolderItems.h"
#include "data/tree/ObjectExport.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/RootItems.h"
#include "data/tree/TextMenu.h"
#include "data/tree/TreeEditing.h"
#include "tree/TreeFixture.h"
#include "wingui/redraw/RedrawRequests.h"

using EditingTest = TreeTest;

TEST_F(EditingTest, TextMenuNumbersEntriesAndBuildsSubmenus) {
  const auto menu = ptBuildTextMenu({"One", "SEPARATOR", "SUB_MENU 2 Title", "Four", "Five", "Six"});
  ASSERT_EQ(menu.size(), 4u);
  EXPECT_EQ(menu[0].id, 1);
  EXPECT_EQ(menu[1].kind, MenuEntry::Separator);
  EXPECT_EQ(menu[2].kind, MenuEntry::Submenu);
  EXPECT_EQ(menu[2].text, "Title");
  ASSERT_EQ(menu[2].children.size(), 2u);
  EXPECT_EQ(menu[2].children[0].id, 4);
  EXPECT_EQ(menu[2].children[1].id, 5);
  EXPECT_EQ(menu[3].id, 6);
}

TEST_F(EditingTest, TextMenuSubmenuWithoutCountOrTitle) {
  // Texts made only of the marker's own letters hold neither a count nor a title: empty submenus.
  for (const std::string marker : {"SUB_MENU", "SUB_MENU ", " SUB_MENU"}) {
    const auto menu = ptBuildTextMenu({marker, "Two"});
    ASSERT_EQ(menu.size(), 2u) << marker;
    EXPECT_EQ(menu[0].kind, MenuEntry::Submenu) << marker;
    EXPECT_TRUE(menu[0].text.empty()) << marker;
    EXPECT_TRUE(menu[0].children.empty()) << marker;
    EXPECT_EQ(menu[1].id, 2) << marker;
  }
}

TEST_F(EditingTest, UserRenameRules) {
  ETreeItem* root = ptGetOrCreateRootItem(1);
  ETreeItem* folder = ptNewFolder(root, false);
  add<TestObjectNode>(root, TI_TIN, "tin");
  EXPECT_TRUE(ptRenameByUser(folder, "tin"));  // a sibling of another kind may share the name
  EXPECT_FALSE(ptRenameByUser(folder, "**"));
  EXPECT_EQ(folder->GetName(), "tin");
  EXPECT_EQ(ui.messages.back().text,
            "Unable to rename item.  Project explorer item names must contain at least one valid character.");
}

TEST_F(EditingTest, DropPlacesByKindAndRules) {
  ETreeItem* root = ptGetOrCreateRootItem(1);
  auto* t1 = add<TestObjectNode>(root, TI_TIN, "t1");
  auto* t2 = add<TestObjectNode>(root, TI_TIN, "t2");
  ETreeItem* folder = ptNewFolder(root, false);
  // Onto another TIN: beside it; onto a folder: its first child.
  EXPECT_FALSE(ptDropsInto(t1, t2, {t2}));
  ASSERT_TRUE(ptDropSelection(folder, t1, {t1}));
  EXPECT_EQ(ptGetFirstChildItem(folder), t1);
  // Nothing is dropped on itself or into its own subtree.
  EXPECT_FALSE(ptDropSelection(folder, folder, {folder}));
  EXPECT_FALSE(ptCanDrop(t1, folder, {folder}));
  // A coverage dropped on a conceptual model goes into it.
  ETreeItem* map = ptGetOrCreateRootItem(10);
  auto* model = add<TestObjectNode>(map, TI_CONMOD, "model");
  auto* cover = add<TestObjectNode>(map, TI_COVER, "cover");
  ASSERT_TRUE(ptDropSelection(model, cover, {cover}));
  EXPECT_EQ(ptGetParentItem(cover), model);
}

// Names can repeat among siblings (a TIN file keeps its names as they stand), so a drop back into the
// same folder asks before the other same-named node goes.
TEST_F(EditingTest, ADropIntoItsOwnFolderAsksBeforeReplacingASameNamedSibling) {
  ETreeItem* folder = ptNewFolder(ptGetOrCreateRootItem(1), false);
  add<TestObjectNode>(folder, TI_TIN, "tin");
  auto* moving = add<TestObjectNode>(folder, TI_TIN, "tin");

  ui.queueAnswer(IDNO);
  EXPECT_FALSE(ptDropSelection(folder, moving, {moving}));
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text,
            "This folder already contains an item  named \"tin.\" Would you like to replace the existing item?");
  EXPECT_EQ(childNames(folder), (std::vector<std::string>{"tin", "tin"}));
  EXPECT_EQ(TestObjectNode::objectsDeleted, 0);

  ui.queueAnswer(IDYES);
  EXPECT_TRUE(ptDropSelection(folder, moving, {moving}));
  EXPECT_EQ(ptGetFirstChildItem(folder), moving);
  EXPECT_EQ(childNames(folder), std::vector<std::string>{"tin"});
  EXPECT_EQ(TestObjectNode::objectsDeleted, 1);
}

TEST_F(EditingTest, SameNamedNodesDroppedTogetherAllArrive) {
  ETreeItem* root = ptGetOrCreateRootItem(1);
  ETreeItem* folder = ptNewFolder(root, false);
  auto* first = add<TestObjectNode>(root, TI_TIN, "tin");
  auto* second = add<TestObjectNode>(root, TI_TIN, "tin");
  ASSERT_TRUE(ptDropSelection(folder, first, {first, second}));
  EXPECT_EQ(ptGetParentItem(first), folder);
  EXPECT_EQ(ptGetParentItem(second), folder);
  EXPECT_EQ(TestObjectNode::objectsDeleted, 0);
  // Dropped back into their own folder together, neither stands for the other's namesake.
  ASSERT_TRUE(ptDropSelection(folder, second, {first, second}));
  EXPECT_EQ(childNames(folder), (std::vector<std::string>{"tin", "tin"}));
  EXPECT_EQ(TestObjectNode::objectsDeleted, 0);
  EXPECT_TRUE(ui.messages.empty());
}

// The time-step window lists the selection's steps anew each time it is let go; a drag of several
// nodes holds it for the whole move, so the list is rebuilt once, after the last node has arrived.
TEST_F(EditingTest, ADragOfSeveralNodesReloadsTheTimeStepWindowOnce) {
  struct CountingWindow : TimeStepWindow {
    void NotifyActiveChanged(ETreeItem*) override {
      if (holds == 0) ++reloads;
    }
    void Hold(bool hold) override {
      if (hold)
        ++holds;
      else if (holds > 0 && --holds == 0)
        ++reloads;
    }
    bool ShowsDates() const override { return false; }
    int holds = 0, reloads = 0;
  } window;
  ETreeItem* root = ptGetOrCreateRootItem(1);
  ETreeItem* folder = ptNewFolder(root, false);
  std::vector<ETreeItem*> dragged;
  for (const char* name : {"a", "b", "c"}) dragged.push_back(add<TestObjectNode>(root, TI_TIN, name));
  ptTree().SetTimeStepWindow(&window);
  const bool dropped = ptDropSelection(folder, dragged.front(), dragged);
  ptTree().SetTimeStepWindow(nullptr);
  ASSERT_TRUE(dropped);
  EXPECT_EQ(childNames(folder), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(window.reloads, 1);
  EXPECT_EQ(window.holds, 0);
}

TEST_F(EditingTest, DeletingASelectionWithAFolderAndItsChildDeletesEachOnce) {
  ETreeItem* root = ptGetOrCreateRootItem(1);
  ETreeItem* folder = ptNewFolder(root, false);
  auto* tin = add<TestObjectNode>(folder, TI_TIN, "t");
  auto* other = add<TestObjectNode>(root, TI_TIN, "o");
  ptDeleteNodes({folder, tin, other});
  EXPECT_EQ(TestObjectNode::objectsDeleted, 2);
  EXPECT_FALSE(ptRootItemExists(1));
}

// An item that may go only while another of its kind stays beside it, as a TIN's datasets.
class KeepsOneOfKind : public TestObjectNode {
 public:
  using TestObjectNode::TestObjectNode;
  bool CanDelete() const override {
    int ofKind = 0;
    for (ETreeItem* c = ptGetFirstChildItem(ptGetParentItem(this)); c; c = ptGetNextSiblingItem(c))
      ofKind += c->GetKind() == GetKind();
    return ofKind >= 2;
  }
};

TEST_F(EditingTest, DeletingASelectionRunsFromTheLastItemToTheFirst) {
  ETreeItem* root = ptGetOrCreateRootItem(1);
  add<KeepsOneOfKind>(root, TI_FUNC, "one");
  add<KeepsOneOfKind>(root, TI_FUNC, "two");
  std::vector<ETreeItem*> shown;
  for (ETreeItem* c = ptGetFirstChildItem(root); c; c = ptGetNextSiblingItem(c)) shown.push_back(c);
  const std::string kept = shown.front()->GetName();
  ptDeleteNodes(shown);
  EXPECT_EQ(TestObjectNode::objectsDeleted, 1);
  EXPECT_EQ(childNames(root), std::vector<std::string>{kept}) << "the first item of the selection stays";
}

TEST_F(EditingTest, MenusOfferOnlyServedEntries) {
  ETreeItem* root = ptGetOrCreateRootItem(1);
  ETreeItem* a = ptNewFolder(root, false);
  ETreeItem* b = ptNewFolder(root, false);
  add<TestObjectNode>(a, TI_TIN, "t1");
  auto* solid = add<TestObjectNode>(b, TI_SOLID, "s");
  std::vector<std::string> texts;
  a->BuildContextMenu(texts);
  EXPECT_EQ(texts, (std::vector<std::string>{"New Folder", "Delete", "Rename"}));
  std::vector<ETreeItem*> exported;
  ptSetExplorerAction("Export...", [&](const std::vector<ETreeItem*>& nodes) { exported = nodes; });
  texts.clear();
  a->BuildContextMenu(texts);
  EXPECT_EQ(texts.back(), "Export...");
  texts.clear();
  ptGetMultiSelectMenuTexts({a, b}, texts);
  EXPECT_TRUE(texts.empty());  // a TIN and a solid
  ETreeItem* doomed = solid;
  ptDeleteItem(doomed, false);
  add<TestObjectNode>(b, TI_TIN, "t2");
  ptGetMultiSelectMenuTexts({a, b}, texts);
  EXPECT_EQ(texts, std::vector<std::string>{"Export..."});
  ptDoMultiSelectAction({a, b}, "Export...");
  EXPECT_EQ(exported.size(), 2u);
  ptClearExplorerActions();
}

// Export... of a selection, a folder or a root hands the registered exporter of the one kind every
// object met, each once, in the order found; two kinds export nothing.
TEST_F(EditingTest, ExportGathersTheObjectsOfOneKindForItsExporter) {
  static std::vector<std::pair<std::string, std::vector<std::string>>> calls;
  calls.clear();
  ptSetObjectExporter(TI_TIN, [](const std::string& name, const std::vector<ETreeItem*>& nodes) {
    std::vector<std::string> names;
    for (const ETreeItem* node : nodes) names.push_back(node->GetName());
    calls.emplace_back(name, names);
  });
  ETreeItem* root = ptGetOrCreateRootItem(1);
  ETreeItem* a = ptNewFolder(root, false);
  ETreeItem* b = ptNewFolder(root, false);
  ETreeItem* t1 = add<TestObjectNode>(a, TI_TIN, "t1");
  add<TestObjectNode>(b, TI_TIN, "t2");
  ETreeItem* c = ptNewFolder(root, false);
  add<TestObjectNode>(c, TI_SOLID, "s");
  const struct {
    const char* name;
    std::function<void()> run;
    std::vector<std::string> exported;  // empty: no export
  } cases[] = {
      {"selection", [&] { ptDoMultiSelectAction({t1, a, b}, "Export..."); }, {"t1", "t2"}},
      {"folder", [&] { a->DoContextAction("Export..."); }, {"t1"}},
      {"two kinds", [&] { ptDoMultiSelectAction({a, c}, "Export..."); }, {}},
      {"root of two kinds", [&] { root->Export(); }, {}},
  };
  for (const auto& k : cases) {
    calls.clear();
    k.run();
    if (k.exported.empty()) {
      EXPECT_TRUE(calls.empty()) << k.name;
      continue;
    }
    ASSERT_EQ(calls.size(), 1u) << k.name;
    EXPECT_EQ(calls[0].first, "untitled") << k.name;
    EXPECT_EQ(calls[0].second, k.exported) << k.name;
  }
  ETreeItem* doomed = c;
  ptDeleteItem(doomed, false);
  calls.clear();
  root->Export();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].second, (std::vector<std::string>{"t1", "t2"})) << "a root of TINs only";
  ptClearExplorerActions();
}

// "Export UTEXAS..." stands in the 2D mesh root's menu only while a SEEP2D simulation exists.
TEST_F(EditingTest, The2DMeshRootOffersUtexasExportOnlyWithASeep2dSimulation) {
  static bool simulation = false;
  ETreeItem* root = ptGetOrCreateRootItem(4);
  const auto offered = [root] {
    ptTree().Select(root);
    const ContextMenu menu = ptPrepareContextMenu(root, 0, 0);
    return std::any_of(menu.entries.begin(), menu.entries.end(), [](const MenuEntry& e) { return e.id == 38636; });
  };
  EXPECT_FALSE(offered());  // nobody told the root
  ptSetUtexasExportAvailable([] { return simulation; });
  for (const bool exists : {false, true}) {
    simulation = exists;
    EXPECT_EQ(offered(), exists);
  }
  ptSetUtexasExportAvailable(nullptr);
}

// Delete in the menu of several selected nodes is greyed while one of them may not be deleted.
TEST_F(EditingTest, DeleteInTheMenuOfSeveralNodesNeedsEveryOneDeletable) {
  struct MenuNode : TestObjectNode {
    using TestObjectNode::TestObjectNode;
    int GetMultiSelectMenuId() const override { return 728; }  // Delete, Duplicate, Rename, ...
    bool CanDelete() const override { return deletable; }
    bool deletable = true;
  };
  ETreeItem* root = ptGetOrCreateRootItem(1);
  auto* first = add<MenuNode>(root, TI_TIN, "t1");
  auto* second = add<MenuNode>(root, TI_TIN, "t2");
  for (const bool deletable : {true, false}) {
    second->deletable = deletable;
    ptTree().SetSelection({first, second});
    const ContextMenu menu = ptPrepareContextMenu(first, 0, 0);
    ASSERT_EQ(menu.kind, ContextMenu::Resource);
    const auto entry = std::find_if(menu.entries.begin(), menu.entries.end(),
                                    [](const MenuEntry& e) { return e.id == 37355; });
    ASSERT_NE(entry, menu.entries.end());
    EXPECT_EQ(entry->enabled, deletable);
  }
  second->deletable = true;
}

// Delete in the menu of several nodes deletes each with its object and brings the picture up to date;
// with nothing selected it does nothing.
TEST_F(EditingTest, DeleteInTheMenuOfSeveralNodesDeletesThemAndRedraws) {
  struct MenuNode : TestObjectNode {
    using TestObjectNode::TestObjectNode;
    int GetMultiSelectMenuId() const override { return 728; }  // Delete, Duplicate, Rename, ...
  };
  ETreeItem* root = ptGetOrCreateRootItem(1);
  auto* first = add<MenuNode>(root, TI_TIN, "t1");
  auto* second = add<MenuNode>(root, TI_TIN, "t2");
  ptTree().SetSelection({first, second});
  const ContextMenu menu = ptPrepareContextMenu(first, 0, 0);
  ASSERT_EQ(menu.kind, ContextMenu::Resource);
  drResetRedrawRequests();
  ptRunContextCommand(menu, 37355);
  EXPECT_EQ(TestObjectNode::objectsDeleted, 2);
  EXPECT_FALSE(ptRootItemExists(1));
  EXPECT_EQ(drDeferredRedraws(), std::vector<int>{0});

  drResetRedrawRequests();
  ptTree().SetSelection({});
  ptRunContextCommand(menu, 37355);
  EXPECT_EQ(TestObjectNode::objectsDeleted, 2);
  EXPECT_TRUE(drDeferredRedraws().empty()) << "nothing selected, nothing done";
}

// Delete in a folder's own menu deletes it with what it holds and brings the picture up to date, as the
// Delete key does.
TEST_F(EditingTest, DeleteInAFoldersMenuDeletesItAndRedraws) {
  ETreeItem* root = ptGetOrCreateRootItem(1);
  ETreeItem* folder = ptNewFolder(root, false);
  add<TestObjectNode>(folder, TI_TIN, "t1");
  std::vector<std::string> texts;
  folder->BuildContextMenu(texts);
  ASSERT_NE(std::find(texts.begin(), texts.end(), "Delete"), texts.end());
  drResetRedrawRequests();
  ptDoContextAction(folder, "Delete");
  EXPECT_EQ(TestObjectNode::objectsDeleted, 1);
  EXPECT_FALSE(ptRootItemExists(1));
  EXPECT_EQ(drDeferredRedraws(), std::vector<int>{0});
}

// The Delete key, on one node or on several, brings the picture up to date once something went; a
// node that may not be deleted asks for nothing.
TEST_F(EditingTest, TheDeleteKeyRedrawsOnlyWhenSomethingWent) {
  struct KeptNode : TestObjectNode {
    using TestObjectNode::TestObjectNode;
    bool CanDelete() const override { return false; }
  };
  ETreeItem* root = ptGetOrCreateRootItem(1);
  auto* kept = add<KeptNode>(root, TI_TIN, "kept");
  drResetRedrawRequests();
  EXPECT_FALSE(ptDeleteByKey(kept));
  ptDeleteNodes({kept});
  EXPECT_TRUE(drDeferredRedraws().empty());
  auto* one = add<TestObjectNode>(root, TI_TIN, "one");
  EXPECT_TRUE(ptDeleteByKey(one));
  EXPECT_EQ(drDeferredRedraws(), std::vector<int>{0});
  drResetRedrawRequests();
  auto* a = add<TestObjectNode>(root, TI_TIN, "a");
  auto* b = add<TestObjectNode>(root, TI_TIN, "b");
  ptDeleteNodes({a, b, kept});
  EXPECT_EQ(drDeferredRedraws(), std::vector<int>{0});
}

// Rename is greyed in a node's menu while the first selected node keeps its name (the node's
// elevation dataset of a 3D mesh or grid, a root), and offered otherwise.
TEST_F(EditingTest, RenameInANodesMenuFollowsTheFirstSelectedNode) {
  struct MenuNode : TestObjectNode {
    using TestObjectNode::TestObjectNode;
    int GetContextMenuId() const override { return 728; }  // Delete, Duplicate, Rename, ...
    bool CanRename() const override { return renamable; }
    bool renamable = true;
  };
  ETreeItem* root = ptGetOrCreateRootItem(1);
  auto* node = add<MenuNode>(root, TI_TIN, "t");
  for (const bool renamable : {true, false}) {
    node->renamable = renamable;
    ptTree().Select(node);
    const ContextMenu menu = ptPrepareContextMenu(node, 0, 0);
    ASSERT_EQ(menu.kind, ContextMenu::Resource);
    const auto rename = std::find_if(menu.entries.begin(), menu.entries.end(),
                                     [](const MenuEntry& e) { return e.id == 38308; });
    ASSERT_NE(rename, menu.entries.end());
    EXPECT_EQ(rename->enabled, renamable);
  }
}
