// The TIN commands: the menu state record, the question before re-triangulating, and opening TIN files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/tin/TinBreaklines.h"
#include "app/tin/TinCommands.h"
#include "app/tin/TinFileOpener.h"
#include "app/tin/TinIntersect.h"
#include "app/tin/TinVisibility.h"
#include "core/commands/CommandRouter.h"
#include "core/prefs/Preferences.h"
#include "core/project/DataPresence.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "data/NodeList.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "edit/selection/TinSelections.h"
#include "edit/visibility/ObjectVisibility.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinLinks.h"
#include "geom/tin/TinTriangulation.h"
#include "geom/tin/VertexDataSets.h"
#include "geom/tin/items/TinTreeItem.h"
#include "geom/tin/records/TinFixture.h"
#include "io/project/kinds/FileKinds.h"
#include "io/project/OpenFile.h"
#include "platform/BusyState.h"

namespace {

// Table test of a pure step: tnBuildTinMenuState gets a record of facts and returns the menu
// flags, so no TIN has to exist here. Adding a menu flag means adding a column to Case and a check
// in the loop.
TEST(TinMenuState, FlagsFollowTheTinsAndTheSelection) {
  struct Case {
    const char* name;
    TinMenuFacts facts;
    bool makeActive, triangulate, fillBetween, lockAll, snap;
  };
  // Facts not named in a row keep their defaults. The third row separates commands that take
  // several TINs from those that need one: with two selected and none active, triangulate is on
  // and makeActive is off.
  const Case cases[] = {
      {"no TINs", {}, false, false, false, false, false},
      {"an active TIN", {.tinsExist = true, .activeTinExists = true}, true, true, false, true, false},
      {"two selected, none active", {.tinsExist = true, .selectedTins = 2}, false, true, true, true, false},
      {"one selected with vertices", {.tinsExist = true, .selectedTins = 1, .verticesSelected = true},
       true, true, false, true, true},
  };
  for (const Case& c : cases) {
    const TinMenuState state = tnBuildTinMenuState(c.facts);
    // These two are expected in each row, even the one without TINs, so they have no column of
    // their own.
    EXPECT_TRUE(state.newTin && state.tinSettings) << c.name;
    EXPECT_EQ(state.makeActive, c.makeActive) << c.name;
    EXPECT_EQ(state.triangulate, c.triangulate) << c.name;
    // Duplicate is held to the triangulate column. If the two ever follow different rules, it
    // needs its own column.
    EXPECT_EQ(state.duplicate, c.triangulate) << c.name;
    EXPECT_EQ(state.fillBetweenTinsToSolid, c.fillBetween) << c.name;
    EXPECT_EQ(state.lockAllVertices, c.lockAll) << c.name;
    EXPECT_EQ(state.snapVerticesToTin, c.snap) << c.name;
  }
  // Filling to a 3D mesh needs a 2D mesh besides the two TINs. No row of the table sets
  // mesh2dExists, so it is checked apart.
  EXPECT_TRUE(tnBuildTinMenuState({.tinsExist = true, .selectedTins = 2, .mesh2dExists = true}).fillBetweenTinsTo3DMesh);
}

// Joins the TIN fixture to the selections and the explorer tree, so that a TIN made in a test has
// a treeItem and can be selected.
class TinCommandsTest : public TinTest {
 protected:
  void SetUp() override {
    TinTest::SetUp();
    seInstallTinSelections();
    tnInstallTinTreeItems();
  }
  void TearDown() override {
    // The base tear-down runs while both links are still in place; they are cut only afterwards.
    TinTest::TearDown();
    tnSetTreeItemLink({});
    tnSetSelectionLink(nullptr);
  }
  // Makes an active TIN of four vertices and no triangles. The last vertex lies at y = 1.2, not 1,
  // so the four are not on one circle and the two possible diagonals are not equally good.
  // Triangulating gives two triangles.
  static tinrec* squareTin() {
    tinrec* tin = tnNewTin(true, nullptr, "tin (1)");
    addVertices(*tin, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1.2, 0}});
    tnSetActiveTin(tin);
    return tin;
  }
};

