// A coverage's explorer entry between conceptual models: the question before a move that changes
// the owning model, the attribute set after the move, Duplicate, the check box and activation.
#include <gtest/gtest.h>

#include "ConModFixture.h"
#include "core/project/ProjectState.h"
#include "data/tree/FolderItems.h"
#include "data/tree/TreeEditing.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/coverages/CoverageCopy.h"
#include "map/features/CoverageList.h"
#include "map/features/CoverageTreeItem.h"
#include "platform/RecordingUserInterface.h"

namespace {

// questions() compares message texts with this one for exact equality. If the wording shown to the
// user changes, it has to change here too, or the counts stay at 0 and the tests that expect 1 and
// 2 fail.
const char* const MOVE_QUESTION =
    "Moving the coverage to a new location may change the data entered in the attribute tables. Continue?";

// Starts a test with two models directly under the map root and one coverage in the first. A drop
// on second therefore changes the owning model, while a drop on a folder below first does not.
class CoverageItemTest : public ConModTest {
 protected:
  void SetUp() override {
    ConModTest::SetUp();
    first = fcNewConceptModel(ptGetMapRoot());
    second = fcNewConceptModel(ptGetMapRoot());
    wells = coverageUnder(first, "Wells");
  }
  // Whatever its name, the new coverage gets the single type Wells. The type is set before
  // RebuildTables because the tables are built from the chosen types; the move test below relies
  // on the resulting column "Flow rate".
  coveragerec* coverageUnder(ETreeItem* parent, const char* name) {
    coveragerec* c = nullptr;
    feNewFeatureCoverage(&c, &feCoverageList, true, parent);
    c->SetName(name);
    fcGetCoverageAtts(c)->SetBcTypes({"Wells"});
    fcGetCoverageAtts(c)->RebuildTables();
    return c;
  }
  // Adds 0 or 1 per recorded message, so other messages do not count. The recording is not cleared
  // within a test, which makes the number a running total.
  int questions() const {
    int asked = 0;
    for (const MessageBoxRequest& m : ui.messages) asked += m.text == MOVE_QUESTION;
    return asked;
  }

  RecordingUserInterface ui;
  ETreeItemConMod* first = nullptr;
  ETreeItemConMod* second = nullptr;
  coveragerec* wells = nullptr;
};

TEST_F(CoverageItemTest, OnlyMovesThatChangeTheModelAskAndNoLeavesTheCoverage) {
  // The folder lies below first, so wells gets another parent but keeps its model. No answer is
  // queued, since no question is expected.
  ETreeItem* folder = ptNewFolder(first, false);
  ASSERT_TRUE(ptDropSelection(folder, wells->treeItem, {wells->treeItem}));
  EXPECT_EQ(ptGetParentItem(wells->treeItem), folder);
  EXPECT_EQ(questions(), 0) << "the same model";

  coveragerec* rivers = coverageUnder(first, "Rivers");
  // One answer for two dropped coverages. The refusal holds for the whole selection: wells stays
  // in the folder it reached above.
  ui.queueAnswer(IDNO);
  EXPECT_FALSE(ptDropSelection(second, wells->treeItem, {wells->treeItem, rivers->treeItem}));
  EXPECT_EQ(questions(), 1) << "once for the whole drop";
  EXPECT_EQ(ptGetParentItem(wells->treeItem), folder);
  EXPECT_EQ(ui.messages.back().icon, MessageIcon::Warning);

  // The same drop again, this time accepted, which brings the total to 2. Both coverages land
  // directly under second; wells does not bring its folder along.
  ui.queueAnswer(IDYES);
  EXPECT_TRUE(ptDropSelection(second, wells->treeItem, {wells->treeItem, rivers->treeItem}));
  EXPECT_EQ(questions(), 2);
  EXPECT_EQ(ptGetParentItem(wells->treeItem), second);
  EXPECT_EQ(ptGetParentItem(rivers->treeItem), second);
}

TEST_F(CoverageItemTest, ACoverageMovedOutOfEveryModelKeepsItsTypesAndLosesTheModelsColumns) {
  // Without this precondition the last check would also pass for a coverage that never had the
  // column.
  ASSERT_TRUE(fcGetCoverageAtts(wells)->HasColumn(FK_POINT, "Flow rate"));
  ui.queueAnswer(IDYES);
  ASSERT_TRUE(ptDropSelection(ptGetMapRoot(), wells->treeItem, {wells->treeItem}));
  // The chosen types and the tables are checked separately: the set still holds Wells, while the
  // column that this type had under the model is gone.
  const ECovAtts& atts = *fcGetCoverageAtts(wells);
  EXPECT_EQ(atts.GetBcTypes(), std::set<std::string>{"Wells"});
  EXPECT_FALSE(atts.HasColumn(FK_POINT, "Flow rate"));
}

TEST_F(CoverageItemTest, DuplicateMakesTheActiveCopyOfTheCoverage) {
  CoverageItemOperations operations;
  operations.duplicate = [](const coveragerec* c, ETreeItem* parent) {
    return feCopyCoverage(c, &feCoverageList, true, parent);
  };
  feSetCoverageItemOperations(std::move(operations));
  ETreeItem* copy = wells->treeItem->Duplicate(first);
  // The hooks are emptied before the first assertion, because a failing ASSERT_NE leaves the test
  // at once and the lambda would stay installed for later tests.
  feSetCoverageItemOperations({});
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetName(), "Copy of Wells");
  ASSERT_NE(feGetActiveCoverage(), nullptr);
  EXPECT_EQ(feGetActiveCoverage()->treeItem, copy);
  EXPECT_EQ(wells->GetName(), "Wells");
}

}  // namespace

