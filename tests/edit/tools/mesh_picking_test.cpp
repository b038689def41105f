// Picking and moving mesh nodes and elements: the node finder's tie rule, elements under a point,
// "Select Thin Triangles", the wells of "Select Wells", the node drag's refusals and the Find commands.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "core/prefs/Preferences.h"
#include "core/project/ProjectState.h"
#include "core/view/ViewRecord.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "core/view/ViewTransform.h"
#include "data/DataSetList.h"
#include "data/tools/MeshNodeElevation.h"
#include "edit/selection/AreaTests.h"
#include "edit/selection/MeshElementSelections.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/selection/MeshPicking.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/MouseToolEvent.h"
#include "edit/selection/TinSelections.h"
#include "edit/selection/WellPicking.h"
#include "edit/selection/WellSelections.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/SelectionState.h"
#include "edit/tools/ElementCreationTools.h"
#include "edit/tools/MeshCommands.h"
#include "edit/tools/MeshEditTools.h"
#include "edit/tools/MeshNodeDragging.h"
#include "edit/tools/ToolDispatch.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/display/MeshModuleSettings.h"
#include "geom/mesh/edit/ElementConversion.h"
#include "geom/mesh/record/FemwaterMeshValues.h"
#include "platform/RecordingUserInterface.h"
#include "support/PlanView.h"
#include "support/ScriptedDrag.h"
#include "wingui/dialogs/Questions.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"

namespace {

// Answers every number question with the set value (none: cancelled) and keeps the prompts.
class IdAnswer : public QuestionAsker {
 public:
  bool askText(const std::string&, const std::string&, std::string&) override { return false; }
  // The prompt is recorded before the answer is looked at, so a cancelled question is listed too.
  // On a cancel the caller's value is left untouched, and the last two arguments are ignored, so a
  // number such as 99 gets through as it is.
  bool askInt(const std::string&, const std::string& prompt, int& value, int, int) override {
    prompts.push_back(prompt);
    if (answer < 0) return false;
    value = answer;
    return true;
  }
  bool askReal(const std::string&, const std::string&, double&, int, double, double, int) override { return false; }
  // Any negative number cancels the question; 0 would be handed back as a real answer.
  int answer = -1;
  std::vector<std::string> prompts;
};

// Shared ground for the tests: a plan view in which one unit is one pixel, a scripted question
// asker and unlocked nodes. Much of the state the tests touch is global (selection, current tool,
// locks, preferences), so whatever TearDown does not put back must be restored by the test that
// changed it.
class MeshPickingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    usePlanViewOnePixelPerUnit();
    drResetDrawState();
    setQuestionAsker(&asker);
    // The lock can only be flipped here, not set, so it is read first; an unconditional toggle
    // would lock a mesh that was unlocked.
    for (bool is2D : {true, false})
      if (mdGetMeshNodesLocked(is2D)) mdToggleMeshNodesLocked(is2D);
  }
  void TearDown() override {
    // The global asker pointer refers to a member of this fixture, so it is withdrawn before the
    // fixture is destroyed.
    setQuestionAsker(nullptr);
    // The 2D lock outlives a test; the node drag test below leaves it on and relies on this line
    // to release it.
    if (mdGetMeshNodesLocked(true)) mdToggleMeshNodesLocked(true);
    seUnselectAll(true);
  }
  // Clicks are derived from node positions through the view, so the tests do not depend on where
  // the origin lies or which way the screen's y runs.
  static IntPoint2d screen(const noderec* n) { return seiScreenPoint({n->x, n->y, n->z}); }

  GlobalMesh mesh2D{me2DMesh()};
  RecordingUserInterface ui;
  IdAnswer asker;
};

// "Create Nodes": the new node is the node selection, which the coordinate bar then shows.
TEST_F(MeshPickingTest, ACreatedNodeBecomesTheSelectionTheCoordinateBarFollows) {
  // A full copy of the 2D settings is put back on the last line. The checks between are EXPECTs,
  // which carry on after a failure, so the restore is still reached.
  const Mesh2DPreferences saved = prefsrec().mesh2d;
  prefsrec().mesh2d.promptForZ = 0;
  prefsrec().mesh2d.checkForCoincidentNodes = true;
  noderec* old = mesh2D.nodes({{0, 0, 0}})[0];
  // The flag is set directly, and the change marker is then cleared, so the 1 expected below must
  // come from the creation and not from this preparation.
  old->flags |= NODE_SELECTED;
  seSetSelectionChanged(0);
  EXPECT_TRUE(meCreateNode2D(*mesh2D, 5, 5));
  // The new node is expected at the head of the node list. Since the selection has exactly this
  // one entry, the older node must have lost its mark.
  EXPECT_EQ(seSelectedMeshNodes(*mesh2D), (std::vector<noderec*>{mesh2D->nodes.first.get()}));
  EXPECT_EQ(mesh2D->nodes.first->x, 5.0);
  EXPECT_EQ(seGetSelectionChanged(), 1);
  prefsrec().mesh2d = saved;
}

