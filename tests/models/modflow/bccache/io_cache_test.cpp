// The list-package import caches: entries per cell occurrence, period slots, use-last periods,
// stream segments and flushing a full cache.
#include "models/modflow/simulation/ModflowFixture.h"

#include "geom/grid/GridDeletion.h"
#include "models/modflow/bc/BcStore.h"
#include "models/modflow/bccache/StreamIOCache.h"

#include <memory>

namespace {

// The store's type index of the wells.
constexpr int kWell = 3;

class IoCacheTest : public ModflowFixture {
 protected:
  // A transient simulation of the periods on a grid of nx x ny cells in one layer.
  void transient(int nx, int ny, int periods) {
    newSimulation(nx, ny, 1);
    // Cleared so that the simulation is transient, which the tests with several periods rely on.
    mfSimulation()->steadyState = 0;
    mfSetNumStressPeriods(periods);
    occurrences.assign(static_cast<size_t>(nx) * ny, 0);
  }
  // The counts tell AddCell how often a cell has been listed in the current period. Left over from
  // the period before, they would make the first listing of a cell look like a further one and
  // give it a new entry.
  void nextPeriod(EMfBcIOCache& cache) {
    cache.NextStressPeriod();
    std::fill(occurrences.begin(), occurrences.end(), 0);
  }
  // Indexed by value row, entry and period; the tests read a well's flow from row 0.
  std::vector<BcCellSeries> wellValues() {
    std::vector<BcCellSeries> values;
    EXPECT_TRUE(mfModelData()->GetWellValues(&values));
    return values;
  }

