// Refine Elements in the 3D and 2D mesh modules: the dataset question comes before anything changes,
// the chosen pass runs, and the mesh gets its elevation dataset back; the conversion of a built 3D
// mesh into tetrahedra.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/mesh/Convert3DMeshToTets.h"
#include "app/mesh/RefineCommands.h"
#include "data/DataSetLifecycle.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/FemwaterMeshValues.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshrefine/RefineOptionChoices.h"
#include "geom/meshrefine/RefinementOptions.h"
#include "geom/meshrefine/TransitionArray.h"
#include "geom/meshrefine/VerticalColumns.h"
#include "models/femwater/FemwaterRecord.h"
#include "support/ProjectMeshesTest.h"

namespace {

int countOf(const meshrec& mesh, int numNodes) {
  int count = 0;
  for (const elementrec* e = mesh.elements.head; e; e = e->next) count += e->numNodes == numNodes;
  return count;
}

class RefineCommandsTest : public ProjectMeshesTest {
 protected:
  void SetUp() override {
    ProjectMeshesTest::SetUp();
    mrResetRefinementOptions();
    // The dialog as the user answers it: its choices on the current selection, then OK.
    mrSetRefineOptionsDialog([this] {
      ++dialogs;
      ERefineOptionChoices choices;
      choices.Open();
      choices.RetainTypes();
      return choices.Accept();
    });
  }
  void TearDown() override {
    mrSetRefineOptionsDialog(nullptr);
    ProjectMeshesTest::TearDown();
    mrResetRefinementOptions();
  }

  // A row of unit cubes along x, each a hexahedron, with the elevation dataset and, when asked, one
  // more.
  void buildRow(int cells, bool extraDataSet) {
    GlobalMesh& mesh = mesh3D;
    std::vector<Point3d> places;
    for (int z = 0; z <= 1; ++z)
      for (int y = 0; y <= 1; ++y)
        for (int x = 0; x <= cells; ++x) places.push_back({double(x), double(y), double(z)});
    const std::vector<noderec*> n = mesh.nodes(places);
    auto at = [&](int x, int y, int z) { return n[static_cast<std::size_t>(x + (cells + 1) * (y + 2 * z))]; };
    for (int i = 0; i < cells; ++i)
      mesh.element({at(i, 0, 0), at(i + 1, 0, 0), at(i + 1, 1, 0), at(i, 1, 0), at(i, 0, 1), at(i + 1, 0, 1),
                    at(i + 1, 1, 1), at(i, 1, 1)},
                   1);
    mesh->GetTreeItem();
    noBuildNodeElevationFunction(&*mesh);
    if (extraDataSet) fnNewFunction(mesh->nodes.scalarDataSets, nullptr, nullptr);
  }

  int dialogs = 0;
};

TEST_F(RefineCommandsTest, TheDataSetQuestionComesOnlyWithMoreThanTheElevation) {
  for (const bool extra : {false, true}) {
    SCOPED_TRACE(extra);
    daDelete3DMeshData();
    ui.messages.clear();
    dialogs = 0;
    buildRow(2, extra);
    mrRefine3DMesh();
    EXPECT_EQ(texts(), extra ? std::vector<std::string>{"Refining elements will delete all data sets."}
                             : std::vector<std::string>{});
    // Cancel (the recorder's default answer) keeps the mesh and its datasets.
    EXPECT_EQ(dialogs, extra ? 0 : 1);
    EXPECT_EQ(me3DMesh().elements.count, extra ? 2 : 16);
    EXPECT_EQ(me3DMesh().nodes.scalarDataSets.count(), extra ? 2 : 1);
  }
}

TEST_F(RefineCommandsTest, AFemwaterSimulationAsksBeforeTheDialogAndCancelKeepsTheMesh) {
  struct Case {
    bool simulation;
    int answer;  // to the FEMWATER question
    int dialogs;
  } cases[] = {{false, 0, 1}, {true, 0, 0}, {true, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.simulation) + " " + std::to_string(c.answer));
    daDelete3DMeshData();
    ui.messages.clear();
    dialogs = 0;
    buildRow(2, false);
    fwRecord().exists = c.simulation;
    if (c.simulation) ui.queueAnswer(c.answer);
    mrRefine3DMesh();
    fwRecord().exists = false;
    EXPECT_EQ(texts(), c.simulation
                           ? std::vector<std::string>{"Refining elements will delete all FEMWATER boundary conditions."}
                           : std::vector<std::string>{});
    EXPECT_EQ(dialogs, c.dialogs);
    if (c.dialogs == 0) {
      EXPECT_EQ(me3DMesh().elements.count, 2);
    }
  }
}

