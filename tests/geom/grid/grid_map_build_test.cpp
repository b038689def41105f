// Adaptive cell edges from refine points and the grids built from them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GridFixture.h"
#include "geom/grid/GridAdaptiveBuild.h"
#include "geom/grid/GridPolygonItems.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/RefinePoints.h"
#include "geom/mesh/ElementRecords.h"

namespace {

// Makes a refine point in one line for the tables below. The kind defaults to centred, where the
// point is the middle of a cell; points meant as a cell edge have to pass kRefineBoundary.
refinepointrec refine(double position, double base, double bias, double maxSize, int kind = kRefineCentred) {
  refinepointrec r;
  r.position = position, r.baseSize = base, r.bias = bias, r.maxSize = maxSize, r.kind = kind;
  return r;
}

// Compares with a tolerance because the edges come from floating-point division. The size check
// returns from this helper alone, which keeps the loop within bounds; the calling test goes on.
void expectEdges(const std::vector<double>& actual, const std::vector<double>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << "edge " << i;
}

struct EdgeCase {
  const char* name;
  RefinePoints centres, boundaries;
  std::vector<double> edges;
};

// A centred point at 50 with size 10 takes the cell 45..55; the 45 left on each side becomes five
// cells of 9, since four would exceed the maximum of 10. A boundary point at 50 leaves two halves
// of five cells of 10. The point at 3 would start its cell at -2, so the cell is cut to 0..8 and
// the other 92 is split into ten cells of 9.2.
TEST(RefinePoints, EdgesFollowTheRefineCellsAndTheirGrowth) {
  const EdgeCase cases[] = {
      {"centred point in the middle", {refine(50, 10, 1, 10)}, {}, {0, 9, 18, 27, 36, 45, 55, 64, 73, 82, 91, 100}},
      {"boundary point in the middle",
       {},
       {refine(50, 10, 1, 10, kRefineBoundary)},
       {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
      {"centred point nearer to 0 than half its cell",
       {refine(3, 10, 1, 10)},
       {},
       {0, 8, 17.2, 26.4, 35.6, 44.8, 54, 63.2, 72.4, 81.6, 90.8, 100}},
      {"two points at one place make one refine cell",
       {refine(50, 10, 1, 10), refine(50, 10, 1, 10)},
       {},
       {0, 9, 18, 27, 36, 45, 55, 64, 73, 82, 91, 100}},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingUserInterface ui;
    // The table is const while the call is handed modifiable lists, so each case works on copies.
    RefinePoints centres = c.centres, boundaries = c.boundaries;
    std::vector<double> edges = {0, 100};
    // The call replaces the two starting edges by the full list and returns the number of cells,
    // one less than the number of edges.
    EXPECT_EQ(fdiAdaptiveEdges(edges, 100, centres, boundaries), static_cast<int>(c.edges.size()) - 1);
    expectEdges(edges, c.edges);
  }
}

TEST(RefinePoints, TheGapBetweenTwoPointsIsSharedByTheirBiases) {
  // Biases 1 and 3 over a gap of 40: 10 belongs to the first point, 30 to the second.
  RefinePoints boundaries = {refine(0, 10, 1, 10, kRefineBoundary), refine(40, 10, 3, 30, kRefineBoundary)};
  RefinePoints centres;
  std::vector<double> edges;
  fdiAdaptiveEdges(edges, 40, centres, boundaries);
  ASSERT_GE(edges.size(), 3u);
  EXPECT_DOUBLE_EQ(edges[1], 10.0);
  EXPECT_DOUBLE_EQ(edges.back(), 40.0);
}

// The ends belong to the range: 0 and 100 stay, while -1 and 101 go. The centre warning comes
// before the boundary warning, and the checks rely on that order.
TEST(RefinePoints, OutOfRangePointsAreDroppedWithAWarningEach) {
  RecordingUserInterface ui;
  RefinePoints centres = {refine(-1, 10, 1, 10), refine(0, 10, 1, 10), refine(100, 10, 1, 10)};
  RefinePoints boundaries = {refine(101, 10, 1, 10, kRefineBoundary)};
  fdiFilterRefinePoints(centres, 100, boundaries);
  ASSERT_EQ(centres.size(), 2u);
  EXPECT_EQ(centres[0].position, 0.0);
  EXPECT_EQ(centres[1].position, 100.0);
  EXPECT_TRUE(boundaries.empty());
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "Out of range cell center refine point detected.");
  EXPECT_EQ(ui.messages[1].text, "Out of range cell boundary refine point detected.");
}

// The point at 63 is only 3 away from the one at 60, with cells of 10, and is dropped in favour of
// the earlier entry. The boundary point at 40 is 20 away from both neighbours and stays, sorted in
// between them.
TEST(RefinePoints, MergingDropsNearDuplicatesAndSortsBoth) {
  RefinePoints centres = {refine(60, 10, 1, 10), refine(20, 10, 1, 10), refine(63, 10, 1, 10)};
  RefinePoints boundaries = {refine(40, 10, 1, 10, kRefineBoundary)};
  RefinePoints merged;
  fdiMergeRefinePoints(boundaries, centres, merged);
  ASSERT_EQ(merged.size(), 3u);
  EXPECT_EQ(merged[0].position, 20.0);
  EXPECT_EQ(merged[1].position, 40.0);
  EXPECT_EQ(merged[2].position, 60.0);
}

class MapGridBuildTest : public GridFixture {};

// An axis needs either refine points or a cell count. X has a point despite its count of 0, Z has
// a count of 4, and Y has neither, so one error names Y; giving Y a count of 2 clears it.
TEST_F(MapGridBuildTest, AxesWithoutRefinePointsOrCountsAreRefusedOneErrorEach) {
  gridcreaterec p;
  p.iAxis = 1, p.jAxis = 2, p.kAxis = 3;
  p.cellsI = 0, p.cellsJ = 0, p.cellsK = 4;
  p.refineCentreX = {refine(5, 1, 1, 1)};
  EXPECT_FALSE(fdiCheck3DRefineInfo(p));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Error in grid poly file.  Information to define cell size in the Y-dimension is not sufficient.");
  p.cellsJ = 2;
  EXPECT_TRUE(fdiCheck3DRefineInfo(p));
}

// The refine point overrides the count of 7 along x and gives the 11 cells of the centred case
// above, hence 11 x 3 x 2 = 66 cells. Edge 6 is the upper side of the refine cell 45..55.
TEST_F(MapGridBuildTest, A3DGridTakesAdaptiveEdgesAlongXAndEvenCellsElsewhere) {
  gridcreaterec p;
  p.iAxis = 1, p.jAxis = 2, p.kAxis = 3;
  p.lengthX = 100, p.lengthY = 30, p.lengthZ = 20;
  p.cellsI = 7, p.cellsJ = 3, p.cellsK = 2;
  p.refineCentreX = {refine(50, 10, 1, 10)};
  ASSERT_TRUE(fdiBuild3DAdaptiveGrid(p));
  const gridrec& g = ge3DGrid();
  EXPECT_EQ(g.countX, 11);
  EXPECT_EQ(g.countY, 3);
  EXPECT_EQ(g.countZ, 2);
  expectEdges(g.edgesY, {0, 10, 20, 30});
  EXPECT_EQ(g.NumCells(), 66);
  EXPECT_NEAR(g.edgesX[6], 55.0, 1e-9);
}

// The messages of both rounds add up in the fixture's recorder, so they are counted after the
// loop; the 3D round runs first and owns entry 0.
TEST_F(MapGridBuildTest, ANegativeCountIsRefusedAndLeavesNoGrid) {
  for (bool is2D : {false, true}) {
    SCOPED_TRACE(is2D ? "2D" : "3D");
    gridcreaterec p;
    p.is2D = is2D;
    p.iAxis = 1, p.jAxis = 2, p.kAxis = 3;
    p.lengthX = p.lengthY = p.lengthZ = 10;
    p.cellsI = -2, p.cellsJ = 3, p.cellsK = 1;
    EXPECT_FALSE(is2D ? fdiBuild2DAdaptiveGrid(p) : fdiBuild3DAdaptiveGrid(p));
    EXPECT_FALSE(geGrid(is2D).exists());
  }
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "Error computing 3D grid: fdiBuild3DAdaptiveGrid");
}

// Here i runs along z and j along x, so the counts 2 and 4 end up in countZ and countX. The plane
// has no extent along y: the given length of 99 becomes 0 and the origin takes the elevation.
TEST_F(MapGridBuildTest, A2DGridInTheXZPlaneTakesItsYFromTheElevation) {
  ge2DGrid().elevation = 7.5;
  gridcreaterec p;
  p.is2D = 1;
  p.iAxis = 3, p.jAxis = 1;
  p.lengthX = 40, p.lengthY = 99, p.lengthZ = 20;
  p.cellsI = 2, p.cellsJ = 4;
  ASSERT_TRUE(fdiBuild2DAdaptiveGrid(p));
  const gridrec& g = ge2DGrid();
  EXPECT_EQ(g.originY, 7.5);
  EXPECT_EQ(g.lengthY, 0.0);
  EXPECT_EQ(g.countX, 4);
  EXPECT_EQ(g.countZ, 2);
}

}  // namespace