TEST_F(TinCommandsTest, TriangulateAsksOnlyWhenTrianglesExistAndCancelKeepsThem) {
  tinrec* tin = squareTin();
  tnTriangulateCommand();
  EXPECT_TRUE(ui.messages.empty());
  ASSERT_EQ(tin->triangles.count, 2);
  // The count would be 2 after a rebuild as well, so the address of the first triangle is kept to
  // prove that Cancel left the list itself alone.
  const tintrianglerec* before = tin->triangles.head;

  // The answer has to be queued before the command runs, because the command asks its question and
  // acts on the reply within the same call.
  ui.queueAnswer(2);  // Cancel
  tnTriangulateCommand();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Retriangulating will delete existing triangles.");
  EXPECT_EQ(tin->triangles.head, before);

  ui.queueAnswer(1);  // OK
  tnTriangulateCommand();
  EXPECT_EQ(ui.messages.size(), 2u);
  // Two again, not four: the old triangles were removed before the new ones were added.
  EXPECT_EQ(tin->triangles.count, 2);
}

TEST_F(TinCommandsTest, SelectBoundaryTrianglesIsOfferedForTheTinActedOn) {
  tnInstallTinCommands({});
  constexpr int kSelectBoundaryTriangles = 37941;
  // An update that gives no opinion on enabling counts as not offered.
  const auto offered = [] { return cmUpdateCommand(kSelectBoundaryTriangles).enabled.value_or(false); };
  EXPECT_FALSE(offered()) << "no TINs";
  // This TIN has neither vertices nor triangles, and the command is still offered for it: being
  // the active TIN is enough.
  tinrec* bare = tnNewTin(true, nullptr, "bare");
  tnSetActiveTin(bare);
  EXPECT_TRUE(offered()) << "the active TIN";
  tinrec* meshed = squareTin();
  // The command works on the active TIN, so it must run while the square is active, before the
  // bare TIN is made active again.
  tnTriangulateCommand();
  tnSetActiveTin(bare);
  seInsertTinIntoSelectedTins(meshed, false, false);
  EXPECT_TRUE(offered()) << "one TIN selected while the active one has no triangles";
  seClearSelectedTins(true);
  // Handlers are kept outside the fixture, so this one is taken out before the next test.
  cmRemoveCommandHandler(kSelectBoundaryTriangles);
}

