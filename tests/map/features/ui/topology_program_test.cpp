// Build Polygons and Clean... from the Feature Objects menu of the running program.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <functional>

#include "app/frame/RunningProgramFixture.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "data/tree/TreeKinds.h"
#include "edit/selection/MapSelections.h"
#include "map/edit/ArcCreation.h"
#include "map/edit/CoverageClean.h"
#include "map/edit/ui/DlgCleanFeatureObjects.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/FeatureAllocation.h"
#include "map/topology/PolygonBuilding.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

// Runs the topology commands of the Feature Objects menu on small networks and checks the
// coverage, the selection, the stored clean settings and the project's modified flags. SetUp
// resets the settings and the build state, which outlive a single command, and makes one active
// coverage for the helpers to fill. Clean opens a modal dialog, so a test first leaves a function
// to act on it, then runs the command and waits for the outcome. Features are picked by id in the
// selection module or marked in their own records, and the tests use both ways.
enum { kBuildPolygons = 37390, kClean = 37391, kSwapNodesVertices = 37408, kVerticesToNodes = 38675, kNodesToVertices = 38676 };
constexpr int kUngroup = 38203;
constexpr int kOk = 1, kCancel = 2, kSnapNodes = 3, kIntersectArcs = 4, kRemoveDangling = 5, kSnapSelected = 6;
constexpr int kIntersectSelected = 7, kTolerance = 10, kMinimumLength = 11;

class TopologyProgramTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    start({"zelt"});
    // The tests expect the default settings, so nothing may remain from an earlier run.
    feResetCleanSettings();
    feResetPolygonBuildState();
    feNewFeatureCoverage(&coverage, &feCoverageList, false, nullptr);
    feSetActiveCoverage(coverage, false);
  }
  void TearDown() override {
    // Cleared while the selected features still exist.
    seClearSelectedFeatures(true);
    CoverageBuilder::FreeCoverageList();
    RunningProgramFixture::TearDown();
  }
  fpointrec* node(double x, double y) {
    fpointrec* p = nullptr;
    const Point3d at{x, y, 0.0};
    feNewFeaturePoint(coverage, &p, 'n', &at);
    return p;
  }
  // Acts on the Clean Options dialog once it is up (checked on a timer, so it works whenever it shows).
  void whenCleanOptionsShown(std::function<void(CDlgCleanFeatureObjects&)> act) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
      auto* dialog = dynamic_cast<CDlgCleanFeatureObjects*>(QApplication::activeModalWidget());
      // Another modal widget, or none at all, gives null; the timer then tries again 10 ms later.
      if (!dialog || !dialog->isVisible()) return;
      // Stopped before acting: a click can run the event loop, and another tick would act on the
      // dialog a second time.
      timer->stop();
      act(*dialog);
      // Deleted later because this code is running inside the timer's own signal.
      timer->deleteLater();
    });
    timer->start(10);
  }
  static void press(CDlgCleanFeatureObjects& dialog, int id) {
    // click() toggles a check box and does nothing on a disabled button. The id must belong to a
    // button, since the cast is not checked.
    qobject_cast<QAbstractButton*>(kitDialogItem(&dialog, id))->click();
  }
  coveragerec* coverage = nullptr;
};

TEST_F(TopologyProgramTest, BuildPolygonsOnTwoSquaresHighlightsTwoNewPolygons) {
  // The nodes go round a rectangle of 2 by 1. The seventh arc, from n[1] at (1, 0) to n[4] at (1,
  // 1), divides it into two unit squares.
  fpointrec* n[6] = {node(0, 0), node(1, 0), node(2, 0), node(2, 1), node(1, 1), node(0, 1)};
  for (int i = 0; i < 6; ++i) feCreateArcBetweenNodes(coverage, n[i], n[(i + 1) % 6]);
  feCreateArcBetweenNodes(coverage, n[1], n[4]);
  runInModule(MK_MAP, kBuildPolygons);
  // Three in the list but two selected: the polygon with id 0 at the head is counted and not
  // highlighted.
  ASSERT_TRUE(processUntil([this] { return coverage->polygons.count == 3 && seCountSelectedFeaturePolys() == 2; }));
  EXPECT_EQ(coverage->polygons.head->id, 0);
}