// Compares two nodes near one click. A node in front may beat a nearer one, but only if the
// squared distances differ by little: 0.25 against 0 is inside the band of 1.28, while 9 against 0
// is not.
TEST_F(MeshPickingTest, ANodeInFrontWinsOnlyWithinTheTieBand) {
  // The tie band is 1% of 8² + 8² = 1.28 square view units.
  struct Case {
    Point3d second;
    bool secondWins;
  } cases[] = {
      {{0.5, 0, 5}, true},    // 0.25 from the click, in front
      {{3, 0, 5}, false},     // 9 from the click: beyond the band
      {{0.5, 0, -5}, false},  // within the band, but behind
  };
  for (const Case& c : cases) {
    GlobalMesh mesh(me3DMesh());
    std::vector<noderec*> n = mesh.nodes({{0, 0, 0}, c.second});
    // The click falls exactly on the first node, so its distance is 0 and the second node's
    // squared distance is the whole difference between them.
    const IntPoint2d click = screen(n[0]);
    bool found = false;
    EXPECT_EQ(seFindClosestMeshNode(click.x, click.y, &found, *mesh), c.secondWins ? n[1] : n[0]);
    EXPECT_TRUE(found);
    // Twenty pixels to the right, even the second node of the middle case, at x = 3, is still 17
    // pixels away, so nothing is found. The flag was true from the call before, so it must be
    // actively cleared.
    EXPECT_EQ(seFindClosestMeshNode(click.x + 20, click.y, &found, *mesh), nullptr);
    EXPECT_FALSE(found);
  }
}

