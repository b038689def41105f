// Select With Poly hands the drawn polygon to the current tool's kind under the wait cursor; the
// kinds that are not drawn take nothing.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "data/materials/MaterialZones.h"
#include "edit/selection/CursorMoves.h"
#include "edit/selection/BoundaryFacePatches.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/selection/TinSelections.h"
#include "core/shell/CurrentModule.h"
#include "edit/tools/EditCommands.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/tin/records/TinFixture.h"
#include "platform/RecordingUserInterface.h"
#include "support/PlanView.h"
#include "support/ScriptedDrag.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"

namespace {

// Checks how a polygon reaches the selection routine that belongs to a tool. seSetPolySelection
// files a routine under a tool number, and seSelectInScreenPolyByTool looks it up and runs it on
// the given points. seSelectWithPolyByTool has the polygon drawn first, here played by a
// ScriptedDrag from the track window factory, so window, routine, tool and factory must all be set
// before it runs. The last test uses the routines already in place for triangles, boundary nodes
// and boundary faces.
constexpr int kPolySelectionTestTool = 0x9f01;  // a module's tool, installed by the test
constexpr int kPolySelectionNoTool = 0x9f02;    // a tool without a polygon selection

TEST(PolySelection, TheKindRoutineRunsUnderTheWaitCursorWhichIsDownAfter) {
  // The calls below are not handed ui, yet the wait cursor is recorded in it, so it has to exist
  // before they run and outlive them.
  RecordingUserInterface ui;
  bool busyDuring = false;
  int seen = 0;
  seSetPolySelection(kPolySelectionTestTool, [&](const IntPoint2d*, int count) {
    // Read inside the routine, because the cursor is down again by the time the call returns.
    busyDuring = ui.waitCursorShown;
    seen = count;
  });
  const IntPoint2d square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  EXPECT_TRUE(seSelectInScreenPolyByTool(kPolySelectionTestTool, square, 4));
  EXPECT_TRUE(busyDuring);
  EXPECT_EQ(seen, 4);
  EXPECT_FALSE(ui.waitCursorShown);

  EXPECT_FALSE(seSelectInScreenPolyByTool(kPolySelectionNoTool, square, 4)) << "no routine for that tool";
  EXPECT_FALSE(ui.waitCursorShown);
}

// The command selects with the polygon drawn and ended with Return; Escape while drawing drops it.
TEST(PolySelection, APolygonEndedWithEscapeSelectsNothing) {
  RecordingUserInterface ui;
  drDrawingRecord window;
  window.width = window.height = 100;
  drRegisterGraphicsWindow(0, -1, &window);
  int seen = 0;
  seSetPolySelection(kPolySelectionTestTool, [&](const IntPoint2d*, int count) { seen = count; });
  tnSetCurrentTool(kPolySelectionTestTool);
  for (const drTrackKey ending : {kTrackReturn, kTrackEscape}) {
    // Each pass plays the same three corner clicks and differs only in the last key.
    std::deque<drTrackInput> script;
    for (const auto& [x, y] : {std::pair{10, 10}, {40, 10}, {40, 40}}) {
      drTrackInput click;
      click.kind = kTrackLeftDown, click.x = x, click.y = y;
      script.push_back(click);
    }
    drTrackInput key;
    key.kind = kTrackKeyDown, key.key = ending;
    script.push_back(key);
    drSetTrackWindowFactory([&](drDrawingRecord*) { return std::make_unique<ScriptedDrag>(script); });
    // Cleared for each pass, or the count left by Return would make Escape look as if it had
    // selected.
    seen = 0;
    seSelectWithPolyByTool();
    EXPECT_EQ(seen > 0, ending == kTrackReturn) << "ended with " << (ending == kTrackReturn ? "Return" : "Escape");
  }
  drSetTrackWindowFactory(nullptr);
  tnSetCurrentTool(0);
  drUnregisterGraphicsWindow(0, -1);
}

// The polygon's loop holds the mouse, so the window sees none of its moves: the status bar's cursor
// readout follows the polygon being drawn only when the loop hands each move on.
TEST(PolySelection, TheCursorReadoutFollowsThePolygonBeingDrawn) {
  RecordingUserInterface ui;
  drDrawingRecord window;
  window.width = window.height = 100;
  drRegisterGraphicsWindow(0, -1, &window);
  seSetPolySelection(kPolySelectionTestTool, [](const IntPoint2d*, int) {});
  tnSetCurrentTool(kPolySelectionTestTool);
  std::deque<drTrackInput> script;
  for (const auto& [x, y] : {std::pair{10, 10}, {40, 10}, {40, 40}}) {
    // An input whose kind is left unset is a move. Each corner gets a move and a click at the same
    // place, six inputs before the Return, but three positions are expected in the readout: the
    // clicks are not handed on.
    drTrackInput move, click;
    move.x = click.x = x, move.y = click.y = y;
    click.kind = kTrackLeftDown;
    script.push_back(move);
    script.push_back(click);
  }
  drTrackInput enter;
  enter.kind = kTrackKeyDown, enter.key = kTrackReturn;
  script.push_back(enter);
  drSetTrackWindowFactory([&](drDrawingRecord*) { return std::make_unique<ScriptedDrag>(script); });
  std::vector<std::pair<int, int>> seen;
  edSetCursorMovedHandler([&](int x, int y) { seen.emplace_back(x, y); });
  seSelectWithPolyByTool();
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{10, 10}, {40, 10}, {40, 40}}));
  // The handler refers to the local seen, so it is removed before that vector goes.
  edSetCursorMovedHandler({});
  drSetTrackWindowFactory(nullptr);
  tnSetCurrentTool(0);
  drUnregisterGraphicsWindow(0, -1);
}

