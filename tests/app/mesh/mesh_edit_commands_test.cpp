// The mesh menus' editing commands: refusals and questions come before any dataset is deleted, and
// the edited mesh gets its elevation dataset back.
#include <gtest/gtest.h>

#include "app/mesh/MeshEditCommands.h"
#include "core/commands/UpdateRules.h"
#include "data/DataSetLifecycle.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/edit/BreaklineInsertion.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Drives the mesh menus' editing commands on small hand-built meshes and checks the messages, the
// datasets and the numbering they leave. Free functions add nodes and elements straight to the
// global meshes, and the fixture empties both meshes around each test. Its recording user
// interface keeps the message texts and plays back queued answers, so an answer must be queued
// before the command that asks. Tests that install a routine or command rules remove them at their
// end. The last tests cover the attributes of selected mesh elements and grid cells.
noderec* node(meshrec& mesh, double x, double y, double z) {
  noderec* n = noNewNode(&mesh.nodes, true, false);
  n->x = x, n->y = y, n->z = z;
  return n;
}

elementrec* element(meshrec& mesh, const std::vector<noderec*>& nodes) {
  elementrec* e = nullptr;
  elNewElement(&mesh.elements, &e, 1, static_cast<int>(nodes.size()), -1);
  for (size_t i = 0; i < nodes.size(); ++i) e->nodes[i] = nodes[i];
  // The corners must be set before this: the registration with the nodes and the centroid both
  // work from the element's node array.
  noAddElementToNodes(e);
  elComputeCentroid(e);
  return e;
}

class MeshEditCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    daDelete2DMeshData();
    daDelete3DMeshData();
  }
  void TearDown() override {
    // The node strings hold pointers to nodes of the 2D mesh, so they are cleared before SetUp
    // deletes those nodes.
    meClear2DNodeStrings();
    SetUp();
  }

  // Two unit quadrilaterals side by side, with the elevation dataset and one more.
  static std::vector<noderec*> quadsWithData() {
    meshrec& mesh = me2DMesh();
    std::vector<noderec*> n;
    // Nodes 0 to 2 form the row y = 0 and nodes 3 to 5 the row y = 1. Each node's z equals its x.
    // The first entry is spelled as std::pair to give the list its element type.
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}) n.push_back(node(mesh, x, y, x));
    element(mesh, {n[0], n[1], n[4], n[3]});
    element(mesh, {n[1], n[2], n[5], n[4]});
    mesh.GetTreeItem();
    // With the dataset made next, the mesh has two. The tests rely on this: 2 means nothing was
    // deleted, 1 means that all were deleted and the elevation was rebuilt.
    noBuildNodeElevationFunction(&mesh);
    fnNewFunction(mesh.nodes.scalarDataSets, nullptr, nullptr);
    return n;
  }

  std::vector<std::string> texts() const {
    std::vector<std::string> t;
    for (const MessageBoxRequest& m : ui_.messages) t.push_back(m.text);
    return t;
  }

  RecordingUserInterface ui_;
};

TEST_F(MeshEditCommandsTest, RefusalsComeBeforeTheDataSetQuestionAndKeepTheDataSets) {
  quadsWithData();
  const struct {
    void (*command)();
    const char* refusal;
  } cases[] = {
      {meRenumber2DMesh, "You must select a string first."},
      {meAddBreaklinesCommand, "You must enter some node strings first."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusal);
    ui_.messages.clear();
    c.command();
    // The refusal is the only message, so the question about deleting the datasets was never put.
    EXPECT_EQ(texts(), std::vector<std::string>{c.refusal});
    EXPECT_EQ(me2DMesh().nodes.scalarDataSets.count(), 2);
  }
}