namespace {

TEST_F(MapGridBuildTest, PolygonMarksTheCellsOfTheChosenLayersInsideIt) {
  build3D(4, 4, 4, 1, 2, 3);
  // Visibility is cleared everywhere first, so a cell found visible afterwards was made so by the
  // polygon call.
  for (gridcellrec* c : ge3DGrid().cells) c->gridFlags &= static_cast<unsigned char>(~GRID_CELL_VISIBLE);
  // Around the centres of columns (1..2, 1..2); the centres of column 3 lie on its right edge.
  const Point3d polygon[4] = {{0, 0, 0}, {25, 0, 0}, {25, 25, 0}, {0, 25, 0}};
  std::vector<bool> bits;
  // Layers 2 to 3 are searched. Cells are 10 wide, so column 3 has its centre at 25, on the
  // polygon's edge, and stays out; columns 1 and 2 over two rows and two layers give 2 x 2 x 2 = 8
  // cells. The result bit of a cell is at its id less one.
  fdiFindGridItemsInPolygon(polygon, 4, false, 2, 3, bits);
  int marked = 0;
  for (const gridcellrec* c : ge3DGrid().cells) {
    const bool expected = c->i() <= 2 && c->j() <= 2 && c->k() >= 2 && c->k() <= 3;
    EXPECT_EQ(bits[c->id() - 1], expected) << c->i() << ' ' << c->j() << ' ' << c->k();
    EXPECT_EQ((c->gridFlags & GRID_CELL_VISIBLE) != 0, expected);
    marked += bits[c->id() - 1];
  }
  EXPECT_EQ(marked, 8);
}

}  // namespace
