// A coverage's explorer entry between conceptual models: the question before a move that changes
// the owning model, the attribute set after the move, and Duplicate.
#include <gtest/gtest.h>

#include "ConModFixture.h"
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

const char* const MOVE_QUESTION =
    "Moving the coverage to a new location may change the data entered in the attribute tables. Continue?";

class CoverageItemTest : public ConModTest {
 protected:
  void SetUp() override {
    ConModTest::SetUp();
    first = fcNewConceptModel(ptGetMapRoot());
    second = fcNewConceptModel(ptGetMapRoot());
    wells = coverageUnder(first, "Wells");
  }
  coveragerec* coverageUnder(ETreeItem* parent, const char* name) {
    coveragerec* c = nullptr;
    feNewFeatureCoverage(&c, &feCoverageList, true, parent);
    c->SetName(name);
    fcGetCoverageAtts(c)->SetBcTypes({"Wells"});
    fcGetCoverageAtts(c)->RebuildTables();
    return c;
  }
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
  ETreeItem* folder = ptNewFolder(first, false);
  ASSERT_TRUE(ptDropSelection(folder, wells->treeItem, {wells->treeItem}));
  EXPECT_EQ(ptGetParentItem(wells->treeItem), folder);
  EXPECT_EQ(questions(), 0) << "the same model";

  coveragerec* rivers = coverageUnder(first, "Rivers");
  ui.queueAnswer(IDNO);
  EXPECT_FALSE(ptDropSelection(second, wells->treeItem, {wells->treeItem, rivers->treeItem}));
  EXPECT_EQ(questions(), 1) << "once for the whole drop";
  EXPECT_EQ(ptGetParentItem(wells->treeItem), folder);
  EXPECT_EQ(ui.messages.back().icon, MessageIcon::Warning);

  ui.queueAnswer(IDYES);
  EXPECT_TRUE(ptDropSelection(second, wells->treeItem, {wells->treeItem, rivers->treeItem}));
  EXPECT_EQ(questions(), 2);
  EXPECT_EQ(ptGetParentItem(wells->treeItem), second);
  EXPECT_EQ(ptGetParentItem(rivers->treeItem), second);
}

TEST_F(CoverageItemTest, ACoverageMovedOutOfEveryModelKeepsItsTypesAndLosesTheModelsColumns) {
  ASSERT_TRUE(fcGetCoverageAtts(wells)->HasColumn(FK_POINT, "Flow rate"));
  ui.queueAnswer(IDYES);
  ASSERT_TRUE(ptDropSelection(ptGetMapRoot(), wells->treeItem, {wells->treeItem}));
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
  enum { MESH_1D = 38638, EXPORT = 38312 };
  const std::vector<int> meshCommands = {38432, 38433, 38641, 38643, 38704};
  second->GetModel()->m_model = "WASH123D";
  second->GetModel()->m_flow1d = 1;
  coveragerec* oneD = coverageUnder(second, "Channel");
  coveragerec* twoD = coverageUnder(second, "Land");
  fcGetCoverageAtts(oneD)->m_coverageType = "1D";
  fcGetCoverageAtts(twoD)->m_coverageType = "2D";
  struct Case {
    coveragerec* coverage;
    std::vector<int> removed;
  } cases[] = {{wells, {EXPORT, 38432, 38433, 38641, 38643, 38704}}, {oneD, {EXPORT}}, {twoD, {EXPORT, MESH_1D}}};
  for (const Case& c : cases) {
    std::vector<int> removed;
    c.coverage->treeItem->GetMainMenuCommands(removed, 1);
    EXPECT_EQ(removed, c.removed) << c.coverage->GetName();
  }
}

}  // namespace