TEST_F(MeshEditCommandsTest, RenumberingAsksAboutTheDataSetsAndRebuildsTheElevation) {
  std::vector<noderec*> n = quadsWithData();
  // The string runs up the side x = 2. Renumbering starts from it, so its first node goes from id
  // 3 to id 1 and its second becomes 2.
  meGet2DNodeStrings() = {{n[2], n[5]}};
  ui_.queueAnswer(IDCANCEL);
  meRenumber2DMesh();
  EXPECT_EQ(texts(), std::vector<std::string>{"Renumbering nodes and elements will delete all data sets."});
  EXPECT_EQ(me2DMesh().nodes.scalarDataSets.count(), 2);
  EXPECT_EQ(n[2]->id, 3) << "Cancel changes nothing";

  ui_.queueAnswer(IDOK);
  meRenumber2DMesh();
  EXPECT_EQ(n[2]->id, 1);
  EXPECT_EQ(n[5]->id, 2);
  EXPECT_EQ(me2DMesh().nodes.scalarDataSets.count(), 1) << "only the rebuilt elevation";
}

TEST_F(MeshEditCommandsTest, SplittingTheWholeMeshIsAskedAndConvertingNeedsNoQuestionWithTheElevationAlone) {
  quadsWithData();
  // Without datasets the split has only its question about the missing selection to ask, and the
  // one queued answer is enough.
  fnDeleteFunctionList(me2DMesh().nodes.scalarDataSets);
  ui_.queueAnswer(IDOK);
  meSplitQuadrilateralsCommand();
  EXPECT_EQ(texts(), std::vector<std::string>{"No elements are selected.  Do you want to split the entire mesh?"});
  // Each of the two quadrilaterals becomes two triangles.
  EXPECT_EQ(me2DMesh().elements.count, 4);

  ui_.messages.clear();
  meConvertElementsCommand();
  EXPECT_TRUE(texts().empty());
  EXPECT_EQ(me2DMesh().elements.head->numNodes, 6);
  // Each element side gets one midside node. Four triangles on six nodes have 6 + 4 - 1 = 9 sides,
  // counting a shared side once.
  EXPECT_EQ(me2DMesh().nodes.numNodes, 6 + 9);
  EXPECT_EQ(me2DMesh().nodes.scalarDataSets.count(), 1) << "the elevation covers the new midside nodes";
}

// Add Breaklines with the mesh module's insertion: a node goes in wherever the string crosses an
// element side (quadrilaterals split into triangles first), and every piece becomes an edge.
TEST_F(MeshEditCommandsTest, AddBreaklinesPutsNodesAtTheCrossingsAndMakesEveryPieceAnEdge) {
  meSetInsertBreaklinesRoutine([](const std::vector<MeshNodeString>& strings, elementlisttype& elements, meshrec& mesh) {
    return fpInsertNodeStrings(strings, false, true, elements, mesh);
  });
  std::vector<noderec*> n = quadsWithData();
  // The string from (0,0) to (2,1) meets the shared side x = 1 at (1, 0.5), where there is no node
  // yet, so the node count must rise above 6.
  meGet2DNodeStrings() = {{n[0], n[5]}};
  ui_.queueAnswer(IDOK);
  meAddBreaklinesCommand();
  EXPECT_EQ(texts(), (std::vector<std::string>{"Adding breaklines will delete all data sets."}));
  EXPECT_GT(me2DMesh().nodes.numNodes, 6);
  for (const elementrec* e = me2DMesh().elements.head; e; e = e->next) EXPECT_EQ(e->numNodes, 3);

  // Empties the meshes for a second, exact example. The pointers in n are dangling from here on,
  // which is why n is cleared before it is filled again.
  SetUp();
  ui_.messages.clear();
  meshrec& mesh = me2DMesh();
  n.clear();
  for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) n.push_back(node(mesh, x, y, 0));
  element(mesh, {n[0], n[1], n[2]});
  element(mesh, {n[0], n[2], n[3]});
  // The triangles share the diagonal from (0,0) to (1,1); the string from (1,0) to (0,1) crosses
  // it at (0.5, 0.5).
  meGet2DNodeStrings() = {{n[1], n[3]}};
  meAddBreaklinesCommand();
  // This mesh was built without datasets, so there is nothing to lose, no question is asked and no
  // answer had to be queued.
  EXPECT_TRUE(texts().empty());
  const noderec* middle = nullptr;
  // Comparing with == works here because 0.5 has an exact binary representation.
  for (const noderec* m = mesh.nodes.first.get(); m; m = m->next.get())
    if (m->x == 0.5 && m->y == 0.5) middle = m;
  ASSERT_NE(middle, nullptr) << "the crossing of the diagonal";
  // Both orders are tried, so the check does not depend on the direction in which an element runs
  // along the edge.
  EXPECT_TRUE(elNodesShareEdge(n[1], middle) || elNodesShareEdge(middle, n[1]));
  EXPECT_TRUE(elNodesShareEdge(n[3], middle) || elNodesShareEdge(middle, n[3]));
  // The new node lies on the side both triangles share, so each is divided in two.
  EXPECT_EQ(mesh.elements.count, 4);
  EXPECT_TRUE(meGet2DNodeStrings().empty()) << "the selections are cleared";
  EXPECT_EQ(mesh.nodes.scalarDataSets.count(), 1) << "the elevation is rebuilt";
  // The routine is held outside the fixture and would stay in force for later tests if it were not
  // emptied here.
  meSetInsertBreaklinesRoutine({});
}

