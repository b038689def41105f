// The selections of the model kinds: the 3D mesh's element queries, its boundary faces and nodes,
// select-all of mesh nodes, node strings click by click, contacts of one borehole and material zones
// that are never picked.
#include <gtest/gtest.h>

#include <set>

#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "data/materials/MaterialZones.h"
#include "edit/selection/AreaTests.h"
#include "edit/selection/BoreholeSelections.h"
#include "edit/selection/BoundaryFacePatches.h"
#include "edit/selection/BoundaryNodeSelections.h"
#include "edit/selection/MaterialZoneSelections.h"
#include "edit/selection/MeshElementSelections.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/selection/NodeStrings.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/SelectionState.h"
#include "edit/selection/TinSelections.h"
#include "edit/selection/VertexStrings.h"
#include "edit/tools/ModuleTools.h"
#include "geom/borehole/Borehole.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "support/PlanView.h"
#include "wingui/draw/DrawState.h"

namespace {

// Shared ground for the selection tests: both global meshes, the plan view with one unit per
// pixel, and helpers that build a cube with its boundary lists and play clicks on node strings.
// Tests that need a certain tool set it themselves, and TearDown puts a neutral one back.
class ModelKindSelectionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    usePlanViewOnePixelPerUnit();
    drResetDrawState();
  }
  void TearDown() override {
    // The selection goes first, while the boundary faces and nodes it may concern still exist; the
    // lists are released after it. This also runs after tests that never built them.
    seUnselectAll(true);
    bdFreeBoundarySelectionLists(mesh3D->boundaryNodes, mesh3D->boundaryFaces, false, true);
    tnSetCurrentTool(kToolSelectVertices);
  }
  // One shown unit cube with its boundary lists.
  std::vector<noderec*> cubeWithBoundary() {
    std::vector<noderec*> n = mesh3D.nodes(unitCubeCorners(0));
    mesh3D.element(n, 1);
    // The zone has the same id, 1, as the material given to the element.
    mlNewMaterialzone(mesh3D->materialZones, mesh3D->numMaterialZones, 1);
    // The lists are derived from the elements, so the cube must exist by now, and the visibility
    // can be updated only once there are entries to update.
    bdBuildBoundarySelectionLists(mesh3D->boundaryNodes, mesh3D->boundaryFaces, false, true);
    bdUpdateBoundaryVisibility(mesh3D->boundaryNodes, mesh3D->boundaryFaces);
    return n;
  }
  // Plays one left click on the 2D node strings, bypassing the tool dispatch. The position is
  // given in world units and converted through the view.
  static void click(const Point3d& at, bool control = false, bool doubleClick = false) {
    const IntPoint2d p = seiScreenPoint(at);
    MouseToolEvent event;
    event.button = 1;
    event.control = control ? 1 : 0;
    event.doubleClick = doubleClick ? 1 : 0;
    seUpdateNodeStringSelection(meGet2DNodeStrings(), 2, SE_STRING_CLICK, event, p.x, p.y);
  }
  // For the actions that need no place, such as backing up or clearing; the event is blank and the
  // position a dummy.
  static void act(int action) { seUpdateNodeStringSelection(meGet2DNodeStrings(), 2, action, {}, 0, 0); }
  static std::vector<int> ids(const MeshNodeString& string) {
    std::vector<int> out;
    for (const noderec* n : string) out.push_back(n->id);
    return out;
  }
  GlobalMesh mesh3D{me3DMesh()};
  GlobalMesh mesh2D{me2DMesh()};
};

// The query for the only selected element gives null for none and for several alike, so a caller
// that must tell them apart needs the count as well.
TEST_F(ModelKindSelectionsTest, ThreeDElementQueriesTellNoneOneAndSeveral) {
  const auto [lower, upper] = mesh3D.stackedCubes();
  EXPECT_EQ(seGetOnlySelected3DMeshElement(), nullptr) << "none selected";
  EXPECT_TRUE(seSelect3DMeshElementById(upper->id));
  EXPECT_EQ(seGetOnlySelected3DMeshElement(), upper);
  EXPECT_EQ(seGetFirstSelected3DMeshElement(), upper);
  // Selecting by id adds to what is selected: the upper cube stays, which makes two.
  EXPECT_TRUE(seSelect3DMeshElementById(lower->id));
  EXPECT_EQ(seGetOnlySelected3DMeshElement(), nullptr) << "two selected";
  EXPECT_EQ(seCountSelected3DMeshElements(), 2);
  EXPECT_EQ(seGetSelected3DMeshElements().size(), 2u);
  EXPECT_FALSE(seSelect3DMeshElementById(99)) << "a missing id";
  seClearSelected3DMeshElements(true);
  // Hidden by its flag alone; the element is still in the mesh, and the lookup by id nevertheless
  // refuses it and selects nothing.
  lower->flags &= ~ELEMENT_SHOWN;
  EXPECT_FALSE(seSelect3DMeshElementById(lower->id)) << "a hidden element is not taken";
  EXPECT_EQ(seCountSelectedElements(mesh3D->elements), 0);
}

