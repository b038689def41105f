// Selections on the 3D mesh's surface: a click on one face of a box takes that face alone, the
// patch-mode node tool undoes itself on a second click, and element layers stay within their layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "data/materials/MaterialZones.h"
#include "display/RecordingBackEnd.h"
#include "display/SelectionHighlights.h"
#include "edit/selection/AreaTests.h"
#include "edit/selection/BoundaryFacePatches.h"
#include "edit/selection/MeshElementSelections.h"
#include "edit/selection/MeshPicking.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/selection/MouseToolEvent.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/ToolDispatch.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "support/PlanView.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"

namespace {

class BoundaryFacePatchesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    usePlanViewOnePixelPerUnit();
    drResetDrawState();
    seInstallBoundaryFacePatches();
  }
  void TearDown() override {
    seUnselectAll(true);
    bdFreeBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, true);
    bdSetBoundaryListsFreedHook(nullptr);
    dpResetSelectionHighlights();
  }
  void buildLists() {
    mlNewMaterialzone(mesh->materialZones, mesh->numMaterialZones, 1);
    bdBuildBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, true);
    bdUpdateBoundaryVisibility(mesh->boundaryNodes, mesh->boundaryFaces);
  }
  static std::vector<bdfacerec*> selectedFaces() {
    std::vector<bdfacerec*> faces;
    for (bdfacerec* f = me3DMesh().boundaryFaces; f; f = f->next)
      if (f->flags & 0x04) faces.push_back(f);
    return faces;
  }
  GlobalMesh mesh{me3DMesh()};
};

TEST_F(BoundaryFacePatchesTest, AClickOnABoxFaceTakesThatFaceAloneAndTheNodeToolUndoesItself) {
  std::vector<noderec*> n = mesh.nodes(unitCubeCorners(0));
  mesh.element(n, 1);
  buildLists();
  const IntPoint2d centre = seiScreenPoint({0.5, 0.5, 1});
  sePickBoundaryFacePatch(centre.x, centre.y);
  ASSERT_EQ(selectedFaces().size(), 1u) << "the sides meet the top at right angles";
  Point3d normal;
  bdComputeBoundaryFaceNormal(normal, selectedFaces().front());
  EXPECT_GT(normal.z, 0.9) << "the top face";

  seInsertNodeIntoSelected(*mesh, n[0], false);  // a bottom corner, selected before
  const IntPoint2d corner = seiScreenPoint({1, 1, 1});
  seTogglePatchNodes(corner.x, corner.y, false);
  EXPECT_EQ(seSelectedMeshNodes(*mesh).size(), 5u) << "the four top corners join";
  seTogglePatchNodes(corner.x, corner.y, false);
  EXPECT_EQ(seSelectedMeshNodes(*mesh), std::vector<noderec*>{n[0]}) << "the second click undoes the first";
}

// The patch-mode node click looks for the boundary node under the cursor: a node inside the box,
// nearer to the click on the screen than any corner, does not make the click miss the surface.
TEST_F(BoundaryFacePatchesTest, ThePatchNodeClickPassesOverANodeOffTheSurface) {
  std::vector<Point3d> corners = unitCubeCorners(0);
  for (Point3d& p : corners) p = {p.x * 10, p.y * 10, p.z * 10};
  mesh.element(mesh.nodes(corners), 1);
  mesh.nodes({{8, 8, 5}});
  buildLists();
  const IntPoint2d click = seiScreenPoint({8, 8, 10});
  seTogglePatchNodes(click.x, click.y, false);
  EXPECT_EQ(seSelectedMeshNodes(*mesh).size(), 4u) << "the top face's corners";
}

TEST_F(BoundaryFacePatchesTest, TheSelectionDrawingFillsOnlyTheSelectedFaces) {
  mesh.element(mesh.nodes(unitCubeCorners(0)), 1);
  buildLists();
  const auto drawn = [] {
    dpSetDrawingCallbacks(&recordingCallbacks());
    recordedCalls().clear();
    dpDrawSelectedEntities();
    dpSetDrawingCallbacks(nullptr);
    int facets = 0, lines = 0;
    for (const std::string& call : recordedCalls()) {
      facets += call.rfind("facet", 0) == 0;
      lines += call.rfind("move", 0) == 0 || call.rfind("draw", 0) == 0;
    }
    return std::pair{facets, lines};
  };
  EXPECT_EQ(drawn(), (std::pair{0, 0})) << "nothing selected";
  const IntPoint2d centre = seiScreenPoint({0.5, 0.5, 1});
  sePickBoundaryFacePatch(centre.x, centre.y);
  ASSERT_EQ(selectedFaces().size(), 1u);
  EXPECT_EQ(drawn(), (std::pair{1, 0})) << "the top face, filled";
}