// Which 3D mesh nodes a click or a box may take follows the element display method: every shown node,
// only those on the mesh shell, or none.
TEST_F(MeshPickingTest, TheElementDisplayMethodDecidesWhich3DNodesAClickOrABoxTakes) {
  GlobalMesh mesh(me3DMesh());
  std::vector<noderec*> n = mesh.nodes({{10, 10, 0}, {30, 10, 0}});
  noderec* shell = n[0];
  noderec* inner = n[1];
  shell->flags |= NODE_EXTERIOR;
  // The record is registered by address and lives on the stack, so it has to be unregistered
  // before the test returns.
  drDrawingRecord window;
  window.width = window.height = 100;
  drRegisterGraphicsWindow(0, -1, &window);
  // The box selection further down is given a position but no mesh, so the tool for 3D nodes is
  // made current before it runs.
  tnSetCurrentTool(kToolSelect3DMeshNodes);
  const int savedMethod = mdGet3DMeshDispOpts().elementDisplayMethod;
  const struct {
    int method;
    std::vector<noderec*> taken;
  } cases[] = {{0, {shell, inner}}, {1, {shell}}, {2, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE("method " + std::to_string(c.method));
    mdGet3DMeshDispOpts().elementDisplayMethod = c.method;
    std::vector<noderec*> clicked;
    // Both nodes are clicked in turn without clearing between, and method 0 expects both marked: a
    // pick here adds to the selection. They lie 20 pixels apart, so one click cannot reach the
    // other node.
    for (noderec* node : {shell, inner}) {
      const IntPoint2d at = screen(node);
      sePickMeshNode(at.x, at.y, *mesh);
    }
    for (noderec* node : {shell, inner})
      if (node->flags & NODE_SELECTED) clicked.push_back(node);
    EXPECT_EQ(clicked, c.taken);
    // Without this the nodes marked by the clicks would be counted again as taken by the box.
    seClearSelectedNodes(*mesh, true);

    // The box spans x 0 to 40 and y 0 to 20, so both nodes, at (10, 10) and (30, 10), lie well
    // inside; what is left out is left out by the display method alone.
    const IntPoint2d from = seiScreenPoint({0, 0, 0}), to = seiScreenPoint({40, 20, 0});
    // The factory captures the two points by reference. It is valid just for this pass, is
    // replaced in the next one and is withdrawn after the loop.
    drSetTrackWindowFactory([&](drDrawingRecord*) { return scriptedLeftDrag(from, to); });
    // The result is false in all three cases, also when nodes were taken, so it must not be read
    // as a sign of whether the box caught something.
    EXPECT_FALSE(seDragSelectMeshNodes(from.x, from.y));
    std::vector<noderec*> boxed;
    for (noderec* node : {shell, inner})
      if (node->flags & NODE_SELECTED) boxed.push_back(node);
    EXPECT_EQ(boxed, c.taken);
    seClearSelectedNodes(*mesh, true);
  }
  // The display options are global and TearDown does not reset them, so the method is restored
  // here.
  mdGet3DMeshDispOpts().elementDisplayMethod = savedMethod;
  tnSetCurrentTool(0);
  drSetTrackWindowFactory(nullptr);
  drUnregisterGraphicsWindow(0, -1);
}

TEST_F(MeshPickingTest, WellsArePickedAtTheirNodeWithinEightPixelsAndInsideAPolygon) {
  GlobalMesh mesh(me3DMesh());
  std::vector<noderec*> n = mesh.nodes({{0, 0, 0}, {3, 0, 9}, {20, 0, 0}});
  // List order: wells 0 and 1 at the first node (a tie), well 2 three pixels off, well 3 far away.
  for (noderec* node : {n[2], n[1], n[0], n[0]}) {
    auto* well = new fwwellrec;
    well->node = node;
    // Each well is put in front of the list, so the array is written back to front: the node named
    // last in it belongs to well 0.
    well->next = me3DMesh().fwWells;
    me3DMesh().fwWells = well;
  }
  const IntPoint2d first = screen(n[0]);
  struct Case {
    int dx;
    int expected;  // -1: nothing found
  } cases[] = {{0, 0}, {2, 2}, {-8, 0}, {-9, -1}, {11, 2}};
  // With nodes at x = 0, 3 and 20, a click at 2 is 2 from the first and 1 from the second, so well
  // 2 wins. At -8 the first node is just in reach, at -9 it no longer is. At 11 the second is 8
  // away and the third 9, so well 2 is taken again.
  for (const Case& c : cases) {
    // Starting from true makes the miss at -9 prove that the finder writes the flag itself.
    bool found = true;
    EXPECT_EQ(seFindClosestWell(first.x + c.dx, first.y, &found), c.expected) << c.dx;
    EXPECT_EQ(found, c.expected >= 0);
  }
  sePickWell(first.x, first.y);
  EXPECT_TRUE(seIsWellSelected(0));
  sePickWell(first.x, first.y);
  EXPECT_FALSE(seIsWellSelected(0)) << "a second click flips it back";
  const IntPoint2d square[] = {{first.x - 5, first.y - 5}, {first.x + 5, first.y - 5}, {first.x + 5, first.y + 5},
                               {first.x - 5, first.y + 5}};
  // The square reaches 5 pixels around the first node, so it holds the nodes at 0 and 3 but not
  // the one at 20. Well 0 was just flipped off, so all three selected wells come from this call.
  seSelectWellsInPoly(nullptr, square, 4);
  int last = -1;
  // Besides the count, the call hands back the index of the last selected well, here 2.
  EXPECT_EQ(seCountSelectedWells(&last), 3) << "the wells of the two inner nodes";
  EXPECT_EQ(last, 2);
  EXPECT_FALSE(seIsWellSelected(3));
  // The wells were allocated above and handed over to the mesh's list, which is released while the
  // nodes they point to still exist.
  meFreeWellList(me3DMesh().fwWells);
}

// Unmarking works in one direction. The node that is not selected is tried first, while the other
// one still is, to show that neither changes; then the selected one is taken out.
TEST_F(MeshPickingTest, AnUnmarkedNodeLeavesTheSelectionAndAnUnselectedOneStaysOut) {
  std::vector<noderec*> n = mesh2D.nodes({{0, 0, 0}, {20, 0, 0}});
  seInsertNodeIntoSelected(*mesh2D, n[0], false);
  const IntPoint2d first = screen(n[0]), second = screen(n[1]);
  seUnmarkNodeAt(second.x, second.y, *mesh2D);
  EXPECT_EQ(seSelectedMeshNodes(*mesh2D), std::vector<noderec*>{n[0]}) << "unmarking never selects";
  seUnmarkNodeAt(first.x, first.y, *mesh2D);
  EXPECT_TRUE(seSelectedMeshNodes(*mesh2D).empty());
  EXPECT_EQ(seCountSelected2DMeshNodes(), 0);
}

TEST_F(MeshPickingTest, ElementsAreFoundByTheirCornersAndThinTrianglesAloneAreSelected) {
  // A quadratic triangle, a quadrilateral sharing its right edge, and a sliver triangle.
  std::vector<noderec*> n = mesh2D.nodes({{0, 0, 0},
                                          {5, 0, 0},
                                          {10, 0, 0},
                                          {5, 5, 0},
                                          {0, 10, 0},
                                          {0, 5, 0},
                                          {20, 0, 0},
                                          {20, 10, 0},
                                          {30, 0, 0},
                                          {40, 0, 0},
                                          {35, 0.1, 0}});
  // Corners and midside nodes alternate in the node list: positions 0, 2 and 4 are the corners (0,
  // 0), (10, 0) and (0, 10), and the odd positions lie between them.
  elementrec* quadratic = mesh2D.element({n[0], n[1], n[2], n[3], n[4], n[5]}, 1);
  elementrec* quad = mesh2D.element({n[2], n[6], n[7], n[4]}, 1);
  elementrec* sliver = mesh2D.element({n[8], n[9], n[10]}, 1);
  // The midside node (5, 5) moved out would widen the element if it were a corner.
  n[3]->x = 9, n[3]->y = 9;
  elementrec* found = nullptr;
  // The return value is a status: 0 when an element was found, 1 when none was, as for the point
  // (50, 50) below.
  EXPECT_EQ(seFindElementAtPoint(me2DMesh().elements, 2, 2, &found), 0);
  EXPECT_EQ(found, quadratic);
  EXPECT_EQ(seFindElementAtPoint(me2DMesh().elements, 6, 6, &found), 0);
  EXPECT_EQ(found, quad) << "outside the corner triangle";
  // The order of the list is read and not assumed. The walk needs no end check because both
  // elements are known to be in the list.
  const elementrec* firstOfTwo = me2DMesh().elements.head;
  while (firstOfTwo != quad && firstOfTwo != quadratic) firstOfTwo = firstOfTwo->next;
  EXPECT_EQ(seFindElementAtPoint(me2DMesh().elements, 5, 5, &found), 0);
  EXPECT_EQ(found, firstOfTwo) << "on the shared edge the first in list order";
  EXPECT_EQ(seFindElementAtPoint(me2DMesh().elements, 50, 50, &found), 1);

  // A flattened quadrilateral is as thin as a sliver, but only triangles are taken.
  n[7]->x = 20.1, n[7]->y = 0.1;
  seSelectThinTrianglesCommand();
  // The quadratic triangle is not taken either: its corners form a right triangle with legs of 10,
  // whereas the sliver is 10 long and 0.1 high.
  EXPECT_EQ(seGetSelected2DMeshElements(), std::vector<elementrec*>{sliver});
  EXPECT_FALSE(quad->flags & ELEMENT_SELECTED);
}

// A rubber line takes the elements one of whose edges it crosses; one drawn within an element or
// beside the mesh crosses none.
TEST_F(MeshPickingTest, ARubberLineTakesTheElementsWhoseEdgesItCrosses) {
  std::vector<noderec*> n = mesh2D.nodes({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {20, 10, 0}, {10, 10, 0}, {0, 10, 0}});
  elementrec* left = mesh2D.element({n[0], n[1], n[4], n[5]}, 1);
  elementrec* right = mesh2D.element({n[1], n[2], n[3], n[4]}, 1);
  drDrawingRecord window;
  window.width = window.height = 100;
  drRegisterGraphicsWindow(0, -1, &window);
  tnSetCurrentTool(kToolSelect2DMeshElements);
  const struct {
    const char* line;
    Point3d from, to;
    bool leftTaken, rightTaken;
  } cases[] = {
      {"within one element", {2, 2, 0}, {8, 8, 0}, false, false},
      {"beside the mesh", {30, 2, 0}, {40, 8, 0}, false, false},
      {"into one element across its outer edge", {-5, 5, 0}, {5, 5, 0}, true, false},
      {"across the shared edge", {5, 5, 0}, {15, 5, 0}, true, true},
  };
  // The line from (-5, 5) to (5, 5) meets only the left element's edge at x = 0. The one from (5,
  // 5) to (15, 5) meets only x = 10, and since both elements own that edge, both are taken.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const IntPoint2d from = seiScreenPoint(c.from), to = seiScreenPoint(c.to);
    drSetTrackWindowFactory([&](drDrawingRecord*) { return scriptedLeftDrag(from, to); });
    // Only the start point is passed in; the end of the line comes from the scripted drag set up
    // just above.
    seSelectElementsByLine(from.x, from.y);
    EXPECT_EQ(static_cast<bool>(left->flags & ELEMENT_SELECTED), c.leftTaken);
    EXPECT_EQ(static_cast<bool>(right->flags & ELEMENT_SELECTED), c.rightTaken);
    // Elements taken by one line would otherwise still be marked when the next line is checked.
    seClearSelected2DMeshElements(true);
  }
  tnSetCurrentTool(0);
  drSetTrackWindowFactory(nullptr);
  drUnregisterGraphicsWindow(0, -1);
}

