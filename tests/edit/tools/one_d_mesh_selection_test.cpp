// The 1D mesh select tools: the element finder's 5-pixel reach, branches that end where the network
// forks, area selections that take a branch only whole, the marks kept in the mesh's flags, and what
// the coordinate bar says of them.
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "data/tree/ProjectTree.h"
#include "edit/selection/AreaTests.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/OneDMeshSelections.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/SelectionState.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/ModuleTools.h"
#include "edit/tools/ToolDispatch.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "support/PlanView.h"
#include "support/ScriptedDrag.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"

namespace {

// Builds a small forked 1D mesh before each test and checks how picking, marking, clicking and
// dragging act on it. The store owns the mesh once it is set, so tests reach it through mesh() and
// read selections from its point and segment flags or the counters. screen() turns a point into
// pixels, which go straight to the finders and polygon selectors or through the tools as mouse
// input. Both helpers need a stored mesh. Teardown drops only the mesh and the tree, so a test
// that sets a tool, menu host or window undoes that itself.
class OneDMeshSelectionTest : public ::testing::Test {
 protected:
  // A chain 0 - 1 - 2 - 3 along x, forking at 2 towards 4: segments 0 (0-1), 1 (1-2), 2 (2-3), 3 (2-4).
  void SetUp() override {
    usePlanViewOnePixelPerUnit();
    drResetDrawState();
    ptResetTree();
    auto mesh = std::make_unique<E1DMesh>();
    for (const Point3d& p :
         {Point3d{0, 0, 0}, Point3d{20, 0, 0}, Point3d{40, 0, 0}, Point3d{60, 0, 0}, Point3d{40, 20, 0}})
      mesh->AddPoint(p.x, p.y, p.z);
    for (auto [a, b] : {std::pair{0, 1}, {1, 2}, {2, 3}, {2, 4}}) mesh->AddSegment(a, b);
    meSet1DMesh(std::move(mesh));
    seSetSelectionChanged(0);
  }
  void TearDown() override {
    meSet1DMesh(nullptr);
    ptResetTree();
  }
  static E1DMesh& mesh() { return *ptGet1DMesh(); }
  static IntPoint2d screen(int point) { return seiScreenPoint(mesh().points[static_cast<std::size_t>(point)]); }
  static std::vector<int> marked(const std::vector<bool>& flags) {
    std::vector<int> set;
    for (std::size_t i = 0; i < flags.size(); ++i)
      if (flags[i]) set.push_back(static_cast<int>(i));
    return set;
  }
  // A screen rectangle as a polygon.
  static std::vector<IntPoint2d> box(IntPoint2d a, IntPoint2d b) {
    return {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}};
  }
};