// Select All and the clear draw their exclusive-or highlight only on the faces the viewer sees: the
// bottom of a box seen from above, filled over its top, would take the top's highlight off again.
TEST_F(BoundaryFacePatchesTest, SelectAllAndTheClearDrawOnlyTheFacesTheViewerSees) {
  mesh.element(mesh.nodes(unitCubeCorners(0)), 1);
  buildLists();
  drDrawingRecord window;
  window.width = window.height = 100;
  window.flags |= kRecordOpenGL;
  drRegisterGraphicsWindow(0, -1, &window);
  drSetCurrentGraphicsWindow(0, -1);
  dpSetDrawingCallbacks(&recordingCallbacks());
  const auto facetsDrawnBy = [](const std::function<void()>& change) {
    recordedCalls().clear();
    change();
    return std::count_if(recordedCalls().begin(), recordedCalls().end(),
                         [](const std::string& call) { return call.rfind("facet", 0) == 0; });
  };
  EXPECT_EQ(facetsDrawnBy(seSelectAllBoundaryFaces), 1) << "the top face";
  EXPECT_EQ(selectedFaces().size(), 6u) << "every shown face is selected, seen or not";
  EXPECT_EQ(facetsDrawnBy([] { seClearSelectedBoundaryFaces(false); }), 1);
  EXPECT_TRUE(selectedFaces().empty());
  dpSetDrawingCallbacks(nullptr);
  drUnregisterGraphicsWindow(0, -1);
}

// A selected element that is hidden keeps its selection but shows no highlight.
TEST_F(BoundaryFacePatchesTest, TheSelectionDrawingLeavesOutHiddenSelectedElements) {
  seInstallMeshElementSelectionHighlights();
  auto [lower, upper] = mesh.stackedCubes();
  lower->flags |= ELEMENT_SELECTED;
  upper->flags |= ELEMENT_SELECTED;
  const auto drawnCalls = [] {
    dpSetDrawingCallbacks(&recordingCallbacks());
    recordedCalls().clear();
    dpDrawSelectedEntities();
    dpSetDrawingCallbacks(nullptr);
    return std::count_if(recordedCalls().begin(), recordedCalls().end(),
                         [](const std::string& call) { return call.rfind("facet", 0) == 0; });
  };
  EXPECT_EQ(drawnCalls(), 1) << "the stack's top face";
  upper->flags &= ~ELEMENT_SHOWN;
  EXPECT_EQ(drawnCalls(), 1) << "only the shown cube: its top, now on the surface";
  lower->flags &= ~ELEMENT_SHOWN;
  EXPECT_EQ(drawnCalls(), 0);
}

TEST_F(BoundaryFacePatchesTest, AClearedNodeSelectionOrRebuiltListsForgetTheClickedPatches) {
  std::vector<noderec*> n = mesh.nodes(unitCubeCorners(0));
  mesh.element(n, 1);
  buildLists();
  const IntPoint2d corner = seiScreenPoint({1, 1, 1});
  // Each way of forgetting: the next click on the patch selects its nodes again.
  const std::function<void()> forget[] = {[this] { seClearSelectedNodes(*mesh, true); },
                                          [] { seClear3DMeshNodeSelection(); },
                                          [this] {
                                            seClearSelectedNodes(*mesh, true);
                                            buildLists();  // frees the old lists first
                                          }};
  for (const auto& way : forget) {
    seTogglePatchNodes(corner.x, corner.y, false);
    way();
    seTogglePatchNodes(corner.x, corner.y, false);
    EXPECT_EQ(seSelectedMeshNodes(*mesh).size(), 4u);
    seClearSelectedNodes(*mesh, true);
  }
}

