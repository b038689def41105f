// Coverages in the running program: Duplicate, Merge and Delete from the explorer's coverage
// entries, and a coverage with all its kinds of features through File > Save As, File > New and
// opening the project again.
#include <gtest/gtest.h>

#include <QDialog>
#include <QFileDialog>
#include <algorithm>
#include <string>
#include <vector>

#include "app/frame/RunningProgramFixture.h"
#include "core/project/ProjectState.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/DlgTreeKVX.h"
#include "data/tree/ui/ExplorerTreeCtrl.h"
#include "edit/selection/MapSelections.h"
#include "map/features/CoverageBuilder.h"
#include "map/topology/PolygonBuilding.h"
#include "platform/process/FakeProgram.h"

namespace {

// Drives the coverage commands of a running program by their ids and reads the outcome from the
// feature lists, the explorer tree and the selection module. Commands take effect through the
// event loop, so the tests wait with processUntil for a count or a state before they check
// anything. The fixture supplies coverages, tree selection and menu calls; the coverages
// themselves hang in the global feCoverageList. The project test also stops the program and starts
// it again, so it compares by names and counts and keeps no pointers across the restart.
enum { kNewCoverage = 38394, kDelete = 38306, kDuplicate = 38307, kMerge = 38408, kFileSaveAs = 37451, kFileNew = 37445 };

class CoverageExplorerProgramTest : public RunningProgramFixture {
 protected:
  // The list is global and would carry its coverages into the next test; it is emptied before the
  // base class takes its own part down.
  void TearDown() override {
    CoverageBuilder::FreeCoverageList();
    RunningProgramFixture::TearDown();
  }
  // The returned pointer is only borrowed: the coverage belongs to feCoverageList and is freed
  // with it.
  coveragerec* newCoverage(const char* name) {
    coveragerec* c = nullptr;
    feNewFeatureCoverage(&c, &feCoverageList, true, nullptr);
    c->SetName(name);
    return c;
  }
  void select(const std::vector<ETreeItem*>& items) {
    CDlgTreeKVX* explorer = app->frame()->explorerTree();
    // The first click has no modifier and replaces the old selection, the others add to it with
    // Ctrl. An empty list clicks nothing and leaves the selection as it was.
    for (std::size_t i = 0; i < items.size(); ++i)
      explorer->Tree()->SelectByClick(explorer->EntryOf(items[i]), i == 0 ? Qt::NoModifier : Qt::ControlModifier);
  }
  // Right click on the node with the items selected, then the command of the menu.
  void runFromMenu(ETreeItem* node, const std::vector<ETreeItem*>& items, int id, const char* text) {
    select(items);
    // Prepared after the selection, the order in which a right click on selected entries meets
    // them.
    const ContextMenu menu = ptPrepareContextMenu(node, 0, 0);
    ASSERT_EQ(menu.kind, ContextMenu::Resource);
    // Id and text must match in the same entry, so a renumbered or renamed command fails here by
    // its text. A failed ASSERT leaves only this helper; the test goes on to its own wait.
    ASSERT_TRUE(std::any_of(menu.entries.begin(), menu.entries.end(),
                            [&](const MenuEntry& e) { return e.id == id && e.text == text; }))
        << text;
    ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
    ptRunContextCommand(menu, id);
  }
  // Follows the next links, so comparing the result checks the order of the list as well as the
  // names.
  static std::vector<std::string> coverageNames() {
    std::vector<std::string> names;
    for (const coveragerec* c = feCoverageList.head; c; c = c->next) names.push_back(c->name);
    return names;
  }
};

TEST_F(CoverageExplorerProgramTest, DuplicateMergeAndDeleteReachTheCoveragesFromTheExplorer) {
  start({"zelt"});
  coveragerec* rivers = newCoverage("rivers");
  coveragerec* wells = newCoverage("wells");
  fpointrec* a = nullptr;
  fpointrec* b = nullptr;
  feNewFeaturePoint(rivers, &a, 'n', nullptr);
  const Point3d east{10, 0, 0};
  feNewFeaturePoint(rivers, &b, 'n', &east);
  farcrec* arc = nullptr;
  feNewFeatureArc(rivers, &arc);
  // feLinkArcToNodes gets nothing but the arc, so both ends have to be set in it first.
  arc->startNode = a, arc->endNode = b;
  feLinkArcToNodes(arc);

  runFromMenu(rivers->treeItem, {rivers->treeItem}, kDuplicate, "Duplicate...");
  ASSERT_TRUE(processUntil([] { return feCoverageList.count == 3; }));
  // Duplicate adds at the end of the list: rivers, wells, copy.
  const coveragerec* copy = wells->next;
  EXPECT_EQ(copy->name, "Copy of rivers");
  // Only rivers has an arc, so this count shows that the content was copied and not just the name.
  EXPECT_EQ(copy->arcs.count, 1);
  EXPECT_NE(app->frame()->explorerTree()->EntryOf(copy->treeItem), nullptr);

  runFromMenu(wells->treeItem, {rivers->treeItem, wells->treeItem}, kMerge, "Merge");
  // The sources stay: three coverages and the merged one make 4.
  ASSERT_TRUE(processUntil([] { return feCoverageList.count == 4; }));
  EXPECT_EQ(coverageNames(), (std::vector<std::string>{"rivers", "wells", "Copy of rivers", "Merge coverage"}));
  const coveragerec* merged = copy->next;
  ASSERT_NE(merged->treeItem, nullptr);
  EXPECT_EQ(app->frame()->explorerTree()->EntryOf(merged->treeItem)->text(0).toStdString(), "Merge coverage");
  // One arc from rivers and none from wells.
  EXPECT_EQ(merged->arcs.count, 1);

  // Selecting wells alone replaces the pair chosen for the merge.
  runFromMenu(wells->treeItem, {wells->treeItem}, kDelete, "Delete");
  ASSERT_TRUE(processUntil([] { return feCoverageList.count == 3; }));
  EXPECT_EQ(coverageNames(), (std::vector<std::string>{"rivers", "Copy of rivers", "Merge coverage"}));
  std::vector<ETreeItem*> entries;
  ptFindItemsOfKind(ptGetRootItem(SLOT_MAP), TI_COVER, entries);
  // The tree is counted apart from the list; an item left behind by the deletion would show as a
  // fourth.
  EXPECT_EQ(entries.size(), 3u);
}

// Selected features are named by their ids within the active coverage. Deleting that coverage takes
// its selection along: the coverage that becomes active has an arc of the same id, which must not
// come up selected, and once no coverage is left nothing counts as selected.
TEST_F(CoverageExplorerProgramTest, DeletingTheActiveCoverageLeavesNothingSelected) {
  start({"zelt"});
  coveragerec* rivers = newCoverage("rivers");
  coveragerec* wells = newCoverage("wells");
  const auto straightArc = [](coveragerec* c) {
    fpointrec* a = nullptr;
    fpointrec* b = nullptr;
    const Point3d east{10, 0, 0};
    feNewFeaturePoint(c, &a, 'n', nullptr);
    feNewFeaturePoint(c, &b, 'n', &east);
    farcrec* arc = nullptr;
    feNewFeatureArc(c, &arc);
    arc->startNode = a, arc->endNode = b;
    feLinkArcToNodes(arc);
    return arc;
  };
  farcrec* river = straightArc(rivers);
  farcrec* pipe = straightArc(wells);
  // The test depends on this: with different ids, a selection left over from wells would match
  // nothing in rivers and go unnoticed.
  ASSERT_EQ(river->id, pipe->id);
  // wells goes first, leaving rivers to become active; then rivers goes and nothing is left.
  for (coveragerec* gone : {wells, rivers}) {
    // The toggles below pass bare ids, so the coverage they are meant for has to be active before
    // them.
    feSetActiveCoverage(gone, false);
    select({gone->treeItem});
    // pipe is read only in the round in which wells still exists; its record goes with the
    // coverage.
    seToggleFeatureArc(gone == wells ? pipe->id : river->id, false);
    seToggleFeaturePoint(seFeatureKind::Node, gone->nodes.head->info->id);
    ASSERT_EQ(seCountSelectedFeatureArcs(), 1);
    runFromMenu(gone->treeItem, {gone->treeItem}, kDelete, "Delete");
    const int left = gone == wells ? 1 : 0;
    ASSERT_TRUE(processUntil([left] { return feCoverageList.count == left; }));
    EXPECT_EQ(feGetActiveCoverage(), left ? rivers : nullptr);
    EXPECT_EQ(seCountSelectedFeatureArcs(), 0) << left << " coverages left";
    EXPECT_EQ(seCountSelectedFeaturePoints(SE_FEATURE_POINTS | SE_FEATURE_NODES | SE_FEATURE_VERTICES), 0);
  }
}

// A coverage with free points, nodes, arcs with vertices, polygons and an arc group, and a hidden
// empty one: saved, gone with File > New, and back when the program opens the project again.
TEST_F(CoverageExplorerProgramTest, CoveragesComeBackFromTheSavedProject) {
  FakeProgramFolder dir;
  // The folder is joined to the name without a separator, so it has to end in one. The name must
  // agree with the project name set before saving, since the second start opens this path.
  const std::string path = dir.folder() + "map.kvj";
  start({"zelt"});
  coveragerec* site = newCoverage("site");
  fpointrec* point = nullptr;
  const Point3d well{5, 5, 1};
  feNewFeaturePoint(site, &point, 'p', &well);
  std::vector<fpointrec*> corners;
  for (const Point3d& at : {Point3d{0, 0, 0}, Point3d{10, 0, 0}, Point3d{10, 10, 0}, Point3d{0, 10, 0}}) {
    fpointrec* n = nullptr;
    feNewFeaturePoint(site, &n, 'n', &at);
    corners.push_back(n);
  }
  for (int i = 0; i < 4; ++i) {
    farcrec* arc = nullptr;
    feNewFeatureArc(site, &arc);
    // The remainder closes the ring: arc 3 runs from corner 3 to corner 0.
    arc->startNode = corners[static_cast<std::size_t>(i)], arc->endNode = corners[static_cast<std::size_t>((i + 1) % 4)];
    if (i == 0) {
      auto* link = new fvertexlink;
      // The first side bends outward to y = -2, so its shape can be told from a straight side
      // after loading.
      const Point3d bend{5, -2, 0};
      feNewFeaturePoint(site, &link->vertex, 'v', &bend);
      arc->vertices = link;
    }
    feLinkArcToNodes(arc);
    // Arcs 0 and 1 are marked for the group made next, which gives the two members counted at the
    // end.
    arc->selected = i < 2;
  }
  farcgrouprec* group = nullptr;
  feNewFeatureArcGroup(site, &group);
  // The marks have served the group; the polygon build starts with no arc marked.
  for (farcrec* arc = site->arcs.head; arc; arc = arc->next) arc->selected = 0;
  ASSERT_EQ(feBuildPolygonsFromArcs(true, site), 1);
  coveragerec* hidden = newCoverage("hidden");
  hidden->SetVisible(0, true);

  // The dialog is accepted just as it opens, so folder and name have to be in place beforehand.
  daSetProjectName(dir.folder(), "map");
  // Without a raised flag, the wait for cleared flags could end before anything was saved.
  setProjectModifiedFlags(PM_DATA, 1);
  whenModal([](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    // QFileDialog declares accept protected while QDialog has it public. The call is virtual, so
    // it still runs the file dialog's version.
    static_cast<QDialog*>(dialog)->accept();
  });
  triggerWhenAccepted(kFileSaveAs);
  ASSERT_TRUE(processUntil([] { return daIsProjectLoaded() && testProjectModifiedFlags(PM_ALL) == 0; }));

  triggerWhenAccepted(kFileNew);
  ASSERT_TRUE(processUntil([] { return feCoverageList.count == 0; }));
  EXPECT_EQ(ptCountChildrenOfKind(ptGetRootItem(SLOT_MAP), TI_COVER), 0);
  EXPECT_EQ(feGetActiveCoverage(), nullptr);
  stop();

  start({"zelt", "-f", path});
  ASSERT_EQ(coverageNames(), (std::vector<std::string>{"site", "hidden"}));
  // The pointers site, group and hidden died with File > New, so everything is read anew from the
  // list.
  const coveragerec* back = feCoverageList.head;
  EXPECT_EQ(back->visible, 1);
  EXPECT_EQ(back->next->visible, 0);
  EXPECT_EQ(back->points.count, 1);
  EXPECT_EQ(back->arcs.count, 4);
  EXPECT_EQ(back->nodes.count, 5);  // four nodes and the vertex
  EXPECT_EQ(back->arcs.head->vertices->vertex->y, -2);
  // The square and the extra polygon that a build keeps besides the enclosed ones.
  EXPECT_EQ(back->polygons.count, 2);
  ASSERT_EQ(back->arcGroups.count, 1);
  int members = 0;
  for (const farcgrouplink* l = back->arcGroups.head->arcLinks; l; l = l->next) ++members;
  EXPECT_EQ(members, 2);
  std::vector<ETreeItem*> entries;
  ptFindItemsOfKind(ptGetRootItem(SLOT_MAP), TI_COVER, entries);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(ptGetItemCheck(back->next->treeItem), 0);
  EXPECT_EQ(app->frame()->explorerTree()->EntryOf(back->treeItem)->text(0).toStdString(), "site");
}

}  // namespace