namespace {

TEST_F(CoverageItemTest, TheModelDecidesWhichMeshCommandsTheMenuKeeps) {
  enum { MESH_1D = 38638 };
  const std::vector<int> meshCommands = {38432, 38433, 38641, 38643, 38704};
  // second becomes a WASH123D model with 1D flow while first stays as created, so the table
  // compares two simulators as well as two coverage types under one model.
  second->GetModel()->m_model = "WASH123D";
  second->GetModel()->m_flow1d = 1;
  coveragerec* oneD = coverageUnder(second, "Channel");
  coveragerec* twoD = coverageUnder(second, "Land");
  fcGetCoverageAtts(oneD)->m_coverageType = "1D";
  fcGetCoverageAtts(twoD)->m_coverageType = "2D";
  struct Case {
    coveragerec* coverage;
    std::vector<int> removed;
  } cases[] = {{wells, {38432, 38433, 38641, 38643, 38704}}, {oneD, {}}, {twoD, {MESH_1D}}};
  for (const Case& c : cases) {
    std::vector<int> removed;
    // The list starts empty for each case and is compared as a whole, order included: five ids for
    // wells, none for the 1D coverage and MESH_1D alone for the 2D one.
    c.coverage->treeItem->GetMainMenuCommands(removed, 1);
    EXPECT_EQ(removed, c.removed) << c.coverage->GetName();
  }
}

}  // namespace

namespace {

// The check box and activation with the hooks the coverage module installs, counted here.
class CoverageActivationTest : public CoverageItemTest {
 protected:
  void SetUp() override {
    CoverageItemTest::SetUp();
    rivers = coverageUnder(first, "Rivers");
    // Activation comes before install(), so it cannot raise the counters and a test starts with
    // them at 0.
    feSetActiveCoverage(wells, false);
    install();
  }
  void TearDown() override {
    // The installed lambdas capture this. They have to go before the fixture is destroyed, or a
    // later call would reach a dead object.
    feSetCoverageItemOperations({});
    CoverageItemTest::TearDown();
  }
  void install() {
    CoverageItemOperations operations;
    // The hook reads the field when it is called, so a test switches the display by assigning
    // inactiveShown, with no new install().
    operations.inactiveShown = [this] { return inactiveShown; };
    operations.unselectFeatures = [this] { ++featureClears; };
    operations.unselectAll = [this] { ++allClears; };
    operations.displayChanged = [this] { ++displayChanges; };
    feSetCoverageItemOperations(std::move(operations));
  }

  coveragerec* rivers = nullptr;
  bool inactiveShown = true;
  int featureClears = 0, allClears = 0, displayChanges = 0;
};

TEST_F(CoverageActivationTest, TheCheckBoxFollowsTheInactiveCoverageDisplay) {
  // An item with no coverage behind it; it has to answer 0 without reading a visible flag.
  ETreeItemCover orphan(nullptr);
  struct Case {
    bool inactiveShown;
    unsigned char visible;
    const ETreeItem* item;
    int check;
  } cases[] = {
      {false, 1, wells->treeItem, -1}, {true, 1, wells->treeItem, 1},
      {true, 0, wells->treeItem, 0},   {true, 0, &orphan, 0},
  };
  for (const Case& c : cases) {
    inactiveShown = c.inactiveShown;
    wells->visible = c.visible;
    EXPECT_EQ(c.item->GetCheckState(), c.check) << c.inactiveShown << int(c.visible);
    EXPECT_EQ(c.item->IsVisible(), c.check);
  }
}

TEST_F(CoverageActivationTest, HidingClearsTheFeatureSelectionsAndMarksTheProjectModified) {
  auto* item = static_cast<ETreeItemCover*>(wells->treeItem);
  // Building the fixture may have marked the project modified; the reset makes the flags read
  // below come from SetVisibility alone.
  daResetProjectState();
  EXPECT_EQ(item->SetVisibility(1, true), 1);
  EXPECT_EQ(displayChanges, 0) << "already visible: nothing happens";
  EXPECT_EQ(testProjectModifiedFlags(PM_ALL), 0);

  EXPECT_EQ(item->SetVisibility(0, true), 0);
  EXPECT_EQ(wells->visible, 0);
  EXPECT_EQ(featureClears, 1);
  EXPECT_EQ(displayChanges, 1);
  EXPECT_EQ(testProjectModifiedFlags(PM_ALL), 2);
  EXPECT_EQ(ptGetItemCheck(wells->treeItem), 0) << "the tree is updated";

  item->SetVisibility(1, true);
  EXPECT_EQ(featureClears, 1) << "showing keeps the selections";
}

TEST_F(CoverageActivationTest, ActivationHidesThePreviousCoverageOnlyWhileInactiveOnesAreNotDrawn) {
  struct Case {
    bool inactiveShown;
    unsigned char previousVisibleAfter;
  } cases[] = {{true, 1}, {false, 0}};
  for (const Case& c : cases) {
    inactiveShown = c.inactiveShown;
    // The starting state is set again for each case, because the case before leaves rivers active
    // and visible.
    feSetActiveCoverage(wells, false);
    wells->visible = 1;
    rivers->visible = 0;
    // Reset after the activation of wells, so that the count covers MakeActive alone.
    allClears = 0;
    rivers->treeItem->MakeActive();
    EXPECT_EQ(feGetActiveCoverage(), rivers);
    EXPECT_EQ(rivers->visible, 1) << "the active coverage is shown";
    EXPECT_EQ(wells->visible, c.previousVisibleAfter) << c.inactiveShown;
    EXPECT_EQ(allClears, 1) << "every selection is cleared";

    rivers->treeItem->MakeActive();
    EXPECT_EQ(allClears, 1) << "activating the active coverage does nothing";
  }
}

}  // namespace
