// The selections of grid cells, grid nodes and mesh nodes: which cells a toggle may take, when a
// selected entity stays selected, what the collectors and counts see, and that Unselect All reaches
// them.
#include <gtest/gtest.h>

#include "edit/selection/GridSelections.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/selection/SelectionState.h"
#include "edit/selection/TinSelections.h"
#include "geom/grid/GridFixture.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

// Toggles cells and nodes on small grids and a mesh, and compares three views of each selection:
// the toggle's return value, the flag on the entity, and what the collectors and counts report.
// Cells are addressed by 1-based id, while the nodes are passed as pointers. The selection and the
// changed flag are global, so each test builds on its own earlier toggles and TearDown empties the
// selection again. Where the changed flag matters, a test first sets it to the opposite value, so
// that the later reading can only come from the call under test.
class GridMeshSelectionsTest : public GridFixture {
 protected:
  void TearDown() override {
    gd2DGridDisp.SetDefaults();
    // The selection is emptied while the mesh and the grids still exist, because the collectors
    // hand out pointers to their records.
    seUnselectAll(true);
    me3DMesh().Reset();
    GridFixture::TearDown();
  }
  static std::vector<int> ids(const std::vector<gridcellrec*>& cells) {
    std::vector<int> out;
    for (const gridcellrec* c : cells) out.push_back(static_cast<int>(c->id()));
    return out;
  }
};

TEST_F(GridMeshSelectionsTest, ATwoDGridCellToggleTakesOnlyCellsTheGridShows) {
  const unsigned char visibility[4] = {1, 0, 1, 1};  // cell 2 hidden
  build2D(2, 2, visibility);
  ge2DGrid().SetCellActive(3, false);
  struct Case {
    const char* what;
    int cell;
    bool mayUnselect, inactiveShown;
    bool changed, selectedAfter;
  } cases[] = {
      {"a shown active cell is taken", 1, false, false, true, true},
      {"taken again without leave to unselect: stays", 1, false, false, false, true},
      {"with leave: unselected", 1, true, false, true, false},
      {"a hidden cell is not taken", 2, true, true, false, false},
      {"an inactive cell is not taken while inactive cells are not drawn", 3, true, false, false, false},
      {"an inactive cell is taken while they are", 3, true, true, true, true},
      {"an id outside the grid", 9, true, true, false, false},
  };
  // The rows share one selection and depend on their order: cell 1 goes in, stays and comes out
  // again, and cell 3 is refused and then taken. Cell 3 is therefore the one left selected after
  // the loop.
  for (const Case& c : cases) {
    gd2DGridDisp.inactiveCell.SetOn(c.inactiveShown ? 1 : 0);
    EXPECT_EQ(seToggle2DGridCell(c.cell, c.mayUnselect), c.changed) << c.what;
    // Ids start at 1 and the 2 by 2 grid has four cells, so id 9 has no record and just its return
    // value is checked.
    const gridcellrec* cell = c.cell <= 4 ? ge2DGrid().cells[c.cell - 1] : nullptr;
    if (cell) { EXPECT_EQ((cell->gridFlags & GRID_CELL_SELECTED) != 0, c.selectedAfter) << c.what; }
  }
  seToggle2DGridCell(4, false);
  EXPECT_EQ(ids(seGetSelected2DGridCells()), (std::vector<int>{3, 4})) << "in id order";
  EXPECT_EQ(seCountSelected2DGridCells(), 2);
  EXPECT_EQ(seGetFirstSelected2DGridCell()->id(), 3u);
  seSetSelectionChanged(0);
  seClearSelected2DGridCells();
  EXPECT_EQ(seCountSelected2DGridCells(), 0);
  EXPECT_EQ(seGetFirstSelected2DGridCell(), nullptr);
  EXPECT_EQ(seGetSelectionChanged(), 1);
}

TEST_F(GridMeshSelectionsTest, GridAndMeshNodesKeepTheirMarksUntilUnselectAll) {
  build3D(1, 1, 1);
  build2D(1, 1);
  gridnoderec* node3D = ge3DGrid().nodes[2];
  EXPECT_TRUE(seInsertGridNodeIntoSelecteds(node3D, SE_NO_DRAW, kGridModule3D));
  EXPECT_FALSE(seInsertGridNodeIntoSelecteds(node3D, SE_NO_DRAW, kGridModule3D)) << "add only";
  EXPECT_TRUE(seInsertGridNodeIntoSelecteds(ge2DGrid().nodes[0], 0, kGridModule2D));
  EXPECT_EQ(seCountSelectedGridNodes(), 1);
  EXPECT_EQ(seCountSelected2DGridNodes(), 1);
  EXPECT_EQ(seGetSelectedGridNodes(), (std::vector<gridnoderec*>{node3D}));

  meshrec& mesh = me3DMesh();
  noderec* inner = noNewNode(&mesh.nodes, true, false);
  noderec* onShell = noNewNode(&mesh.nodes, true, false);
  int boundaryRecord = 0;
  // Any non-null link serves to tell this node from the inner one. It points at a local variable,
  // so it is set back to null before the test returns, as the mesh keeps the node until TearDown.
  onShell->boundaryLink = &boundaryRecord;
  EXPECT_TRUE(seInsertNodeIntoSelected(mesh, inner, false));
  EXPECT_TRUE(seInsertNodeIntoSelected(mesh, onShell, false));
  seSetSelectionChanged(1);
  EXPECT_FALSE(seInsertNodeIntoSelected(mesh, inner, false));
  EXPECT_EQ(seGetSelectionChanged(), 0) << "a refused mesh node toggle clears the changed flag";
  // Arguments 1 and 2 each count one of the two nodes, and 3 counts both.
  EXPECT_EQ(seCountSelected3DMeshNodes(1), 1);
  EXPECT_EQ(seCountSelected3DMeshNodes(2), 1);
  EXPECT_EQ(seCountSelected3DMeshNodes(3), 2);
  EXPECT_EQ(seCountSelected2DMeshNodes(), 0);
  seToggleGridCell(1, false, false);

  seUnselectAll(true);
  EXPECT_EQ(seCountSelectedGridNodes(), 0);
  EXPECT_EQ(seCountSelected2DGridNodes(), 0);
  EXPECT_EQ(seCountSelected3DMeshNodes(3), 0);
  EXPECT_EQ(seCountSelectedGridCells(), 0);
  onShell->boundaryLink = nullptr;
}

TEST_F(GridMeshSelectionsTest, MarkedCellsOfTheGroundwaterModelAreAddedToTheSelection) {
  build3D(2, 2, 1);
  seToggleGridCell(1, false, false);
  // Cells 1 (already selected) and 4 marked; a mark beyond the grid's four cells is ignored.
  seSelectMarked3DGridCells({1, 0, 0, 1, 1});
  EXPECT_EQ(ids(seGetSelectedGridCells()), (std::vector<int>{1, 4}));
  // An empty list of marks takes nothing away: cells 1 and 4 stay selected, since marks add to the
  // selection and do not replace it.
  seSelectMarked3DGridCells({});
  EXPECT_EQ(seCountSelectedGridCells(), 2);
}

}  // namespace