// Triangles, boundary nodes and boundary faces are taken by a polygon only where they are drawn:
// otherwise the command beeps and selects nothing.
class PolySelectionOfDrawnKinds : public TinTest {
 protected:
  void SetUp() override {
    TinTest::SetUp();
    usePlanViewOnePixelPerUnit();
    drResetDrawState();
  }
  void TearDown() override {
    // Order matters here: marks are cleared while the marked entities still exist, then the lists
    // and options follow, and the base class comes last.
    seUnselectAll(true);
    bdFreeBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, true);
    mdGet3DMeshDispOpts().node.SetOn(nodesWereDrawn);
    mdGet3DMeshDispOpts().meshShell.SetOn(shellWasDrawn);
    TinTest::TearDown();
  }
  GlobalMesh mesh{me3DMesh()};
  // Both settings are read when the fixture object is built, before SetUp and the test body run,
  // so they hold the values to put back.
  const bool nodesWereDrawn = mdGet3DMeshDispOpts().node.IsOn();
  const bool shellWasDrawn = mdGet3DMeshDispOpts().meshShell.IsOn();
};

TEST_F(PolySelectionOfDrawnKinds, AKindNotDrawnBeeps) {
  RecordingUserInterface ui;
  tinrec* tin = tnNewTin(false, nullptr, "t");
  std::vector<vertexrec*> v = addVertices(*tin, {{0, 0, 0}, {40, 0, 0}, {0, 40, 0}});
  addTriangle(tin->triangles, v[0], v[1], v[2]);
  tnSetActiveTin(tin);
  mesh.element(mesh.nodes(unitCubeCorners(0)), 1);
  mlNewMaterialzone(mesh->materialZones, mesh->numMaterialZones, 1);
  // The lists come first, since the visibility update works on what they hold.
  bdBuildBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, true);
  bdUpdateBoundaryVisibility(mesh->boundaryNodes, mesh->boundaryFaces);
  const auto facesSelected = [] { return seCountSelectedBoundaryFaces(); };
  const auto nodesSelected = [] { return static_cast<int>(seSelectedMeshNodes(me3DMesh()).size()); };
  const auto trianglesSelected = [] { return static_cast<int>(seSelectedTriangles().size()); };
  struct Case {
    const char* what;
    int tool;
    bool tinShown, nodesDrawn, shellDrawn;
    std::function<int()> selected;
    bool beeps;
  };
  // Each kind has two rows that differ in one switch. For the faces the switch works the other way
  // round: they are taken with the mesh shell off and refused with it on.
  const Case cases[] = {
      {"triangles of a hidden TIN", 0x8101, false, true, false, trianglesSelected, true},
      {"triangles of a shown TIN", 0x8101, true, true, false, trianglesSelected, false},
      {"boundary nodes not drawn", 0x8700, true, false, false, nodesSelected, true},
      {"boundary nodes drawn", 0x8700, true, true, false, nodesSelected, false},
      {"boundary faces under the drawn shell", 0x8701, true, true, true, facesSelected, true},
      {"boundary faces without the shell", 0x8701, true, true, false, facesSelected, false},
  };
  // At one pixel per unit the triangle reaches 40 pixels from the origin along each axis, well
  // within this square, so an empty triangle selection comes from the hidden TIN and not from a
  // miss.
  const IntPoint2d around[] = {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}};
  for (const Case& c : cases) {
    seUnselectAll(true);
    tin->flags = static_cast<unsigned char>(c.tinShown ? tin->flags | TIN_VISIBLE : tin->flags & ~TIN_VISIBLE);
    mdGet3DMeshDispOpts().node.SetOn(c.nodesDrawn);
    mdGet3DMeshDispOpts().meshShell.SetOn(c.shellDrawn);
    ui.beeps = 0;
    // True even for the rows that beep: the result says that the tool has a routine, not that
    // anything was selected.
    EXPECT_TRUE(seSelectInScreenPolyByTool(c.tool, around, 4)) << c.what;
    EXPECT_EQ(ui.beeps, c.beeps ? 1 : 0) << c.what;
    EXPECT_EQ(c.selected() == 0, c.beeps) << c.what;
  }
}

}  // namespace