// The TIN acted on is, from the explorer's menu, the explorer's; else the graphics selection's, then
// the active one, whatever TIN node the explorer keeps selected; with two TINs to act on nothing is
// selected.
TEST_F(TinCommandsTest, SelectBoundaryTrianglesWorksOnTheTinActedOn) {
  constexpr int kSelectBoundaryTriangles = 37941;
  // Each TIN has one sliver along its lower edge, the only thin boundary triangle.
  const auto slivered = [] {
    // The vertex at (2, 0.05) lies just above the edge from (0, 0) to (4, 0), which gives one
    // triangle 4 long and 0.05 high. The other two join that vertex to (2, 3) and are about 2 wide
    // and 3 high. All three touch the boundary, so only thinness singles out the sliver.
    tinrec* tin = tnNewTin(true, nullptr, "slivered");
    addVertices(*tin, {{0, 0, 0}, {4, 0, 0}, {2, 0.05, 0}, {2, 3, 0}});
    trTriangulateTinVertices(tin->vertices, tin->triangles);
    return tin;
  };
  tinrec* meshed = slivered();
  tinrec* other = slivered();
  // One situation: what the explorer and the graphics have selected, which TIN is active, where
  // the command comes from, and the TIN whose sliver should end up selected.
  struct Case {
    const char* name;
    bool fromExplorer;
    std::vector<ETreeItem*> explorer;
    std::vector<tinrec*> graphics;
    tinrec* active;
    tinrec* selectedIn;  // null: nothing selected
  };
  // In the first four rows the active TIN is the wrong answer, and in the fifth the explorer's
  // node is, so taking the sources in another order fails at least one row.
  const Case cases[] = {
      {"the explorer's TIN, not the active one", true, {meshed->treeItem}, {}, other, meshed},
      {"the explorer's TIN, not the graphics selection", true, {meshed->treeItem}, {other}, other, meshed},
      {"the graphics selection", false, {}, {meshed}, other, meshed},
      {"the graphics selection, not the explorer's TIN", false, {other->treeItem}, {meshed}, other, meshed},
      {"the active TIN, not the explorer's", false, {other->treeItem}, {}, meshed, meshed},
      {"two TINs selected", false, {}, {meshed, other}, meshed, nullptr},
  };
  // Running an entry of the explorer's menu goes through this router, so the command is called
  // from within the menu's handling and can tell that it was started there.
  ptSetCommandRouter([](int id) {
    if (id == kSelectBoundaryTriangles) tnSelectBoundaryTrianglesCommand();
  });
  ContextMenu menu;
  menu.kind = ContextMenu::Resource;
  for (const Case& c : cases) {
    // A successful row leaves a triangle selected and the triangle tool current. Both are put back
    // first, or the row expecting no selection and an unchanged tool would see the leftovers of
    // the row before.
    seClearSelectedTriangles();
    tnSetCurrentTool(kToolSelectTinsId);
    ptTree().SetSelection(c.explorer);
    for (tinrec* tin : c.graphics) seInsertTinIntoSelectedTins(tin, false, false);
    tnSetActiveTin(c.active);
    if (c.fromExplorer)
      ptRunContextCommand(menu, kSelectBoundaryTriangles);
    else
      tnSelectBoundaryTrianglesCommand();
    const auto& triangles = seSelectedTriangles();
    if (!c.selectedIn) {
      EXPECT_TRUE(triangles.empty()) << c.name;
      EXPECT_EQ(tnGetCurrentTool(), kToolSelectTinsId) << c.name;
    } else {
      EXPECT_EQ(triangles.size(), 1u) << c.name;
      // Both TINs have the same shape, so neither counts nor coordinates tell them apart. Only
      // finding the triangle's address in the expected TIN's list shows where it came from.
      for (const tintrianglerec* t : triangles) {
        bool inTin = false;
        for (const tintrianglerec* u = c.selectedIn->triangles.head; u; u = u->next) inTin = inTin || u == t;
        EXPECT_TRUE(inTin) << c.name;
      }
      EXPECT_EQ(tnGetCurrentTool(), kToolSelectTriangles) << c.name;
    }
    // Graphics selections add up, so they are emptied before the next row inserts its own.
    seClearSelectedTins(true);
  }
  ptSetCommandRouter(nullptr);
  ptTree().SetSelection({});
}

// The main menu's TIN count is the graphics selection's, whatever the explorer keeps selected.
TEST_F(TinCommandsTest, TheMenuCountsTheTinsSelectedInTheGraphics) {
  tinrec* a = squareTin();
  tinrec* b = squareTin();
  tinrec* c = squareTin();
  seClearSelectedTins(true);  // each new TIN became active and so selected
  // The explorer holds a third TIN that is not selected in the graphics. If it were counted, the
  // list of TINs to act on would differ from a and b.
  ptTree().SetSelection({c->treeItem});
  seInsertTinIntoSelectedTins(a, false, false);
  seInsertTinIntoSelectedTins(b, false, false);
  EXPECT_TRUE(tnGetTinMenuState().fillBetweenTinsToSolid) << "two TINs selected in the graphics";
  EXPECT_EQ(tnGetTinsToActOn(), (std::vector<tinrec*>{a, b}));
  seClearSelectedTins(true);
  EXPECT_FALSE(tnGetTinMenuState().fillBetweenTinsToSolid) << "one TIN node selected in the explorer";
  ptTree().SetSelection({});
}

