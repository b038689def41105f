// The areal boundary-condition objects: periods, grid edits, use-last flags and period arrays.
#include "models/modflow/bc/BcFixture.h"

#include "geom/grid/GridQueries.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/bc/ArealBc.h"
#include "models/modflow/bc/BcDataSets.h"
#include "models/modflow/bc/PeriodChunks.h"
#include "zopa/ZopaFixture.h"

namespace {

using ArealTest = BcFixture;

// The tests write arrays through one kind, a number that selects an array within an object, and
// read them back by period. Kinds 4 and 5 belong to the recharge object and 0 to 3 to the ET
// object; an object refuses the other's kinds. Each object needs its file attached and its
// dimensions set before any array is written.
constexpr int kFlux = 4, kRechargeLayers = 5;

// Cell c of a rows x cols array holds 10 i + j + 100 p in period p.
std::vector<double> numberedArray(int rows, int cols, int p) {
  std::vector<double> values;
  // Columns run fastest: 2 rows by 3 columns in period 1 give 100, 101, 102, 110, 111, 112. The
  // digits thus tell period, row and column apart when a check fails.
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) values.push_back(10.0 * i + j + 100.0 * p);
  return values;
}

std::vector<double> periodArray(const EMfBcAreal& bc, int kind, int period, double* multiplier = nullptr) {
  std::vector<double> values;
  double m = 0.0;
  // A failed read is recorded without ending the test, because a function that returns a value
  // cannot use ASSERT. The caller then compares whatever the read left in the array.
  EXPECT_TRUE(bc.GetPeriodArray(kind, &values, &m, period));
  if (multiplier) *multiplier = m;
  return values;
}

TEST_F(ArealTest, KindsAddressTheirObjectAndTheEtFlagsHaveALayerRow) {
  // Pairs of kind and object: -1 and 6 lie just outside the valid range on either side and must
  // give -1.
  const int expected[8][2] = {{-1, -1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 1}, {6, -1}};
  for (const auto& [kind, object] : expected) EXPECT_EQ(bcArealObjectOfKind(kind), object) << kind;
  EMfBcET et;
  attach(et, file);
  // Two rows by three columns make the 6 cells of the property block, and the last 2 is the number
  // of periods. The flags have four rows, one per ET kind, while only three kinds have a value
  // row; the flags are chunked by 50 periods.
  ASSERT_TRUE(et.SetDimensions(2, 3, 2));
  EXPECT_EQ(storedLayout(file, "ET/01. Use Last").dims, (Dims{4, 2}));
  EXPECT_EQ(storedLayout(file, "ET/01. Use Last").chunks, (Dims{4, 50}));
  EXPECT_EQ(storedLayout(file, "ET/07. Property").dims, (Dims{3, 6, 2}));
  // The extinction depth (kind 1) is the third value row; a recharge kind addresses nothing here.
  ASSERT_TRUE(et.SetPeriodArray(1, numberedArray(2, 3, 0), 1.0, 1));
  // Reads value row 2, all six cells, period 1. Item 5 is row 1, column 2, hence 10 + 2 = 12.
  const int offset[3] = {2, 0, 1}, count[3] = {1, 6, 1};
  EContinuousArray3D row;
  ASSERT_TRUE(bcReadValueBlock(file, "ET/07. Property", offset, count, &row));
  EXPECT_DOUBLE_EQ(row.Items()[5], 12.0);
  EXPECT_FALSE(et.SetPeriodArray(kFlux, numberedArray(2, 3, 0), 1.0, 1));
}