TEST_F(BoundaryFacePatchesTest, AnElementLayerNeverCrossesItsTopOrBottom) {
  auto [lower, upper] = mesh.stackedCubes();
  std::vector<noderec*> side = mesh.nodes({{2, 0, 0}, {2, 1, 0}, {2, 0, 1}, {2, 1, 1}});
  // A cube to the right of the lower one, sharing its x = 1 face.
  elementrec* right = mesh.element(
      {lower->nodes[1], side[0], side[1], lower->nodes[2], lower->nodes[5], side[2], side[3], lower->nodes[6]}, 1);
  seSelectElementLayer(lower);
  EXPECT_TRUE(right->flags & ELEMENT_SELECTED);
  EXPECT_FALSE(upper->flags & ELEMENT_SELECTED);
  EXPECT_EQ(seCountSelected3DMeshElements(), 2);
}

// A click over a stack in plan view answers the element whose top the viewer sees, not the one
// below, whose bottom face holds the same point but faces away.
TEST_F(BoundaryFacePatchesTest, AClickOverAStackFindsTheElementOnTop) {
  std::vector<noderec*> n = mesh.nodes(unitCubeCorners(0));
  std::vector<noderec*> top = mesh.nodes({{0, 0, 2}, {1, 0, 2}, {1, 1, 2}, {0, 1, 2}});
  // The upper cube is made first, so the lower one heads the element list.
  elementrec* upper = mesh.element({n[4], n[5], n[6], n[7], top[0], top[1], top[2], top[3]}, 2);
  elementrec* lower = mesh.element(n, 1);
  ASSERT_EQ(me3DMesh().elements.head, lower);
  for (elementrec* e : {lower, upper})
    for (int f = 0; f < elNumFaces(e); ++f)
      if (!elGetAdjacentElement(e, f)) e->boundaryFaces |= static_cast<unsigned char>(1u << f);
  const IntPoint2d centre = seiScreenPoint({0.5, 0.5, 2});
  elementrec* found = nullptr;
  ASSERT_TRUE(seFind3DElementAtPoint(centre.x, centre.y, &found));
  EXPECT_EQ(found, upper);
}

// A polygon over the whole box in plan view takes only the top face: the bottom faces away and the
// sides stand edge-on, so none of them is drawn.
TEST_F(BoundaryFacePatchesTest, APolygonTakesOnlyTheFacesTheViewerSees) {
  mesh.element(mesh.nodes(unitCubeCorners(0)), 1);
  buildLists();
  const IntPoint2d around[] = {seiScreenPoint({-1, -1, 1}), seiScreenPoint({2, -1, 1}), seiScreenPoint({2, 2, 1}),
                               seiScreenPoint({-1, 2, 1})};
  seSelectBoundaryFacesInPoly(nullptr, around, 4);
  ASSERT_EQ(selectedFaces().size(), 1u);
  Point3d normal;
  bdComputeBoundaryFaceNormal(normal, selectedFaces().front());
  EXPECT_GT(normal.z, 0.9) << "the top face";
}

// The right button of "Select Boundary Faces": off the faces the selection goes and "Nothing" opens;
// on an unselected face its patch is taken first; on a selected one nothing changes.
TEST_F(BoundaryFacePatchesTest, ARightClickTakesTheFaceUnderItBeforeItsPopUpAndOffTheFacesOffersNothing) {
  mesh.element(mesh.nodes(unitCubeCorners(0)), 1);
  buildLists();
  std::vector<int> menus;
  edSetToolContextMenuHost([&menus](int menu, int, int, const std::vector<int>&) { menus.push_back(menu); });
  tnSetCurrentTool(kToolSelect3DMeshBoundaryFaces);
  const IntPoint2d top = seiScreenPoint({0.5, 0.5, 1}), off = seiScreenPoint({5, 5, 1});
  const struct {
    IntPoint2d at;
    int menu;
    std::size_t selected;
  } clicks[] = {{top, 570, 1}, {top, 570, 1}, {off, 536, 0}};
  for (const auto& c : clicks) {
    SCOPED_TRACE(c.menu);
    menus.clear();
    MouseToolEvent right;
    right.button = 3;
    edDispatchToolEvent(right, 0, c.at.x, c.at.y);
    EXPECT_EQ(menus, std::vector<int>{c.menu});
    EXPECT_EQ(selectedFaces().size(), c.selected);
  }
  tnSetCurrentTool(0);
  edSetToolContextMenuHost(nullptr);
}

}  // namespace