TEST_F(MeshEditCommandsTest, Renumbering3DWithEveryBoundaryFaceSelectedIsRefused) {
  meshrec& mesh = me3DMesh();
  std::vector<noderec*> n;
  for (const Point3d& p :
       std::vector<Point3d>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}})
    n.push_back(node(mesh, p.x, p.y, p.z));
  element(mesh, n);
  bdBuildBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, true);
  // With all six faces of the cube selected there is no unselected part for the numbering to
  // proceed into, and the command refuses.
  for (bdfacerec* f = mesh.boundaryFaces; f; f = f->next) f->flags |= BD_SELECTED;
  meRenumber3DMesh();
  EXPECT_EQ(texts(), std::vector<std::string>{"Renumbering cannot be done if all boundary faces are selected.  "
                                              "Unselect some of the boundary faces and retry."});

  ui_.messages.clear();
  bdfacerec* kept = nullptr;
  for (bdfacerec* f = mesh.boundaryFaces; f; f = f->next)
    if (f->face == 0)
      kept = f;
    else
      f->flags &= ~BD_SELECTED;
  ASSERT_TRUE(kept);
  meRenumber3DMesh();
  EXPECT_TRUE(texts().empty());
  // The four nodes of the selected face must take the ids 1 to 4. Their order within the face is
  // left open.
  for (int k = 0; k < 4; ++k) EXPECT_LE(elGetFaceNode(kept->element, 0, k)->id, 4) << "the selected face starts";
  // The first and last entries of the node list carry the lowest and highest id, so the list is in
  // step with the new numbering at both ends.
  EXPECT_EQ(mesh.nodes.first->id, 1);
  EXPECT_EQ(mesh.nodes.last->id, 8);
}

TEST_F(MeshEditCommandsTest, Renumber3DIsEnabledWithPartOfTheBoundarySelected) {
  meInstallMeshEditCommands();
  constexpr int kRenumber3D = 37470;
  EXPECT_EQ(cmUpdateCommand(kRenumber3D).enabled, std::optional<bool>(false)) << "no 3D mesh";
  meshrec& mesh = me3DMesh();
  std::vector<noderec*> n;
  for (const Point3d& p :
       std::vector<Point3d>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}})
    n.push_back(node(mesh, p.x, p.y, p.z));
  element(mesh, n);
  bdBuildBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, true);
  const struct {
    const char* selection;
    int selectedFaces;
    bool enabled;
  } cases[] = {{"none", 0, false}, {"one face", 1, true}, {"five faces", 5, true}, {"all six", 6, false}};
  for (const auto& c : cases) {
    int k = 0;
    // Selects the first selectedFaces faces and clears the rest, so no case depends on the one
    // before. The command is enabled for 1 to 5 of the six faces: none gives no start, and all is
    // the selection meRenumber3DMesh refuses.
    for (bdfacerec* f = mesh.boundaryFaces; f; f = f->next, ++k)
      f->flags = k < c.selectedFaces ? f->flags | BD_SELECTED : f->flags & ~BD_SELECTED;
    EXPECT_EQ(cmUpdateCommand(kRenumber3D).enabled, std::optional<bool>(c.enabled)) << c.selection;
  }
  // Drops the command rules installed at the top of the test, so that they do not act in later
  // ones.
  cmResetCommandRules();
}

}  // namespace

