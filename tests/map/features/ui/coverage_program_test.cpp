// Coverages in the running program: made from the Map root's menu in the explorer, and counted by
// the Frame command.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/frame/RunningProgramFixture.h"
#include "core/commands/UpdateRules.h"
#include "core/view/DataExtents.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/DlgTreeKVX.h"
#include "data/tree/ui/ExplorerTreeCtrl.h"
#include "edit/selection/MapSelections.h"
#include "map/features/CoverageBuilder.h"

namespace {

// Makes coverages the way a user does, from the Map root's menu with the set-up dialog accepted,
// and then checks the feature list, the tree, the data extents and the arc groups. The program is
// started in SetUp, so every test begins with it running. Commands and dialogs are handled by the
// event loop, which is why handlers are set up before a command is run and results are awaited
// after it.
enum { kCoverageProgramNewCoverage = 38394, kFrame = 37315, kCreateArcGroup = 37393 };

class CoverageProgramTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    start({"zelt"});
  }
  void TearDown() override {
    CoverageBuilder::FreeCoverageList();
    RunningProgramFixture::TearDown();
  }
  // Right click on the Map root with it selected, then New Coverage... and OK in its set-up.
  void newCoverageFromMapRoot() {
    // Created on demand, since the Map root need not exist before the first coverage.
    ETreeItem* root = ptGetOrCreateRootItem(SLOT_MAP);
    app->frame()->explorerTree()->Tree()->SelectByClick(app->frame()->explorerTree()->EntryOf(root), Qt::NoModifier);
    const ContextMenu menu = ptPrepareContextMenu(root, 0, 0);
    ASSERT_EQ(menu.kind, ContextMenu::Resource);
    ASSERT_TRUE(std::any_of(menu.entries.begin(), menu.entries.end(), [](const MenuEntry& e) {
      return e.id == kCoverageProgramNewCoverage && e.text == "New Coverage...";
    }));
    ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
    // Each new coverage opens its set-up, taken as it comes.
    whenModal([](QWidget* dialog) { QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection); });
    ptRunContextCommand(menu, kCoverageProgramNewCoverage);
  }
};

TEST_F(CoverageProgramTest, NewCoverageTwiceShowsTwoUnderTheMapRootAndTheSecondIsActive) {
  newCoverageFromMapRoot();
  // The first coverage has to be there before the second command is run, so that the two set-ups
  // do not overlap.
  ASSERT_TRUE(processUntil([] { return feCoverageList.count == 1; }));
  newCoverageFromMapRoot();
  ASSERT_TRUE(processUntil([] { return feCoverageList.count == 2; }));

  ETreeItem* root = ptGetRootItem(SLOT_MAP);
  std::vector<ETreeItem*> items;
  ptFindItemsOfKind(root, TI_COVER, items);
  ASSERT_EQ(items.size(), 2u);
  for (ETreeItem* item : items) {
    EXPECT_EQ(ptGetParentItem(item), root);
    QTreeWidgetItem* entry = app->frame()->explorerTree()->EntryOf(item);
    ASSERT_NE(entry, nullptr);
    // Both get the same name, so from here on they are told apart by their order in the list and
    // the tree.
    EXPECT_EQ(entry->text(0).toStdString(), "new coverage");
  }
  coveragerec* second = feCoverageList.head->next;
  EXPECT_EQ(second->treeItem, items[1]);
  EXPECT_EQ(feGetActiveCoverage(), second);
  EXPECT_TRUE(ptIsActiveItem(items[1]));
  EXPECT_FALSE(ptIsActiveItem(items[0]));
}

TEST_F(CoverageProgramTest, FrameTakesACoveragesPointsIntoTheDataExtents) {
  newCoverageFromMapRoot();
  ASSERT_TRUE(processUntil([] { return feGetActiveCoverage() != nullptr; }));
  fpointrec* point = nullptr;
  // With x = 5000 and y = -3000, the point should set the largest x and the smallest y of the
  // data.
  const Point3d far{5000.0, -3000.0, 7.0};
  feNewFeaturePoint(feGetActiveCoverage(), &point, 'p', &far);
  runInModule(MK_MAP, kFrame);
  ASSERT_TRUE(processUntil([] {
    double minY = 0.0, maxX = 0.0;
    // Null is passed for the four limits that are not looked at. The comparison is exact, so the
    // coordinates must arrive unrounded.
    GetDataExtents(nullptr, &minY, nullptr, &maxX, nullptr, nullptr);
    return maxX == 5000.0 && minY == -3000.0;
  }));
}

// Arcs picked with the select tool sit in the selection module, arcs a coverage routine marked in
// their records; Create Arc Group is offered for two of either and groups both.
TEST_F(CoverageProgramTest, CreateArcGroupFromTheMapMenuGroupsTheSelectedArcs) {
  // The same steps run once for each way of selecting, since the command has to count both.
  for (const bool picked : {false, true}) {
    SCOPED_TRACE(picked ? "picked with the select tool" : "marked in the records");
    newCoverageFromMapRoot();
    ASSERT_TRUE(processUntil([] { return feGetActiveCoverage() != nullptr; }));
    coveragerec* coverage = feGetActiveCoverage();
    fpointrec *a = nullptr, *b = nullptr;
    feNewFeaturePoint(coverage, &a, 'n', nullptr);
    feNewFeaturePoint(coverage, &b, 'n', nullptr);
    for (int i = 0; i < 2; ++i) {
      farcrec* arc = nullptr;
      feNewFeatureArc(coverage, &arc);
      // Both arcs join the same two nodes; grouping goes by selection, and the geometry plays no
      // part.
      arc->startNode = a, arc->endNode = b;
      feLinkArcToNodes(arc);
      // Checked before each arc is selected, so with none and then with one. An unset state counts
      // as enabled here and would fail: the rule has to say disabled outright.
      EXPECT_FALSE(cmUpdateCommand(kCreateArcGroup).enabled.value_or(true)) << "fewer than two arcs selected";
      if (picked)
        seToggleFeatureArc(arc->id, false);
      else
        arc->selected = 1;
    }
    // The default is turned round: with two arcs selected, the rule has to say enabled outright.
    EXPECT_TRUE(cmUpdateCommand(kCreateArcGroup).enabled.value_or(false));
    runInModule(MK_MAP, kCreateArcGroup);
    ASSERT_TRUE(processUntil([coverage] { return coverage->arcGroups.count == 1; }));
    int members = 0;
    for (const farcgrouplink* link = coverage->arcGroups.head->arcLinks; link; link = link->next) ++members;
    EXPECT_EQ(members, 2);
    seClearSelectedFeatureArcs(true);
  }
}

}  // namespace