  // One count per grid cell, handed to AddCell with each record. It must be sized to the grid of
  // the current test, which transient() does.
  std::vector<int> occurrences;
};

TEST_F(IoCacheTest, RepeatedCellsKeepTheirEntriesAndUnlistedCellsHoldZero) {
  transient(3, 2, 2);
  {
    // The cache writes what it still holds when it is destroyed. The block must therefore end
    // before the store is read, here and in the tests below.
    EMfBcIOCacheWell cache;
    nextPeriod(cache);
    cache.AddCell(5, "m5", "w", 0, 1.0, occurrences);
    // A second listing in the same period makes a second entry for cell 5 instead of overwriting
    // the first.
    cache.AddCell(5, "", "w", 0, 2.0, occurrences);
    cache.AddCell(6, "", "w", 0, 3.0, occurrences);
    nextPeriod(cache);
    // Listings are matched to entries by their order within the period: 10 goes to the first entry
    // of cell 5 and 20 to the second.
    cache.AddCell(5, "", "w", 0, 10.0, occurrences);
    cache.AddCell(5, "", "w", 0, 20.0, occurrences);
    cache.AddCell(99, "", "w", 0, 7.0, occurrences);  // outside the grid: dropped
    EXPECT_EQ(cache.NumEntries(), 3);
  }
  std::vector<int> ids;
  std::vector<std::string> mapIds;
  ASSERT_TRUE(mfModelData()->GetBcCellIds(kWell, &ids));
  ASSERT_TRUE(mfModelData()->GetBcMapIds(kWell, &mapIds));
  EXPECT_EQ(ids, (std::vector<int>{5, 5, 6}));
  // The empty map ids of later listings do not erase the "m5" given first.
  EXPECT_EQ(mapIds, (std::vector<std::string>{"m5", "", ""}));
  const std::vector<BcCellSeries> values = wellValues();
  EXPECT_EQ(values[0][0], (std::vector<double>{1.0, 10.0}));
  EXPECT_EQ(values[0][1], (std::vector<double>{2.0, 20.0}));
  // Cell 6 is listed in the first period only, so its second value is 0.0, not a repeat of 3.0.
  EXPECT_EQ(values[0][2], (std::vector<double>{3.0, 0.0}));
}

TEST_F(IoCacheTest, AReusingPeriodCopiesThePeriodBeforeIt) {
  transient(3, 2, 3);
  {
    EMfBcIOCacheRiv cache;
    nextPeriod(cache);
    cache.AddCell(2, 1.0, "r", 0, 5.0, 6.0, 7.0, occurrences);
    // A negative item count: the flag goes to the store, the values are repeated.
    nextPeriod(cache);
    mfModelData()->SetBcUseLast(1, 0, true);
    cache.RepeatLastPeriod(1);
    nextPeriod(cache);
    // The flag is given for this period too, now as false, and the new record goes to the entry
    // that cell 2 already has.
    mfModelData()->SetBcUseLast(2, 0, false);
    cache.AddCell(2, 1.0, "r", 0, 8.0, 9.0, 10.0, occurrences);
  }
  std::vector<BcCellSeries> values;
  ASSERT_TRUE(mfModelData()->GetRiverValues(&values));
  // Period 1 had no records and shows the 5.0 of period 0; period 2 has its own value again.
  EXPECT_EQ(values[0][0], (std::vector<double>{5.0, 5.0, 8.0}));
  EXPECT_EQ(values[2][0], (std::vector<double>{7.0, 7.0, 10.0}));
  EXPECT_TRUE(mfModelData()->GetBcUseLast(1, 0));
}

TEST_F(IoCacheTest, AStreamSegmentSeenLateHasNoFlowBefore) {
  transient(3, 2, 3);
  {
    EMfBcIOCacheStr cache;
    for (int p = 0; p < 3; ++p) {
      nextPeriod(cache);
      // The segment's flow arrives with its reach record, the second argument: 11, 12 and 13 over
      // the periods.
      cache.AddCell(1, 11.0 + p, 1.0, 2.0, 3.0, 4.0, 1, 1, 0, occurrences);
      if (p == 2) cache.AddCell(2, 22.0, 1.0, 2.0, 3.0, 4.0, 2, 1, 0, occurrences);
      // Each rewind makes the calls after it start from the first reach or segment of the period.
      // The segment counter is rewound twice, because the tributaries and the upstream segments
      // are separate passes over the same segments.
      cache.ResetReachCounter();
      cache.SetReachExtras(5.0, 6.0, 7.0 + p);
      cache.ResetSegmentCounter();
      // Two more than a segment keeps; ten are stored.
      const int many[12] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
      cache.AddTributaries(many, p == 2 ? 12 : 0);
      cache.ResetSegmentCounter();
      cache.SetUpstreamSegment(0);
      cache.SetUpstreamSegment(1);
    }
  }
  std::vector<int> ids, upstream, reaches;
  std::vector<std::vector<double>> flows;
  std::vector<std::vector<int>> tributaries;
  ASSERT_TRUE(mfModelData()->GetStreamSegments(&ids, &flows, &tributaries, &upstream));
  EXPECT_EQ(ids, (std::vector<int>{1, 2}));
  EXPECT_EQ(flows[0], (std::vector<double>{11.0, 12.0, 13.0}));
  // Segment 2 appears in the last period only. The flows before it are filled with 0.0, so the
  // list still has one flow per period.
  EXPECT_EQ(flows[1], (std::vector<double>{0.0, 0.0, 22.0}));
  EXPECT_EQ(tributaries[0].size(), 10u);
  EXPECT_EQ(upstream, (std::vector<int>{0, 1}));
  ASSERT_TRUE(mfModelData()->GetStreamReachSegmentIds(&reaches));
  EXPECT_EQ(reaches, (std::vector<int>{1, 2}));
  std::vector<BcCellSeries> values;
  ASSERT_TRUE(mfModelData()->GetStreamValues(&values));
  EXPECT_EQ(values[6][0], (std::vector<double>{7.0, 8.0, 9.0}));  // roughness
  EXPECT_EQ(values[3][1], (std::vector<double>{0.0, 0.0, 4.0}));  // top of the late reach
}

TEST_F(IoCacheTest, AFullCacheFlushesBeforeTheEndAndStoresWhatAnUnflushedOneWould) {
  // 20000 cells over 40 periods make 800000 values, enough for the cache to flush before period
  // 35.
  constexpr int kCells = 20000, kPeriods = 40, kLate = 19990;
  transient(200, 100, kPeriods);
  // Cell c is listed in period p unless (c + p) % 7 == 0; the last ten appear from period 30 on.
  const auto listed = [](int c, int p) { return (c + p) % 7 != 0 && (c < kLate || p >= 30); };
  // Halves and whole numbers of this size are exact in a double, so the comparison below needs no
  // tolerance.
  const auto flow = [](int c, int p) { return 0.5 * c + p; };
  bool flushedEarly = false;
  {
    EMfBcIOCacheWell cache;
    for (int p = 0; p < kPeriods; ++p) {
      nextPeriod(cache);
      // Cells found in the store while the cache is still alive can only have come from a flush
      // before the end.
      if (p == 35) flushedEarly = mfModelData()->GetNumBcs(kWell) > 0;
      for (int c = 0; c < kCells; ++c)
        if (listed(c, p)) cache.AddCell(c + 1, "", "", 0, flow(c, p), occurrences);
    }
  }
  EXPECT_TRUE(flushedEarly);
  ASSERT_EQ(mfModelData()->GetNumBcs(kWell), kCells);
  std::vector<int> ids;
  ASSERT_TRUE(mfModelData()->GetBcCellIds(kWell, &ids));
  const std::vector<BcCellSeries> values = wellValues();
  // Mismatches are counted, so a fault gives one failure and not up to 800000 messages.
  int wrong = 0;
  for (int e = 0; e < kCells; ++e) {
    // The stored id identifies the cell, not the position of the entry: cell 0, for one, is not
    // listed in period 0 and need not be entry 0.
    const int c = ids[e] - 1;
    for (int p = 0; p < kPeriods; ++p)
      if (values[0][e][p] != (listed(c, p) ? flow(c, p) : 0.0)) ++wrong;
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(IoCacheTest, AUseLastPeriodAfterAFlushIsRepairedInTheStore) {
  // 300000 conditions x 2 cached periods pass the limit: period 4 begins with a flush, so the period
  // it repeats is in the store only.
  constexpr int kCells = 300000, kDrain = 1;
  // 600 x 500 cells, one for each condition.
  transient(600, 500, 4);
  bool flushedAtPeriod4 = false;
  {
    EMfBcIOCacheDrn cache;
    for (int p = 0; p < 3; ++p) {
      nextPeriod(cache);
      for (int c = 0; c < kCells; ++c)
        cache.AddCell(c + 1, 1.0, c == 7 ? "m7" : "", 6, c + 0.5, p + 1.0, occurrences);
    }
    // After the records of three periods the store is still empty; the flush belongs to the start
    // of the next period.
    EXPECT_EQ(mfModelData()->GetNumBcs(kDrain), 0);
    nextPeriod(cache);
    flushedAtPeriod4 = mfModelData()->GetNumBcs(kDrain) == kCells;
    mfModelData()->SetBcUseLast(3, kDrain, true);
    // Called after the flush, so the values to repeat have to come from the store and not from the
    // cache.
    cache.RepeatLastPeriod(1);
  }
  EXPECT_TRUE(flushedAtPeriod4);
  std::vector<BcCellSeries> values;
  ASSERT_TRUE(mfModelData()->GetDrainValues(&values));
  // The second drain value is p + 1, giving 1, 2 and 3, and the reusing period repeats the 3.
  EXPECT_EQ(values[1][0], (std::vector<double>{1.0, 2.0, 3.0, 3.0}));
  // The first value does not depend on the period: 299999 + 0.5 in all four.
  EXPECT_EQ(values[0][kCells - 1], (std::vector<double>(4, kCells - 0.5)));
  std::vector<std::string> mapIds;
  ASSERT_TRUE(mfModelData()->GetBcMapIds(kDrain, &mapIds));
  EXPECT_EQ(mapIds[7], "m7");
  EXPECT_EQ(mapIds[8], "");
}

// A stream cache that flushes at the start of a period whenever it holds values of earlier ones.
class EagerStreamCache : public EMfBcIOCacheStr {
 public:
  EagerStreamCache() { flushThreshold = 0; }
};

// Width, slope and roughness follow the reach records of their own period: a period that lists fewer
// reaches, or lists them in another order, puts them on those reaches, not on the first entries made.
TEST_F(IoCacheTest, ReachExtrasGoToTheReachesOfTheirPeriod) {
  transient(3, 2, 3);
  struct Reach {
    int cell, segment;
    double roughness;
  };
  const std::vector<std::vector<Reach>> periods = {
      {{1, 1, 1.0}, {2, 2, 2.0}, {3, 3, 3.0}},
      {{2, 2, 20.0}, {3, 3, 30.0}},  // segment 1 left out
      {{3, 3, 300.0}, {1, 1, 100.0}},
  };
  {
    EMfBcIOCacheStr cache;
    for (const std::vector<Reach>& reaches : periods) {
      nextPeriod(cache);
      for (const Reach& r : reaches) cache.AddCell(r.cell, 0.0, 1.0, 2.0, 3.0, 4.0, r.segment, 1, 0, occurrences);
      // The extras carry no cell or segment. They are matched by position to the reach records of
      // the period, so they must follow in the same order, after the rewind.
      cache.ResetReachCounter();
      for (const Reach& r : reaches) cache.SetReachExtras(5.0, 6.0, r.roughness);
      cache.SetReachExtras(9.0, 9.0, 9.0);  // one more than the period has: dropped
    }
  }
  std::vector<BcCellSeries> values;
  ASSERT_TRUE(mfModelData()->GetStreamValues(&values));
  // Entries keep the order of the first period. In the last one reach 3 is listed first, so 300
  // goes to entry 2 and 100 to entry 0; reach 1 has 0.0 in the period that leaves it out.
  EXPECT_EQ(values[6][0], (std::vector<double>{1.0, 0.0, 100.0}));
  EXPECT_EQ(values[6][1], (std::vector<double>{2.0, 20.0, 0.0}));
  EXPECT_EQ(values[6][2], (std::vector<double>{3.0, 30.0, 300.0}));
}

TEST_F(IoCacheTest, AReusingStreamPeriodRepeatsTheSegmentFlowsWithOrWithoutAFlushBeforeIt) {
  struct Case {
    const char* name;
    bool flushes;
  } cases[] = {{"one chunk", false}, {"a flush before the reusing period", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    transient(3, 2, 3);
    {
      // Both caches run the same loop. With a flush, the flows and values to repeat are in the
      // store; without one, they are still in memory, and the result must be the same.
      std::unique_ptr<EMfBcIOCacheStr> cache =
          c.flushes ? std::make_unique<EagerStreamCache>() : std::make_unique<EMfBcIOCacheStr>();
      for (int p = 0; p < 3; ++p) {
        nextPeriod(*cache);
        if (p == 2) {
          mfModelData()->SetBcUseLast(2, 4, true);
          cache->RepeatLastPeriod(1);
          // A reusing period has no reach records, so nothing is added after the repeat.
          continue;
        }
        cache->AddCell(1, 11.0 + p, 1.0 + p, 2.0, 3.0, 4.0, 1, 1, 0, occurrences);
        cache->ResetReachCounter();
        cache->SetReachExtras(5.0, 6.0, 7.0);
      }
    }
    std::vector<int> ids, upstream;
    std::vector<std::vector<double>> flows;
    std::vector<std::vector<int>> tributaries;
    ASSERT_TRUE(mfModelData()->GetStreamSegments(&ids, &flows, &tributaries, &upstream));
    ASSERT_EQ(flows.size(), 1u);
    // Period 2 takes the flow of period 1, 12, not that of the first period.
    EXPECT_EQ(flows[0], (std::vector<double>{11.0, 12.0, 12.0}));
    std::vector<BcCellSeries> values;
    ASSERT_TRUE(mfModelData()->GetStreamValues(&values));
    EXPECT_EQ(values[0][0], (std::vector<double>{1.0, 2.0, 2.0}));  // stage
    // The next case sets up its own simulation and grid, so those of this case are removed first,
    // along with the model data.
    mfDeleteSimulation(true);
    mfModelData().reset();
    daDelete3DGridData(0);
  }
}

TEST_F(IoCacheTest, APackageWithoutRecordsStoresNothing) {
  transient(3, 2, 2);
  {
    EMfBcIOCacheGhb cache;
    nextPeriod(cache);
    nextPeriod(cache);
    // There are no entries to repeat, and the cache ends without adding a condition to the store.
    cache.RepeatLastPeriod(1);
  }
  EXPECT_EQ(mfModelData()->GetNumBcs(2), 0);
}

}  // namespace