// A polygon that was selected before the build gives way: only the polygons the build made show
// selected afterwards.
TEST_F(TopologyProgramTest, BuildPolygonsSelectsOnlyTheNewPolygons) {
  const auto square = [this](double x) {
    fpointrec* n[4] = {node(x, 0), node(x + 1, 0), node(x + 1, 1), node(x, 1)};
    std::vector<farcrec*> arcs;
    for (int i = 0; i < 4; ++i) arcs.push_back(feCreateArcBetweenNodes(coverage, n[i], n[(i + 1) % 4]));
    return arcs;
  };
  square(0);
  runInModule(MK_MAP, kBuildPolygons);
  ASSERT_TRUE(processUntil([this] { return coverage->polygons.count == 2 && seCountSelectedFeaturePolys() == 1; }));
  // The head is the polygon with id 0, so the first square's polygon comes after it.
  const int first = coverage->polygons.head->next->id;
  seClearSelectedFeatures(true);
  seToggleFeaturePoly(first, false);
  // The second square spans x = 3 to 4, clear of the first at 0 to 1, so each gives a polygon of
  // its own.
  for (const farcrec* arc : square(3)) seToggleFeatureArc(arc->id, false);

  runInModule(MK_MAP, kBuildPolygons);
  // The count can reach 3 before the command has finished with the selection, so the wait also
  // needs the frame to be ready again.
  ASSERT_TRUE(processUntil([this] { return coverage->polygons.count == 3 && FrameAcceptsCommands(); }));
  int second = -1;
  // Leaving out the head and the first polygon, only the new one remains.
  for (const fpolyrec* p = coverage->polygons.head->next; p; p = p->next)
    if (p->id != first) second = p->id;
  EXPECT_FALSE(seIsFeatureSelected(seFeatureKind::Polygon, first));
  EXPECT_TRUE(seIsFeatureSelected(seFeatureKind::Polygon, second));
  EXPECT_EQ(seCountSelectedFeaturePolys(), 1);
}

TEST_F(TopologyProgramTest, CleanOpensCleanOptionsAndOkMergesTwoNearNodes) {
  const Point3d left[] = {{0, 0, 0}, {5, 0, 0}};
  // The gap of 1e-7 is far below the dialog's tolerance of 0.0001, but large enough for creation
  // to keep two nodes: four before the clean, three after.
  const Point3d right[] = {{5 + 1e-7, 0, 0}, {10, 0, 0}};
  feCreateArcFromPoints(coverage, left, 2);
  feCreateArcFromPoints(coverage, right, 2);
  ASSERT_EQ(coverage->nodes.count, 4);
  bool seen = false;
  whenCleanOptionsShown([&seen](CDlgCleanFeatureObjects& dialog) {
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Clean Options");
    for (int id : {kSnapNodes, kIntersectArcs, kRemoveDangling}) EXPECT_TRUE(dlgIsChecked(&dialog, id)) << id;
    // Nothing is selected, so the two options for selected features cannot be used.
    for (int id : {kSnapSelected, kIntersectSelected}) EXPECT_FALSE(kitDialogItem(&dialog, id)->isEnabled()) << id;
    EXPECT_DOUBLE_EQ(dynamic_cast<CEditZELTFloat*>(kitDialogItem(&dialog, kTolerance))->GetDouble(), 0.0001);
    EXPECT_DOUBLE_EQ(dynamic_cast<CEditZELTFloat*>(kitDialogItem(&dialog, kMinimumLength))->GetDouble(), 0.1);
    // Unticking Snap nodes disables its tolerance.
    press(dialog, kSnapNodes);
    EXPECT_FALSE(kitDialogItem(&dialog, kTolerance)->isEnabled());
    press(dialog, kSnapNodes);
    EXPECT_TRUE(kitDialogItem(&dialog, kTolerance)->isEnabled());
    // Set before OK closes the dialog. Waiting for it proves that the checks above really ran.
    seen = true;
    press(dialog, kOk);
  });
  runInModule(MK_MAP, kClean);
  ASSERT_TRUE(processUntil([&seen, this] { return seen && coverage->nodes.count == 3; }));
  EXPECT_EQ(coverage->arcs.count, 2);
}