#include "app/mesh/ElementAttributes.h"
#include "core/shell/ToolIds.h"

namespace {

TEST_F(MeshEditCommandsTest, TheAttributesOfSelectedElementsShowTheFirstAndTakeTheChosenMaterial) {
  meshrec& mesh = me2DMesh();
  std::vector<noderec*> n;
  for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}) n.push_back(node(mesh, x, y, 0));
  std::vector<elementrec*> e = {element(mesh, {n[0], n[1], n[4]}), element(mesh, {n[1], n[2], n[4]}),
                                element(mesh, {n[0], n[4], n[3]})};
  // New elements go to the head: the last made is the first selected.
  e[2]->id = 12;
  e[2]->material = 3;
  for (elementrec* t : e) t->flags |= ELEMENT_SELECTED;

  // The tool decides what is looked at: selected elements count for nothing while the node tool is
  // active.
  EXPECT_FALSE(mdElementAttributesTarget(kToolSelect2DMeshNodes).valid);
  const ElementAttributesTarget target = mdElementAttributesTarget(kToolSelect2DMeshElements);
  ASSERT_TRUE(target.valid);
  EXPECT_EQ(target.title, "2D Mesh Element Attributes");
  EXPECT_EQ(target.label, "Element Id:");
  EXPECT_EQ(target.idText, "12 ");
  EXPECT_EQ(target.material, 3);

  mdApplyElementMaterial(kToolSelect2DMeshElements, 4);
  for (elementrec* t : e) {
    EXPECT_EQ(t->material, 4);
    // Applying the material also ends the selection, so a second apply would find no elements.
    EXPECT_FALSE(t->flags & ELEMENT_SELECTED);
  }
}

}  // namespace

#include "edit/selection/GridSelections.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridDisplayLists.h"
#include "geom/grid/GridRecord.h"
#include "support/Flat2DGrid.h"

namespace {

// The same dialog serves the 2D grid's cell tools: the first selected cell's index and material, and
// OK gives every selected cell the material and draws the cells again.
TEST_F(MeshEditCommandsTest, TheAttributesOfSelected2DGridCellsShowTheFirstAndTakeTheChosenMaterial) {
  ASSERT_TRUE(buildFlat2DGrid(3, 2, 30.0, 20.0));
  // Cells are toggled by an index that starts at 1, while the cells array starts at 0: cells 2 and
  // 5 are cells[1] and cells[4] below.
  ASSERT_TRUE(seToggle2DGridCell(2, false));
  ASSERT_TRUE(seToggle2DGridCell(5, false));
  ge2DGrid().cells[1]->material = 3;
  // Cleared so that the dirty bits checked after the apply were set by it.
  ge2DGrid().displayDirty = 0;

  for (int tool : {kToolSelect2DGridCells, kToolSelect2DGridI, kToolSelect2DGridJ}) {
    const ElementAttributesTarget target = mdElementAttributesTarget(tool);
    ASSERT_TRUE(target.valid) << tool;
    EXPECT_EQ(target.title, "2D Grid Cell Properties");
    EXPECT_EQ(target.label, "Cell Index:");
    EXPECT_EQ(target.idText, "2 ");
    EXPECT_EQ(target.material, 3);
  }

  mdApplyElementMaterial(kToolSelect2DGridI, 4);
  EXPECT_EQ(ge2DGrid().cells[1]->material, 4);
  EXPECT_EQ(ge2DGrid().cells[4]->material, 4);
  // Cell 1 was not selected and must not receive the material.
  EXPECT_NE(ge2DGrid().cells[0]->material, 4);
  EXPECT_EQ(seCountSelected2DGridCells(), 0);
  // Masked to the two lists in question; other display bits may be set without failing the test.
  EXPECT_EQ(ge2DGrid().displayDirty & (kGridListCells | kGridListFaces), unsigned{kGridListCells | kGridListFaces});
  EXPECT_FALSE(mdElementAttributesTarget(kToolSelect2DGridCells).valid) << "nothing selected any more";
  // The fixture deletes only the meshes, so the test has to remove its grid itself.
  daDelete2DGridData();
}

}  // namespace
