// The boundary-condition store: its working file, addressing, working copies and the stream sort.
#include "models/modflow/bc/BcFixture.h"

#include <filesystem>

#include "models/modflow/bc/BcStore.h"

namespace {

using StoreTest = BcFixture;

// A store with its file and periods, and cells of the list type with values numbered as in
// numberedBlock (base 0).
void addCells(EMfBcStore& store, int type, const std::vector<int>& ids, const std::vector<std::string>& names,
              int periods) {
  // The row count is taken from the object, so the helper serves list types with different numbers
  // of value rows.
  EMfBcSourceSink* bc = store.GetSourceSink(type);
  // Work done directly on an object needs the store's file open around it, as the file is closed
  // between calls unless a bracket holds it.
  ASSERT_TRUE(store.OpenFile());
  const EContinuousArray3D values = numberedBlock(bc->NumValues(), static_cast<int>(ids.size()), periods);
  std::vector<double> factors;
  // Factors run 0.5, 1.5, 2.5 and so on, so a cell can be recognised by its factor after it has
  // moved.
  for (size_t c = 0; c < ids.size(); ++c) factors.push_back(0.5 + static_cast<double>(c));
  // The same strings serve as map ids and as names, which is why the sort test compares both with
  // one list.
  ASSERT_TRUE(bc->AppendCells(nullptr, ids, names, names, factors, {}, values));
  ASSERT_TRUE(store.CloseFile());
}

void makeStore(EMfBcStore& store, int periods) {
  // The file must exist before periods are added, since adding a positive number of them writes to
  // it.
  ASSERT_TRUE(store.EnsureFile());
  ASSERT_TRUE(store.AddStressPeriods(periods));
}

TEST_F(StoreTest, AddressesAreTypeIndicesAndArrayKinds) {
  EMfBcStore store;
  // The position in this list is the type index used by the other tests: 3 for the well, 4 for the
  // stream.
  const char* listNames[6] = {"River", "Drain", "General Head", "Well", "Stream", "Specified Head"};
  for (int type = 0; type < 6; ++type) EXPECT_EQ(store.GetSourceSink(type)->Name(), listNames[type]);
  // Six array kinds share two objects: 0 to 3 belong to one and 4 and 5 to the other. Working on
  // the object of one kind therefore reaches its sibling kinds too.
  for (int kind : {0, 1, 2, 3}) EXPECT_EQ(store.GetAreal(kind)->Name(), "ET");
  for (int kind : {4, 5}) EXPECT_EQ(store.GetAreal(kind)->Name(), "Recharge");
  // The nearest indices outside 0 to 5 on either side; the lookups answer with null instead of
  // failing.
  for (int bad : {-1, 6}) {
    EXPECT_EQ(store.GetSourceSink(bad), nullptr);
    EXPECT_EQ(store.GetAreal(bad), nullptr);
    EXPECT_FALSE(EMfBcStore::IsValidIndex(bad));
  }
  EXPECT_TRUE(EMfBcStore::IsValidIndex(0));
  EXPECT_TRUE(EMfBcStore::IsValidIndex(5));

  // Nothing to add, and no segments to set, need no file at all.
  EXPECT_TRUE(store.AddStressPeriods(0));
  EXPECT_TRUE(store.SetStreamSegments({1}, {}, {}, {}));
  // The empty path shows that neither call above created a working file.
  EXPECT_TRUE(store.StorePath().empty());
  EXPECT_FALSE(store.GetCellIds(0, nullptr));  // no file to open
}

TEST_F(StoreTest, TheWorkingFileStaysOpenInsideNestedBracketsAndGoesWithTheStore) {
  // Declared outside the block, so the path can still be checked after the store is destroyed.
  std::string path;
  {
    EMfBcStore store;
    makeStore(store, 2);
    path = store.StorePath();
    EXPECT_EQ(std::filesystem::path(path).extension(), ".h5");
    EXPECT_TRUE(std::filesystem::exists(path));
    // Creating the file and adding periods leaves it closed.
    EXPECT_EQ(store.FileId(), -1);
    store.BeginKeepOpen();
    // Brackets are counted: two begins need two ends before the file closes.
    store.BeginKeepOpen();
    const hid_t open = store.FileId();
    EXPECT_NE(open, -1);
    // Inside a bracket this succeeds but leaves the file open under the same id. Code that opens
    // and closes around its own work can thus run within a caller's bracket.
    EXPECT_TRUE(store.CloseFile());
    EXPECT_EQ(store.FileId(), open);
    store.EndKeepOpen();
    EXPECT_EQ(store.FileId(), open);  // the outer bracket still holds it
    store.EndKeepOpen();
    EXPECT_EQ(store.FileId(), -1);

    // The path is held by the objects as well as the store, so clearing must reset both, or an
    // object would point to a deleted file.
    EXPECT_EQ(store.GetSourceSink(0)->FilePath(), path);
    store.ClearAll();
    EXPECT_TRUE(store.GetSourceSink(0)->FilePath().empty());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(store.GetSourceSink(0)->NumPeriods(), 0);
    // A cleared store can be used again. The path is read anew, and leaving the block shows that
    // the destructor removes this second file as well.
    makeStore(store, 1);
    path = store.StorePath();
  }
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(StoreTest, AWorkingCopyWrittenBackReplacesTheCellsAndLeavesNoScratchFile) {
  EMfBcStore store;
  makeStore(store, 2);
  addCells(store, 0, {1, 2, 3, 4, 5}, {"a", "b", "c", "d", "e"}, 2);

  EMfBcRiv copy;
  // The copy comes back with a scratch file of its own already open, so it can be edited at once,
  // while the store's file is closed again.
  ASSERT_TRUE(store.MakeWorkingCopy(0, &copy));
  const std::string scratch = copy.FilePath();
  EXPECT_TRUE(std::filesystem::exists(scratch));
  EXPECT_NE(scratch, store.StorePath());
  EXPECT_EQ(store.FileId(), -1);
  EXPECT_EQ(copy.NumCells(), 5);
  // Positions 1 and 3 are ids 2 and 4, which leaves 1, 3 and 5.
  ASSERT_TRUE(copy.RemoveCellsAt({1, 3}));

  // Disposed of without write-back, the store keeps its cells.
  EMfBcRiv dropped;
  // A second copy made after the first was edited. The store still has its five cells, as neither
  // copy's edits reach it before a write-back.
  ASSERT_TRUE(store.MakeWorkingCopy(0, &dropped));
  const std::string droppedFile = dropped.FilePath();
  ASSERT_TRUE(dropped.ClearCells());
  dropped.DisposeScratchFile();
  EXPECT_FALSE(std::filesystem::exists(droppedFile));
  EXPECT_EQ(store.GetSourceSink(0)->NumCells(), 5);

  // The write-back replaces the stored cells as a whole and also disposes of the scratch file, so
  // the copy needs no separate clean-up.
  ASSERT_TRUE(store.WriteBack(0, &copy));
  EXPECT_FALSE(std::filesystem::exists(scratch));
  EXPECT_EQ(copy.FileId(), -1);
  std::vector<int> ids;
  std::vector<std::string> names;
  std::vector<BcCellSeries> values;
  ASSERT_TRUE(store.GetCellIds(0, &ids) && store.GetNames(0, &names) && store.GetRiverValues(&values));
  EXPECT_EQ(ids, (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(names, (std::vector<std::string>{"a", "c", "e"}));
  // Indices are value row, cell, period. Old cell position 4 is now 2, and its number is 200 + 40
  // + 1 = 241.
  EXPECT_DOUBLE_EQ(values[2][2][1], 241.0);  // old cell 5, period 1

  EXPECT_FALSE(store.MakeWorkingCopy(0, nullptr));
  // A missing copy is a failure, but an index without an object returns true.
  EXPECT_TRUE(store.MakeWorkingCopy(6, &copy));  // no object there
}

TEST_F(StoreTest, AFailedWorkingCopyClosesTheStoreAndDisposesOfItsScratchFile) {
  EMfBcStore store;
  makeStore(store, 1);
  // A copy whose name clashes with a set of its own cannot make its data sets.
  struct Unmakeable : EMfBcRiv {
    // Overriding the virtual call makes the copy fail at a chosen step, with no need for a damaged
    // file.
    bool CreateDataSets() override { return false; }
  } copy;
  EXPECT_FALSE(store.MakeWorkingCopy(0, &copy));
  EXPECT_EQ(store.FileId(), -1);
  EXPECT_EQ(copy.FileId(), -1);
  // The empty path shows that the failed call did its own clean-up and left the caller no scratch
  // file to dispose of.
  EXPECT_TRUE(copy.FilePath().empty());
}

TEST_F(StoreTest, SortedStreamFollowsItsSegmentsWithEachReachKeepingItsData) {
  struct Case {
    const char* name;
    // The segment id of each reach, in stored order.
    std::vector<int> segments;
    std::vector<int> order;  // old positions in the new order
  };
  // Segments come out ascending, and within a segment the later stored reach comes first. For {1,
  // 2, 1, 2}, segment 1 has old positions 0 and 2, giving 2, 0, and segment 2 has 1 and 3, giving
  // 3, 1. This is why the case already in order still swaps its first two reaches.
  const Case cases[] = {
      {"two runs", {2, 2, 1, 1, 1}, {4, 3, 2, 1, 0}},
      {"already in order", {1, 1, 2}, {1, 0, 2}},
      {"scattered reaches are neither lost nor doubled", {1, 2, 1, 2}, {2, 0, 3, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EMfBcStore store;
    makeStore(store, 2);
    const int n = static_cast<int>(c.segments.size());
    std::vector<int> ids;
    std::vector<std::string> names;
    for (int k = 0; k < n; ++k) {
      // Ids and names differ for each reach. The segment ids repeat, so they alone could not show
      // that a reach was lost or stored twice.
      ids.push_back(10 + k);
      names.push_back(std::string(1, static_cast<char>('a' + k)));
    }
    addCells(store, 4, ids, names, 2);
    // The reach ids are set on the stream object itself and need the file opened by hand; the
    // segment call on the store below does not.
    ASSERT_TRUE(store.OpenFile());
    ASSERT_TRUE(store.Stream().SetReachSegmentIds(0, c.segments));
    ASSERT_TRUE(store.CloseFile());
    // Given out of order to show that the segment records are sorted with the reaches. Segment 3
    // comes first here with its flows, two tributaries and upstream 0, and must end up last with
    // the same data.
    ASSERT_TRUE(store.SetStreamSegments({3, 1, 2}, {{3.0, 3.5}, {1.0, 1.5}, {2.0, 2.5}}, {{1, 2}, {}, {1}}, {0, 3, 3}));

    ASSERT_TRUE(store.SortStreamSegments());
    // The sort must end whatever bracket it begins, or the file would stay open after it returns.
    EXPECT_FALSE(store.KeepsOpen());
    EXPECT_EQ(store.FileId(), -1);
    std::vector<int> sortedIds, segments;
    std::vector<double> factors;
    std::vector<std::string> sortedNames, mapIds;
    std::vector<BcCellSeries> values;
    ASSERT_TRUE(store.GetCellIds(4, &sortedIds) && store.GetReachSegmentIds(&segments) &&
                store.GetFactors(4, &factors) && store.GetNames(4, &sortedNames) && store.GetMapIds(4, &mapIds) &&
                store.GetStreamValues(&values));
    for (int k = 0; k < n; ++k) {
      // Each per-reach list has to move by the same order. If one were left behind, its entry k
      // would belong to another reach than the id at k.
      const int old = c.order[k];
      EXPECT_EQ(sortedIds[k], ids[old]) << k;
      EXPECT_EQ(segments[k], c.segments[old]) << k;
      EXPECT_EQ(sortedNames[k], names[old]) << k;
      EXPECT_EQ(mapIds[k], names[old]) << k;
      EXPECT_DOUBLE_EQ(factors[k], 0.5 + old) << k;
      // The last value row in period 1: a reach from old position 4 must show 600 + 40 + 1 = 641
      // wherever it now stands.
      EXPECT_DOUBLE_EQ(values[6][k][1], 600.0 + 10.0 * old + 1.0) << k;
    }
    std::vector<int> segmentIds, upstream;
    std::vector<std::vector<double>> flows;
    std::vector<std::vector<int>> tributaries;
    ASSERT_TRUE(store.GetStreamSegments(&segmentIds, &flows, &tributaries, &upstream));
    EXPECT_EQ(segmentIds, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(flows[2], (std::vector<double>{3.0, 3.5}));
    EXPECT_EQ(tributaries[2], (std::vector<int>{1, 2}));
    // Upstream {0, 3, 3} was given for segments 3, 1, 2; in ascending order that is {3, 3, 0}.
    EXPECT_EQ(upstream, (std::vector<int>{3, 3, 0}));
  }

  // Inside a caller's bracket the sort leaves it open.
  EMfBcStore store;
  makeStore(store, 1);
  addCells(store, 4, {1}, {"a"}, 1);
  store.BeginKeepOpen();
  ASSERT_TRUE(store.SortStreamSegments());
  EXPECT_TRUE(store.KeepsOpen());
  EXPECT_NE(store.FileId(), -1);
  store.EndKeepOpen();
}

TEST_F(StoreTest, ACacheChunkMustStartWithTheCellsAlreadyStored) {
  EMfBcStore store;
  makeStore(store, 3);
  addCells(store, 3, {7, 8}, {"", ""}, 3);
  // The chunk lists the two cells in another order: refused, nothing written.
  const EContinuousArray3D chunk = numberedBlock(1, 3, 1, 1000.0);
  EXPECT_FALSE(store.AddCellsFromCache(3, 2, {8, 7, 9}, {}, {}, {}, {}, chunk));
  // The refusal is also reported to the user, with a single message.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(store.GetSourceSink(3)->NumCells(), 2);
  std::vector<BcCellSeries> values;
  ASSERT_TRUE(store.GetWellValues(&values));
  // Cell 7 still has its original number for period 2, the period the chunk was meant for.
  EXPECT_DOUBLE_EQ(values[0][0][2], 2.0);

  // In the object's order, the new cell is appended with 0.0 before the chunk.
  ASSERT_TRUE(store.AddCellsFromCache(3, 2, {7, 8, 9}, {}, {}, {}, {}, chunk));
  ASSERT_TRUE(store.GetWellValues(&values));
  ASSERT_EQ(values[0].size(), 3u);
  // The chunk begins at period 2. Cell 9 did not exist before, so periods 0 and 1 are 0.0 and
  // period 2 takes 1020.
  EXPECT_EQ(values[0][2], (std::vector<double>{0.0, 0.0, 1020.0}));
  // For a cell already stored, the chunk replaces the value of its period: 2 becomes 1000.
  EXPECT_DOUBLE_EQ(values[0][0][2], 1000.0);
}

TEST_F(StoreTest, ArealKindsReachTheirArraysThroughTheStore) {
  EMfBcStore store;
  makeStore(store, 2);
  // The dimensions are given through one kind but hold for its object: kind 4 is written further
  // down without being sized itself.
  ASSERT_TRUE(store.SetArealDimensions(5, 1, 2, 2));
  ASSERT_TRUE(store.SetArealDimensions(3, 1, 2, 2));
  ASSERT_TRUE(store.SetArealPeriodArray(1, 5, {{3.0}, {4.0}}, 1.0));
  std::vector<double> layers;
  double multiplier = 0.0;
  ASSERT_TRUE(store.GetArealPeriodArray(1, 5, &layers, &multiplier));
  EXPECT_EQ(layers, (std::vector<double>{3.0, 4.0}));
  ASSERT_TRUE(store.GetArealPeriodArray(1, 3, &layers, &multiplier));
  // Kind 3 was sized but not written, so its arrays read as 1.0 from the start.
  EXPECT_EQ(layers, (std::vector<double>{1.0, 1.0}));
  EXPECT_FALSE(store.GetArealPeriodArray(1, 6, &layers, &multiplier));
  // A kind without an object fails and also clears the output, so the layers of the previous read
  // do not linger.
  EXPECT_TRUE(layers.empty());

  EContinuousArray3D block = numberedBlock(1, 2, 2);
  // The block starts at period 0 and brings one multiplier per period. For period 1 the two layers
  // hold 0 + 1 = 1 and 10 + 1 = 11, and the multiplier 3 is returned beside them, not multiplied
  // in.
  ASSERT_TRUE(store.WriteArealBlock(0, 4, block, {{2.0, 3.0}}));
  ASSERT_TRUE(store.GetArealPeriodArray(1, 4, &layers, &multiplier));
  EXPECT_EQ(layers, (std::vector<double>{1.0, 11.0}));
  EXPECT_DOUBLE_EQ(multiplier, 3.0);
  // The same call with one period in the block and one multiplier is refused; the store has two
  // periods.
  EXPECT_FALSE(store.WriteArealBlock(0, 4, numberedBlock(1, 2, 1), {{2.0}}));

  // An areal working copy edited and written back; the working file copied aside.
  EMfBcRech copy;
  ASSERT_TRUE(store.MakeArealWorkingCopy(5, &copy));
  // The object takes the kind first and the period last, whereas the store takes the period first.
  // Kind 4 is edited in a copy made under kind 5, which works because both belong to the same
  // object and are written back together.
  ASSERT_TRUE(copy.SetPeriodArray(4, {7.0, 8.0}, 1.5, 0));
  ASSERT_TRUE(store.WriteBackAreal(5, &copy));
  ASSERT_TRUE(store.GetArealPeriodArray(0, 4, &layers, &multiplier));
  EXPECT_EQ(layers, (std::vector<double>{7.0, 8.0}));
  const std::string aside = (folder / "aside.h5").string();
  ASSERT_TRUE(store.CopyFileTo(aside));
  EXPECT_EQ(std::filesystem::file_size(aside), std::filesystem::file_size(store.StorePath()));
}

}  // namespace
