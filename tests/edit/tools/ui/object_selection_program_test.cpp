// The select tools of the meshes and grids with the mouse in the running program: a click takes one
// object and a box takes those inside it, and what is selected is highlighted in the picture.
#include <QImage>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ToolGestureFixture.h"
#include "core/project/ProjectFileEntries.h"
#include "data/tree/TreeKinds.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/MeshElementSelections.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/selection/TinSelections.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "support/Flat2DGrid.h"

namespace {

struct SelectionCase {
  const char* name;
  std::function<void()> build;  // beside the lattice 2D mesh the program opens
  std::function<bool()> built;
  int module, tool;
  double clickX, clickY;       // on one object
  double markX, markY;         // on its highlight
  double boxX0, boxY0, boxX1, boxY1;
  std::function<int()> count;
  int inBox;  // objects the box holds
};

void noObject() {}
void build2DGrid() { ASSERT_TRUE(buildFlat2DGrid(3, 3, 30.0, 30.0)); }
void build3DGrid() {
  gridcreaterec box;
  box.numCellsX = box.numCellsY = 3;
  box.numCellsZ = 1;
  box.lengthX = box.lengthY = 30.0;
  box.lengthZ = 10.0;
  ASSERT_TRUE(fdiBuild3DGrid(box, 1, nullptr, nullptr, nullptr, false));
}
// One tetrahedron beside the lattice, opened as a user drops its file on the window.
void open3DMesh() {
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("zelt-selection-tet-" + std::to_string(QCoreApplication::applicationPid()) + ".3dm");
  std::ofstream(file) << "MESH3D\nE4T 1 1 2 3 4 1\nND 1 0 0 0\nND 2 30 0 0\nND 3 0 30 0\nND 4 20 20 10\n";
  std::vector<std::string> files{file.string()};
  daOpenFiles(files);
  std::filesystem::remove(file);
}

// The lattice mesh: nodes 10 apart over 0..30, two triangles on the lower-left square.
const SelectionCase kObjectSelectionProgramCases[] = {
    {"2DMeshElements", noObject, [] { return true; }, MK_MESH2D, 0x8401, 7, 3, 10, 5, -1, -1, 12, 12,
     [] { return static_cast<int>(seGetSelected2DMeshElements().size()); }, 2},
    {"2DMeshNodes", noObject, [] { return true; }, MK_MESH2D, 0x8400, 20, 20, 20, 20, 15, 15, 31, 31, seCountSelected2DMeshNodes, 4},
    {"3DMeshNodes", open3DMesh, [] { return me3DMesh().nodes.numNodes == 4; }, MK_MESH3D, 0x8704, 20, 20, 20, 20, 15,
     -1, 31, 21, [] { return seCountSelected3DMeshNodes(3); }, 2},
    {"2DGridCells", build2DGrid, [] { return true; }, MK_GRID2D, 0x8500, 15, 15, 10, 15, 2, 2, 18, 18, seCountSelected2DGridCells, 4},
    {"3DGridCells", build3DGrid, [] { return true; }, MK_GRID3D, 0x8800, 15, 15, 10, 15, 2, 2, 18, 18, seCountSelectedGridCells, 4},
};

class ObjectSelectionProgramTest : public ToolGestureFixture, public ::testing::WithParamInterface<SelectionCase> {
 protected:
  void SetUp() override {
    ToolGestureFixture::SetUp();
    startOnLatticeMesh(path);
  }
  void TearDown() override {
    seUnselectAll(true);
    daDelete3DGridData(0);
    daDelete2DGridData();
    daDelete3DMeshData();
    ToolGestureFixture::TearDown();
    std::filesystem::remove(path);
  }
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("zelt-object-selection-" + std::to_string(QCoreApplication::applicationPid()) + ".2dm");
};

TEST_P(ObjectSelectionProgramTest, AClickAndABoxSelectAndTheSelectionIsHighlighted) {
  const SelectionCase& c = GetParam();
  c.build();
  ASSERT_TRUE(processUntil(c.built));
  chooseModuleTool(c.module, c.tool);
  const QImage unselected = surface().grabPicture();
  const QPoint at = onScreen(c.clickX, c.clickY, 0);
  leftGesture(at, at);
  ASSERT_TRUE(processUntil([&c] { return c.count() == 1; })) << "the click took " << c.count();
  settle();
  EXPECT_TRUE(coloursChangedAt(unselected, surface().grabPicture(), onScreen(c.markX, c.markY, 0)))
      << "the picked object is not highlighted";

  leftGesture(onScreen(c.boxX0, c.boxY0, 0), onScreen(c.boxX1, c.boxY1, 0));
  ASSERT_TRUE(processUntil([&c] { return c.count() == c.inBox; })) << "the box took " << c.count();
}

INSTANTIATE_TEST_SUITE_P(Kinds, ObjectSelectionProgramTest, ::testing::ValuesIn(kObjectSelectionProgramCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