TEST_F(TopologyProgramTest, CleanCancelChangesNothingSettingsIncluded) {
  const Point3d left[] = {{0, 0, 0}, {5, 0, 0}};
  const Point3d right[] = {{5 + 1e-7, 0, 0}, {10, 0, 0}};
  feCreateArcFromPoints(coverage, left, 2);
  feCreateArcFromPoints(coverage, right, 2);
  bool cancelled = false;
  whenCleanOptionsShown([&cancelled](CDlgCleanFeatureObjects& dialog) {
    // Unticks an option that is on by default; after Cancel the stored setting must still be on.
    press(dialog, kIntersectArcs);
    press(dialog, kCancel);
    cancelled = true;
  });
  runInModule(MK_MAP, kClean);
  // cancelled is set while the dialog may still be closing, so the wait also asks for no modal
  // widget before the nodes are counted.
  ASSERT_TRUE(processUntil([&cancelled] { return cancelled && !QApplication::activeModalWidget(); }));
  // The two nodes at x = 5 lie within the tolerance and would have merged on OK.
  EXPECT_EQ(coverage->nodes.count, 4);
  EXPECT_TRUE(feGetCleanSettings().intersectArcs);
}

TEST_F(TopologyProgramTest, CleanWithSelectedNodesOffersOnlySnapSelectedAndKeepsTheSettings) {
  const Point3d points[] = {{0, 0, 0}, {5, 0, 0}};
  farcrec* arc = feCreateArcFromPoints(coverage, points, 2);
  tnSetCurrentModule(MK_MAP);  // before selecting: a change of module clears the selections
  seToggleFeaturePoint(seFeatureKind::Node, arc->startNode->info->id);
  seToggleFeaturePoint(seFeatureKind::Node, arc->endNode->info->id);
  bool seen = false;
  whenCleanOptionsShown([&seen](CDlgCleanFeatureObjects& dialog) {
    EXPECT_TRUE(dlgIsChecked(&dialog, kSnapSelected));
    EXPECT_TRUE(kitDialogItem(&dialog, kSnapSelected)->isEnabled());
    EXPECT_FALSE(kitDialogItem(&dialog, kIntersectSelected)->isEnabled());
    // The general options show unticked while nodes are selected, although the stored settings
    // have them on.
    for (int id : {kSnapNodes, kIntersectArcs, kRemoveDangling, kIntersectSelected})
      EXPECT_FALSE(dlgIsChecked(&dialog, id)) << id;
    seen = true;
    press(dialog, kOk);
  });
  runInModule(MK_MAP, kClean);
  ASSERT_TRUE(processUntil([&seen] { return seen && !QApplication::activeModalWidget(); }));
  // Snapping the selected nodes ends with none selected, neither in the selection module nor in
  // the node's own record.
  ASSERT_TRUE(processUntil([] { return seCountSelectedFeaturePoints(SE_FEATURE_NODES) == 0; }));
  EXPECT_EQ(arc->startNode->selected, 0);
  const feCleanSettings& kept = feGetCleanSettings();
  // OK was pressed with these three boxes unticked, and that state must not be taken over as the
  // user's settings.
  EXPECT_TRUE(kept.snapNodes && kept.intersectArcs && kept.removeDanglingArcs);
}

}  // namespace

