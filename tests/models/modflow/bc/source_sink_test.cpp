// The list-type boundary-condition objects: their data-set layout, periods, cells and grid edits.
#include "models/modflow/bc/BcFixture.h"

#include "geom/grid/GridQueries.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/bc/BcDataSets.h"
#include "models/modflow/bc/BcTextSlots.h"
#include "models/modflow/bc/StreamBc.h"
#include "zopa/ZQExtendable.h"
#include "zopa/ZopaFixture.h"

namespace {

using SourceSinkTest = BcFixture;

// A river of the given cells whose values number (value row, cell, period) over the periods.
void fillRiver(EMfBcRiv& river, const std::vector<int>& ids, int periods) {
  // Periods come before cells, so that the period dimension of the appended block matches what the
  // object already has. A fatal assertion here returns from this helper but does not stop the
  // calling test, which goes on to its own checks.
  ASSERT_TRUE(river.AddStressPeriods(periods));
  int first = -1;
  // One name per cell; the map ids, factors and last per-cell list stay empty, which AppendCells
  // accepts.
  const std::vector<std::string> names(ids.size(), "r");
  ASSERT_TRUE(river.AppendCells(&first, ids, {}, names, {}, {},
                                numberedBlock(3, static_cast<int>(ids.size()), periods)));
  // AppendCells reports the position of the first cell it added, which is 0 in an object that had
  // no cells.
  EXPECT_EQ(first, 0);
}

// Value (v, c, p) of the object's stored values.
double valueAt(const EMfBcSourceSink& bc, int v, int c, int p) {
  // The whole block is read for one value, and at() throws for a row, cell or period that was not
  // stored, so a short result fails the test instead of reading past the end.
  std::vector<BcCellSeries> values;
  EXPECT_TRUE(bc.GetValues(&values));
  return values.at(v).at(c).at(p);
}

TEST_F(SourceSinkTest, DataSetsAreLaidOutByValueRowCellAndPeriod) {
  EMfBcRiv river;
  attach(river, file);
  // The value rows are fixed by the type, so the set starts with 3 rows while cells and periods
  // are still 0.
  EXPECT_EQ(storedLayout(file, "River/07. Property").dims, (Dims{3, 0, 0}));
  fillRiver(river, {5, 9}, 3);
  const StoredLayout values = storedLayout(file, "River/07. Property");
  EXPECT_EQ(values.dims, (Dims{3, 2, 3}));
  // HDF5 needs chunked storage for a set that can grow. The chunk spans the 3 value rows, and the
  // unlimited maximum in the three dimensions lets later cells and periods be appended.
  EXPECT_EQ(values.chunks, (Dims{3, 500, 50}));
  EXPECT_EQ(values.maxDims, (Dims{H5S_UNLIMITED, H5S_UNLIMITED, H5S_UNLIMITED}));
  EXPECT_EQ(storedLayout(file, "River/02. Cell IDs").chunks, Dims{EMfBcSourceSink::kCellChunk});
  EXPECT_EQ(storedLayout(file, "River/01. Use Last").dims, Dims{3});
  // Row 2, cell 1, period 2 is 2 x 100 + 1 x 10 + 2 = 212. Swapping row and cell on the way to or
  // from the file would give 122.
  EXPECT_DOUBLE_EQ(valueAt(river, 2, 1, 2), 212.0);

  // The segment sets are two-dimensional. The second chunk dimension of ITRIB is 10, equal to the
  // number of tributaries a segment keeps.
  EMfBcStr stream;
  attach(stream, file);
  EXPECT_EQ(storedLayout(file, "Stream/11. ITRIB").chunks, (Dims{50, 10}));
  EXPECT_EQ(storedLayout(file, "Stream/10. Segment Flow").chunks, (Dims{50, 50}));
  // Without a file the object has nowhere to put its sets, and the call returns false.
  EMfBcWell unattached;
  EXPECT_FALSE(unattached.CreateDataSets());
}

TEST_F(SourceSinkTest, ALongerNameWidensEverySlotAndKeepsTheEarlierNames) {
  EMfBcWell well;
  attach(well, file);
  // This call takes the names before the map ids, while AppendCells takes the map ids before the
  // names. Both are string lists, so the compiler does not catch a swap.
  ASSERT_TRUE(well.AppendCellsWithValues(nullptr, {3}, {"a"}, {"m1"}, {}, {}));
  // The new name has 11 characters and needs 12 with its NUL. The slot that already holds "a" must
  // be rewritten at that width, or the second slot would no longer start at a multiple of it.
  ASSERT_TRUE(well.AppendCellsWithValues(nullptr, {4}, {"longer name"}, {"m2"}, {}, {}));
  std::vector<std::string> names, mapIds;
  ASSERT_TRUE(well.GetNames(&names));
  ASSERT_TRUE(well.GetMapIds(&mapIds));
  EXPECT_EQ(names, (std::vector<std::string>{"a", "longer name"}));
  EXPECT_EQ(mapIds, (std::vector<std::string>{"m1", "m2"}));

  // Slots of 12: the text, a NUL, then spaces.
  EXPECT_EQ(storedLayout(file, "Well/03. Name").dims, Dims{24});
  // Reads the first slot raw, past the text reader, because the padding is invisible in the
  // strings GetNames returns.
  std::vector<signed char> raw(12);
  ASSERT_GE(zqReadCharHyperslab1D(file, "Well/03. Name", 0, 12, raw.data()), 0);
  EXPECT_EQ(raw[0], 'a');
  EXPECT_EQ(raw[1], 0);
  for (int c = 2; c < 12; ++c) EXPECT_EQ(raw[c], ' ') << c;

  // A set that holds fewer slots than asked for, and one without a width, read as failed with the
  // output unchanged.
  std::vector<std::string> kept = {"unchanged"};
  // The set holds 24 characters at width 12, which makes two slots, so a request for three fails.
  EXPECT_FALSE(bcReadTexts(file, "Well/03. Name", 3, &kept));
  const int chunk = 50;
  ASSERT_GE(zqCreateExtendibleDataSet(file, "Well/bare", H5T_NATIVE_SCHAR, &chunk, 1), 0);
  ASSERT_GE(zqWriteCharHyperslab1D(file, "Well/bare", 0, 12, raw.data()), 0);
  EXPECT_FALSE(bcReadTexts(file, "Well/bare", 1, &kept));
  // Both failed reads were given the same vector, so one comparison covers them.
  EXPECT_EQ(kept, std::vector<std::string>{"unchanged"});
}

TEST_F(SourceSinkTest, AppendedPeriodsRepeatTheLastPeriodAndItsFlag) {
  EMfBcRiv river;
  attach(river, file);
  fillRiver(river, {5, 9}, 2);
  // Period 1 is the last of the two, so its flag is the one the appended periods inherit.
  river.SetUseLast(1, true);
  ASSERT_TRUE(river.AddStressPeriods(2));
  EXPECT_EQ(river.NumPeriods(), 4);
  // Both new periods repeat period 1, hence the constant + 1 below: row 2 of cell 1 is 211 in
  // periods 2 and 3 alike.
  for (int p : {2, 3}) {
    EXPECT_TRUE(river.GetUseLast(p));
    for (int v = 0; v < 3; ++v)
      for (int c = 0; c < 2; ++c) EXPECT_DOUBLE_EQ(valueAt(river, v, c, p), 100.0 * v + 10.0 * c + 1) << v << c << p;
  }
  EXPECT_FALSE(river.GetUseLast(0));
  // Four periods have indices 0 to 3; asking for index 4 reads as not flagged.
  EXPECT_FALSE(river.GetUseLast(4));

  // No periods: the same flags written again, the values untouched.
  ASSERT_TRUE(river.AddStressPeriods(0));
  EXPECT_EQ(river.NumPeriods(), 4);
  std::vector<int> flags;
  ASSERT_TRUE(bcReadInts(file, "River/01. Use Last", &flags));
  EXPECT_EQ(flags, (std::vector<int>{0, 1, 1, 1}));
  EXPECT_EQ(storedLayout(file, "River/07. Property").dims, (Dims{3, 2, 4}));
}

TEST_F(SourceSinkTest, FlaggedPeriodsTakeTheValuesOfTheLastUnflaggedOne) {
  EMfBcRiv river;
  attach(river, file);
  fillRiver(river, {5, 9}, 3);
  // Setting a flag alone is not what this test checks; the numbers change through ApplyUseLast.
  // With periods 1 and 2 both flagged, the source for period 2 is also period 0.
  river.SetUseLast(1, true);
  river.SetUseLast(2, true);
  ASSERT_TRUE(river.ApplyUseLast());
  for (int p : {1, 2}) {
    // Row 0 of cell 1 was filled with 10, 11 and 12 over the periods, and row 2 of cell 0 with
    // 200, 201 and 202. After the call the flagged periods hold the numbers of period 0.
    EXPECT_DOUBLE_EQ(valueAt(river, 0, 1, p), 10.0);
    EXPECT_DOUBLE_EQ(valueAt(river, 2, 0, p), 200.0);
  }
}

TEST_F(SourceSinkTest, RemappedPeriodsTakeTheMappedSourcePeriods) {
  EMfBcRiv source, target;
  attach(source, file);
  // The target gets its own file, so the remap has to read from one file and write to another.
  attach(target, openFile("target.h5"));
  fillRiver(source, {5, 9}, 3);
  // The cells are copied first, since the remap takes a list of periods and a source but no cells.
  ASSERT_TRUE(source.CopyCellData(&target));
  // A leading -1 is source period 0; a later one repeats the entry before.
  ASSERT_TRUE(target.RemapStressPeriods({-1, 2, -1, 1}, &source));
  EXPECT_EQ(target.NumPeriods(), 4);
  // The source period behind each entry of the map: {-1, 2, -1, 1} resolves to 0, 2, 2, 1. Row 1
  // of cell 1 starts at 110, so the values are 110, 112, 112 and 111.
  const double expected[4] = {0, 2, 2, 1};
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(valueAt(target, 1, 1, i), 110.0 + expected[i]) << i;
  // A period the source lacks fails without writing.
  EXPECT_FALSE(target.RemapStressPeriods({0, 7}, &source));
  // Entry 1 of the refused map pointed to period 7, and period 1 still holds the 112 of the
  // earlier remap.
  EXPECT_DOUBLE_EQ(valueAt(target, 1, 1, 1), 112.0);
  EXPECT_FALSE(target.RemapStressPeriods({0}, nullptr));
}

TEST_F(SourceSinkTest, RemovedCellsLeaveTheRestInTheirOrder) {
  EMfBcRiv river;
  attach(river, file);
  ASSERT_TRUE(river.AddStressPeriods(2));
  ASSERT_TRUE(river.AppendCells(nullptr, {11, 12, 13, 14}, {"m0", "m1", "m2", "m3"}, {"a", "b", "c", "d"},
                                {1.0, 2.0, 3.0, 4.0}, {0, 1, 2, 3}, numberedBlock(3, 4, 2)));
  // Positions may be unsorted, repeated or past the end. Here 0 and 2 go, the second 2 has no
  // further effect and 9 is ignored, which leaves old positions 1 and 3.
  ASSERT_TRUE(river.RemoveCellsAt({2, 0, 2, 9}));
  EXPECT_EQ(river.NumCells(), 2);
  std::vector<int> ids, iface;
  std::vector<double> factors;
  std::vector<std::string> names;
  ASSERT_TRUE(river.GetCellIds(&ids) && river.GetIface(&iface) && river.GetFactors(&factors) && river.GetNames(&names));
  // The parallel per-cell lists must drop the same positions. Old position 3 is now 1 and keeps
  // its numbers: row 2, period 1 is 200 + 30 + 1 = 231.
  EXPECT_EQ(ids, (std::vector<int>{12, 14}));
  EXPECT_EQ(iface, (std::vector<int>{1, 3}));
  EXPECT_EQ(factors, (std::vector<double>{2.0, 4.0}));
  EXPECT_EQ(names, (std::vector<std::string>{"b", "d"}));
  EXPECT_DOUBLE_EQ(valueAt(river, 2, 1, 1), 231.0);  // old cell 3

  // An id that no cell has, such as 99, does not make the call fail.
  ASSERT_TRUE(river.RemoveCellsById({14, 99}));
  ASSERT_TRUE(river.GetCellIds(&ids));
  EXPECT_EQ(ids, std::vector<int>{12});
  EXPECT_EQ(river.CountCellId(12), 1);
  EXPECT_EQ(river.CountCellId(14), 0);
}

// Ids in MODFLOW's numbering (rows fastest after columns) for explicit dimensions.
int cellId(int i, int j, int k, int rows, int cols) { return j + cols * ((i - 1) + rows * (k - 1)); }

TEST_F(SourceSinkTest, GridEditsRenumberTheCellsAndClearTheStream) {
  // Three rows, four columns, three layers before the edits.
  EMfBcDrn drain;
  EMfBcStr stream;
  attach(drain, file);
  attach(stream, file);
  // With 3 rows and 4 columns, row 2, column 2, layer 3 is 2 + 4 x (1 + 3 x 2) = 30, and row 3,
  // column 1, layer 3 is 33.
  const std::vector<int> ids = {cellId(2, 2, 3, 3, 4), cellId(3, 1, 3, 3, 4)};
  // An empty block appends the cells without values, which is enough for a test of their ids.
  ASSERT_TRUE(drain.AppendCells(nullptr, ids, {}, {}, {}, {}, EContinuousArray3D()));
  ASSERT_TRUE(stream.AppendCells(nullptr, ids, {}, {}, {}, {}, EContinuousArray3D()));

  // A row inserted after row 1: the grid already has four rows.
  build3D(4, 4, 3);
  // The dimensions passed are those before the edit, 3 x 4 x 3, although the grid already has its
  // new size. The old ids can only be split into row, column and layer with the old dimensions.
  drain.GridEdited(1, 3, 4, 3, 0, 1, false);
  stream.GridEdited(1, 3, 4, 3, 0, 1, false);
  std::vector<int> moved;
  ASSERT_TRUE(drain.GetCellIds(&moved));
  // Both cells lie below the new row and move down by one: 30 becomes 2 + 4 x (2 + 4 x 2) = 42,
  // and 33 becomes 45.
  EXPECT_EQ(moved, (std::vector<int>{cellId(3, 2, 3, 4, 4), cellId(4, 1, 3, 4, 4)}));
  // The stream had the same cells and got the same edit, but it is emptied instead of renumbered.
  EXPECT_EQ(stream.NumCells(), 0);

  // The two layers above them deleted.
  daDelete3DGridData(0);
  build3D(4, 4, 1);
  // Again the old dimensions, now 4 x 4 x 3. The cells are in layer 3, below the deleted ones, so
  // both survive and lose two layers of 16 ids: 42 becomes 10 and 45 becomes 13.
  drain.GridEdited(0, 4, 4, 3, 2, 2, true);
  ASSERT_TRUE(drain.GetCellIds(&moved));
  EXPECT_EQ(moved, (std::vector<int>{cellId(3, 2, 1, 4, 4), cellId(4, 1, 1, 4, 4)}));
  EXPECT_EQ(drain.NumCells(), 2);
}

TEST_F(SourceSinkTest, SegmentsKeepTenTributariesAndTheirFlows) {
  EMfBcStr stream;
  attach(stream, file);
  ASSERT_TRUE(stream.AddStressPeriods(2));
  // Twelve tributaries, 2 to 13, are two more than a segment keeps; the first ten, 2 to 11, come
  // back.
  std::vector<int> many(12);
  for (int t = 0; t < 12; ++t) many[t] = t + 2;
  // The upstream list is shorter than the segment list. The segment without an entry reads back as
  // 0.
  ASSERT_TRUE(stream.SetSegments({1, 2}, {{1.5, 2.5}, {3.5, 4.5}}, {many, {1}}, {0}));
  std::vector<int> ids, upstream;
  std::vector<std::vector<double>> flows;
  std::vector<std::vector<int>> tributaries;
  ASSERT_TRUE(stream.GetSegments(&ids, &flows, &tributaries, &upstream));
  EXPECT_EQ(ids, (std::vector<int>{1, 2}));
  EXPECT_EQ(upstream, (std::vector<int>{0, 0}));
  EXPECT_EQ(tributaries[0], std::vector<int>(many.begin(), many.begin() + 10));
  // A short list returns at its own length, not padded to ten.
  EXPECT_EQ(tributaries[1], std::vector<int>{1});
  EXPECT_EQ(flows[1], (std::vector<double>{3.5, 4.5}));
}

TEST_F(SourceSinkTest, AnObjectWithoutCellsGivesEmptyValuesAndCopiesOnlyItsCounts) {
  EMfBcGhb empty, copy;
  attach(empty, file);
  attach(copy, openFile("copy.h5"));
  ASSERT_TRUE(empty.AddStressPeriods(3));
  // Starts with an element, so that the check below shows the call clears its output.
  std::vector<BcCellSeries> values = {BcCellSeries(1)};
  EXPECT_TRUE(empty.GetValues(&values));
  EXPECT_TRUE(values.empty());
  ASSERT_TRUE(empty.CopyTo(&copy));
  EXPECT_EQ(copy.NumPeriods(), 3);
  EXPECT_EQ(copy.NumCells(), 0);
  // The copy reports three periods while its flag set still has length 0: without cells the counts
  // are carried over but the sets are not filled. The last file opened is the copy's.
  EXPECT_EQ(storedLayout(files.back(), "General Head/01. Use Last").dims, Dims{0});
  EXPECT_FALSE(empty.CopyTo(nullptr));

  // Values that cannot be read are a failure for every list object, not only the river and stream.
  ASSERT_TRUE(empty.AppendCellsWithValues(nullptr, {4}, {}, {}, {}, {}));
  empty.SetFileId(-1);
  EXPECT_FALSE(empty.GetValues(&values));
  EXPECT_TRUE(values.empty());
}

TEST_F(SourceSinkTest, ACopyTakesCellsValuesAndSegmentsIntoItsOwnFile) {
  EMfBcStr stream, copy;
  attach(stream, file);
  attach(copy, openFile("copy.h5"));
  ASSERT_TRUE(stream.AddStressPeriods(2));
  // The stream has seven value rows, so the last one checked below is row 6.
  ASSERT_TRUE(stream.AppendCells(nullptr, {7, 8}, {"m7", "m8"}, {"s7", "s8"}, {0.5, 0.25}, {4, 5},
                                 numberedBlock(7, 2, 2)));
  ASSERT_TRUE(stream.SetReachSegmentIds(0, {1, 2}));
  ASSERT_TRUE(stream.SetSegments({1, 2}, {{1.0, 2.0}, {3.0, 4.0}}, {{}, {1}}, {0, 1}));
  // The copy was given no periods, cells or segments of its own, so whatever it reports afterwards
  // came through this call.
  ASSERT_TRUE(stream.CopyTo(&copy));
  EXPECT_EQ(copy.NumCells(), 2);
  EXPECT_EQ(copy.NumSegments(), 2);
  std::vector<int> reaches, ids, upstream;
  std::vector<std::vector<double>> flows;
  std::vector<std::vector<int>> tributaries;
  std::vector<std::string> mapIds;
  ASSERT_TRUE(copy.GetReachSegmentIds(&reaches) && copy.GetMapIds(&mapIds) &&
              copy.GetSegments(&ids, &flows, &tributaries, &upstream));
  EXPECT_EQ(reaches, (std::vector<int>{1, 2}));
  EXPECT_EQ(mapIds, (std::vector<std::string>{"m7", "m8"}));
  EXPECT_EQ(upstream, (std::vector<int>{0, 1}));
  EXPECT_EQ(flows[0], (std::vector<double>{1.0, 2.0}));
  // The last row, cell and period of the block: 600 + 10 + 1 = 611. A copy cut short in one of the
  // dimensions would miss it.
  EXPECT_DOUBLE_EQ(valueAt(copy, 6, 1, 1), 611.0);
}

}  // namespace