// Runs one mesh through the possible outcomes of a drag: refused because of an element's shape,
// carried out, refused because of another node, and refused because of the lock. Each step builds
// on the positions and the selection left by the one before.
TEST_F(MeshPickingTest, DraggedNodesKeepTheirElementsValidAndApart) {
  std::vector<noderec*> n = mesh2D.nodes({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {20, 0, 0}});
  mesh2D.element({n[0], n[1], n[2], n[3]}, 1);
  mesh2D.element({n[1], n[4], n[2]}, 1);
  seInsertNodeIntoSelected(*mesh2D, n[2], false);

  // The quadrilateral's diagonal through the neighbouring corners is x + y = 10. At (4, 4) the sum
  // is 8, which puts the corner on the inner side of it; at (12, 12) it is 24, and both elements
  // stay valid.
  const Point3d concave{4, 4, 0};
  // Cleared first, so that the flag can tell the refused move from the real one that follows.
  setProjectModifiedFlags(PM_ALL, 0);
  // A move refused because of an element's shape returns 0, just like a successful one; the result
  // is 1 for the occupied place and for locked nodes. The position must be looked at to tell
  // whether the node moved.
  EXPECT_EQ(ewDragMeshNodes(0, &concave, true), 0);
  EXPECT_EQ(n[2]->x, 10) << "the quadrilateral would turn concave: the node stays";
  EXPECT_FALSE(testProjectModifiedFlags(PM_DATA)) << "nothing moved";
  std::map<int, int> live;  // field to the value the coordinate bar was sent during the move
  // The host writes into a local map through a reference, so it is removed right after the drag. A
  // field that was never sent reads as 0 from the map and would fail the checks below.
  ewSetXYZFBarLiveHost([&live](int field, int value) { live[field] = value; });
  const Point3d inside{12, 12, 3};
  EXPECT_EQ(ewDragMeshNodes(0, &inside, true), 0);
  ewSetXYZFBarLiveHost(nullptr);
  EXPECT_TRUE(testProjectModifiedFlags(PM_DATA)) << "a moved node is saved";
  EXPECT_EQ(n[2]->x, 12);
  EXPECT_EQ(n[2]->z, 3);
  EXPECT_EQ(live[0], 12);
  EXPECT_EQ(live[2], 3);
  EXPECT_EQ(live[3], 3) << "the node's value, its new z, is the bar's F while it moves";

  // A node without elements dropped onto another node.
  noderec* loose = mesh2D.nodes({{15, 15, 0}}).front();
  loose->value = 42;  // a value of a dataset other than the elevations
  // The drag moves whatever is selected, so the corner used so far has to leave the selection
  // before the loose node is dragged onto it.
  seClearSelectedNodes(*mesh2D, true);
  seInsertNodeIntoSelected(*mesh2D, loose, false);
  const Point3d onNeighbour{12, 12, 3};
  EXPECT_EQ(ewDragMeshNodes(0, &onNeighbour, true), 1);
  // Stops the test when there is no message, because taking the last entry of an empty list is
  // undefined.
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "Error: node already exists at that location.");
  EXPECT_EQ(loose->x, 15) << "put back";
  EXPECT_EQ(loose->value, 42) << "with its value";
  EXPECT_EQ(n[2]->x, 12) << "the other node stays";

  mdToggleMeshNodesLocked(true);
  // The same x and y with a new z: the lock holds back a change of height as well, and z stays 0.
  const Point3d typed{15, 15, 7};
  EXPECT_EQ(ewDragMeshNodes(0, &typed, true), 1);
  EXPECT_EQ(ui.messages.back().text, "The node must be unlocked before moving it.");
  EXPECT_EQ(loose->z, 0);
}

