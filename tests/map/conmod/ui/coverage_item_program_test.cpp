// A coverage's explorer entry in the running program: its check box hides and shows the coverage, a
// click on the entry makes the coverage active, and with inactive coverages not drawn the entries
// lose their boxes and the coverage active before is hidden; Export... is in the menu, enabled.
#include <gtest/gtest.h>

#include <QMenu>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include "app/frame/RunningProgramFixture.h"
#include "core/project/ProjectState.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/DlgTreeKVX.h"
#include "data/tree/ui/ExplorerTreeCtrl.h"
#include "map/display/InactiveCoverages.h"
#include "map/display/MapDisplaySettings.h"
#include "map/features/CoverageBuilder.h"

namespace {

// Checks how a coverage's visible flag, its tree check box and the active coverage follow one
// another when the user clicks. Tests make coverages under the map root and click their entries or
// boxes, then wait for the coverage state before reading the box. The option for drawing inactive
// coverages is shared by the whole program, so it changes what the same click does and has to be
// restored between tests.
enum { kExport = 38312 };

class CoverageItemProgramTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    // One test switches this global option off; without the reset, a later test would start with
    // inactive coverages hidden.
    feMapDisplayOptions().inactiveCoverages.SetOn(1);
    CoverageBuilder::FreeCoverageList();
    RunningProgramFixture::TearDown();
  }
  coveragerec* coverage(const char* name) {
    coveragerec* made = nullptr;
    feNewFeatureCoverage(&made, &feCoverageList, true, ptGetMapRoot());
    made->SetName(name);
    // The mouse helpers need an entry that is on view.
    ptEnsureItemVisible(made->treeItem);
    return made;
  }
  CDlgTreeKVX* explorer() { return app->frame()->explorerTree(); }
  void clickCheckBox(coveragerec* c) {
    // Aims at the box itself, unlike clickEntry, which selects the entry and so activates the
    // coverage.
    QTest::mouseClick(explorer()->Tree()->viewport(), Qt::LeftButton, {}, checkBoxCentre(explorer()->EntryOf(c->treeItem)));
  }
  void clickEntry(coveragerec* c) {
    explorer()->Tree()->SelectByClick(explorer()->EntryOf(c->treeItem), Qt::NoModifier);
  }
};

TEST_F(CoverageItemProgramTest, TheCheckBoxHidesAndAClickActivatesAndShows) {
  start({"zelt"});
  coveragerec* wells = coverage("Wells");
  coveragerec* rivers = coverage("Rivers");
  clickEntry(wells);
  ASSERT_TRUE(processUntil([wells] { return feGetActiveCoverage() == wells; }));
  ASSERT_EQ(ptGetItemCheck(rivers->treeItem), 1);
  // Clears the modified flags left by making and activating the coverages, so the value read below
  // comes from the check box click.
  daResetProjectState();

  clickCheckBox(rivers);
  ASSERT_TRUE(processUntil([rivers] { return rivers->visible == 0; }));
  EXPECT_EQ(ptGetItemCheck(rivers->treeItem), 0);
  EXPECT_EQ(testProjectModifiedFlags(PM_ALL), 2);

  clickEntry(rivers);
  ASSERT_TRUE(processUntil([rivers] { return feGetActiveCoverage() == rivers && rivers->visible == 1; }));
  EXPECT_EQ(ptGetItemCheck(rivers->treeItem), 1) << "the shown coverage's box is checked again";
  EXPECT_EQ(wells->visible, 1) << "inactive coverages are drawn";
}

TEST_F(CoverageItemProgramTest, WithoutInactiveCoveragesTheBoxesGoAndActivationHidesThePreviousOne) {
  start({"zelt"});
  coveragerec* wells = coverage("Wells");
  coveragerec* rivers = coverage("Rivers");
  clickEntry(wells);
  ASSERT_TRUE(processUntil([wells] { return feGetActiveCoverage() == wells; }));
  feMapDisplayOptions().inactiveCoverages.SetOn(0);
  // The option is set first, then applied to the coverages that already exist.
  feApplyInactiveCoverageDisplay(false);
  ASSERT_TRUE(processUntil([rivers] { return rivers->visible == 0; }));
  // Three values are told apart: 1 is checked, 0 is unchecked and -1 means the entry has no box,
  // even for the active coverage, which is visible.
  EXPECT_EQ(ptGetItemCheck(wells->treeItem), -1);
  EXPECT_EQ(ptGetItemCheck(rivers->treeItem), -1);

  clickEntry(rivers);
  ASSERT_TRUE(processUntil([rivers] { return feGetActiveCoverage() == rivers && rivers->visible == 1; }));
  EXPECT_EQ(wells->visible, 0) << "the coverage active before is hidden";
  EXPECT_EQ(ptGetItemCheck(rivers->treeItem), -1) << "still no box";
}

TEST_F(CoverageItemProgramTest, ExportIsOfferedInTheMenu) {
  start({"zelt"});
  coveragerec* wells = coverage("Wells");
  clickEntry(wells);
  const ContextMenu menu = ptPrepareContextMenu(wells->treeItem, 0, 0);
  ASSERT_EQ(menu.kind, ContextMenu::Resource);
  // The popup is only built, not shown, so its actions can be read without a menu waiting for
  // input; the test deletes it at the end.
  QMenu* popup = explorer()->BuildMenu(menu, explorer());
  const QAction* exportAction = nullptr;
  for (const QAction* action : popup->actions())
    if (action->data().toInt() == kExport) exportAction = action;
  ASSERT_NE(exportAction, nullptr);
  EXPECT_EQ(exportAction->text(), "Export...");
  EXPECT_TRUE(exportAction->isEnabled());
  delete popup;
}

}  // namespace