TEST_F(RefineCommandsTest, OkOnASelectedHexahedronRefinesItAndRebuildsTheElevation) {
  buildRow(2, true);
  me3DMesh().elements.head->flags |= ELEMENT_SELECTED;
  ui.queueAnswer(1);
  mrRefine3DMesh();
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(countOf(me3DMesh(), 8), 8) << "the selected hexahedron kept its type";
  EXPECT_GT(me3DMesh().elements.count, 9);
  EXPECT_EQ(me3DMesh().nodes.scalarDataSets.count(), 1) << "only the rebuilt elevation";
  EXPECT_EQ(me3DMesh().nodes.maxNodeId, me3DMesh().nodes.numNodes);
  EXPECT_TRUE(mriColumnElementList().empty());
  EXPECT_TRUE(mriTransitionArray().empty());
}

// The boundary lists named the replaced elements; they are built anew on the refined ones, without
// the FEMWATER conditions the question said would go.
TEST_F(RefineCommandsTest, RefiningBuildsTheBoundaryListsAnewOnTheRefinedElements) {
  buildRow(2, false);
  meshrec& mesh = me3DMesh();
  bdBuildBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, true);
  mesh.boundaryFaces->flowBc = std::make_unique<fwbcrec>();
  mesh.elements.head->flags |= ELEMENT_SELECTED;
  mrRefine3DMesh();
  ASSERT_GT(mesh.elements.count, 2);
  std::set<const elementrec*> elements;
  for (const elementrec* e = mesh.elements.head; e; e = e->next) elements.insert(e);
  int faces = 0;
  for (const bdfacerec* f = mesh.boundaryFaces; f; f = f->next, ++faces) {
    EXPECT_TRUE(elements.count(f->element)) << "face " << faces << " names an element that went";
    EXPECT_EQ(f->flowBc, nullptr);
  }
  EXPECT_GT(faces, 10) << "the refined row has more boundary faces than the ten of two cubes";
  EXPECT_NE(mesh.boundaryNodes, nullptr);
  bdFreeBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, true);
}

TEST_F(RefineCommandsTest, CancellingTheWholeMeshQuestionKeepsThe2DDataSets) {
  meshrec& mesh = me2DMesh();
  mesh2D.element(mesh2D.nodes({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}), 1);
  mesh.GetTreeItem();
  noBuildNodeElevationFunction(&mesh);
  fnNewFunction(mesh.nodes.scalarDataSets, nullptr, nullptr);

  mrRefine2DMesh();
  EXPECT_EQ(texts(), std::vector<std::string>{"No elements are selected.  Do you want to refine the entire mesh?"});
  EXPECT_EQ(mesh.nodes.scalarDataSets.count(), 2);
  EXPECT_EQ(mesh.elements.count, 1);

  ui.messages.clear();
  ui.queueAnswer(1);
  ui.queueAnswer(1);
  mrRefine2DMesh();
  EXPECT_EQ(texts(), (std::vector<std::string>{"No elements are selected.  Do you want to refine the entire mesh?",
                                               "Refining elements will delete all data sets."}));
  EXPECT_EQ(countOf(mesh, 4), 4);
  EXPECT_EQ(mesh.nodes.scalarDataSets.count(), 1);
}

TEST_F(RefineCommandsTest, ConversionToTetrahedraTakesAllElementsOrThePyramidLayersOnly) {
  buildRow(3, false);
  EXPECT_FALSE(mrConvert3DMeshToTets(false));
  EXPECT_EQ(countOf(me3DMesh(), 4), me3DMesh().elements.count);
  EXPECT_EQ(mrRefinementType, 1);

  daDelete3DMeshData();
  buildRow(3, false);
  mrConvert3DMeshToTets(true);
  EXPECT_EQ(countOf(me3DMesh(), 8), 3) << "without a pyramid there is no layer to convert";
}

}  // namespace