// A drag that starts on one of several selected nodes moves that node alone: the dragging routine
// puts every selected node where the cursor goes, so the others would land on it.
TEST_F(MeshPickingTest, ADragOnOneOfSeveralSelectedNodesMovesThatNodeAlone) {
  drDrawingRecord window;
  window.width = window.height = 200;
  drRegisterGraphicsWindow(0, -1, &window);
  GlobalMesh mesh3D(me3DMesh());
  const struct {
    const char* mesh;
    int tool;
    GlobalMesh& global;
  } cases[] = {{"2D", kToolSelect2DMeshNodes, mesh2D}, {"3D", kToolSelect3DMeshNodes, mesh3D}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mesh);
    const std::vector<noderec*> n = c.global.nodes({{10, 10, 0}, {40, 10, 0}});
    for (noderec* node : n) node->flags |= NODE_EXTERIOR;  // the 3D mesh's display shows its shell's nodes
    seInsertNodeIntoSelected(*c.global, n[0], false);
    seInsertNodeIntoSelected(*c.global, n[1], false);
    // The press lies exactly on the first node, and the second, 30 pixels to its right, is out of
    // reach.
    const IntPoint2d press = screen(n[0]), release = seiScreenPoint({20, 30, 0});
    drTrackInput leave, end, up;
    // The script holds the input after the press: a move aside with the button held, a move to the
    // target, and the release at that same place.
    leave.x = press.x + 10, leave.y = press.y, leave.buttons = kTrackLeftButton;
    end.x = release.x, end.y = release.y, end.buttons = kTrackLeftButton;
    up.kind = kTrackLeftUp, up.x = end.x, up.y = end.y;
    // The queue is built anew each time a tracking window is asked for, so every drag starts from
    // a complete script.
    drSetTrackWindowFactory([&](drDrawingRecord*) { return std::make_unique<ScriptedDrag>(std::deque{leave, end, up}); });
    tnSetCurrentTool(c.tool);
    MouseToolEvent event;
    event.button = 1;
    // The event goes through the dispatcher and not straight to the drag routine, so the current
    // tool decides which mesh is edited.
    edDispatchToolEvent(event, 0, press.x, press.y);
    inReleaseDragWindow();
    // The press has reduced the selection to the node under it, which is what keeps the second
    // node where it is.
    EXPECT_EQ(seSelectedMeshNodes(*c.global), std::vector<noderec*>{n[0]});
    EXPECT_DOUBLE_EQ(n[0]->x, 20);
    EXPECT_DOUBLE_EQ(n[0]->y, 30);
    EXPECT_DOUBLE_EQ(n[1]->x, 40) << "the other selected node stays";
    EXPECT_DOUBLE_EQ(n[1]->y, 10);
    seClearSelectedNodes(*c.global, false);
  }
  tnSetCurrentTool(0);
  drSetTrackWindowFactory(nullptr);
  drUnregisterGraphicsWindow(0, -1);
}

