/*
 * Checks how series are found by the number they carry from a file, and how the setters that act
 * on the whole store change file numbers and flags. Lookup by file number returns the id of the
 * first match in store order, or -1. File numbers need not be unique, so the order in which the
 * series were made decides the answer.
 */
#include <gtest/gtest.h>

#include "plots/series/XYSeries.h"

namespace {

class SeriesLookupTest : public ::testing::Test {
 protected:
  void SetUp() override { xyDeleteAllSeries(); }
  void TearDown() override { xyDeleteAllSeries(); }

  // Ids follow the order of the calls from 1 on, while the file number is free and may repeat.
  static int newSeries(int fileId) {
    const int id = xyNewSeries(XY_NO_LIST, {0.0}, {1.0}, "s");
    xySetFileId(id, fileId);
    return id;
  }
};

TEST_F(SeriesLookupTest, EmptyStoreFindsNothingAndSettersChangeNothing) {
  // With no series to act on, both setters must leave the store empty and the id count at 0.
  xySetAllSeriesFileIds(4);
  xySetAllSeriesFlags(XY_WRITE_WITH_FILE, 1);
  for (int fileId : {-1, 0, 1, 4}) EXPECT_EQ(xyGetSeriesIdByFileId(fileId), -1) << fileId;
  EXPECT_EQ(xyGetLastSeriesId(), 0);
}

TEST_F(SeriesLookupTest, TheSeriesNearerTheHeadWinsASharedFileNumber) {
  const int first = newSeries(7);
  const int other = newSeries(3);
  newSeries(7);
  EXPECT_EQ(xyGetSeriesIdByFileId(7), first);
  EXPECT_EQ(xyGetSeriesIdByFileId(3), other);
  EXPECT_EQ(xyGetSeriesIdByFileId(5), -1);
  // Deleting the head hands the number to the next series with it.
  int gone = first;
  // Deletes through a copy, because the call overwrites its argument and the ids are const here.
  // The third series, id 3, then answers for file number 7.
  xyDeleteSeries(gone);
  EXPECT_EQ(xyGetSeriesIdByFileId(7), 3);
  EXPECT_EQ(xyGetLastSeriesId(), 3);
}

TEST_F(SeriesLookupTest, ClearingAllFileNumbersLeavesOnlyThoseReadSince) {
  const int first = newSeries(1);
  newSeries(2);
  // Both series now share the number 0, so the first one answers for it. Number 2 is free again
  // and finds the series made afterwards, not the older one that had it.
  xySetAllSeriesFileIds(0);
  EXPECT_EQ(xyGetSeriesIdByFileId(0), first);
  EXPECT_EQ(xyGetSeriesIdByFileId(2), -1);
  const int readNow = newSeries(2);
  EXPECT_EQ(xyGetSeriesIdByFileId(2), readNow);
}

TEST_F(SeriesLookupTest, FlagsChangeOnlyTheMaskedBits) {
  const int marked = newSeries(0);
  const int plain = newSeries(0);
  xySetSeriesFlags(marked, XY_WRITE_WITH_FILE | 1, 1);
  xySetSeriesFlags(plain, 2, 1);
  const struct {
    int set;
    int marked;
    int plain;
  } cases[] = {
      {1, XY_WRITE_WITH_FILE | 1, XY_WRITE_WITH_FILE | 2},  // already set stays set
      {0, 1, 2},                                            // cleared; bits 1 and 2 untouched
      {0, 1, 2},                                            // already clear stays clear
      {0x100, 1, 2},                                        // only the low byte of the set flag counts
      {0x101, XY_WRITE_WITH_FILE | 1, XY_WRITE_WITH_FILE | 2},
  };
  // The rows build on each other: each starts from the flags the row before it left. The row with
  // 0x100 therefore starts cleared and would show a wrongly set bit.
  for (const auto& c : cases) {
    xySetAllSeriesFlags(XY_WRITE_WITH_FILE, c.set);
    EXPECT_EQ(xyGetSeriesFlags(marked), c.marked) << c.set;
    EXPECT_EQ(xyGetSeriesFlags(plain), c.plain) << c.set;
  }
}

TEST_F(SeriesLookupTest, ACopyIsNoSeriesOfAFile) {
  const int source = newSeries(9);
  xySetSeriesFlags(source, XY_WRITE_WITH_FILE, 1);
  const int copy = xyCopySeries(source);
  EXPECT_EQ(xyGetSeriesIdByFileId(9), source);
  EXPECT_EQ(xyGetSeriesFlags(copy), XY_WRITE_WITH_FILE);  // flags travel with a copy
  EXPECT_EQ(xyGetLastSeriesId(), copy);
}

}  // namespace
