// The top-layer cells of the 3D grid that a polygon covers or an arc crosses.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/gridcells/ArcGridCells.h"
#include "map/features/gridcells/PolygonGridCells.h"
#include "platform/RecordingUserInterface.h"

namespace {

using Corners = std::vector<std::pair<double, double>>;

// A 4 x 3 x 2 grid of 10 x 10 cells from the origin, i along x and j along y.
class PolygonGridCellsTest : public ::testing::Test {
 protected:
  // The grid is global state, which is why the calls under test take no grid argument. A failed
  // build is a fatal failure here, and GoogleTest then skips the test body.
  void SetUp() override {
    gridcreaterec p;
    p.numCellsX = 4, p.numCellsY = 3, p.numCellsZ = 2;
    // 40 / 4, 30 / 3 and 20 / 2 make each cell 10 long on all axes, so a whole cell has a plan
    // area of 100.
    p.lengthX = 40.0, p.lengthY = 30.0, p.lengthZ = 20.0;
    // The negative k axis makes k run against the third axis, so k = 1 is the top layer.
    p.iAxis = 1, p.jAxis = 2, p.kAxis = -3;
    ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
  }
  // Removes the global grid so that the next test builds its own.
  void TearDown() override { daDelete3DGridData(0); }
  fpolyrec* polygon(Corners outside) { return b.Polygon(CoverageBuilder::Along(b.Ring(outside))); }
  RecordingUserInterface ui;
  CoverageBuilder b;
};

TEST_F(PolygonGridCellsTest, APolygonAroundTheGridListsEveryTopLayerCellWhole) {
  fegridcells result;
  ASSERT_TRUE(feIntersectFpolyWithGrid(polygon({{-5, -5}, {-5, 50}, {60, 50}, {60, -5}}), result));
  // 4 x 3 cells: the second layer is left out. Cells, areas and fractions are parallel, with one
  // entry in each per listed cell.
  ASSERT_EQ(result.cells.size(), 12u);
  for (std::size_t n = 0; n < result.cells.size(); ++n) {
    ASSERT_NE(result.cells[n], nullptr);
    EXPECT_EQ(result.cells[n]->k(), 1) << "top layer";
    EXPECT_EQ(result.areas[n], 100.0);
    EXPECT_EQ(result.fractions[n], 1.0);
  }
  EXPECT_EQ(result.cells[0]->i(), 1);
  EXPECT_EQ(result.cells[1]->i(), 1) << "the first plan axis outermost";
  // j runs fastest, so the second entry is (1, 2) and not (2, 1).
  EXPECT_EQ(result.cells[1]->j(), 2);
}

TEST_F(PolygonGridCellsTest, APolygonOutsideTheGridListsNothing) {
  fegridcells result;
  // No overlap is a successful result with empty lists, not a failure.
  ASSERT_TRUE(feIntersectFpolyWithGrid(polygon({{100, 100}, {100, 110}, {110, 110}, {110, 100}}), result));
  EXPECT_TRUE(result.cells.empty());
  EXPECT_TRUE(result.areas.empty());
  EXPECT_TRUE(result.fractions.empty());
}

TEST_F(PolygonGridCellsTest, CellsAreClippedToTheLoopsAndHoles) {
  const struct {
    const char* name;
    Corners outside;
    std::vector<Corners> holes;
    std::size_t cells;
    double totalArea;
  } cases[] = {
      {"inside one cell", {{12, 12}, {12, 16}, {16, 16}, {16, 12}}, {}, 1, 16.0},
      {"across four cells", {{5, 5}, {5, 15}, {15, 15}, {15, 5}}, {}, 4, 100.0},
      // The hole holds cells (2, 2) and (3, 2) whole: those two are not listed.
      {"hole of whole cells", {{-1, -1}, {-1, 31}, {41, 31}, {41, -1}}, {{{8, 8}, {32, 8}, {32, 22}, {8, 22}}}, 10,
       1200.0 - 24.0 * 14.0},
      {"hole cutting cells", {{0, 0}, {0, 30}, {40, 30}, {40, 0}}, {{{5, 5}, {15, 5}, {15, 15}, {5, 15}}}, 12, 1100.0},
  };
  for (const auto& c : cases) {
    CoverageBuilder local;
    fpolyrec* p = local.Polygon(CoverageBuilder::Along(local.Ring(c.outside)));
    // Points to the place where the next hole is to be hung, so the first hole needs no special
    // case and the holes keep their order.
    finsidelooprec** next = &p->insideLoops;
    for (const Corners& hole : c.holes) {
      *next = new finsidelooprec{CoverageBuilder::Chain(p, CoverageBuilder::Along(local.Ring(hole))), nullptr};
      next = &(*next)->next;
    }
    fegridcells result;
    ASSERT_TRUE(feIntersectFpolyWithGrid(p, result)) << c.name;
    EXPECT_EQ(result.cells.size(), c.cells) << c.name;
    EXPECT_NEAR(std::accumulate(result.areas.begin(), result.areas.end(), 0.0), c.totalArea, 1e-9) << c.name;
    for (std::size_t n = 0; n < result.cells.size(); ++n)
      EXPECT_NEAR(result.fractions[n], result.areas[n] / 100.0, 1e-12) << c.name;
  }
}

TEST_F(PolygonGridCellsTest, TheGridWalkListsTheCellsAlongAnEdgeInOrder) {
  // The edge passes exactly through the corner (10, 10), so the walk steps diagonally from (1, 1)
  // to (2, 2) without listing (1, 2) or (2, 1).
  const std::vector<fegridposition> cells = feGridWalkEdge(-5, 5, 25, 15);
  std::vector<std::pair<int, int>> got;
  for (const fegridposition& c : cells) got.emplace_back(c.first, c.second);
  // From x = 0 (y = 6.67) to x = 25 (y = 15): crosses y = 10 at x = 10.
  EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 2}}));
  // The edge spans the grid's whole y range but stays at negative x, so it meets no cell.
  EXPECT_TRUE(feGridWalkEdge(-5, -5, -1, 50).empty());
  EXPECT_EQ(feGridWalkEdge(11, 11, 12, 12).size(), 1u);
}