// The midside nodes beside a dragged corner go to the middle of their edges, their values (the
// elevation here) with them; the midside across the triangle stays.
TEST_F(MeshPickingTest, DraggedCornerCarriesItsMidsideNodes) {
  // The list alternates corner and midside, so node 1 lies between corners 0 and 2, node 3 between
  // 2 and 4, and node 5 between 4 and 0.
  std::vector<noderec*> n =
      mesh2D.nodes({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {5, 5, 0}, {0, 10, 0}, {0, 5, 0}});
  mesh2D.element(n, 1);
  seInsertNodeIntoSelected(*mesh2D, n[0], false);
  const Point3d target{1, 1, 4};
  ASSERT_EQ(ewDragMeshNodes(0, &target, true), 0);
  struct Expected {
    int midside;
    double x, y, z;
  };
  // With corner 0 at (1, 1, 4), node 1 is halfway to (10, 0, 0), at (5.5, 0.5, 2), and node 5
  // halfway to (0, 10, 0), at (0.5, 5.5, 2). Node 3 touches no moved corner and keeps (5, 5, 0).
  for (const Expected& e : {Expected{1, 5.5, 0.5, 2}, Expected{5, 0.5, 5.5, 2}, Expected{3, 5, 5, 0}}) {
    const noderec* m = n[static_cast<std::size_t>(e.midside)];
    EXPECT_DOUBLE_EQ(m->x, e.x) << e.midside;
    EXPECT_DOUBLE_EQ(m->y, e.y) << e.midside;
    EXPECT_DOUBLE_EQ(m->z, e.z) << e.midside;
    EXPECT_FLOAT_EQ(m->value, static_cast<float>(e.z)) << e.midside;
  }
}

