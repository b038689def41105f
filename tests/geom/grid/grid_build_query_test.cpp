// Building the grids and reading them back: ids, indices, records by id, neighbours, locations.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GridFixture.h"
#include "ProgressCounter.h"
#include "base/Messages.h"
#include "geom/grid/GridAdapters.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"

namespace {

using GridBuildQueryTest = GridFixture;

// Ids, indices and records must agree in both directions: each id is turned into indices and back,
// and compared with what the record at position id - 1 says of itself.
TEST_F(GridBuildQueryTest, CellIdsFollowTheNumberingAndInvertForBothOrders) {
  // 3 x 4 x 2 cells in the default order: i along -y (3 rows), j along +x (4 columns), k along -z.
  for (int numbering : {0, 1}) {
    SCOPED_TRACE(numbering);
    daDelete3DGridData(0);
    build3D(4, 3, 2, -2, 1, -3, numbering);
    // Numbering 0 runs j fastest, then i, then k: 12 + 1 * 4 + 3 = 19. Numbering 1 runs i fastest,
    // then j: 12 + 2 * 3 + 2 = 20.
    EXPECT_EQ(geGet3DCellId(2, 3, 2, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder), numbering == 0 ? 19 : 20);
    // The grid has two layers, so k = 3 gives -1 instead of an id computed past the last cell.
    EXPECT_EQ(geGet3DCellId(3, 4, 3, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder), -1);
    const gridrec& g = ge3DGrid();
    ASSERT_EQ(g.NumCells(), 24);
    // Each direction has one node more than cells: 4 * 5 * 3 = 60.
    ASSERT_EQ(g.NumNodes(), 60);
    for (int id = 1; id <= 24; ++id) {
      int i = 0, j = 0, k = 0;
      geGet3DCellIJK(id, &i, &j, &k, -1, 0, 0);
      EXPECT_EQ(geGet3DCellId(i, j, k, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder), id);
      const gridcellrec* cell = g.cells[id - 1];
      EXPECT_EQ(static_cast<int>(cell->id()), id);
      EXPECT_EQ(cell->i(), i);
      EXPECT_EQ(cell->j(), j);
      EXPECT_EQ(cell->k(), k);
    }
    // A layer's ids in one call, row by row; a layer beyond the grid has none.
    for (int k = 1; k <= 3; ++k) {
      int ids[12];
      // The array starts unset and layer 3 is compared too, so the call has to write -1 into all
      // twelve entries for a layer that does not exist.
      geGet3DLayerCellIds(k, ids);
      // The position n gives the row and column, four columns to a row: n = 6 is i = 2, j = 3.
      // This holds for both numberings, although the ids are consecutive along a row only in
      // numbering 0.
      for (int n = 0; n < 12; ++n)
        EXPECT_EQ(ids[n], geGet3DCellId(n / 4 + 1, n % 4 + 1, k, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder))
            << k << " " << n;
    }
    for (int id = 1; id <= 60; ++id) {
      const gridnoderec* node = g.nodes[id - 1];
      EXPECT_EQ(node->id(), id);
      const GridIndices at = geGetNodeIndices(g, *node);
      EXPECT_EQ(geGet3DNodeId(at.i, at.j, at.k), id);
    }
  }
}

TEST_F(GridBuildQueryTest, NeighboursStopAtTheGridsFaces) {
  build3D(4, 3, 2);
  // These are the first and the last cell in all three directions, so a step outwards from either
  // leaves the grid and gives nullptr.
  const gridcellrec* top = geGet3DCell(1, 1, 1);
  const gridcellrec* bottom = geGet3DCell(3, 4, 2);
  EXPECT_EQ(geGet3DCellNeighbor(top, 5), nullptr);
  EXPECT_EQ(geGet3DCellNeighbor(top, 1), nullptr);
  EXPECT_EQ(geGet3DCellNeighbor(bottom, 4), nullptr);
  EXPECT_EQ(geGet3DCellNeighbor(bottom, 2), nullptr);
  // Side 4 leads to the next k and side 2 to the next j, the same sides on which the last cell has
  // no neighbour.
  EXPECT_EQ(geGet3DCellNeighbor(top, 4), geGet3DCell(1, 1, 2));
  EXPECT_EQ(geGet3DCellNeighbor(top, 2), geGet3DCell(1, 2, 1));
  int ids[8];
  // A corner node touches one cell and an inner node eight, the most a node can have, so the
  // caller's array needs eight entries.
  EXPECT_EQ(geGet3DNodeCellIds(geGet3DNodeId(1, 1, 1), ids), 1);
  EXPECT_EQ(geGet3DNodeCellIds(geGet3DNodeId(2, 2, 2), ids), 8);
}

TEST_F(GridBuildQueryTest, NodesLieOnTheEdgesCountedAgainstNegativeAxes) {
  build3D(4, 3, 2);
  Point3d p;
  // Node (1, 1, 1) is at the high-y, low-x, high-z corner of the default order.
  geGet3DNodeLocation(&p, geGet3DNodeId(1, 1, 1));
  EXPECT_DOUBLE_EQ(p.x, 0.0);
  EXPECT_DOUBLE_EQ(p.y, 30.0);
  EXPECT_DOUBLE_EQ(p.z, 20.0);
  double x0, x1, y0, y1, z0, z1;
  // The cells are 10 wide. Here j = 2 gives x from 10 to 20, i = 1 is the row with the highest y,
  // from 20 to 30, and k = 2 is the lower layer, z from 0 to 10.
  geGet3DCellBounds(1, 2, 2, &x0, &x1, &y0, &y1, &z0, &z1);
  EXPECT_DOUBLE_EQ(x0, 10.0);
  EXPECT_DOUBLE_EQ(x1, 20.0);
  EXPECT_DOUBLE_EQ(y0, 20.0);
  EXPECT_DOUBLE_EQ(z1, 10.0);
}

TEST_F(GridBuildQueryTest, EveryCentroidOfARotatedGridLocatesItsOwnCell) {
  gridcreaterec p;
  p.originX = 1000.0, p.originY = -50.0, p.originZ = 5.0;
  p.lengthX = 100.0, p.lengthY = 60.0, p.lengthZ = 12.0;
  p.numCellsX = 5, p.numCellsY = 4, p.numCellsZ = 3;
  // The bias makes the x widths unequal and the rotation turns the cells off the axes, so a search
  // that assumed equal or axis-aligned cells would return the wrong one.
  p.biasX = 1.3;
  p.rotation = 30.0;
  ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
  for (int id = 1; id <= ge3DGrid().NumCells(); ++id) {
    Point3d c;
    geGet3DCellCentroid(&c, id);
    const gridcellrec* found = geFind3DCellAtXYZ(c.x, c.y, c.z);
    ASSERT_NE(found, nullptr) << id;
    EXPECT_EQ(static_cast<int>(found->id()), id);
  }
  // The height 6 is within the grid's 5 to 17, so only the position in plan puts this point
  // outside.
  EXPECT_EQ(geFind3DCellAtXYZ(900.0, -50.0, 6.0), nullptr);
}

TEST_F(GridBuildQueryTest, BaseAndLimitAxesReplaceTheCountsAndAZeroCountIsRefused) {
  gridcreaterec p;
  p.lengthX = 100.0, p.lengthY = 100.0, p.lengthZ = 10.0;
  // Each width is 1.5 times the one before, up to the limit: 10, 15, 22.5 and 33.75 add up to
  // 81.25, short of 100, so a fifth cell is needed. The build writes that count back into p.
  p.useBaseX = 1, p.baseX = 10.0, p.biasX = 1.5, p.limitX = 50.0;
  ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
  EXPECT_EQ(p.numCellsX, 5);
  EXPECT_EQ(ge3DGrid().countX, 5);
  daDelete3DGridData(0);
  gridcreaterec zero;
  zero.lengthX = zero.lengthY = zero.lengthZ = 10.0;
  zero.numCellsY = 0;  // would divide by an empty sum
  EXPECT_FALSE(fdiBuild3DGrid(zero, 1, nullptr, nullptr, nullptr, false));
}

// A node's id field holds kMaxGridNodes: a grid of more nodes is refused before any record is made.
TEST_F(GridBuildQueryTest, AGridOfMoreNodesThanAnIdHoldsIsRefusedAsOutOfMemory) {
  struct Case {
    bool is2D;
    int nx, ny, nz;
    const char* routine;
  };
  // These make 1001 * 1001 * 301 = 301,602,301 and 20001 * 20001 = 400,040,001 nodes. Both counts
  // still fit an int, so it is the id limit that refuses them and not an overflow.
  const Case cases[] = {{false, 1000, 1000, 300, "fdiBuild3DGrid"}, {true, 20000, 20000, 0, "fdiBuild2DGrid"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.routine);
    // Emptied for each case, so that the single message expected below comes from this build.
    ui.messages.clear();
    gridcreaterec p;
    p.is2D = c.is2D ? 1 : 0;
    p.numCellsX = c.nx, p.numCellsY = c.ny, p.numCellsZ = c.nz;
    p.lengthX = p.lengthY = p.lengthZ = 1000.0;
    EXPECT_FALSE(c.is2D ? fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false)
                        : fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
    // A refusal leaves no partly built grid behind.
    EXPECT_FALSE(geGrid(c.is2D).exists());
    EXPECT_TRUE(geGrid(c.is2D).nodes.empty());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find(c.routine), std::string::npos) << ui.messages[0].text;
  }
}