TEST_F(ModelKindSelectionsTest, BoundaryFacesAndNodesAreSelectedAllByIdAndOnlyAdded) {
  std::vector<noderec*> n = cubeWithBoundary();
  seSelectAllBoundaryFaces();
  EXPECT_EQ(seCountSelectedBoundaryFaces(), 6);
  bdfacerec* first = seGetFirstSelectedBoundaryFace();
  ASSERT_NE(first, nullptr);
  // Toggling takes a face out only if the options allow it. Without that option a selected face is
  // left alone and false is returned.
  EXPECT_FALSE(seToggleBoundaryFace(first, 0)) << "a selected face stays without leave to unselect";
  EXPECT_TRUE(seToggleBoundaryFace(first, SE_MAY_UNSELECT | SE_NO_DRAW));
  EXPECT_EQ(seCountSelectedBoundaryFaces(), 5);
  // Puts back the face that was just taken out. A face is named by its element and its number
  // within it, and a number the cube does not have gives false.
  EXPECT_TRUE(seSelectBoundaryFace(first->element, first->face));
  EXPECT_FALSE(seSelectBoundaryFace(first->element, 9)) << "no such face";

  EXPECT_EQ(seGetFirstSelectedBoundaryNode(), nullptr);
  EXPECT_TRUE(seSelectBoundaryNodeById(n[2]->id));
  EXPECT_FALSE(seSelectBoundaryNodeById(99));
  ASSERT_NE(seGetFirstSelectedBoundaryNode(), nullptr);
  EXPECT_EQ(seGetFirstSelectedBoundaryNode()->node, n[2]);
  seSelectAllBoundaryNodes();
  // One of the eight corners was selected before. Select-all must leave it in and not flip it, or
  // the count would be 7.
  EXPECT_EQ(seCountSelected3DMeshNodes(2), 8) << "the node selected before stays selected";
}

TEST_F(ModelKindSelectionsTest, APolygonAddsTheBoundaryNodesStrictlyInside) {
  std::vector<noderec*> n = cubeWithBoundary();
  // Screen x 0 lies inside, screen x 1 on the outline.
  const IntPoint2d polygon[] = {{-3, -3}, {1, -3}, {1, 3}, {-3, 3}};
  // Seen in plan, the four corners with x = 0 fall on two pixels, upper over lower, and all four
  // are taken. Those at x = 1 lie on the polygon's edge and stay out.
  seSelectBoundaryNodesInPoly(polygon, 4);
  EXPECT_EQ(seCountSelected3DMeshNodes(2), 4);
  for (const noderec* node : n) EXPECT_EQ((node->flags & NODE_SELECTED) != 0, node->x == 0) << node->id;
}