// The midside nodes a quadratic element tool makes stay midside nodes, as those of a converted or a
// read mesh: Quadratic -> Linear takes them away again.
TEST_F(MeshPickingTest, TheMidsideNodesOfABoxedQuadraticElementStayMidsideNodes) {
  drDrawingRecord window;
  window.width = window.height = 200;
  drRegisterGraphicsWindow(0, -1, &window);
  const struct {
    const char* element;
    int nodeCount;
    std::vector<Point3d> corners;
  } cases[] = {{"6-node triangle", 6, {{10, 10, 0}, {50, 10, 0}, {10, 50, 0}}},
               {"8-node quadrilateral", 8, {{10, 10, 0}, {50, 10, 0}, {50, 50, 0}, {10, 50, 0}}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.element);
    const std::vector<noderec*> corners = mesh2D.nodes(c.corners);
    // The box from (0, 60) to (60, 0) encloses all the corners, which lie between 10 and 50.
    const IntPoint2d from = seiScreenPoint({0, 60, 0}), to = seiScreenPoint({60, 0, 0});
    drSetTrackWindowFactory([&](drDrawingRecord*) { return scriptedLeftDrag(from, to); });
    bmiCreate2DElementByRectangle(*mesh2D, mesh2D->elements, from.x, from.y, c.nodeCount);
    // An assertion and not an expectation, since the element at the head of the list is read next.
    ASSERT_EQ(mesh2D->elements.count, 1);
    const elementrec* e = mesh2D->elements.head;
    ASSERT_EQ(e->numNodes, c.nodeCount);
    // One midside node is added per edge: 3 corners become 6 nodes, 4 become 8.
    EXPECT_EQ(mesh2D->nodes.numNodes, c.nodeCount);
    for (int k = 0; k < e->numNodes; ++k)
      EXPECT_EQ((e->nodes[static_cast<std::size_t>(k)]->flags & NODE_MIDSIDE) != 0, k % 2 == 1) << "position " << k;

    // The conversion serves as the proof: the node count returns to that of the corners only if
    // the added nodes were recognised as midside nodes.
    meConvertQuadraticToLinear(*mesh2D);
    EXPECT_EQ(mesh2D->nodes.numNodes, static_cast<int>(corners.size())) << "the midside nodes are gone";
    // The mesh belongs to the fixture and is shared by both cases; without the reset the second
    // would start with the first one's nodes and element.
    mesh2D->Reset();
  }
  drSetTrackWindowFactory(nullptr);
  drUnregisterGraphicsWindow(0, -1);
}

TEST_F(MeshPickingTest, APyramidApexStopsAtItsBase) {
  GlobalMesh mesh(me3DMesh());
  std::vector<noderec*> n = mesh.nodes({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {1, 1, 2}});
  mesh.element(n, 1);
  CheckPlanes planes;
  EXPECT_EQ(ewiSetUpCheckPlanes(*n[4], planes), 4) << "the apex has one plane per base triangle";
  seInsertNodeIntoSelected(*mesh, n[4], false);
  // The base lies at z = 0. A target of z = -1 would push the apex through it, so the move is
  // dropped as a whole: the apex stays at 2 and is not set down on the base.
  const Point3d below{1, 1, -1};
  EXPECT_EQ(ewDragMeshNodes(0, &below, false), 0);
  EXPECT_EQ(n[4]->z, 2);
  // Still above the base, so the same call now carries the move out; it returns 0 both times.
  const Point3d lower{1, 1, 1};
  EXPECT_EQ(ewDragMeshNodes(0, &lower, false), 0);
  EXPECT_EQ(n[4]->z, 1);
}

// A dragged 3D node's value follows its z while the mesh shows its elevations, however many other
// datasets the mesh holds, and keeps the other dataset's value while that one is shown.
TEST_F(MeshPickingTest, ADragged3DNodeTakesItsZAsValueOnlyWhileTheElevationsAreShown) {
  for (const bool elevationShown : {true, false}) {
    GlobalMesh mesh(me3DMesh());
    std::vector<noderec*> n = mesh.nodes({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {1, 1, 2}});
    mesh.element(n, 1);
    // Gives the mesh its elevation dataset, which is then the active one and is fetched as such
    // before a second dataset is added.
    noBuildNodeElevationFunction(&*mesh);
    functionlisttype& scalars = mesh->nodes.scalarDataSets;
    functionrec* elevation = scalars.GetActive(false);
    ASSERT_TRUE(elevation);
    EDataSetList::ScalarSteps steps;
    steps.name = "head";
    steps.times = {0.0};
    // One value per node for the single time step, five for the pyramid.
    steps.values = {std::vector<float>(5, 9.0f)};
    functionrec* head = scalars.NewScalarDataSet(6, steps, nullptr, nullptr);
    ASSERT_TRUE(head);
    scalars.SetActive(elevationShown ? elevation : head);
    // The node's own value is set by hand to match the shown dataset, as activating one is not
    // relied on to do it: 2 is the apex's elevation, 9 its head.
    n[4]->value = elevationShown ? 2.0f : 9.0f;
    seInsertNodeIntoSelected(*mesh, n[4], false);
    const Point3d lower{1, 1, 1};
    ASSERT_EQ(ewDragMeshNodes(0, &lower, false), 0);
    EXPECT_EQ(n[4]->z, 1);
    EXPECT_EQ(n[4]->value, elevationShown ? 1.0f : 9.0f) << elevationShown;
    seUnselectAll(true);
  }
}