// A chunk of periods holds what the period-by-period reads give, for value and layer kinds, the last
// chunk cut at the last period.
TEST_F(ArealTest, PeriodChunksMatchThePeriodArrays) {
  constexpr int kRows = 2, kCols = 3, kPeriods = 60;
  EMfBcRech recharge;
  attach(recharge, file);
  ASSERT_TRUE(recharge.SetDimensions(kRows, kCols, kPeriods));
  // These periods lie at the start, on both sides of the chunk boundary at 50, and at the very
  // end. Each gets its own multiplier, 1 + p, so a read from a neighbouring period shows up.
  for (int p : {0, 49, 50, 59}) {
    ASSERT_TRUE(recharge.SetPeriodArray(kFlux, numberedArray(kRows, kCols, p), 1.0 + p, p));
    ASSERT_TRUE(recharge.SetPeriodArray(kRechargeLayers, std::vector<double>(kRows * kCols, 1 + p % 3), 1.0, p));
  }
  // A chunk starts at the multiple of 50 at or below the period: 59 gives 50, and only 60 - 50 =
  // 10 periods remain in it.
  const struct {
    int period, first, count;
  } cases[] = {{0, 0, 50}, {49, 0, 50}, {50, 50, 10}, {59, 50, 10}};
  for (const auto& c : cases)
    for (int kind : {kFlux, kRechargeLayers}) {
      int first = -1;
      std::vector<std::vector<double>> values;
      std::vector<double> multipliers;
      ASSERT_TRUE(recharge.GetPeriodChunk(kind, c.period, &first, &values, &multipliers)) << c.period;
      EXPECT_EQ(first, c.first);
      ASSERT_EQ(values.size(), static_cast<size_t>(c.count));
      ASSERT_EQ(multipliers.size(), static_cast<size_t>(c.count));
      double multiplier = 0.0;
      // Entries count from the chunk's first period, so period 59 is entry 9.
      EXPECT_EQ(values[c.period - first], periodArray(recharge, kind, c.period, &multiplier)) << c.period << " " << kind;
      EXPECT_EQ(multipliers[c.period - first], multiplier);
    }
  int first = 0;
  std::vector<std::vector<double>> values;
  std::vector<double> multipliers;
  // Period 60 is one past the last; the call must also empty the values left from the loop's kind
  // of output.
  EXPECT_FALSE(recharge.GetPeriodChunk(kFlux, kPeriods, &first, &values, &multipliers));
  EXPECT_TRUE(values.empty());
}

TEST_F(ArealTest, OwnPeriodValuesComeInRunsOfChunksUntilTheVisitorStops) {
  // 3000 cells over 100 periods: a run of five chunks' cells, then a short one.
  constexpr int kRows = 60, kCols = 50, kPeriods = 100, kCells = kRows * kCols;
  EMfBcRech recharge;
  attach(recharge, file);
  ASSERT_TRUE(recharge.SetDimensions(kRows, kCols, kPeriods));
  std::vector<std::vector<std::vector<double>>> periodRows(kPeriods);
  std::vector<double> multipliers;
  for (int p = 0; p < kPeriods; ++p) {
    for (int i = 0; i < kRows; ++i) {
      periodRows[p].emplace_back();
      // The value is the cell index plus 10000 times the period. With 3000 cells no two periods
      // share a value, so a misplaced one is always noticed.
      for (int j = 0; j < kCols; ++j) periodRows[p].back().push_back(i * kCols + j + 10000.0 * p);
    }
    multipliers.push_back(p % 2 ? 2.0 : 1.0);
  }
  ASSERT_TRUE(recharge.SetAllPeriods(kFlux, periodRows, multipliers));
  // Period 1 now borrows from period 0, so it has no values of its own and must be left out of the
  // blocks.
  recharge.SetUseLast(true, 1, kFlux);
  std::vector<double> expected;
  // Blocks run cell by cell with the periods inside, multiplier applied: cell 0 starts 0, 20000,
  // 60000, from periods 0, 2 and 3.
  for (int c = 0; c < kCells; ++c)
    for (int p = 0; p < kPeriods; ++p)
      if (p != 1) expected.push_back((c + 10000.0 * p) * multipliers[p]);

  std::vector<size_t> runs;
  std::vector<double> seen;
  ASSERT_TRUE(recharge.ForEachOwnPeriodBlock(kFlux, [&](const std::vector<double>& values) {
    runs.push_back(values.size());
    seen.insert(seen.end(), values.begin(), values.end());
    return true;
  }));
  // The 3000 cells split into 2500 and 500, each with the 99 periods that are not flagged.
  EXPECT_EQ(runs, (std::vector<size_t>{2500 * 99, 500 * 99}));
  EXPECT_EQ(seen, expected);
  runs.clear();
  ASSERT_TRUE(recharge.ForEachOwnPeriodBlock(kFlux, [&](const std::vector<double>& values) {
    runs.push_back(values.size());
    // Stopping early is not a failure: the call still returns true, after one run.
    return false;
  }));
  EXPECT_EQ(runs.size(), 1u);
  // The layer kind has no value blocks to visit, so it is refused.
  EXPECT_FALSE(recharge.ForEachOwnPeriodBlock(kRechargeLayers, [](const std::vector<double>&) { return true; }));
}