TEST_F(ModelKindSelectionsTest, TheBarDescribesBoundaryFacesZonesAndNodes) {
  cubeWithBoundary();
  // One record is reused for all the queries, so each must reset what the previous one left in it.
  XYZFInfo info;
  seSelectAllBoundaryFaces();
  EXPECT_TRUE(GetSelectionInfo(info));
  EXPECT_EQ(info.kind, kToolSelect3DMeshBoundaryFaces);
  EXPECT_EQ(info.text, "Number of selected faces: 6");
  seClearSelectedBoundaryFaces(true);
  bdfacerec* face = mesh3D->boundaryFaces;
  ASSERT_TRUE(seSelectBoundaryFace(face->element, face->face));
  EXPECT_TRUE(GetSelectionInfo(info));
  EXPECT_EQ(info.text, "Element ID: " + std::to_string(face->element->id) + ", Boundary face area: 1");
  seClearSelectedBoundaryFaces(true);
  // The zone is marked directly in its record and unmarked the same way below, before the boundary
  // nodes are looked at.
  mesh3D->materialZones->selected = 1;
  EXPECT_TRUE(GetSelectionInfo(info));
  EXPECT_EQ(info.text, "Material zone ID: " + std::to_string(mesh3D->materialZones->id));
  EXPECT_EQ(info.xFlags, 0u) << "the fields stay as reset";
  mesh3D->materialZones->selected = 0;

  // Boundary nodes are told apart from the other 3D mesh nodes only while their tool is current.
  tnSetCurrentTool(kToolSelect3DMeshBoundaryNodes);
  // The ids are taken from the boundary list itself, so the test does not depend on the order in
  // which it was built.
  std::vector<noderec*> n;
  for (const bdnoderec* b = mesh3D->boundaryNodes; b; b = b->next) n.push_back(b->node);
  ASSERT_TRUE(seSelectBoundaryNodeById(n[0]->id));
  EXPECT_TRUE(GetSelectionInfo(info));
  EXPECT_EQ(info.kind, kToolSelect3DMeshBoundaryNodes);
  EXPECT_EQ(info.text, "ID: " + std::to_string(n[0]->id));
  EXPECT_EQ(info.xFlags, kFieldEdit);
  ASSERT_TRUE(seSelectBoundaryNodeById(n[1]->id));
  EXPECT_TRUE(GetSelectionInfo(info));
  EXPECT_EQ(info.text, "Number of selected boundary nodes: 2");
  // The z field is marked as mixed only when the two nodes differ in height. Which two come first
  // in the list is not assumed, so the expected flag is computed from them.
  EXPECT_EQ(info.zFlags & XYZF_MIXED, n[0]->z != n[1]->z ? XYZF_MIXED : 0u);
  // The same two nodes remain selected; only the tool changes, and with it the wording.
  tnSetCurrentTool(kToolSelect3DMeshNodes);
  EXPECT_TRUE(GetSelectionInfo(info));
  EXPECT_EQ(info.text, "Number of selected nodes: 2");
}

