// The transport point sources/sinks in the shared stress-period data: setting them per period,
// the reuse byte, gathering them from the MODFLOW boundary conditions and clearing them.
#include <gtest/gtest.h>

#include <vector>

#include "TransportFixture.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/mt3d/simulation/PointSources.h"

namespace {

// Drives the point source calls against the stress-period data that the flow and transport models
// share, and reads the results back from each period's list. Values come in as one series per
// species and are stored as one record per cell and type in each period, holding one value per
// species. The tests depend on the index that finds a record again, on the byte that says a period
// repeats the one before, and on gathering that skips occupied cells.
constexpr int kBcWellList = 3;

class PointSourcesTest : public TransportFixture {
 protected:
  // A transport simulation on a 3 x 2 x 2 MODFLOW grid of three stress periods with two species.
  void SetUp() override {
    TransportFixture::SetUp();
    newSimulation(3, 2, 2);
    mfSimulation()->steadyState = 0;
    // Three periods are the base of the expected values: a full series has three values, and every
    // list check runs over periods 0 to 2.
    mfSetNumStressPeriods(3);
    mtNewSimulation();
    mtSpecies() = speciesOf({{"a", true}, {"b", true}});
  }
  static EMfModelData& data() { return *mfModelData(); }
  // This refers to the live list, so each check sees what the latest call left there.
  static const std::vector<mfpointsourcerec>& list(int p) { return *data().GetMt3dSources(p); }
  // Cell ids count from 1 and the grid's vector from 0, so cell(4) is cells[3].
  static gridcellrec* cell(int id) { return ge3DGrid().cells[static_cast<std::size_t>(id - 1)]; }
};

TEST_F(PointSourcesTest, SettingAllPeriodsAddsOneRecordEachWithItsOwnPeriodsValue) {
  // A first argument of -1 sets every period; 0 or more picks one period, counted from 0. The
  // series are indexed by species, then period, so period 0 takes {1, 10} and period 2 takes {3,
  // 30}.
  mtSetCellPointSource(-1, 1, 1, 1, 2, {{1.0, 2.0, 3.0}, {10.0, 20.0, 30.0}}, kPointSourceWell);
  for (int p = 0; p < 3; ++p) {
    ASSERT_EQ(list(p).size(), 1u);
    EXPECT_EQ(list(p)[0].cell, geGet3DCell(1, 1, 1));
    EXPECT_EQ(list(p)[0].typeCode, kPointSourceWell);
    EXPECT_EQ(list(p)[0].values, (std::vector<double>{1.0 + p, 10.0 * (p + 1)}));
  }

  // The well record already exists, so its values are overwritten; the river call that follows
  // finds no record of its type in this cell and adds a second one.
  mtSetCellPointSource(-1, 1, 1, 1, 2, {{5.0, 5.0, 5.0}, {6.0, 6.0, 6.0}}, kPointSourceWell);
  mtSetCellPointSource(-1, 1, 1, 1, 2, {{7.0, 7.0, 7.0}, {8.0, 8.0, 8.0}}, kPointSourceRiver);
  ASSERT_EQ(list(2).size(), 2u) << "the same cell and type again adds none; another type stays apart";
  EXPECT_EQ(list(2)[0].values, (std::vector<double>{5.0, 6.0}));
  EXPECT_EQ(list(2)[1].values, (std::vector<double>{7.0, 8.0}));

  // With a single period chosen, the position in the series is no longer the period: period 1
  // takes 9 and 3, and the 4 is not used.
  mtSetCellPointSource(1, 1, 1, 1, 2, {{9.0, 4.0}, {3.0}}, kPointSourceWell);
  EXPECT_EQ(list(1)[0].values, (std::vector<double>{9.0, 3.0})) << "one period takes each series' first value";
  EXPECT_EQ(list(2)[0].values, (std::vector<double>{5.0, 6.0}));
}

// A series shorter than the periods, and a record holding fewer values than the species, once lost
// values or wrote past the record.
TEST_F(PointSourcesTest, AShortSeriesKeepsTheRecordsValueAndAShortRecordGrows) {
  mtSpecies() = speciesOf({{"a", true}});
  ASSERT_TRUE(mtAddCellPointSource(cell(2), kPointSourceSpecifiedConc));
  EXPECT_EQ(list(0)[0].values, (std::vector<double>{0.0}));

  // The record was made while there was one species, so it holds one value and has to grow to two.
  // The first series has nothing for period 2, so that period keeps its 0.0 while the second value
  // becomes 6.0.
  mtSetCellPointSource(-1, 1, 2, 1, 2, {{1.0, 2.0}, {4.0, 5.0, 6.0}}, kPointSourceSpecifiedConc);
  EXPECT_EQ(list(0)[0].values, (std::vector<double>{1.0, 4.0}));
  EXPECT_EQ(list(1)[0].values, (std::vector<double>{2.0, 5.0}));
  EXPECT_EQ(list(2)[0].values, (std::vector<double>{0.0, 6.0}));

  mtSetCellPointSource(-1, 1, 2, 1, 2, {}, kPointSourceWell);
  EXPECT_EQ(list(0).size(), 1u) << "no series: nothing";
}

TEST_F(PointSourcesTest, TheReuseByteFollowsTheComparisonWithThePreviousPeriod) {
  // The byte is set by hand beforehand so that any write to period 0, which has no predecessor,
  // would show.
  data().SetPointSourceFlag(0, true);
  mtSetCellPointSource(-1, 1, 1, 1, 2, {{1.0, 1.0, 2.0}, {3.0, 3.0, 3.0}}, kPointSourceWell);
  EXPECT_TRUE(data().GetPointSourceFlag(0)) << "period 1's byte is never changed";
  EXPECT_TRUE(data().GetPointSourceFlag(1));
  EXPECT_FALSE(data().GetPointSourceFlag(2));

  // Setting one period alone also renews the comparison: {1, 3.5} differs from period 0's {1, 3},
  // and putting 3.0 back makes them equal again.
  mtSetCellPointSource(1, 1, 1, 1, 2, {{1.0}, {3.5}}, kPointSourceWell);
  EXPECT_FALSE(data().GetPointSourceFlag(1)) << "one changed concentration";
  mtSetCellPointSource(1, 1, 1, 1, 2, {{1.0}, {3.0}}, kPointSourceWell);
  EXPECT_TRUE(data().GetPointSourceFlag(1));

  // A difference in an earlier record keeps the byte 0 when a later one is made equal.
  mtSetCellPointSource(-1, 2, 1, 1, 2, {{1.0, 1.0, 1.0}, {1.0, 1.0, 1.0}}, kPointSourceWell);
  // Period 1 now holds {8, 3} against {1, 3} in its first record. The next call leaves the second
  // record equal at {1, 1}, so a comparison of only the record just set would wrongly turn the
  // byte on.
  mtSetCellPointSource(1, 1, 1, 1, 2, {{8.0}, {3.0}}, kPointSourceWell);
  mtSetCellPointSource(1, 2, 1, 1, 2, {{1.0}, {1.0}}, kPointSourceWell);
  EXPECT_FALSE(data().GetPointSourceFlag(1));
}

TEST_F(PointSourcesTest, GatheringTakesEachFreeCellOnceWithOneZeroPerMobileSpecies) {
  // Cell 4 appears twice to test duplicates, and cell 6 gets a record of another type below, so
  // only cells 4 and 5 are left to gather.
  const std::vector<int> ids{4, 4, 5, 6};
  const BcCellSeries series(ids.size(), std::vector<double>(3, 1.0));
  ASSERT_TRUE(data().AddBcCells(kBcWellList, ids, {}, {}, {}, {}, &series));
  mtSpecies() = speciesOf({{"a", true}, {"b", true}, {"c", false}});
  ASSERT_TRUE(mtAddCellPointSource(cell(6), kPointSourceSpecifiedConc));
  // Gathering must not take this mark as a sign that the cell was already visited, or cell 5 would
  // be missing from the result.
  cell(5)->flag = 1;  // a mark left by some earlier user

  std::vector<mtpointsourcerec> records;
  ASSERT_EQ(mtiGetModflowSourceSinks(records, kPointSourceWell), 2);
  EXPECT_EQ(records[0].cell, cell(4)) << "two entries in one cell: one record";
  EXPECT_EQ(records[1].cell, cell(5));
  EXPECT_EQ(records[1].typeCode, kPointSourceWell);
  EXPECT_EQ(records[1].values, (std::vector<double>{0.0, 0.0}));
  EXPECT_EQ(mtiGetModflowSourceSinks(records, kPointSourceGeneralHead), 0);

  // An ibound below 0 makes these constant head cells. Cell 6 is still passed over, because a
  // record of any type occupies a cell for gathering.
  for (int id : {1, 6}) mfCellRecord(cell(id))->ibound = -1;
  mtSpecies() = speciesOf({{"c", false}});
  std::vector<mtpointsourcerec> heads;
  ASSERT_EQ(mtiGetModflowSourceSinks(heads, kPointSourceConstantHead), 1) << "cell 6 has a record already";
  EXPECT_EQ(heads[0].cell, cell(1));
  EXPECT_EQ(heads[0].values, (std::vector<double>{0.0})) << "no mobile species: one zero";

  // Each period already holds the record of cell 6, so the two gathered ones bring it to three,
  // with cell 5 last at index 2.
  mtiAddSourceSinksToAllPeriods(2, records);
  for (int p = 0; p < 3; ++p) EXPECT_EQ(list(p).size(), 3u);
  EXPECT_EQ(list(2)[2].cell, cell(5));
  mtClearPointSourceSinks();
  for (int p = 0; p < 3; ++p) EXPECT_TRUE(list(p).empty());
}

TEST_F(PointSourcesTest, RemovingTakesTheSourceFromEveryPeriodAndFindsItNoMore) {
  mtSetCellPointSource(-1, 1, 1, 1, 2, {{1.0, 1.0, 1.0}, {2.0, 2.0, 2.0}}, kPointSourceWell);
  mtSetCellPointSource(-1, 1, 2, 1, 2, {{1.0, 1.0, 1.0}, {2.0, 2.0, 2.0}}, kPointSourceWell);
  // The result is 1 although the record leaves three periods; a second removal and a null cell
  // both give 0.
  EXPECT_EQ(mtRemoveCellPointSource(geGet3DCell(1, 1, 1), kPointSourceWell), 1);
  EXPECT_EQ(mtRemoveCellPointSource(geGet3DCell(1, 1, 1), kPointSourceWell), 0);
  EXPECT_EQ(mtRemoveCellPointSource(nullptr, kPointSourceWell), 0);
  // Removal moved the record of cell (1, 2, 1) from position 1 to 0. A stale index would miss it
  // here and could add a duplicate.
  mtSetCellPointSource(-1, 1, 2, 1, 2, {{4.0, 4.0, 4.0}, {5.0, 5.0, 5.0}}, kPointSourceWell);
  ASSERT_EQ(list(1).size(), 1u) << "the index follows the removal";
  EXPECT_EQ(list(1)[0].values, (std::vector<double>{4.0, 5.0}));
}

}  // namespace