TEST_F(OneDMeshSelectionTest, ElementsArePickedBelowFivePixelsAndNodesWithinEight) {
  const IntPoint2d mid = screen(0);  // segment 0 runs along the screen row of point 0
  // Offsets are in pixels from point 0. {10, 4} takes the element and {10, 5} just misses it. {8,
  // 8} still finds the node although it lies about 11 pixels away, so the node reach counts each
  // axis separately; {9, 0} is past that reach and finds only the element.
  struct Case {
    int dx, dy;
    int element, node;
  } cases[] = {
      {10, 4, 0, -1}, {10, 5, -1, -1}, {10, -4, 0, -1}, {3, 5, -1, 0}, {8, 8, -1, 0}, {9, 0, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
    EXPECT_EQ(seFind1DMeshElement(mid.x + c.dx, mid.y + c.dy), c.element);
    EXPECT_EQ(seFind1DMeshNode(mid.x + c.dx, mid.y + c.dy), c.node);
  }
  meSet1DMesh(nullptr);
  EXPECT_EQ(seFind1DMeshElement(mid.x, mid.y), -1);
  EXPECT_EQ(seCountSelected1DMeshNodes(), 0);
}

TEST_F(OneDMeshSelectionTest, ABranchRunsToTheForkAndIsTakenOnlyWhole) {
  // The same two vectors serve each GetReach call, and the expected lists hold only the latest
  // branch, so a call must replace their contents.
  std::vector<int> points, segments;
  // Direction 0 follows the branch both ways, -1 upstream only, 1 downstream only. From segment 1
  // the walk goes back to point 0 and stops at point 2, where three segments meet.
  mesh().GetReach(1, 0, points, segments);
  EXPECT_EQ(segments, (std::vector<int>{0, 1}));
  EXPECT_EQ(points, (std::vector<int>{0, 1, 2}));
  mesh().GetReach(1, -1, points, segments);
  EXPECT_EQ(segments, (std::vector<int>{0, 1})) << "upstream from segment 1";
  mesh().GetReach(0, 1, points, segments);
  EXPECT_EQ(segments, (std::vector<int>{0, 1})) << "downstream from segment 0";
  mesh().GetReach(2, 0, points, segments);
  EXPECT_EQ(segments, (std::vector<int>{2})) << "from the fork on";

  // A box around segment 0 alone holds only part of its branch.
  const std::vector<IntPoint2d> part = box({screen(0).x - 3, screen(0).y - 3}, {screen(1).x + 3, screen(1).y + 3});
  seSelect1DMeshBranchesInPoly(nullptr, part.data(), 4);
  EXPECT_EQ(seCountSelected1DMeshElements(), 0);
  // The same box takes segment 0 when elements are asked for, so the 0 above comes from the
  // whole-branch rule and not from a miss: segment 1, the rest of that branch, runs 17 pixels past
  // the box.
  seSelect1DMeshElementsInPoly(nullptr, part.data(), 4);
  EXPECT_EQ(marked(mesh().segmentFlags), (std::vector<int>{0}));
  seClearSelected1DMesh(false);

  const std::vector<IntPoint2d> whole = box({screen(0).x - 3, screen(0).y - 3}, {screen(2).x + 3, screen(2).y + 3});
  // This box ends 3 pixels past point 2. Segments 0 and 1 fit, while 2 and 3 run 20 pixels on from
  // the fork and stay out.
  seSelect1DMeshBranchesInPoly(nullptr, whole.data(), 4);
  EXPECT_EQ(marked(mesh().segmentFlags), (std::vector<int>{0, 1}));
  EXPECT_EQ(marked(mesh().pointFlags), (std::vector<int>{0, 1, 2}));
  seUnselect1DMeshBranch(0, 0);
  EXPECT_EQ(seCountSelected1DMeshElements() + seCountSelected1DMeshNodes(), 0);
}

TEST_F(OneDMeshSelectionTest, MarksChangeOnlyWhenAskedAndUnselectAllClearsThem) {
  seSelect1DMeshElement(3, false);
  seSelect1DMeshNode(4);
  EXPECT_EQ(seGetSelectionChanged(), 1);
  // Lowered again so that the repeated calls below are judged alone.
  seSetSelectionChanged(0);
  seSelect1DMeshElement(3, false);
  seSelect1DMeshNode(4);
  EXPECT_EQ(seGetSelectionChanged(), 0) << "selecting a selected entity without redraw changes nothing";
  seSelect1DMeshElement(3, true);
  EXPECT_EQ(seGetSelectionChanged(), 1) << "with redraw it is drawn again";
  EXPECT_EQ(seCountSelected1DMeshElements(), 1);

  const std::vector<IntPoint2d> nearNode4 = box({screen(4).x - 3, screen(4).y - 3}, {screen(4).x + 3, screen(4).y + 3});
  seSelect1DMeshNodesInPoly(nullptr, nearNode4.data(), 4);
  seSelectAll1DMeshElements();
  EXPECT_EQ(seCountSelected1DMeshElements(), 4);
  seUnselect1DMeshElement(0);
  EXPECT_EQ(marked(mesh().segmentFlags), (std::vector<int>{1, 2, 3}));
  seUnselectAll(true);
  EXPECT_EQ(seCountSelected1DMeshElements() + seCountSelected1DMeshNodes(), 0);
}

TEST_F(OneDMeshSelectionTest, TheBarGivesTheFirstNodeGreyedAndTheElementLength) {
  XYZFInfo info;
  EXPECT_FALSE(GetSelectionInfo(info));
  seSelect1DMeshNode(3);
  EXPECT_TRUE(GetSelectionInfo(info));
  EXPECT_EQ(info.text, "ID: 4") << "counted from 1";
  EXPECT_EQ(info.x, 60);
  EXPECT_EQ(info.xFlags, XYZF_READ_ONLY) << "disabled, the value shown";
  seSelect1DMeshNode(0);
  EXPECT_TRUE(GetSelectionInfo(info));
  EXPECT_EQ(info.text, "Number of selected nodes: 2");
  EXPECT_EQ(info.fFlags, kFieldOff);
  // Clears the two nodes, so the text now depends on elements alone. Segment 3 runs from (40, 0)
  // to (40, 20), hence the length of 20.
  seUnselectAll(true);
  seSelect1DMeshElement(3, false);
  EXPECT_TRUE(GetSelectionInfo(info));
  EXPECT_EQ(info.text, "Element ID: 4, Element length: 20");
  seSelect1DMeshElement(0, false);
  EXPECT_TRUE(GetSelectionInfo(info));
  EXPECT_EQ(info.text, "Number of selected elements: 2");
}

TEST_F(OneDMeshSelectionTest, ARightClickOnANodeOrAnElementOpensNoPopUpAndOffThemNothing) {
  std::vector<int> menus;
  edSetToolContextMenuHost([&menus](int menu, int, int, const std::vector<int>&) { menus.push_back(menu); });
  MouseToolEvent right;
  right.button = 3;
  // The element point is 10 pixels from nodes 0 and 1, beyond the node reach of 8, and the empty
  // point is 50 pixels below the row, out of reach of both finders. They are computed while the
  // mesh exists, since the last loop uses node after its removal.
  const IntPoint2d node = screen(0), element{screen(0).x + 10, screen(0).y}, empty{screen(0).x, screen(0).y + 50};
  for (int tool : {kToolSelect1DMeshNodes, kToolSelect1DMeshElements, kToolSelect1DMeshBranches}) {
    tnSetCurrentTool(tool);
    const IntPoint2d on = tool == kToolSelect1DMeshNodes ? node : element;
    ed1DMeshToolEvent(right, on.x, on.y);
    EXPECT_TRUE(menus.empty()) << tool;
    ed1DMeshToolEvent(right, empty.x, empty.y);
    EXPECT_EQ(menus, std::vector<int>{536}) << "\"Nothing\" off the mesh, tool " << tool;
    menus.clear();
  }
  meSet1DMesh(nullptr);
  for (int tool : {kToolSelect1DMeshNodes, kToolSelect1DMeshElements, kToolSelect1DMeshBranches}) {
    tnSetCurrentTool(tool);
    ed1DMeshToolEvent(right, node.x, node.y);
  }
  EXPECT_EQ(menus, (std::vector<int>{536, 536, 536})) << "\"Nothing\" without a 1D mesh";
  edSetToolContextMenuHost(nullptr);
  tnSetCurrentTool(0);
}

// The nodes do not move: a drag that starts on a node makes it the whole selection, where one from
// off the mesh boxes the nodes.
TEST_F(OneDMeshSelectionTest, ADragFromANodeSelectsThatNodeAloneAndOneFromEmptySpaceBoxes) {
  drDrawingRecord window;
  window.width = window.height = 200;
  drRegisterGraphicsWindow(0, -1, &window);
  tnSetCurrentTool(kToolSelect1DMeshNodes);
  // Ten pixels off point 0 on both axes is beyond the node reach of 8, so this press starts a box,
  // which runs to 5 pixels past point 1 and holds points 0 and 1. A box from point 0 would hold
  // the same two, so the expected {0} shows that none was applied there.
  const IntPoint2d off{screen(0).x - 10, screen(0).y - 10};
  const struct {
    IntPoint2d press;
    std::vector<int> selected;
  } cases[] = {{screen(0), {0}}, {off, {0, 1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.press.x);
    seClearSelected1DMeshNodes(true);
    // Node 3 lies outside the box and is marked beforehand, so the expected lists also prove that
    // a drag drops the earlier selection.
    seSelect1DMeshNode(3);
    drTrackInput leave, end, up;
    // Six pixels on each axis is past the four that still count as a click, so this move turns the
    // press into a drag.
    leave.x = c.press.x + 6, leave.y = c.press.y + 6, leave.buttons = kTrackLeftButton;
    end.x = screen(1).x + 5, end.y = screen(1).y + 5, end.buttons = kTrackLeftButton;
    up.kind = kTrackLeftUp, up.x = end.x, up.y = end.y;
    // The lambda refers to inputs local to this iteration, so each pass installs its own factory
    // before dispatching.
    drSetTrackWindowFactory([&](drDrawingRecord*) { return std::make_unique<ScriptedDrag>(std::deque{leave, end, up}); });
    MouseToolEvent left;
    left.button = 1;
    edDispatchToolEvent(left, 0, c.press.x, c.press.y);
    inReleaseDragWindow();
    EXPECT_EQ(marked(mesh().pointFlags), c.selected);
  }
  tnSetCurrentTool(0);
  drSetTrackWindowFactory(nullptr);
  drUnregisterGraphicsWindow(0, -1);
}

// "Select Branches": a click takes the branches through the node under it (at the fork, all three)
// and the element under it; Shift toggles them, a plain click starts afresh.
TEST_F(OneDMeshSelectionTest, ABranchClickTakesEveryBranchThroughTheNodeAndShiftTogglesThem) {
  tnSetCurrentTool(kToolSelect1DMeshBranches);
  // Halfway along segment 2 is 10 pixels from either end, beyond the node reach, so this click
  // meets the element alone.
  const IntPoint2d fork = screen(2), onElement2{(screen(2).x + screen(3).x) / 2, screen(2).y};
  // The clicks build on each other, as nothing is cleared between them. The branches are {0, 1},
  // {2} and {3}. With all four segments taken, Shift on element 2 leaves {0, 1, 3}; Shift on the
  // fork then flips each branch once, dropping those three and bringing 2 back.
  const struct {
    IntPoint2d at;
    bool shift;
    std::vector<int> elements;
  } clicks[] = {
      {onElement2, false, {2}},
      {fork, false, {0, 1, 2, 3}},
      {onElement2, true, {0, 1, 3}},
      {fork, true, {2}},
  };
  for (const auto& c : clicks) {
    SCOPED_TRACE(std::to_string(c.at.x) + (c.shift ? " shift" : ""));
    MouseToolEvent left;
    left.button = 1;
    left.shift = c.shift ? 1 : 0;
    edDispatchToolEvent(left, 0, c.at.x, c.at.y);
    EXPECT_EQ(marked(mesh().segmentFlags), c.elements);
  }
  tnSetCurrentTool(0);
}

}  // namespace