TEST_F(PolygonGridCellsTest, ArcsGiveTheirCellsWithLengthsAndPlacesAlongThem) {
  const struct {
    const char* name;
    std::pair<double, double> start, end;
    std::initializer_list<std::pair<double, double>> vertices;
    std::vector<std::pair<int, int>> cells;  // i, j
    // A position is the middle of the piece as a fraction of the arc's length. For the first arc
    // of length 20 the pieces 5, 10, 5 have their middles at 2.5, 10 and 17.5: 0.125, 0.5 and
    // 0.875.
    std::vector<double> lengths, positions;
  } cases[] = {
      {"along a row across three columns", {5, 5}, {25, 5}, {}, {{1, 1}, {2, 1}, {3, 1}}, {5, 10, 5},
       {0.125, 0.5, 0.875}},
      {"a vertex inside one cell", {2, 5}, {8, 5}, {{5, 7}}, {{1, 1}}, {2 * std::hypot(3.0, 2.0)}, {0.5}},
      // Three segments stay in the second cell across two vertices: one entry of 5 + 3 + 5.
      {"back into a cell it left", {5, 5}, {5, 8}, {{15, 5}, {15, 8}}, {{1, 1}, {2, 1}, {1, 1}}, {5, 13, 5},
       {2.5 / 23, 0.5, 20.5 / 23}},
      {"outside the grid", {100, 100}, {110, 110}, {}, {}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CoverageBuilder local;
    farcrec* arc = local.Arc(local.Node(c.start.first, c.start.second), local.Node(c.end.first, c.end.second), c.vertices);
    fearcgridcells result;
    // The return value is the number of entries; an arc outside the grid gives 0.
    ASSERT_EQ(feIntersectFarcWithGrid(arc, result), static_cast<int>(c.cells.size()));
    std::vector<std::pair<int, int>> cells;
    for (const gridcellrec* cell : result.cells) {
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(cell->k(), 1);
      cells.emplace_back(cell->i(), cell->j());
    }
    EXPECT_EQ(cells, c.cells);
    ASSERT_EQ(result.lengths.size(), c.lengths.size());
    for (std::size_t n = 0; n < c.lengths.size(); ++n) {
      EXPECT_NEAR(result.lengths[n], c.lengths[n], 1e-9);
      EXPECT_NEAR(result.positions[n], c.positions[n], 1e-9);
    }
  }
}

TEST_F(PolygonGridCellsTest, TheSegmentWalkGivesEntryAndExitParameters) {
  // The segment is 40 long and reaches the grid at x = 0, a quarter of the way. Parameters refer
  // to the whole segment, not to its part within the grid.
  const std::vector<fegridpiece> pieces = feWalkSegmentThroughGrid(-10, 5, 30, 5);
  // The segment ends exactly on x = 30, and the fourth column gets no piece of zero length.
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_DOUBLE_EQ(pieces[0].enter, 0.25);
  EXPECT_DOUBLE_EQ(pieces[0].leave, 0.5);
  EXPECT_DOUBLE_EQ(pieces[2].enter, 0.75);
  EXPECT_DOUBLE_EQ(pieces[2].leave, 1.0);
}

}  // namespace
