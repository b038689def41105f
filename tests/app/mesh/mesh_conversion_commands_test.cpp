// The mesh conversion commands: every refusal and Cancel keeps both meshes, the old 3D mesh goes only
// once the dialog's choices are complete, and each command's result has the shape it promises.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/mesh/ConvertGridToMesh.h"
#include "app/mesh/Mesh3DTo2DMesh.h"
#include "app/mesh/MeshTo3DTets.h"
#include "app/mesh/Tessellate3DMesh.h"
#include "core/project/ProjectState.h"
#include "data/tools/ElevationUpdates.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDefaults.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/ElementTopology2D.h"
#include "support/ProjectMeshesTest.h"

namespace {

// Runs the mesh conversion commands against the project's global meshes and compares the recorded
// message texts, the number of dialog runs and the meshes left behind. SetUp installs a scripted
// dialog for the tetrahedra command: it counts the run, then either reports Cancel or copies the
// test's prepared choices out. A test therefore builds its meshes, queues the message box replies
// and sets answer before it calls a command. Refusals are checked by comparing element pointers as
// well as counts, so a mesh deleted and built again would not pass as kept.
class MeshConversionCommandsTest : public ProjectMeshesTest {
 protected:
  void SetUp() override {
    ProjectMeshesTest::SetUp();
    // Cleared after the base setup, so that a flag found set at the end of a test was set by what
    // the test did.
    setProjectModifiedFlags(PM_ALL, 0);
    meSetMeshTo3DTetsDialog([this](MeshTo3DTetsChoices& choices) {
      ++dialogRuns;
      if (!answer) return false;
      choices = *answer;
      return true;
    });
  }
  void TearDown() override {
    // The dialog callback captures this, so it has to go before the fixture does; a later command
    // would otherwise call into a destroyed object.
    meSetMeshTo3DTetsDialog(nullptr);
    ProjectMeshesTest::TearDown();
    setProjectModifiedFlags(PM_ALL, 0);
  }

  // The square (0,0)-(4,4) as two triangles with two node datasets: "top" at 10 and "bottom" at 2.
  void squareWithSurfaces() {
    // The triangles share the diagonal from (0,0) to (4,4) and have area 8 each, 16 together. The
    // nodes lie at z 0, so the heights 10 and 2 can come only from the datasets.
    std::vector<noderec*> n = mesh2D.nodes({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}});
    mesh2D.element({n[0], n[1], n[2]}, 1);
    mesh2D.element({n[0], n[2], n[3]}, 1);
    top = surface("top", 10.0f);
    bottom = surface("bottom", 2.0f);
  }
  functionrec* surface(const char* name, float z) {
    EDataSetList::ScalarSteps steps;
    steps.name = name;
    // One time step with one value for each of the square's four nodes; the 4 has to follow the
    // node count of squareWithSurfaces.
    steps.values.push_back(std::vector<float>(4, z));
    return mesh2D->nodes.scalarDataSets.NewScalarDataSet(3, steps, nullptr, nullptr);
  }
  // One unit cube standing for an existing 3D mesh.
  elementrec* old3DMesh() { return mesh3D.element(mesh3D.nodes(unitCubeCorners()), 5); }

  functionrec* top = nullptr;
  functionrec* bottom = nullptr;
  // Not owned: it points at choices local to the test, which must still exist when the command
  // runs the dialog. Null plays Cancel.
  const MeshTo3DTetsChoices* answer = nullptr;
  int dialogRuns = 0;
};