// A 2D node moved across keeps the values of the dataset shown on the mesh, a concentration here;
// a node raised with its elevations shown writes its new z into them.
TEST_F(MeshPickingTest, A2DNodeMovedAcrossKeepsTheShownValuesAndARaisedOneWritesItsZ) {
  const struct {
    const char* name;
    bool elevationShown;
    // The first target changes x and y and keeps z at 5, the second changes z alone, from 5 to 8.
    Point3d target;
    float value;  // the node's value and its datum in the shown dataset afterwards
  } cases[] = {{"concentration shown, moved across", false, {2, 1, 5}, 0.5f},
               {"elevations shown, raised", true, {0, 0, 8}, 8.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<noderec*> n = mesh2D.nodes({{0, 0, 5}, {10, 0, 5}, {0, 10, 5}});
    mesh2D.element(n, 1);
    noBuildNodeElevationFunction(&*mesh2D);
    functionlisttype& scalars = mesh2D->nodes.scalarDataSets;
    functionrec* elevation = scalars.GetActive(false);
    ASSERT_TRUE(elevation);
    EDataSetList::ScalarSteps steps;
    steps.name = "concentration";
    steps.times = {0.0};
    steps.values = {std::vector<float>(3, 0.5f)};
    functionrec* concentration = scalars.NewScalarDataSet(3, steps, nullptr, nullptr);
    ASSERT_TRUE(concentration);
    functionrec* shown = c.elevationShown ? elevation : concentration;
    scalars.SetActive(shown);
    for (noderec* node : n) node->value = c.elevationShown ? 5.0f : 0.5f;
    seInsertNodeIntoSelected(*mesh2D, n[0], false);
    ASSERT_EQ(ewDragMeshNodes(0, &c.target, true), 0);
    EXPECT_EQ(n[0]->x, c.target.x);
    EXPECT_EQ(n[0]->z, c.target.z);
    EXPECT_EQ(n[0]->value, c.value);
    std::vector<float> values;
    std::vector<unsigned char> active;
    // Step 0 is read back from the dataset itself, because the value kept in the node and the one
    // stored in the dataset could drift apart.
    ASSERT_TRUE(shown->GetScalarValues(0, values, active));
    ASSERT_EQ(values.size(), 3u);
    // Ids count from 1 and the values from 0, hence the subtraction.
    EXPECT_EQ(values[static_cast<std::size_t>(n[0]->id - 1)], c.value);
    // The selection is emptied before the reset so that it does not refer to nodes that are about
    // to go.
    seUnselectAll(true);
    mesh2D->Reset();
  }
}

TEST_F(MeshPickingTest, FindSelectsByIdAndReportsAMissingOne) {
  std::vector<noderec*> n = mesh2D.nodes({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}});
  elementrec* e = mesh2D.element(n, 1);
  // The ids are brought up to date before they are read as answers to the prompts.
  me2DMesh().UpdateIds();
  asker.answer = e->id;
  // The number picks the mesh: 3 searches the 2D mesh, and 6, used at the end, the 3D mesh.
  seFindElementById(3);
  EXPECT_EQ(seGetSelected2DMeshElements(), std::vector<elementrec*>{e});

  asker.answer = 99;
  seFindElementById(3);
  EXPECT_EQ(ui.messages.back().text, "No element was found with id of 99.");
  EXPECT_TRUE(seGetSelected2DMeshElements().empty()) << "the selection was cleared first";

  asker.answer = n[1]->id;
  seFindNodeById(3);
  EXPECT_EQ(asker.prompts.back(), "Enter the node id number:");
  EXPECT_EQ(seSelectedMeshNodes(me2DMesh()), std::vector<noderec*>{n[1]});

  // With no 3D nodes or elements present the command reports that a mesh is needed, although the
  // asker still holds a usable id.
  GlobalMesh empty(me3DMesh());
  seFindNodeById(6);
  EXPECT_EQ(ui.messages.back().text, "A 3D Mesh must exist.");
}

}  // namespace
