/*
 * Checks how hiding inactive coverages affects their visible flags and the check boxes in the
 * project tree, and how the project's flow models are listed. Applying the switch changes the
 * coverages, the tree entries and the global display options together, so the tests look at all
 * three. A check value of -1 means that the entry has no box, while 0 and 1 are the states of a
 * box that exists.
 */
#include <gtest/gtest.h>

#include "../conmod/SimulatorCoverage.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "map/display/InactiveCoverages.h"
#include "map/display/MapDisplaySettings.h"
#include "map/display/features/ProjectFlowModels.h"
#include "map/features/CoverageTreeItem.h"

namespace {

class InactiveCoveragesTest : public SimulatorCoverageTest {
 protected:
  void TearDown() override {
    SimulatorCoverageTest::TearDown();
    feExchangeMapDisplayOptions(2);
  }
};

TEST_F(InactiveCoveragesTest, HidingInactiveCoveragesLeavesOnlyTheActiveOneAndTakesTheCheckBoxes) {
  feApplyInactiveCoverageDisplay(false);
  EXPECT_EQ(ptGetModuleRoot(MK_MAP), nullptr) << "no map root: nothing happens, none is made";
  MakeCoverage("MODFLOW");
  // MakeCoverage moves the fixture's coverage pointer to the new one, so the first has to be
  // remembered here.
  coveragerec* first = coverage;
  MakeCoverage("FEMWATER");
  feSetActiveCoverage(coverage, false);
  feApplyInactiveCoverageDisplay(false);
  EXPECT_EQ(first->visible, 0);
  EXPECT_EQ(coverage->visible, 1);
  EXPECT_EQ(ptGetItemCheck(ptGetModuleRoot(MK_MAP)), -1);
  EXPECT_EQ(ptGetItemCheck(first->treeItem), -1);
  EXPECT_EQ(feMapDisplayOptions().inactiveCoverages.IsOn(), 0);
  feApplyInactiveCoverageDisplay(true);
  EXPECT_EQ(ptGetItemCheck(first->treeItem), first->treeItem->IsVisible());
  EXPECT_EQ(first->visible, 0) << "the coverages keep their flags";
}

// A conceptual model's entry has a check box exactly while its coverages have theirs; the box
// stands for the coverages: it shows their checks folded, and unchecking it hides them.
TEST_F(InactiveCoveragesTest, AConceptualModelEntryCarriesTheCheckBoxOfItsCoverages) {
  CoverageItemOperations operations;
  // Reads the option at the time of the call, so later changes to it take effect without setting
  // the operations again.
  operations.inactiveShown = [] { return feMapDisplayOptions().inactiveCoverages.IsOn() != 0; };
  feSetCoverageItemOperations(operations);
  feMapDisplayOptions().inactiveCoverages.SetOn(1);
  MakeCoverage("MODFLOW");
  ETreeItem* modelItem = model->m_treeItem;
  ASSERT_TRUE(modelItem);
  ASSERT_EQ(ptGetItemCheck(coverage->treeItem), 1);
  EXPECT_EQ(ptGetItemCheck(modelItem), 1);
  ptSetItemCheck(modelItem, 0);
  EXPECT_EQ(ptGetItemCheck(coverage->treeItem), 0);
  EXPECT_EQ(coverage->visible, 0);

  // The coverage was hidden through the model's box just above. Hiding the inactive ones makes the
  // active one visible again, which is why its check is 1 once the boxes return.
  feSetActiveCoverage(coverage, false);
  feApplyInactiveCoverageDisplay(false);
  EXPECT_EQ(ptGetItemCheck(modelItem), -1);
  EXPECT_EQ(modelItem->IsVisible(), -1);
  feMapDisplayOptions().inactiveCoverages.SetOn(1);
  feApplyInactiveCoverageDisplay(true);
  EXPECT_EQ(ptGetItemCheck(coverage->treeItem), 1) << "the active coverage is shown";
  EXPECT_EQ(ptGetItemCheck(modelItem), 1);
  // The operations are global, so they are cleared for the tests that follow.
  feSetCoverageItemOperations({});
}

TEST_F(InactiveCoveragesTest, FlowModelsAreListedOnceWithoutNone) {
  EXPECT_TRUE(feProjectFlowModelNames().empty());
  EXPECT_FALSE(feProjectHasModaemModel());
  for (const char* model : {"MODFLOW", "NONE", "MODAEM", "MODFLOW"}) MakeCoverage(model);
  // The list is sorted by name, not by creation: MODFLOW was made first but comes after MODAEM.
  EXPECT_EQ(feProjectFlowModelNames(), (std::vector<std::string>{"MODAEM", "MODFLOW"}));
  EXPECT_TRUE(feProjectHasModaemModel());
}

}  // namespace