TEST_F(ModelKindSelectionsTest, SelectAllMeshNodesHoldsUntilOneNodeLeaves) {
  std::vector<noderec*> n = mesh2D.nodes({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  // A node that is not shown is skipped, yet the mesh still counts as completely selected
  // afterwards.
  n[2]->flags &= ~NODE_SHOWN;
  tnSetCurrentTool(kToolSelect2DMeshNodes);
  seSelectAllMeshNodes();
  EXPECT_EQ(seCountSelected2DMeshNodes(), 2) << "hidden nodes are left out";
  EXPECT_TRUE(seGetAllMeshNodesSelected());
  // With true as the last argument, a node that is already selected is taken out again, and that
  // ends the all-selected state.
  seInsertNodeIntoSelected(*mesh2D, n[0], true);
  EXPECT_FALSE(seGetAllMeshNodesSelected());
  EXPECT_TRUE(seSelectMeshNodeById(*mesh2D, n[0]->id));
  EXPECT_FALSE(seSelectMeshNodeById(*mesh2D, 77));
}

// Takes one node string through its life: clicks add nodes, backing up removes them, a double
// click on the end closes the string, and Control fills in the boundary between two clicks.
TEST_F(ModelKindSelectionsTest, ANodeStringGrowsBacksUpEndsAndFollowsTheBoundary) {
  // Two triangles forming a square; every node lies on the boundary.
  std::vector<noderec*> n = mesh2D.nodes({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  mesh2D.element({n[0], n[1], n[2]}, 1);
  mesh2D.element({n[0], n[2], n[3]}, 1);
  std::vector<MeshNodeString>& strings = meGet2DNodeStrings();

  click({0, 0, 0});
  click({10, 0, 0});
  ASSERT_EQ(strings.size(), 1u);
  EXPECT_EQ(ids(strings.front()), (std::vector<int>{n[0]->id, n[1]->id}));
  click({10, 0, 0});
  EXPECT_TRUE(seIsNodeStringOpen()) << "a single click on the end changes nothing";
  act(SE_STRING_BACK_UP);
  EXPECT_EQ(ids(strings.front()), (std::vector<int>{n[0]->id}));
  act(SE_STRING_BACK_UP);
  EXPECT_TRUE(strings.empty()) << "backing up the only node takes the string away";
  EXPECT_FALSE(seIsNodeStringOpen());

  click({0, 0, 0});
  click({0, 0, 0}, false, true);
  EXPECT_FALSE(seIsNodeStringOpen()) << "a double click on the end ends the string";
  // The earlier string stays as it was; the new one goes in front of it, which is why the
  // following checks look at the first entry.
  click({10, 0, 0});
  EXPECT_EQ(strings.size(), 2u) << "the next click starts a new string at the head";
  const noderec* start = strings.front().back();
  // The new string starts at (10, 0). Around the square, either way to (0, 10) passes one more
  // corner, so the string must hold at least three nodes.
  click({0, 10, 0}, true);
  // A reference into the list of strings, good until the clear below removes them all.
  const MeshNodeString& walked = strings.front();
  EXPECT_EQ(walked.back(), n[3]) << "Control follows the boundary up to the clicked node";
  EXPECT_GT(walked.size(), 2u) << "passing the boundary nodes between " << start->id << " and it";

  act(SE_STRING_CLEAR);
  EXPECT_TRUE(strings.empty());
  // A string of its own, apart from the mesh's list, for trying the basic add and remove. Adding
  // returns 0 on success, and removing the first node closes the gap.
  MeshNodeString hand;
  EXPECT_EQ(seAddNodeToNodeString(hand, n[1]), 0);
  EXPECT_EQ(seAddNodeToNodeString(hand, n[2]), 0);
  seRemoveNodeFromNodeString(hand, n[1]);
  EXPECT_EQ(hand, MeshNodeString{n[2]});
}

// Contacts are selected one after another from two boreholes. One of each is not enough; once a
// second contact of the first borehole joins, the answer is yes, although the other borehole's
// contact is still selected.
TEST_F(ModelKindSelectionsTest, TwoSelectedContactsOfOneBoreholeAreTold) {
  seInstallBoreholeSelections();
  boreholerec a, b;
  contactrec top{}, bottom{}, other{};
  top.borehole = bottom.borehole = &a;
  other.borehole = &b;
  seInsertInterfaceIntoSelectedInterfaces(&top, false);
  seInsertInterfaceIntoSelectedInterfaces(&other, false);
  EXPECT_FALSE(seSelectedInterfacesShareBorehole());
  seInsertInterfaceIntoSelectedInterfaces(&bottom, false);
  EXPECT_TRUE(seSelectedInterfacesShareBorehole());
  // The contacts are local variables whose addresses were given to the selection. It must be
  // emptied here, since by the time TearDown runs they are gone.
  seClearSelectedInterfaces(true);
}

TEST_F(ModelKindSelectionsTest, ZonesOfInactiveCellsAreNeverPickedNorSelectedAll) {
  tnSetCurrentTool(kToolSelect3DMeshMaterialZones);
  materialzone* inactive = mlNewMaterialzone(mesh3D->materialZones, mesh3D->numMaterialZones, -1);
  materialzone* sand = mlNewMaterialzone(mesh3D->materialZones, mesh3D->numMaterialZones, 4);
  // Both zones share one centre, so distance cannot decide between them; the inactive one has to
  // be ruled out by its id of -1.
  inactive->centreX = inactive->centreY = sand->centreX = sand->centreY = 5;
  const IntPoint2d at = seiScreenPoint({5, 5, 0});
  bool found = false;
  EXPECT_EQ(seFindClosestMaterialzone(at.x, at.y, &found), sand);
  // Giving the second zone the inactive id leaves nothing to pick and shows that the id is read at
  // each pick. It is restored before select-all is tried.
  sand->id = -1;
  EXPECT_EQ(seFindClosestMaterialzone(at.x, at.y, &found), nullptr);
  EXPECT_FALSE(found);
  sand->id = 4;
  seSelectAllMaterialZones();
  EXPECT_TRUE(sand->selected);
  EXPECT_FALSE(inactive->selected);
  EXPECT_TRUE(seAnyMaterialZoneSelected());
}

TEST_F(ModelKindSelectionsTest, SelectBoundaryNodesReplacesOnAClickAddsWithShiftAndTogglesWithControl) {
  std::vector<Point3d> corners = unitCubeCorners(0);
  // Enlarged so that neighbouring corners lie 40 pixels apart and one click cannot reach two
  // places. The boundary is built here and not by the helper, which makes a unit cube.
  for (Point3d& p : corners) p = {40 * p.x, 40 * p.y, 40 * p.z};
  const std::vector<noderec*> nodes = mesh3D.nodes(corners);
  for (noderec* n : nodes) n->flags |= NODE_EXTERIOR;  // every corner of one cube lies on the mesh's shell
  mesh3D.element(nodes, 1);
  mlNewMaterialzone(mesh3D->materialZones, mesh3D->numMaterialZones, 1);
  bdBuildBoundarySelectionLists(mesh3D->boundaryNodes, mesh3D->boundaryFaces, false, true);
  bdUpdateBoundaryVisibility(mesh3D->boundaryNodes, mesh3D->boundaryFaces);
  tnSetCurrentTool(kToolSelect3DMeshBoundaryNodes);
  const IntPoint2d atA = seiScreenPoint(corners[4]), atB = seiScreenPoint(corners[6]);
  // Hides the fixture's helper of the same name: this click goes through the 3D mesh's tool
  // handler, where Shift and Control are interpreted.
  const auto click = [](IntPoint2d at, bool shift, bool control) {
    MouseToolEvent event;
    event.button = 1;
    event.shift = shift ? 1 : 0;
    event.control = control ? 1 : 0;
    ed3DMeshToolEvent(event, at.x, at.y);
  };
  // A set, so the comparisons do not depend on the order of the selected nodes.
  const auto selected = [this] {
    const std::vector<noderec*> nodes = seSelectedMeshNodes(*mesh3D);
    return std::set<noderec*>(nodes.begin(), nodes.end());
  };
  click(atA, false, false);
  ASSERT_EQ(selected().size(), 1u) << "a plain click selects the node under the cursor";
  // Seen in plan, an upper and a lower corner share each pixel, so the node that was picked is
  // read from the selection and not presumed.
  noderec* a = *selected().begin();
  click(atB, false, false);
  ASSERT_EQ(selected().size(), 1u) << "a plain click on another node replaces the selection";
  noderec* b = *selected().begin();
  ASSERT_NE(a, b);
  const struct {
    const char* what;
    IntPoint2d at;
    bool shift, control;
    std::set<noderec*> after;
  } cases[] = {
      {"Shift adds", atA, true, false, {a, b}},
      {"Shift on a selected node keeps it", atA, true, false, {a, b}},
      {"a plain click on a selected node makes it the whole selection", atB, false, false, {b}},
      {"Control adds", atA, false, true, {a, b}},
      {"Control takes a selected node out", atA, false, true, {b}},
  };
  // The cases form one sequence, each starting from the selection the previous one left. It begins
  // with b alone and ends there again, which the check after the loop relies on.
  for (const auto& c : cases) {
    click(c.at, c.shift, c.control);
    EXPECT_EQ(selected(), c.after) << c.what;
  }
  // While the display draws no nodes the tool has nothing to pick.
  EDispAttPoint& shownNodes = mdGet3DMeshDispOpts().node;
  const unsigned char wasOn = shownNodes.IsOn();
  shownNodes.SetOn(0);
  // A Shift click, so a pick that did go through would add a to the selection; unchanged, it still
  // holds just b.
  click(atA, true, false);
  EXPECT_EQ(selected(), std::set<noderec*>{b}) << "no node is picked while nodes are not drawn";
  // The display options are global and TearDown does not touch them.
  shownNodes.SetOn(wasOn);
}

// One selected element's line gives its area or volume in the short general form.
TEST_F(ModelKindSelectionsTest, TheBarGivesOneElementsAreaOrVolumeInShortForm) {
  // The legs are 2 and 1/3, so the area is 2 * 1/3 / 2 = 0.333333. The cube below is flattened to
  // a height of 1/3 and has the same number as its volume.
  std::vector<noderec*> flat = mesh2D.nodes({{0, 0, 0}, {2, 0, 0}, {0, 1.0 / 3.0, 0}});
  elementrec* triangle = mesh2D.element(flat, 1);
  std::vector<Point3d> box = unitCubeCorners(0);
  for (Point3d& p : box) p.z /= 3.0;
  elementrec* brick = mesh3D.element(mesh3D.nodes(box), 1);
  struct Case {
    elementrec* element;
    bool is2D;
    std::string line;
  };
  const Case cases[] = {
      {triangle, true, "Element ID: " + std::to_string(triangle->id) + ", Element area: 0.333333"},
      {brick, false, "Element ID: " + std::to_string(brick->id) + ", Element volume: 0.333333"}};
  for (const Case& c : cases) {
    // The triangle of the first case must be out of the selection before the brick is described,
    // as the line is meant for a single element.
    seUnselectAll(true);
    ASSERT_TRUE(c.is2D ? seToggle2DMeshElement(c.element, false) : seToggle3DMeshElement(c.element, false));
    XYZFInfo info;
    EXPECT_TRUE(GetSelectionInfo(info));
    EXPECT_EQ(info.kind, c.is2D ? kToolSelect2DMeshElements : kToolSelect3DMeshElements);
    EXPECT_EQ(info.text, c.line);
  }
}

}  // namespace
