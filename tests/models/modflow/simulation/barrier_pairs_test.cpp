// Barrier rows checked against the grid, cell pairs in their order, and the barrier data rebuilt and
// searched by pair.
#include <gtest/gtest.h>

#include <vector>

#include "ModflowFixture.h"
#include "geom/grid/GridQueries.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/simulation/BarrierPairs.h"

namespace {

// Checks barrier rows against grid limits, then turns rows and cells into ordered pairs and
// rebuilds the barrier lists from them. Ordering the two cells of a pair is what lets duplicates
// be recognised and a barrier be found from either side. The tests that use cells need a
// simulation first, while the row check works from the three grid sizes alone.
class BarrierPairsTest : public ModflowFixture {};

TEST_F(BarrierPairsTest, RowsOutsideTheGridMarkTheirCellAndNonNeighboursTheWholeRow) {
  struct Case {
    const char* name;
    // A row lists k, i1, j1, i2, j2. The marks use one bit for each in that order, from 0x01 for k
    // to 0x10 for j2, so 0x1F marks the whole row.
    mfbarrierrow row;
    unsigned char marks;
  } cases[] = {
      {"neighbours along j", {1, 2, 3, 2, 4}, 0x00},
      {"neighbours along i", {3, 5, 2, 4, 2}, 0x00},
      {"k = 0", {0, 2, 3, 2, 4}, 0x01},
      {"i1 past the rows", {1, 6, 3, 2, 4}, 0x02},
      {"j2 = 0", {1, 2, 1, 2, 0}, 0x10},
      {"in range, not neighbours", {1, 2, 3, 4, 3}, 0x1F},
      {"diagonal", {1, 2, 3, 3, 4}, 0x1F},
      {"one cell twice", {1, 2, 3, 2, 3}, 0x1F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The limits are 5 rows, 4 columns and 3 layers, so i = 5 is still valid and i = 6 is marked.
    EXPECT_EQ(mfCheckBarrierRows({c.row}, 5, 4, 3), std::vector<unsigned char>{c.marks});
  }
}

TEST_F(BarrierPairsTest, APairPutsTheLowerRowFirstAndSortsByLayerRowsThenColumns) {
  newSimulation(4, 5, 2);
  gridcellrec* upper = geGet3DCell(4, 2, 1);
  gridcellrec* lower = geGet3DCell(5, 2, 1);
  ASSERT_EQ(upper->i(), 4);
  const BarrierCellPair pair(lower, upper);
  EXPECT_EQ(pair.First(), upper);
  EXPECT_EQ(pair.Second(), lower);
  // Cells of different layers, or one cell given twice, do not make a complete pair.
  EXPECT_FALSE(BarrierCellPair(upper, geGet3DCell(4, 2, 2)).IsComplete());
  EXPECT_FALSE(BarrierCellPair(upper, upper).IsComplete());

  BarrierPairList pairs = {
      {BarrierCellPair(geGet3DCell(1, 1, 2), geGet3DCell(1, 2, 2)), 1.0},
      {BarrierCellPair(geGet3DCell(2, 2, 1), geGet3DCell(2, 3, 1)), 2.0},
      {BarrierCellPair(geGet3DCell(1, 3, 1), geGet3DCell(2, 3, 1)), 3.0},
      {BarrierCellPair(geGet3DCell(1, 1, 1), geGet3DCell(1, 2, 1)), 4.0},
      {BarrierCellPair(geGet3DCell(2, 3, 1), geGet3DCell(2, 2, 1)), 5.0},  // the pair of 2.0 again
      {BarrierCellPair(upper, nullptr), 6.0},
  };
  // Sorting also drops repeats and keeps the first value, so 5.0 disappears in favour of 2.0. The
  // pair with a null cell goes last. Within layer 1, rows 1-1 (4.0) come before rows 1-2 (3.0) and
  // rows 2-2 (2.0).
  mfSortBarrierPairs(pairs);
  std::vector<double> order;
  for (const auto& p : pairs) order.push_back(p.second);
  EXPECT_EQ(order, (std::vector<double>{4.0, 3.0, 2.0, 1.0, 6.0}));
}

TEST_F(BarrierPairsTest, RowsReplaceTheBarriersInPairOrderAndAreFoundEitherWayRound) {
  newSimulation(4, 5, 2);
  ASSERT_TRUE(mfInitializeBarrier());
  // This barrier is not among the new rows, so it must be gone after the replacement.
  mfAddNewBarrier(geGet3DCell(1, 1, 1), geGet3DCell(1, 2, 1), 9.0, nullptr);
  // The last two rows name the same cells in opposite order. One barrier results, with the first
  // value, 0.2, and the total is 2.
  ASSERT_TRUE(mfReplaceBarriers(mfBarrierRowPairs({{2, 1, 1, 1, 2, 0.1}, {1, 5, 2, 4, 2, 0.2}, {1, 4, 2, 5, 2, 0.3}})));
  EXPECT_EQ(mfBarrierData()->numBarriers, 2);
  const mfbarrierrec* first = mfHFBLayerEntry(1)->first.get();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->cell1, geGet3DCell(4, 2, 1));
  EXPECT_EQ(first->hydraulicCharacteristic, 0.2);
  EXPECT_EQ(mfHFBLayerEntry(2)->numBarriers, 1);
  EXPECT_EQ(mfFindBarrier(geGet3DCell(5, 2, 1), geGet3DCell(4, 2, 1)), first);
  EXPECT_FALSE(mfHasBarrier(geGet3DCell(1, 1, 1), geGet3DCell(1, 2, 1)));
  EXPECT_EQ(mfCollectBarrierPairs().size(), 2u);
}

}  // namespace