TEST_F(ArealTest, AppendedPeriodsRepeatTheLastOneOrHoldTheDefaults) {
  EMfBcRech recharge;
  attach(recharge, file);
  // Cells but no periods yet, so the two added periods have nothing to repeat and must take the
  // defaults: flux 0, layer 1 and multiplier 1.
  ASSERT_TRUE(recharge.SetDimensions(2, 3, 0));
  ASSERT_TRUE(recharge.AddStressPeriods(2));
  double multiplier = 0.0;
  EXPECT_EQ(periodArray(recharge, kFlux, 1, &multiplier), std::vector<double>(6, 0.0));
  EXPECT_DOUBLE_EQ(multiplier, 1.0);
  EXPECT_EQ(periodArray(recharge, kRechargeLayers, 1, &multiplier), std::vector<double>(6, 1.0));
  EXPECT_DOUBLE_EQ(multiplier, 1.0);
  EXPECT_FALSE(recharge.GetUseLast(1, kFlux));

  ASSERT_TRUE(recharge.SetPeriodArray(kFlux, numberedArray(2, 3, 1), 2.5, 1));
  // Layer arrays keep whole numbers: 2.9 must come back as 2 and the multiplier 3.7 as 3, whereas
  // the flux multiplier 2.5 keeps its fraction.
  ASSERT_TRUE(recharge.SetPeriodArray(kRechargeLayers, std::vector<double>(6, 2.9), 3.7, 1));
  recharge.SetUseLast(true, 1, kFlux);
  recharge.SetUseLast(true, 1, kRechargeLayers);
  // Periods 2 and 3 repeat period 1 with its array, multiplier and use-last flags.
  ASSERT_TRUE(recharge.AddStressPeriods(2));
  EXPECT_EQ(recharge.NumPeriods(), 4);
  for (int p : {2, 3}) {
    EXPECT_EQ(periodArray(recharge, kFlux, p, &multiplier), numberedArray(2, 3, 1)) << p;
    EXPECT_DOUBLE_EQ(multiplier, 2.5);
    EXPECT_EQ(periodArray(recharge, kRechargeLayers, p, &multiplier), std::vector<double>(6, 2.0)) << p;
    EXPECT_DOUBLE_EQ(multiplier, 3.0);
    EXPECT_TRUE(recharge.GetUseLast(p, kFlux));
    EXPECT_TRUE(recharge.GetUseLast(p, kRechargeLayers));
  }

  // Nothing without cells or periods to add.
  EXPECT_TRUE(recharge.AddStressPeriods(0));
  EXPECT_TRUE(recharge.AddStressPeriods(-2));
  EXPECT_EQ(recharge.NumPeriods(), 4);
  EMfBcRech empty;
  attach(empty, openFile("empty.h5"));
  // Without cells the call succeeds but adds nothing, so the period count stays 0.
  EXPECT_TRUE(empty.AddStressPeriods(3));
  EXPECT_EQ(empty.NumPeriods(), 0);
}