TEST_F(GridBuildQueryTest, TwoDimensionalGridTakesTheElevationAndPlaneCounts) {
  gridcreaterec p;
  p.is2D = 1;
  p.lengthX = 30.0, p.lengthY = 20.0;
  // The z count is given on purpose: a 2D build ignores it and stores 0, leaving 3 * 2 cells and 4
  // * 3 nodes.
  p.numCellsX = 3, p.numCellsY = 2, p.numCellsZ = 7;
  // Set before the build, because the nodes' z is taken from the grid's elevation.
  ge2DGrid().elevation = 4.5;
  ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
  const gridrec& g = ge2DGrid();
  EXPECT_EQ(g.countZ, 0);
  EXPECT_EQ(g.NumCells(), 6);
  EXPECT_EQ(g.NumNodes(), 12);
  for (const gridnoderec* n : g.nodes) EXPECT_DOUBLE_EQ(n->z(), 4.5);
  int ids[4];
  EXPECT_EQ(geGet2DNodeCellIds(1, ids, 0), 1);
  for (const gridcellrec* c : g.cells) EXPECT_TRUE(elIsGridCell2D(c));
}

// A node's z lies beside the records: the flat 2D grid keeps no z column, its nodes standing at the
// grid's elevation (and following it), until a node is given another z; the nodes set back to the
// grid's elevation drop the column again. The 3D grid's nodes each have their own z from the build.
TEST_F(GridBuildQueryTest, AFlat2DGridKeepsNoZColumnUntilANodeLeavesItsElevation) {
  ge2DGrid().elevation = 4.5;
  build2D(3, 2);
  gridrec& g = ge2DGrid();
  const auto zs = [&g] {
    std::vector<double> z;
    for (const gridnoderec* n : g.nodes) z.push_back(n->z());
    return z;
  };
  EXPECT_FALSE(g.nodes.hasOwnZ());
  g.nodes[4]->setZ(4.5);
  EXPECT_FALSE(g.nodes.hasOwnZ()) << "the grid's own elevation needs no column";
  g.elevation = 0.0;
  EXPECT_EQ(zs(), std::vector<double>(12, 0.0)) << "the nodes follow the flat grid";
  // The z is compared by its bits: -0.0 == 0.0 holds, yet the sign would be lost if the node went
  // on following the grid.
  g.nodes[4]->setZ(-0.0);
  ASSERT_TRUE(g.nodes.hasOwnZ()) << "a z of other bits, though equal, makes the column";
  EXPECT_TRUE(std::signbit(g.nodes[4]->z()));
  EXPECT_FALSE(std::signbit(g.nodes[3]->z()));
  g.elevation = 7.0;
  EXPECT_EQ(zs(), std::vector<double>(12, 0.0)) << "with their own z the nodes stay where they are";
  // The grid's elevation is already 7, so the nodes now all stand at it and need no column of
  // their own.
  Grid2DElevationAdapter().SetNodeElevations(7.0);
  EXPECT_FALSE(g.nodes.hasOwnZ());
  EXPECT_EQ(g.nodes.z.capacity(), 0u) << "the column's memory goes";
  EXPECT_EQ(zs(), std::vector<double>(12, 7.0));

  build3D(2, 2, 2, 1, 2, 3, 0);
  EXPECT_TRUE(ge3DGrid().nodes.hasOwnZ());
  EXPECT_EQ(ge3DGrid().nodes.z.size(), ge3DGrid().nodes.size());
  daDelete3DGridData(0);
  // Capacity is checked rather than size, since clearing a vector would empty it but keep its
  // memory.
  EXPECT_EQ(ge3DGrid().nodes.z.capacity() + ge3DGrid().nodes.scalars.capacity(), 0u) << "a deleted grid's columns go";
  const gridnoderec loose;
  EXPECT_EQ(loose.id(), -1) << "a record in no grid's array";
  EXPECT_EQ(loose.z(), 0.0);
}