// The explorer's menu of several TIN nodes counts the TINs selected there, as the graphics menus
// count theirs: Fill Between TINS -> 3D Mesh wants two TINs and a 2D mesh.
TEST_F(TinCommandsTest, TheExplorersMenuOfSeveralTinsCountsTheTinsSelectedThere) {
  constexpr int kFillBetweenTinsTo3DMesh = 37935;
  tnInstallTinCommands({});
  // The handler does nothing because the test only reads whether the entry is enabled and never
  // runs it.
  cmSetCommandHandler(kFillBetweenTinsTo3DMesh, [] {});
  tinrec* a = squareTin();
  tinrec* b = squareTin();
  tinrec* c = squareTin();
  seClearSelectedTins(true);
  seInsertTinIntoSelectedTins(a, false, false);
  seInsertTinIntoSelectedTins(b, false, false);
  // Selects the nodes, then builds the menu as a right click on the first of them would. A missing
  // entry is reported as a failure of its own, so that it cannot pass for a greyed one.
  const auto offered = [](const std::vector<ETreeItem*>& nodes) {
    ptTree().SetSelection(nodes);
    const ContextMenu menu = ptPrepareContextMenu(nodes.front(), 0, 0);
    for (const MenuEntry& entry : menu.entries)
      if (entry.kind == MenuEntry::Command && entry.id == kFillBetweenTinsTo3DMesh) return entry.enabled;
    ADD_FAILURE() << "not in the menu";
    return false;
  };
  EXPECT_FALSE(offered({a->treeItem, b->treeItem})) << "no 2D mesh";
  // One node is enough for a 2D mesh to exist. From here on only the number of TINs decides.
  noNewNode(&me2DMesh().nodes, true, false);
  EXPECT_TRUE(offered({a->treeItem, c->treeItem})) << "two TIN nodes and a 2D mesh";
  EXPECT_FALSE(offered({a->treeItem, b->treeItem, c->treeItem})) << "three TIN nodes, two TINs in the graphics";
  // Now the graphics hold three TINs and the explorer two, the reverse of the check before, so a
  // count taken from the graphics fails in both.
  seInsertTinIntoSelectedTins(c, false, false);
  EXPECT_TRUE(offered({a->treeItem, b->treeItem})) << "two TIN nodes, three TINs in the graphics";
  // The 2D mesh is shared by the whole program and would otherwise still exist in later tests.
  me2DMesh().Reset();
  ptTree().SetSelection({});
  seClearSelectedTins(true);
  cmRemoveCommandHandler(kFillBetweenTinsTo3DMesh);
}

TEST_F(TinCommandsTest, NewTinIsActiveAndLockAllVerticesToggles) {
  tnNewTinCommand();
  tnNewTinCommand();
  EXPECT_EQ(tnGetTinCount(), 2);
  EXPECT_EQ(tnGetActiveTin()->name, "tin (2)");
  // Compared with the state before the command, so the check does not depend on how the lock
  // starts out.
  const unsigned char before = tnGetLockAllVertices();
  tnLockAllVerticesCommand();
  EXPECT_NE(tnGetLockAllVertices(), before);
}

TEST_F(TinCommandsTest, OpeningATinFileGoesToTheTinReaderWhichListsItsTinsInFileOrder) {
  const std::string path = (std::filesystem::temp_directory_path() / "zelt-three.tin").string();
  // The unnamed stream closes at the end of this statement, so the file is complete before it is
  // opened. Its three TINs have names and no vertices, which is enough to check the order.
  std::ofstream(path) << "TIN\nBEGT\nTNAM \"north\"\nENDT\nBEGT\nTNAM \"south\"\nENDT\nBEGT\nTNAM \"east\"\nENDT\n";
  daInstallTinFileReader();
  ASSERT_TRUE(daOpenFile(path, false));
  std::vector<std::string> names;
  // Walks the tree rather than the TIN list, because the order shown to the user is the one that
  // matters.
  for (ETreeItem* n = ptGetFirstChildItem(ptGetRootItem(1)); n; n = ptGetNextSiblingItem(n)) names.push_back(ptGetItemText(n));
  EXPECT_EQ(names, (std::vector<std::string>{"north", "south", "east"}));
  // Read by the dispatcher alone (the open's update makes the elevations at once), the active
  // TIN is left to have its elevations made again from its vertices.
  ASSERT_TRUE(daReadFileByType(path, FK_TIN, "zelt-three.tin", std::filesystem::temp_directory_path().string(), 0));
  ASSERT_TRUE(tnGetActiveTin());
  EXPECT_TRUE(tnGetActiveTin()->vertices.changed);

  const std::string other = (std::filesystem::temp_directory_path() / "zelt-other.txt").string();
  // Neither the extension nor the first line belongs to a kind that can be opened here, so the
  // open is refused with a message giving the bare file name.
  std::ofstream(other) << "MESH2D\n";
  EXPECT_FALSE(daOpenFile(other, false));
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "Error: zelt-other.txt is not a recognizable file by KVX");
  daResetFileReaders();
}