TEST_F(MeshConversionCommandsTest, MeshTo3DTetsRefusesMeshesItCannotExtrude) {
  const struct Case {
    const char* name;
    void (*build)(GlobalMesh& mesh);
    std::string refusal;
  } cases[] = {
      {"gaps in the node ids",
       [](GlobalMesh& m) {
         std::vector<noderec*> n = m.nodes({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
         m.element(n, 1);
         // Three nodes with a highest id of 7 make the gap. The node's id and the list's maximum
         // are changed together, so that the list stays consistent and the gap is its one defect.
         n[2]->id = 7;
         m->nodes.maxNodeId = 7;
       },
       "There are gaps in the 2D mesh node numbering. You must renumber your 2D mesh before selecting this command."},
      {"no elements",
       [](GlobalMesh& m) {
         m.nodes({{0, 0, 0}, {1, 0, 0}});
       },
       "You must have elements to execute this command. Aborting."},
      {"a quadrilateral",
       [](GlobalMesh& m) {
         // The four nodes are numbered without gaps and there is an element, so the earlier two
         // refusals cannot apply and the shape alone decides.
         m.element(m.nodes({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}), 1);
       },
       "All elements must be linear triangles to use this command. Aborting."},
  };
  elementrec* kept = old3DMesh();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one 2D mesh. Nodes left from the first case, with the id 7 among them, would
    // otherwise still be there when the next case is built.
    mesh2D->Reset();
    ui.messages.clear();
    c.build(mesh2D);
    meMeshTo3DTets();
    EXPECT_EQ(texts(), std::vector<std::string>{c.refusal});
    // The counter is not reset between cases, so zero here means that no case so far got as far as
    // the dialog.
    EXPECT_EQ(dialogRuns, 0);
    EXPECT_EQ(mesh3D->elements.head, kept);
  }
}

// Regression: Cancel, and choices the command then refused, used to leave the project without its
// 3D mesh.
TEST_F(MeshConversionCommandsTest, MeshTo3DTetsKeepsTheOld3DMeshUntilTheChoicesAreComplete) {
  squareWithSurfaces();
  elementrec* kept = old3DMesh();
  // Answering No to the deletion question ends the command before the dialog opens, which the zero
  // dialogRuns below shows.
  ui.queueAnswer(IDNO);
  meMeshTo3DTets();
  EXPECT_EQ(texts(), std::vector<std::string>{"This will delete all 3D mesh data. Continue?"});
  EXPECT_EQ(dialogRuns, 0);

  MeshTo3DTetsChoices same;
  // Both surfaces point at the same dataset, so each is defined and only the comparison between
  // them can fail.
  same.top = same.bottom = top;
  MeshTo3DTetsChoices noBottom;
  noBottom.top = top;
  const struct Case {
    const char* name;
    const MeshTo3DTetsChoices* choices;
    std::vector<std::string> messages;
  } cases[] = {
      {"Cancel", nullptr, {"This will delete all 3D mesh data. Continue?"}},
      {"unchanged combo boxes",
       &same,
       {"This will delete all 3D mesh data. Continue?",
        "The top data set is identical to the bottom data set. Choose two unique data set to create a 3D mesh. "
        "Aborting."}},
      {"no bottom",
       &noBottom,
       {"This will delete all 3D mesh data. Continue?", "Both the top and bottom surface must be defined. Aborting."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    // Each case passes the deletion question with Yes, so the old mesh is at its greatest risk:
    // the user has agreed to lose it, but the choices turn out cancelled or unusable.
    ui.queueAnswer(IDYES);
    answer = c.choices;
    meMeshTo3DTets();
    EXPECT_EQ(texts(), c.messages);
    EXPECT_EQ(mesh3D->elements.head, kept);
    EXPECT_EQ(mesh3D->elements.count, 1);
  }
}

TEST_F(MeshConversionCommandsTest, MeshTo3DTetsReplacesThe3DMeshWithTetrahedraBetweenTheSurfaces) {
  squareWithSurfaces();
  old3DMesh();
  MeshTo3DTetsChoices choices;
  choices.layering = 1;
  choices.top = top;
  choices.bottom = bottom;
  // The key 1 is the material squareWithSurfaces gives both triangles, and 2.0 is the thickest
  // layer allowed there.
  choices.maxThickness = {{1, 2.0}};
  answer = &choices;
  ui.queueAnswer(IDYES);
  meMeshTo3DTets();
  // A thickness of 8 with layers at most 2 thick gives 4 layers: 5 node levels over 4 nodes.
  EXPECT_EQ(mesh3D->nodes.numNodes, 20);
  double volume = 0.0;
  for (const elementrec* e = mesh3D->elements.head; e; e = e->next) {
    EXPECT_EQ(e->numNodes, 4);
    volume += elComputeVolume(e);
  }
  // The base of 4 by 4 times the thickness 10 - 2 = 8 gives 128. A missing or an overlapping
  // tetrahedron would move the sum away from it.
  EXPECT_NEAR(volume, 16 * 8, 1e-9);
  EXPECT_TRUE(testProjectModifiedFlags(1));
}

TEST_F(MeshConversionCommandsTest, The3DMeshGivesItsUpwardSurfaceAsA2DMeshOfTriangles) {
  meshrec& mesh = me3DMesh();
  // With no 3D elements the command stops at once; the single message shows that nothing was asked
  // about the 2D mesh.
  me3DMeshTo2DMeshCommand();
  EXPECT_EQ(texts(), std::vector<std::string>{"No 3D elements exist from which to construct a 2D mesh.  Aborting."});

  // A box of two by two unit hexahedra from z 0 to z 1.
  std::vector<std::vector<noderec*>> levels;
  for (double z : {0.0, 1.0}) {
    std::vector<Point3d> points;
    // x runs fastest, so on each level the node at (x, y) has index 3 * y + x, which the corner
    // indices below rely on.
    for (int y = 0; y <= 2; ++y)
      for (int x = 0; x <= 2; ++x) points.push_back({double(x), double(y), z});
    levels.push_back(mesh3D.nodes(points));
  }
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) {
      // Corners of one cell in order round its base. For x = 1, y = 0 they are a = 1, b = 2, c =
      // 5, d = 4, the nodes (1,0), (2,0), (2,1) and (1,1). The same indices on the upper level
      // give the other four corners.
      const std::size_t a = static_cast<std::size_t>(3 * y + x), b = a + 1, c = a + 4, d = a + 3;
      mesh3D.element({levels[0][a], levels[0][b], levels[0][c], levels[0][d], levels[1][a], levels[1][b], levels[1][c],
                      levels[1][d]},
                     2);
    }
  // An existing 2D mesh makes the command ask. It lies at z 5, away from the box, so any of its
  // nodes left after the replacement would fail the z check below.
  mesh2D.element(mesh2D.nodes({{5, 5, 5}, {6, 5, 5}, {5, 6, 5}}), 1);
  ui.messages.clear();
  ui.queueAnswer(IDCANCEL);
  me3DMeshTo2DMeshCommand();
  EXPECT_EQ(texts(), std::vector<std::string>{
                         "A 2D mesh already exists and only one 2D mesh can exist at a time.  Delete existing mesh?"});
  EXPECT_EQ(mesh2D->nodes.numNodes, 3);
  EXPECT_EQ(mesh.elements.count, 4);

  ui.queueAnswer(IDOK);
  me3DMeshTo2DMeshCommand();
  double area = 0.0;
  ASSERT_NE(mesh2D->elements.head, nullptr);
  for (const elementrec* e = mesh2D->elements.head; e; e = e->next) {
    EXPECT_EQ(e->numNodes, 3);
    // The material 2 given to the hexahedra has to be carried over to the triangles cut from their
    // faces.
    EXPECT_EQ(e->material, 2);
    area += elComputeArea2D(e);
  }
  // Only the top of the box, 2 by 2, may contribute. A bottom or side face taken along would add
  // to the 4.0.
  EXPECT_NEAR(area, 4.0, 1e-9);
  int id = 0;
  for (const noderec* n = mesh2D->nodes.first.get(); n; n = n->next.get()) {
    EXPECT_EQ(n->z, 1.0);
    // The ids run 1, 2, 3 and so on in list order, the gap-free numbering that meMeshTo3DTets
    // demands of a 2D mesh.
    EXPECT_EQ(n->id, ++id);
  }
  EXPECT_EQ(mesh.elements.count, 4) << "the 3D mesh stays";
}

TEST_F(MeshConversionCommandsTest, TessellateAsksOnlyWhenElementsWouldBeLost) {
  mesh3D.nodes(unitCubeCorners());
  EXPECT_TRUE(ttTessellateCommand());
  EXPECT_TRUE(texts().empty());
  const int made = mesh3D->elements.count;
  // A cube cannot be divided into fewer than five tetrahedra. The exact number is left open, since
  // it depends on how the cube is divided.
  EXPECT_GE(made, 5);

  ui.queueAnswer(IDCANCEL);
  // The first run made elements, so this second run has something to lose and must ask. The head
  // pointer shows that Cancel left those very elements in place.
  const elementrec* first = mesh3D->elements.head;
  EXPECT_FALSE(ttTessellateCommand());
  EXPECT_EQ(texts(),
            std::vector<std::string>{"Tesselating will delete all current elements. Continue with tesselation?"});
  EXPECT_EQ(mesh3D->elements.head, first);
  EXPECT_EQ(mesh3D->elements.count, made);
}

// The grid commands copy the grid's datasets onto the new mesh, so stale elevations are rebuilt
// before the mesh is made, for both grids.
TEST_F(MeshConversionCommandsTest, GridToMeshCommandsRebuildStaleElevationsBeforeMeshing) {
  struct Case {
    bool is2D;
    ElevationUpdateStep step;
    int elements;
  } cases[] = {{true, ElevationUpdateStep::Grid2D, 4}, {false, ElevationUpdateStep::Grid3D, 1}};  // 3D: cell centred
  for (const Case& c : cases) {
    // Starts at -1, a value no node count can have, so the 0 expected below proves both that the
    // update ran and that it ran while the mesh was empty.
    int nodesWhenUpdated = -1;
    const meshrec& mesh = c.is2D ? *mesh2D : *mesh3D;
    fnRegisterElevationUpdate(c.step, [&] { nodesWhenUpdated = mesh.nodes.numNodes; });
    if (c.is2D) {
      fdiExchange2DGridDefaults(2);
      gridcreaterec p;
      p.is2D = 1;
      p.numCellsX = 2, p.numCellsY = 2;
      ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
      bmConvert2DGridTo2DMesh();
    } else {
      ASSERT_TRUE(fdiBuildUnit3DGrid(2, 2, 2));
      ui.queueAnswer(IDNO);  // keep the 3D grid
      bmConvert3DGridTo3DMesh();
    }
    // The callback holds references to variables of this loop pass, so it must be removed before
    // they go out of scope.
    fnRegisterElevationUpdate(c.step, nullptr);
    EXPECT_EQ(nodesWhenUpdated, 0) << "updated before the mesh existed, 2D: " << c.is2D;
    EXPECT_EQ(mesh.elements.count, c.elements);
    // Removes the grid this case built, so that none is left for the next case or a later test.
    fdiResetGrid(c.is2D);
  }
}

}  // namespace