TEST_F(ArealTest, GridEditsMoveTheColumnsAndRowsOfEveryPeriod) {
  struct Case {
    const char* name;
    int rows, cols, axis, position, count;
    bool deleted;
    std::vector<double> expected;  // period 0 after the edit
  };
  // Axis 0 is rows, 1 columns and 2 layers; positions count from 0. An inserted line repeats the
  // one before it, or the first line when inserted in front. Deleting two rows at 1 from rows 0,
  // 10, 20, 30 leaves those starting with 0 and 30.
  const Case cases[] = {
      {"column inserted at 1 repeats column 0", 2, 3, 1, 1, 1, false, {0, 0, 1, 2, 10, 10, 11, 12}},
      {"column inserted in front takes column 0", 2, 3, 1, 0, 1, false, {0, 0, 1, 2, 10, 10, 11, 12}},
      {"two rows deleted at 1", 4, 2, 0, 1, 2, true, {0, 1, 30, 31}},
      {"row inserted at 2", 2, 2, 0, 2, 1, false, {0, 1, 10, 11, 10, 11}},
      {"a layer edit changes nothing", 2, 2, 2, 1, 1, false, {0, 1, 10, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EMfBcRech recharge;
    attach(recharge, openFile(std::string(c.name) + ".h5"));
    ASSERT_TRUE(recharge.SetDimensions(c.rows, c.cols, 2));
    for (int p = 0; p < 2; ++p) {
      ASSERT_TRUE(recharge.SetPeriodArray(kFlux, numberedArray(c.rows, c.cols, p), 1.0, p));
      // Both periods get the same layer numbers, so the layer check below compares with the
      // unshifted expected array, unlike the flux of period 1.
      ASSERT_TRUE(recharge.SetPeriodArray(kRechargeLayers, numberedArray(c.rows, c.cols, 0), 1.0, p));
    }
    // The rows and columns passed are those before the edit.
    recharge.GridEdited(c.position, c.rows, c.cols, 3, c.axis, c.count, c.deleted);
    EXPECT_EQ(periodArray(recharge, kFlux, 0), c.expected);
    std::vector<double> later = c.expected;
    for (double& v : later) v += 100.0;
    EXPECT_EQ(periodArray(recharge, kFlux, 1), later);
    EXPECT_EQ(periodArray(recharge, kRechargeLayers, 1), c.expected);
  }
}

TEST_F(ArealTest, FlaggedPeriodsReadAsTheLatestUnflaggedOne) {
  EMfBcRech recharge;
  attach(recharge, file);
  ASSERT_TRUE(recharge.SetDimensions(1, 2, 4));
  for (int p = 0; p < 4; ++p) ASSERT_TRUE(recharge.SetPeriodArray(kFlux, numberedArray(1, 2, p), 1.0 + p, p));
  recharge.SetUseLast(true, 1, kFlux);
  recharge.SetUseLast(true, 2, kFlux);
  BcCellSeries arrays;
  std::vector<double> multipliers;
  ASSERT_TRUE(recharge.GetArrays(kFlux, &arrays, &multipliers));
  // Cell 1 stores 1, 101, 201, 301. Periods 1 and 2 are flagged, so both read as period 0, values
  // and multipliers alike; period 3 keeps its own.
  EXPECT_EQ(arrays[1], (std::vector<double>{1, 1, 1, 301}));
  EXPECT_EQ(multipliers, (std::vector<double>{1, 1, 1, 4}));
  EXPECT_FALSE(recharge.GetArrays(kRechargeLayers, &arrays, &multipliers));

  // Applied, the flags copy the arrays forward and leave the multipliers.
  ASSERT_TRUE(recharge.ApplyUseLast());
  double multiplier = 0.0;
  EXPECT_EQ(periodArray(recharge, kFlux, 2, &multiplier), numberedArray(1, 2, 0));
  // Period 2 now stores period 0's array but still its own multiplier, 1 + 2 = 3.
  EXPECT_DOUBLE_EQ(multiplier, 3.0);
  EXPECT_EQ(periodArray(recharge, kFlux, 3), numberedArray(1, 2, 3));
}

TEST_F(ArealTest, AnUnreadablePeriodGivesFalseAndAnEmptyArray) {
  EMfBcRech recharge;
  attach(recharge, file);
  ASSERT_TRUE(recharge.SetDimensions(1, 2, 2));
  // The array starts with a value so that the check proves a failed read clears it.
  std::vector<double> values = {7.0};
  double multiplier = 5.0;
  EXPECT_FALSE(recharge.GetPeriodArray(kFlux, &values, &multiplier, 2));
  EXPECT_TRUE(values.empty());
  EXPECT_FALSE(recharge.GetPeriodArray(kRechargeLayers, &values, &multiplier, 9));
  EXPECT_FALSE(recharge.GetPeriodArray(0, &values, &multiplier, 0));  // an ET kind
  EXPECT_FALSE(recharge.GetUseLast(5, kFlux));
}

TEST_F(ArealTest, CellSeriesZonesAndWholePeriodsReachTheirCells) {
  build3D(3, 2, 2);  // two rows, three columns
  EMfBcRech recharge;
  attach(recharge, file);
  ASSERT_TRUE(recharge.SetDimensions(2, 3, 12));
  // The cell at row 2, column 3 of layer 2 is areal cell 5.
  const int cell = 3 + 3 * (1 + 2 * 1);
  BcCellSeries series(1, std::vector<double>(12));
  for (int p = 0; p < 12; ++p) series[0][p] = p;
  ASSERT_TRUE(recharge.SetCellSeries(kFlux, {cell}, series));
  // Zones list areal indices from 0, while the cell series calls take grid cell ids. The zone adds
  // 0.5 to what is there, so cell 5 holds 11 + 0.5 in period 11 and the untouched cell 0 just 0.5.
  ASSERT_TRUE(recharge.AddZoneSeries(kFlux, {{5, 0}}, {std::vector<double>(12, 0.5)}));
  BcCellSeries back;
  ASSERT_TRUE(recharge.GetCellSeries(kFlux, {cell}, &back));
  EXPECT_DOUBLE_EQ(back[0][11], 11.5);
  EXPECT_DOUBLE_EQ(periodArray(recharge, kFlux, 11)[0], 0.5);
  // The grid has only 12 cells, so id 99 is refused.
  EXPECT_FALSE(recharge.GetCellSeries(kFlux, {99}, &back));

  ASSERT_TRUE(recharge.SetAllPeriods(kFlux, {{{1, 2, 3}, {4, 5, 6}}}, {9.0}));
  double multiplier = 0.0;
  EXPECT_EQ(periodArray(recharge, kFlux, 0, &multiplier), (std::vector<double>{1, 2, 3, 4, 5, 6}));
  EXPECT_DOUBLE_EQ(multiplier, 9.0);
  // These are areal indices too: entries 1 and 2 go from 2 and 3 to 12 and 13. Index 6 is one past
  // the last cell and fails.
  ASSERT_TRUE(recharge.AddToCells(kFlux, {1, 2}, 10.0, 0));
  EXPECT_EQ(periodArray(recharge, kFlux, 0), (std::vector<double>{1, 12, 13, 4, 5, 6}));
  EXPECT_FALSE(recharge.AddToCells(kFlux, {6}, 1.0, 0));
  ASSERT_TRUE(recharge.ResetValues());
  EXPECT_EQ(periodArray(recharge, kFlux, 0, &multiplier), std::vector<double>(6, 0.0));
  EXPECT_DOUBLE_EQ(multiplier, 1.0);
}

// The arrays are laid out row after row whatever order the grid numbers its cells in, as the
// package writers, the array datasets and Map -> MODFLOW read them.
TEST_F(ArealTest, CellSeriesFollowTheRowsAndColumnsInEitherCellNumbering) {
  for (const int numbering : {0, 1}) {
    SCOPED_TRACE(numbering);
    build3D(3, 2, 2, -2, 1, -3, numbering);  // two rows, three columns
    EMfBcRech recharge;
    attach(recharge, openFile("numbering" + std::to_string(numbering) + ".h5"));
    ASSERT_TRUE(recharge.SetDimensions(2, 3, 1));
    std::vector<int> ids;
    BcCellSeries series;
    for (int id = 1; id <= ge3DGrid().NumCells(); ++id) {
      int i = 0, j = 0, k = 0;
      geGet3DCellIJK(id, &i, &j, &k, -1, -1, -1);
      // One layer is enough: cells above each other share an areal cell, so taking both layers
      // would write each one twice.
      if (k != 2) continue;
      ids.push_back(id);
      // Rows and columns from the grid start at 1. Taking 1 off gives the numbering of
      // numberedArray, whatever order the ids come in.
      series.push_back({10.0 * (i - 1) + (j - 1)});
    }
    ASSERT_TRUE(recharge.SetCellSeries(kFlux, ids, series));
    EXPECT_EQ(periodArray(recharge, kFlux, 0), numberedArray(2, 3, 0));
    BcCellSeries back;
    ASSERT_TRUE(recharge.GetCellSeries(kFlux, ids, &back));
    EXPECT_EQ(back, series);
  }
}

TEST_F(ArealTest, CopiesAndRemapsTakeEveryArray) {
  EMfBcET et, copy;
  attach(et, file);
  attach(copy, openFile("copy.h5"));
  ASSERT_TRUE(et.SetDimensions(1, 2, 3));
  for (int p = 0; p < 3; ++p) ASSERT_TRUE(et.SetPeriodArray(0, numberedArray(1, 2, p), 1.0 + p, p));
  // Kind 3 is the ET layer array, so the copies are checked for a flag on a kind without a value
  // row.
  et.SetUseLast(true, 2, 3);
  ASSERT_TRUE(et.CopyTo(&copy));
  EXPECT_EQ(copy.NumCells(), 2);
  EXPECT_EQ(periodArray(copy, 0, 2), numberedArray(1, 2, 2));
  EXPECT_TRUE(copy.GetUseLast(2, 3));

  EMfBcET remapped;
  attach(remapped, openFile("remapped.h5"));
  ASSERT_TRUE(et.CopyCellData(&remapped));
  // Each entry names the source period for the new period at its place. The periods marked -1 are
  // expected to hold the data copied beforehand from the same period, so CopyCellData has to come
  // first. Source period 5 does not exist among the three.
  ASSERT_TRUE(remapped.RemapStressPeriods({-1, 2, -1, 5}, &et));
  EXPECT_EQ(remapped.NumPeriods(), 4);
  double multiplier = 0.0;
  EXPECT_EQ(periodArray(remapped, 0, 0, &multiplier), numberedArray(1, 2, 0));
  EXPECT_EQ(periodArray(remapped, 0, 2, &multiplier), numberedArray(1, 2, 2));
  EXPECT_DOUBLE_EQ(multiplier, 3.0);
  EXPECT_TRUE(remapped.GetUseLast(2, 3));
  // A source period beyond the source's holds the defaults.
  EXPECT_EQ(periodArray(remapped, 0, 3, &multiplier), std::vector<double>(2, 0.0));
  EXPECT_DOUBLE_EQ(multiplier, 1.0);
  EXPECT_EQ(periodArray(remapped, 3, 3), std::vector<double>(2, 1.0));
}

TEST_F(ArealTest, ChunksOfPeriodsStayBetweenOnePeriodAndAll) {
  struct Case {
    int64_t values;
    int periods;
  };
  // The last two need more than 2^31 bytes for all periods and, for the last, more than memory.
  const Case cases[] = {{6, 10}, {60000, 5000}, {int64_t{1} << 40, 100}, {1, 0}};
  // The length must be at least 1 even with no periods, so that a loop stepping by it moves on.
  for (const Case& c : cases) {
    const int length = bcPeriodChunkLength(c.values, c.periods);
    EXPECT_GE(length, 1);
    EXPECT_LE(length, std::max(c.periods, 1));
  }
  EXPECT_EQ(bcPeriodChunkLength(6, 10), 10);
  // One period of 2^40 doubles already takes 8 TiB, so the length falls to its minimum; six values
  // over ten periods fit in a single chunk.
  EXPECT_EQ(bcPeriodChunkLength(int64_t{1} << 40, 100), 1);
}

}  // namespace