TEST_F(TinCommandsTest, BreaklinesAndIntersectionWarnWithoutWhatTheyWorkOn) {
  // Without a TIN the command returns silently. Once there is one, the missing vertex strings are
  // what it warns about.
  bkAddBreaklines();
  EXPECT_TRUE(ui.messages.empty()) << "no TIN: nothing happens";
  squareTin();
  bkAddBreaklines();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "You must select one or more vertex strings first.");
  tnIntersectTins({tnGetActiveTin()}, nullptr);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].text, "You must select at least two tins.");
}

TEST_F(TinCommandsTest, IntersectTinsShowsTheBusyMarkerWhileItSearches) {
  // Makes a triangulated 10 by 10 square whose height runs from z0 at x = 0 to z1 at x = 10.
  const auto plane = [&](const char* name, double z0, double z1) {
    tinrec* tin = tnNewTin(true, nullptr, name);
    addVertices(*tin, {{0, 0, z0}, {10, 0, z1}, {10, 10, z1}, {0, 10, z0}});
    trTriangulateTinVertices(tin->vertices, tin->triangles);
    return tin;
  };
  tinrec* flat = plane("flat", 0, 0);
  // Rises from -5 to 5 and so crosses the flat TIN along x = 5. The search has a real intersection
  // to find and returns true.
  tinrec* tilted = plane("tilted", -5, 5);
  const int titlesBefore = ui.titleUpdates;
  EXPECT_TRUE(tnIntersectTins({flat, tilted}, nullptr));
  EXPECT_EQ(ui.titleUpdates, titlesBefore + 2) << "the title gains the busy marker and loses it again";
  // The title count alone would not show an unbalanced busy state, so the counter itself must be
  // back at zero.
  EXPECT_EQ(ouIsBusy(), 0);
}

TEST_F(TinCommandsTest, AddingPointsAsksBeforeDroppingDatasetsAndCancelLeavesTheTinAsItWas) {
  tinrec* tin = tnNewTin(true, nullptr, "diamond");
  // The long diagonal from (0, 0) to (4, 0) is no edge of the triangulation, which joins the two
  // near vertices at x = 2 instead. Both of those have their perpendicular foot on the diagonal at
  // (2, 0), so a breakline along it adds one vertex, 4 becoming 5.
  const std::vector<vertexrec*> v = addVertices(*tin, {{0, 0, 0}, {4, 0, 4}, {2, 0.5, 9}, {2, -0.6, 9}});
  tnSetActiveTin(tin);
  trTriangulateTinVertices(tin->vertices, tin->triangles);
  // Two datasets are made so that there is something to lose. Afterwards a count of 1 can be told
  // from an untouched 2.
  vrBuildVertexElevationFunction(tin->vertices, tin->treeItem);
  vrBuildFuncFromScalars(tin->vertices, "second", 0, tin->treeItem);
  ASSERT_EQ(tin->vertices.scalars.count(), 2);
  // The breakline method is a preference, so the test sets it; with this one, processing adds
  // points and therefore has to ask.
  prefsrec().tins.breaklineMethod = 0;

  seAddSelectedVertexString({v[0], v[1]});
  ui.queueAnswer(2);  // Cancel
  bkAddBreaklines();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Process breakline option will add suplementary points.  This will delete all data sets.");
  EXPECT_EQ(tin->vertices.count, 4);
  EXPECT_EQ(tin->vertices.scalars.count(), 2);
  EXPECT_TRUE(seSelectedVertexStrings().empty()) << "the selection goes either way";

  // The cancelled run emptied the selection, so the string must be selected again.
  seAddSelectedVertexString({v[0], v[1]});
  ui.queueAnswer(1);  // OK
  bkAddBreaklines();
  EXPECT_EQ(tin->vertices.count, 5) << "the foot of the perpendicular";
  EXPECT_EQ(tin->vertices.scalars.count(), 1) << "only a new elevation dataset";
  // A set flag means the elevations still have to be made from the vertices. Here the command has
  // already made them.
  EXPECT_FALSE(tin->vertices.changed);
}

