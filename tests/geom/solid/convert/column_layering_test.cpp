/*
 * Layers grid columns from solid intersection lists written by hand, then reads the tops, bottoms,
 * materials and active flags back from the global 3D grid. A test first builds the grid, then
 * chains elevations and solids from the top down, and passes both to one conversion step. The
 * elevations come from the chain, not from the small boxes, which just carry layer ranges,
 * materials and bias. The smoothing tests skip the chain and set cell flags and elevations
 * directly.
 */
#include "SolidColumnFixture.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialRecords.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/solid/convert/ColumnLayering.h"
#include "geom/solid/convert/GridLayerSmoothing.h"

namespace {

using ColumnLayeringTest = SolidColumnTest;

// Cells are indexed from 0, so in a one-column grid index k is layer k + 1. The elevation is read
// from the cell's MODFLOW record, which exists because the fixture installs the grid edit
// observer.
double top(int cell) { return goiCellModflow(*ge3DGrid().cells[static_cast<std::size_t>(cell)]).top; }
bool topFixed(int cell) { return ge3DGrid().cells[static_cast<std::size_t>(cell)]->gridFlags & GRID_CELL_TOP_FIXED; }

// A record takes the first layer of the solid below it, here 1 and 3. The bottom record has no
// solid below and gets one past the last layer, 5 + 1 = 6.
TEST_F(ColumnLayeringTest, StackedSolidsAreNumberedByTheirLayerRanges) {
  solidrec* upper = box(0, 0, 0, 1, 1, 1, 1, 2);
  solidrec* lower = box(0, 0, 0, 1, 1, 1, 3, 5);
  solidintersectlist list;
  chain(list, {30, 20, 0}, {upper, lower});
  int count = 0;
  ASSERT_TRUE(goiAssignIntersectionLayers(list, count));
  EXPECT_EQ(count, 3);
  EXPECT_EQ(list.head->layer, 1);
  EXPECT_EQ(list.head->next->layer, 3);
  EXPECT_EQ(list.tail->layer, 6);
  goiFreeIntersectList(list);
}

// The upper solid is 10 thick over layers 1 and 2, so its cells are 5 high with tops 30 and 25.
// The lower one is 20 thick over layers 3 to 5, which gives steps of 20 / 3 down from 20.
TEST_F(ColumnLayeringTest, BoundaryMatchingSplitsEachSolidEvenlyAndFixesItsTopCell) {
  column(5);
  solidrec* upper = box(0, 0, 0, 1, 1, 1, 1, 2, 2);
  solidrec* lower = box(0, 0, 0, 1, 1, 1, 3, 5, 3);
  solidintersectlist list;
  chain(list, {30, 20, 0}, {upper, lower});
  std::vector<int> ibound(5, 1);
  ASSERT_TRUE(goiMatchLayersToSolids(list, 0, ibound));
  const double tops[] = {30, 25, 20, 20 - 20.0 / 3, 20 - 40.0 / 3};
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(top(k), tops[k], 1e-9) << "layer " << k + 1;
  // Fixed tops mark the cells where a solid begins, layers 1 and 3. The tops in between come from
  // the even split and stay free to move.
  EXPECT_EQ((std::vector<bool>{topFixed(0), topFixed(1), topFixed(2), topFixed(3)}),
            (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(ge3DGrid().cells[1]->material, 2);
  EXPECT_EQ(ge3DGrid().cells[4]->material, 3);
  // A successful match uses the list up, so this test does not free it.
  EXPECT_EQ(list.head, nullptr);
}

// The solid is 10 thick. The top cell takes 0.8 of that, which is 8, and the remaining 2 is split
// evenly over the other two cells, 1 each.
TEST_F(ColumnLayeringTest, TopCellBiasGivesTheTopCellItsShare) {
  column(3);
  solidrec* solid = box(0, 0, 0, 1, 1, 1, 1, 3);
  solid->useTopCellBias = 1, solid->topCellBias = 0.8;
  solidintersectlist list;
  chain(list, {10, 0}, {solid});
  std::vector<int> ibound(3, 1);
  ASSERT_TRUE(goiMatchLayersToSolids(list, 0, ibound));
  EXPECT_DOUBLE_EQ(top(0) - top(1), 8.0);
  EXPECT_DOUBLE_EQ(top(1) - top(2), 1.0);
  EXPECT_DOUBLE_EQ(top(2) - goiCellModflow(*ge3DGrid().cells[2]).bottom, 1.0);
}

// The solid is 3.5 thick and gets three cells of about 1.167. A fourth would bring them to 0.875,
// below the 1.0 passed in. The two cells left under the solid are switched off in ibound.
TEST_F(ColumnLayeringTest, GridOverlayDividesTheSolidsEvenlyAndDeactivatesTheRest) {
  column(5);
  solidrec* solid = box(0, 0, 0, 1, 1, 1);
  solidintersectlist list;
  chain(list, {3.5, 0}, {solid});
  std::vector<int> ibound(5, 1);
  ASSERT_TRUE(goiSubdivideColumn(list, 0, ibound, 1.0));
  EXPECT_DOUBLE_EQ(top(1), 3.5 - 3.5 / 3);
  EXPECT_EQ(ibound, (std::vector<int>{1, 1, 1, 0, 0}));
  // The material step runs on the same list after the subdivision, so the subdivision must leave
  // the records in place.
  EXPECT_TRUE(goiOverlayMaterials(list, 0));
}

TEST_F(ColumnLayeringTest, AZeroVerticalKInAnEquivalentCellStopsWithItsWarning) {
  column(1);
  solidrec* upper = box(0, 0, 0, 1, 1, 1, 1, 1, 4);
  solidrec* lower = box(0, 0, 0, 1, 1, 1, 1, 1, 5);
  mlGetMaterialById(4)->name = "clay";
  mlGetMaterialById(4)->modflow->vertK = 0.0;
  mlGetMaterialById(5)->modflow->vertK = 1.0;
  soSetSolidName(upper, "cap");
  mfcellrec& cell = goiCellModflow(*ge3DGrid().cells[0]);
  // The cell spans 10 to 0 and so holds both solids, 10 to 5 and 5 to 0. That forces an equivalent
  // value to be computed, and a layer with zero vertical conductivity cannot be divided by.
  cell.top = 10, cell.bottom = 0;
  solidintersectlist list;
  chain(list, {10, 5, 0}, {upper, lower});
  EXPECT_FALSE(goiOverlayEquivalentK(list, 0));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Material 'clay' assigned to Solid 'cap' has a vertical hydraulic conductivity value of zero. Aborting "
            "Solids->MODFLOW command.");
}

// No cell in this row has been given elevations or a material, so there is no neighbour to take
// them from. Zero iterations leave ibound alone, while five switch off the three cells with a
// single message between them.
TEST_F(ColumnLayeringTest, SmoothingWithoutIterationsChangesNothingAndStrandedCellsWarnOnce) {
  gridcreaterec p;
  p.is2D = 0, p.numCellsX = 3, p.numCellsY = 1, p.numCellsZ = 1, p.lengthX = 30, p.lengthY = 10, p.lengthZ = 10;
  ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
  std::vector<int> ibound(3, 1);
  goiSmoothGridLayers(ibound, 0.0, 0);
  EXPECT_EQ(ibound, (std::vector<int>{1, 1, 1}));
  EXPECT_TRUE(ui.messages.empty());
  goiSmoothGridLayers(ibound, 0.0, 5);
  EXPECT_EQ(ibound, (std::vector<int>{0, 0, 0}));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("was stranded. The cell did not intersect any solids."), std::string::npos);
}

// A lower cell no solid reached, between two assigned cells of its row, takes the elevations midway
// between theirs and their material; the cell above follows its new top. Fixed tops stay.
TEST_F(ColumnLayeringTest, AnUnassignedCellBetweenAssignedNeighboursTakesTheirMean) {
  gridcreaterec p;
  p.is2D = 0, p.numCellsX = 3, p.numCellsY = 1, p.numCellsZ = 2, p.lengthX = 30, p.lengthY = 10, p.lengthZ = 20;
  ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
  std::vector<int> row;  // the cells of layer 2 from west to east
  const GridCellArray& cells = ge3DGrid().cells;
  // Layer 1 gets fixed tops, so smoothing may move the bottoms of those cells but not their tops.
  for (int c = 0; c < static_cast<int>(cells.size()); ++c)
    if (cells[static_cast<std::size_t>(c)]->k() == 2)
      row.push_back(c);
    else
      cells[static_cast<std::size_t>(c)]->gridFlags |= GRID_CELL_TOP_FIXED;
  ASSERT_EQ(row.size(), 3u);
  // The middle entries are placeholders that are never written, as the loop visits indices 0 and
  // 2. The expected means are (4 + 8) / 2 = 6 for the top and (0 + 2) / 2 = 1 for the bottom.
  const double tops[] = {4, 0, 8}, bottoms[] = {0, 0, 2};
  for (std::size_t n : {0u, 2u}) {
    gridcellrec& side = *cells[static_cast<std::size_t>(row[n])];
    // Both flags are needed for a side cell to stand for one a solid has reached: its top is held
    // and its material counts as set.
    side.gridFlags |= GRID_CELL_TOP_FIXED | GRID_CELL_PROPERTIES_SET;
    side.material = 5;
    goiCellModflow(side).top = tops[n], goiCellModflow(side).bottom = bottoms[n];
  }
  // Half of the six cells is one layer, so subtracting 3 gives the cell directly above. This
  // relies on layer 1 being stored before layer 2.
  const int middle = row[1], above = middle - static_cast<int>(cells.size()) / 2;
  const double fixedTop = top(above);
  std::vector<int> ibound(cells.size(), 1);
  goiSmoothGridLayers(ibound, 0.0, 1);
  EXPECT_NEAR(top(middle), 6.0, 1e-9);
  EXPECT_NEAR(goiCellModflow(*cells[static_cast<std::size_t>(middle)]).bottom, 1.0, 1e-9);
  EXPECT_NEAR(goiCellModflow(*cells[static_cast<std::size_t>(above)]).bottom, 6.0, 1e-9);
  EXPECT_EQ(top(above), fixedTop);
  EXPECT_EQ(cells[static_cast<std::size_t>(middle)]->material, 5);
  EXPECT_TRUE(ui.messages.empty());
}

// At 5 of 20 along the line the value is 2 + 4 * 5 / 20 = 3. In the last case both ends coincide,
// so there is no length to divide by, and the common value 6 must still come back.
TEST_F(ColumnLayeringTest, InterpolationAlongALineWeighsByPlanDistance) {
  Point3d west{0, 0, 0}, east{20, 0, 0};
  EXPECT_DOUBLE_EQ(goiInterpolateAlongLine(2.0, 6.0, west, east, Point3d{10, 0, 0}), 4.0);
  EXPECT_DOUBLE_EQ(goiInterpolateAlongLine(2.0, 6.0, west, east, Point3d{5, 0, 0}), 3.0);
  EXPECT_DOUBLE_EQ(goiInterpolateAlongLine(6.0, 6.0, west, west, Point3d{5, 0, 0}), 6.0);
}

}  // namespace