TEST_F(GridBuildQueryTest, LargeTwoDimensionalGridShowsProgressForItsNodesAndItsCells) {
  // Past 10000 nodes the nodes show progress, past 10000 cells the cells too.
  struct Case {
    int nx, ny, shown;
  } cases[] = {{99, 99, 0}, {100, 100, 1}, {101, 100, 2}};
  // The limits are passed only above 10000. 99 x 99 has exactly 10000 nodes and shows nothing; 100
  // x 100 has 10201 nodes but just 10000 cells and shows one; 101 x 100 has 10302 nodes and 10100
  // cells and shows both.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nx);
    ShownCounter bar;
    utSetProgressWindow(&bar);
    build2D(c.nx, c.ny);
    // The counter is local to the loop body, so it is taken out before it goes out of scope.
    utSetProgressWindow(nullptr);
    EXPECT_EQ(bar.shown, c.shown);
    const gridrec& g = ge2DGrid();
    ASSERT_EQ(g.NumCells(), c.nx * c.ny);
    for (int id = 1; id <= g.NumCells(); ++id) EXPECT_EQ(static_cast<int>(g.cells[id - 1]->id()), id);
    for (int id = 1; id <= g.NumNodes(); ++id) EXPECT_EQ(g.nodes[id - 1]->id(), id);
    daDelete2DGridData();
  }
}

TEST_F(GridBuildQueryTest, ActivityFromAShortSourceLeavesTheRestActive) {
  build3D(2, 2, 1);
  gridrec& g = ge3DGrid();
  const std::vector<unsigned char> two = {0, 1};
  // Two flags for four cells: cells 3 and 4 have none and stay active.
  g.BuildActiveCells(&two);
  EXPECT_FALSE(g.IsCellActive(1));
  EXPECT_TRUE(g.IsCellActive(2));
  EXPECT_TRUE(g.IsCellActive(4));
  // Ids outside 1 to 4 read as active too, so a caller cannot take an inactive answer as a sign of
  // a bad id.
  EXPECT_TRUE(g.IsCellActive(0));
  EXPECT_TRUE(g.IsCellActive(5));
}

}  // namespace