// Ungrouping changes the coverage: a project saved before asks to be saved again, whether some of the
// groups go or all of them at once.
TEST_F(TopologyProgramTest, UngroupMarksTheProjectModified) {
  // Three arcs in an open chain from n[0] to n[3]; the last corner is not joined to the first.
  fpointrec* n[4] = {node(0, 0), node(1, 0), node(1, 1), node(0, 1)};
  farcrec* arcs[3];
  for (int i = 0; i < 3; ++i) arcs[i] = feCreateArcBetweenNodes(coverage, n[i], n[i + 1]);
  // Each group takes the arcs marked while it is made.
  const auto group = [this](std::initializer_list<farcrec*> members) {
    // All marks are cleared first, as one left over would add its arc to the new group.
    for (farcrec* a = coverage->arcs.head; a; a = a->next) a->selected = 0;
    for (farcrec* a : members) a->selected = 1;
    farcgrouprec* made = nullptr;
    feNewFeatureArcGroup(coverage, &made);
    for (farcrec* a : members) a->selected = 0;
    // The id is returned because the selection module picks groups by id.
    return made->id;
  };
  const int first = group({arcs[0], arcs[1]});
  // arcs[1] is in both groups, so removing the first must leave the second whole.
  const int second = group({arcs[1], arcs[2]});
  struct Case {
    const char* name;
    std::vector<int> chosen;
    int left;
  };
  // The cases build on each other: the first takes one of two groups and leaves 1, the second
  // takes the remaining one and leaves 0. They cannot be swapped or run alone.
  for (const Case& c : {Case{"one of two groups", {first}, 1}, Case{"every group", {second}, 0}}) {
    SCOPED_TRACE(c.name);
    // The module is set before the group is picked, so that runInModule brings no change of module
    // that would drop the pick.
    tnSetCurrentModule(MK_MAP);
    seClearSelectedFeatures(true);
    for (int id : c.chosen) seToggleFeatureArcGroup(id, false);
    // All flags start at zero, so PM_DATA can only have been raised by the ungrouping.
    setProjectModifiedFlags(PM_ALL, 0);
    runInModule(MK_MAP, kUngroup);
    ASSERT_TRUE(processUntil([this, &c] { return coverage->arcGroups.count == c.left && FrameAcceptsCommands(); }));
    EXPECT_NE(testProjectModifiedFlags(PM_DATA), 0);
  }
}

// Each conversion of the Feature Objects menu is offered when a point of the kind it converts is
// selected, whether picked with the select tool or marked by a coverage routine.
TEST_F(TopologyProgramTest, NodeVertexConversionsAreEnabledByTheKindOfTheSelectedPoints) {
  fpointrec* free = nullptr;
  feNewFeaturePoint(coverage, &free, 'p', nullptr);
  fpointrec* a = node(0, 0);
  fpointrec* vertex = nullptr;
  feNewFeaturePoint(coverage, &vertex, 'v', nullptr);
  // A node is tried both ways, marked in its record and picked in the selection module; both must
  // enable the same commands.
  enum Pick { kNone, kFreePoint, kNodeMarked, kNodePicked, kVertexMarked };
  struct Case {
    Pick pick;
    bool swap, toNodes, toVertices;
  };
  // A free point enables nothing. A node enables the swap and the change to vertices, a vertex the
  // swap and the change to nodes.
  for (const Case c : {Case{kNone, false, false, false}, Case{kFreePoint, false, false, false},
                       Case{kNodeMarked, true, false, true}, Case{kNodePicked, true, false, true},
                       Case{kVertexMarked, true, true, false}}) {
    SCOPED_TRACE(c.pick);
    // Both kinds of selection are cleared for each case; a node still marked from an earlier one
    // would wrongly enable the change to vertices in the last.
    free->selected = a->selected = vertex->selected = 0;
    seClearSelectedFeatures(true);
    if (c.pick == kFreePoint) free->selected = 1;
    if (c.pick == kNodeMarked) a->selected = 1;
    if (c.pick == kNodePicked) seToggleFeaturePoint(seFeatureKind::Node, a->info->id);
    if (c.pick == kVertexMarked) vertex->selected = 1;
    // A command with no stated state counts as enabled, so where false is expected the rule has to
    // disable it outright.
    EXPECT_EQ(cmUpdateCommand(kSwapNodesVertices).enabled.value_or(true), c.swap);
    EXPECT_EQ(cmUpdateCommand(kVerticesToNodes).enabled.value_or(true), c.toNodes);
    EXPECT_EQ(cmUpdateCommand(kNodesToVertices).enabled.value_or(true), c.toVertices);
  }
}