// Adds the TIN visibility commands, a current tool for selecting TINs and a project marked as
// saved, so that a PM_DATA flag found later comes from the test's own steps.
class TinVisibilityTest : public TinCommandsTest {
 protected:
  void SetUp() override {
    TinCommandsTest::SetUp();
    tnInstallTinVisibility();
    tnSetCurrentTool(kSelectTins);
    setProjectModifiedFlags(PM_ALL, 0);
  }
  void TearDown() override {
    // The registered kinds are removed before the base class takes down what they work on.
    dpClearVisibilityKinds();
    TinCommandsTest::TearDown();
  }
  static bool visible(const tinrec* tin) { return (tin->flags & TIN_VISIBLE) != 0; }
  // Two TINs, neither selected (a new TIN's explorer node selects it).
  static std::pair<tinrec*, tinrec*> twoTins() {
    tinrec* a = squareTin();
    tinrec* b = squareTin();
    // Cleared after both are made, since making the second would select it again.
    seClearSelectedTins(true);
    return {a, b};
  }
  static constexpr int kSelectTins = 0x8102;
};

TEST_F(TinVisibilityTest, HideWarnsWithoutASelectionOrOnAHiddenTinAndOtherwiseHidesAndClears) {
  auto [a, b] = twoTins();
  dpHideSelected();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "There are no selected objects to hide");

  tnSetTinVisible(b, false, true);
  seInsertTinIntoSelectedTins(b, false, false);
  dpHideSelected();
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].text, "Object is already hidden.");
  // Neither hiding through tnSetTinVisible nor the refused command marks the project as modified.
  // Only the hide that succeeds below does.
  EXPECT_FALSE(testProjectModifiedFlags(PM_DATA));

  seInsertTinIntoSelectedTins(a, false, false);
  dpHideSelected();
  EXPECT_EQ(ui.messages.size(), 2u);
  EXPECT_FALSE(visible(a));
  EXPECT_TRUE(seSelectedTins().empty());
  EXPECT_TRUE(testProjectModifiedFlags(PM_DATA));
}

TEST_F(TinVisibilityTest, IsolateShowsOnlyTheSelectedTinsAndShowBringsBackSelectedHiddenOnes) {
  auto [a, b] = twoTins();
  dpIsolateSelected();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "You must select a tin(s) to isolate.");

  seInsertTinIntoSelectedTins(a, false, false);
  dpIsolateSelected();
  EXPECT_TRUE(visible(a));
  EXPECT_FALSE(visible(b));

  dpShowHidden();
  EXPECT_EQ(ui.messages.back().text, "No selected objects to show.");
  // A hidden TIN can still be put in the selection, and that is how Show knows which ones to bring
  // back.
  seInsertTinIntoSelectedTins(b, false, false);
  dpShowHidden();
  EXPECT_TRUE(visible(b));
  EXPECT_TRUE(seSelectedTins().empty());
}

