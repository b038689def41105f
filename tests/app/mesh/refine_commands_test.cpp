// Refine Elements in the 3D and 2D mesh modules: the dataset question comes before anything changes,
// the chosen pass runs, and the mesh gets its elevation dataset back; the conversion of a built 3D
// mesh into tetrahedra; a 2D mesh of subdomains refined, saved and read back.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/mesh/Convert3DMeshToTets.h"
#include "app/mesh/MeshEditCommands.h"
#include "app/mesh/RefineCommands.h"
#include "data/DataSetLifecycle.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/FemwaterMeshValues.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/meshrefine/RefineOptionChoices.h"
#include "geom/meshrefine/RefinementOptions.h"
#include "geom/meshrefine/TransitionArray.h"
#include "geom/meshrefine/VerticalColumns.h"
#include "models/femwater/FemwaterRecord.h"
#include "support/ProjectMeshesTest.h"
#include "support/SubdomainMeshFiles.h"
#include "support/SubdomainMeshes.h"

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

// Two unit squares of two triangles each, subdomains "A" (x 0..1) and "B" (x 1..2), refined with
// some of them shown, then written as a project's 2D mesh group and read back into a mesh of its own
// with every subdomain shown: the refined elements come back in their own subdomain and nothing of
// the replaced elements is left over.
TEST_F(RefineCommandsTest, RefinedSubdomainsAreSavedAsRefined) {
  struct Case {
    const char* name;
    bool showA;
    bool selectB;  // otherwise nothing is selected and the whole-mesh question is answered OK
    bool renumber;  // Renumber follows the refinement
    std::map<std::string, int> elements;
  } cases[] = {
      {"only B shown, all refined", false, false, false, {{"A", 2}, {"B", 8}}},
      {"both shown, all refined", true, false, false, {{"A", 8}, {"B", 8}}},
      // A's triangle on the shared side splits in four, the one touching it at a corner in two.
      {"both shown, B selected", true, true, false, {{"A", 6}, {"B", 8}}},
      {"only B shown, all refined, renumbered", false, false, true, {{"A", 2}, {"B", 8}}},
      {"both shown, B selected, renumbered", true, true, true, {{"A", 6}, {"B", 8}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    deleteBothMeshes();
    ui.messages.clear();
    meshrec& mesh = me2DMesh();
    buildTwoSquares(mesh, "A", "B");
    // A comes flagged shown with nothing loaded: hidden here, shown again when asked.
    mesh.HideSubdomain(0);
    if (c.showA) mesh.ShowSubdomain(0);
    mesh.ShowSubdomain(1);
    if (c.selectB)
      for (elementrec* e = mesh.elements.head; e; e = e->next)
        if (e->subdomain == 1) e->flags |= ELEMENT_SELECTED;
    if (!c.selectB) ui.queueAnswer(1);
    mrRefine2DMesh();
    if (c.renumber) meRenumber2DMesh();
    int loaded = 0;
    for (const auto& [name, count] : c.elements)
      if (name == "B" || c.showA) loaded += count;
    ASSERT_EQ(mesh.elements.count, loaded);

    const std::string path = writeSubdomainMeshFile(mesh);
    meshrec back(3);
    EXPECT_TRUE(readSubdomainMeshFile(back, path));
    // The mesh as it is loaded with every subdomain shown, here and after the file is read back.
    const auto expectRefined = [&c](meshrec& m, const char* which) {
      SCOPED_TRACE(which);
      std::vector<std::string> names;
      m.GetSubdomainNames(names);
      EXPECT_EQ(names, (std::vector<std::string>{"A", "B"}));
      for (int i = 0; i < static_cast<int>(names.size()); ++i) m.ShowSubdomain(i);
      std::map<std::string, int> elements;
      double area = 0.0;
      for (const elementrec* e = m.elements.head; e; e = e->next) {
        ++elements[e->subdomain >= 0 && e->subdomain < static_cast<int>(names.size())
                       ? names[static_cast<std::size_t>(e->subdomain)]
                       : "none"];
        area += elComputeArea2D(e);
      }
      EXPECT_EQ(elements, c.elements);
      EXPECT_NEAR(area, 2.0, 1e-9) << "the two squares, each place covered once";
      std::set<int> ids;
      std::set<std::pair<double, double>> places;
      for (const noderec* n = m.nodes.first.get(); n; n = n->next.get()) {
        EXPECT_TRUE(ids.insert(n->id).second) << "node id " << n->id << " twice";
        EXPECT_TRUE(places.insert({n->x, n->y}).second) << "two nodes at " << n->x << ", " << n->y;
        // Editing a node asks that every subdomain it belongs to is loaded, by its count of them.
        std::set<int> subdomains;
        for (const elementlinkrec* use = n->elementUses; use; use = use->next) subdomains.insert(use->element->subdomain);
        EXPECT_EQ(static_cast<std::size_t>(n->shareCount), subdomains.size()) << "node at " << n->x << ", " << n->y;
      }
    };
    expectRefined(back, "read back");
    expectRefined(mesh, "in the project");
    back.Reset();
    back.DeleteTreeItem();
    std::filesystem::remove(path);
  }
}