// Hide, Isolate and Show show the wait cursor while they change the objects, and take it down after.
TEST_F(TinVisibilityTest, HideIsolateAndShowRunUnderTheWaitCursor) {
  struct Case {
    const char* name;
    void (*command)();
    // Show needs a selected TIN that is hidden, or it would only give its message.
    bool hideFirst;
  } cases[] = {{"hide", dpHideSelected, false}, {"isolate", dpIsolateSelected, false}, {"show", dpShowHidden, true}};
  for (const Case& c : cases) {
    auto [a, b] = twoTins();
    if (c.hideFirst) tnSetTinVisible(a, false, true);
    seInsertTinIntoSelectedTins(a, false, false);
    const int before = ui.cursorChanges;
    c.command();
    // One change puts the wait cursor up and one takes it down. More are allowed, so the next
    // check makes sure that the last one took it down.
    EXPECT_GE(ui.cursorChanges, before + 2) << c.name;
    EXPECT_FALSE(ui.waitCursorShown) << c.name;
    seClearSelectedTins(true);
  }
}

}  // namespace

namespace {

// Edit > Properties... and its tool-bar button are greyed in a project without data, even under a tool
// whose selection has properties; the first data object offers them.
TEST_F(TinCommandsTest, PropertiesIsGreyedWhileTheProjectHoldsNoData) {
  tnInstallTinCommands({});
  // Static, so that the lambda can read it without a capture and it still exists if the registered
  // check is called after this test.
  static bool dataPresent = false;
  daRegisterDataPresence([] { return dataPresent; });
  tnSetCurrentTool(kToolSelectScatterPoints2D);
  for (const bool present : {false, true}) {
    dataPresent = present;
    for (const int id : {int(CMD_PROPERTIES), int(CMD_PROPERTIES_BUTTON)}) {
      SCOPED_TRACE(std::to_string(id) + (present ? " with data" : " without data"));
      // Compared as an optional, so a rule that gives no answer fails here even where false is
      // expected.
      EXPECT_EQ(cmUpdateCommand(id).enabled, std::optional<bool>(present));
    }
  }
  // The presence check stays registered, so it is left answering that there is no data.
  dataPresent = false;
  tnSetCurrentTool(0);
  cmResetCommandRules();
}

// Edit > Properties... on one solution folder in the explorer: a MODFLOW folder shows its residual
// statistics; a folder of another model has none, and neither has a pair of folders.
TEST_F(TinCommandsTest, PropertiesOfASolutionFolderShowItsStatistics) {
  tnInstallTinCommands({});
  ETreeItem* root = ptGetOrCreateRootItem(ptGetRootIndex(MK_GRID3D));
  ETreeItemSolution* modflow = fnNewSolution(root, MK_GRID3D, "/runs/site.mfs", SOLUTION_MODFLOW);
  ETreeItemSolution* seep = fnNewSolution(root, MK_GRID3D, "/runs/site.s2s", SOLUTION_SEEP2D);
  ASSERT_TRUE(modflow && seep);
  std::vector<std::string> sheets;
  DataSetItemServices services;
  // Records the title and the number of rows in place of showing a sheet, so the expected
  // "Properties 10" means ten rows of statistics.
  services.showStatistics = [&sheets](const std::vector<std::pair<std::string, double>>& rows,
                                      const std::string& title) {
    sheets.push_back(title + " " + std::to_string(rows.size()));
    return false;
  };
  fnSetDataSetItemServices(services);
  struct Case {
    std::vector<ETreeItem*> selected;
    bool enabled;
  };
  const Case cases[] = {{{modflow}, true}, {{seep}, false}, {{modflow, seep}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected.size());
    ptTree().SetSelection(c.selected);
    EXPECT_EQ(cmUpdateCommand(CMD_PROPERTIES).enabled, std::optional<bool>(c.enabled));
  }
  // The loop ended with both folders selected, for which there are no properties, so the MODFLOW
  // folder is selected alone again.
  ptTree().Select(modflow);
  tnPropertiesCommand();
  EXPECT_EQ(sheets, std::vector<std::string>{"Properties 10"});
  ptTree().Select(nullptr);
  // The service holds a reference to the local list of sheets and must be gone before that list
  // is.
  fnSetDataSetItemServices({});
  cmResetCommandRules();
}

}  // namespace
