// Typed lists (numbers, bytes, bools, rows, points, polylines, dates), typed time steps and group lists.
#include "ZopaFixture.h"

#include "zopa/ZQBoolLists.h"
#include "zopa/ZQDateLists.h"
#include "zopa/ZQGroupLists.h"
#include "zopa/ZQNumberLists.h"
#include "zopa/ZQPolylines.h"
#include "zopa/ZQTypedTimesteps.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaArrays.h"
#include "zopa/ZopaAttributes.h"
#include "zopa/ZopaDatasets.h"
#include "zopa/ZopaGroups.h"
#include "zopa/ZopaQueries.h"
#include "zopa/ZopaResult.h"
#include "zopa/ZopaSlabs.h"
#include "zopa/ZopaTimesteps.h"

namespace {

using ListsTest = ZopaTest;

// Reads the packed bytes directly, bypassing the bool reader, so that a writer and reader sharing
// the same wrong bit order cannot hide it.
std::vector<unsigned char> storedBytes(hid_t loc, const char* name, int n) {
  std::vector<unsigned char> bytes(n);
  xfReadByteSlab1D(loc, name, 0, n, bytes.data());
  return bytes;
}

TEST_F(ListsTest, BoolsPackIntoBytesAndAppendKeepsTheStoredBits) {
  const hid_t file = newFile();
  const std::vector<bool> ten{true, false, true, true, false, false, false, true, true, false};
  ASSERT_GE(zqWriteBoolList(file, "flags", ten, 0), 0);
  EXPECT_EQ(storedLayout(file, "flags").dims, Dims{2});
  // The first bool goes into the lowest bit: entries 0, 2, 3 and 7 give 1 + 4 + 8 + 128 = 0x8d,
  // and entry 8 gives 0x01 in the second byte.
  EXPECT_EQ(storedBytes(file, "flags", 2), (std::vector<unsigned char>{0x8d, 0x01}));
  const hid_t dataset = H5Dopen2(file, "flags", H5P_DEFAULT);
  int count = 0;
  // Two bytes could hold anything from 9 to 16 bools, so the exact count is kept as an attribute
  // of the dataset.
  xfiReadIntAttribute(dataset, "Num bools", 1, &count);
  EXPECT_EQ(count, 10);
  H5Dclose(dataset);
  std::vector<bool> read{false};
  ASSERT_EQ(zqReadBoolList(file, "flags", &read), 1);
  EXPECT_EQ(read, ten);

  // Entries 10 and 11 set bits 2 and 3 of the second byte, 0x01 + 0x04 + 0x08 = 0x0d. The 13 bools
  // still fit in two bytes, so the dataset does not grow.
  ASSERT_GE(zqAppendBoolList(file, "flags", 10, {true, true, false}), 0);
  EXPECT_EQ(storedBytes(file, "flags", 2), (std::vector<unsigned char>{0x8d, 0x0d}));  // bools 8, 9 kept
  ASSERT_EQ(zqReadBoolList(file, "flags", &read), 1);
  std::vector<bool> thirteen = ten;
  thirteen.insert(thirteen.end(), {true, true, false});
  EXPECT_EQ(read, thirteen);

  // An empty list can be written, but reading it gives -1, not an empty success.
  EXPECT_EQ(zqWriteBoolList(file, "empty", {}, 0), 1);
  EXPECT_EQ(zqReadBoolList(file, "empty", &read), -1);
}

TEST_F(ListsTest, NumbersBytesRowsAndPointsRoundTrip) {
  const hid_t file = newFile();
  // 200 and 255 would turn negative if the bytes were widened as signed values.
  const unsigned char bytes[3] = {0, 200, 255};
  zqWriteByteArrayAsInt(file, "bytes", 3, bytes, -1);
  std::vector<int> asInts;
  zqReadIntVector(file, "bytes", &asInts);
  EXPECT_EQ(asInts, (std::vector<int>{0, 200, 255}));
  std::vector<unsigned char> back;
  zqReadByteVector(file, "bytes", &back);
  EXPECT_EQ(back, (std::vector<unsigned char>{0, 200, 255}));
  std::vector<double> doubles;
  EXPECT_THROW(zqReadDoubleVector(file, "bytes", &doubles), ZQFileError);  // stored as ints

  EXPECT_EQ(zqWritePointList(file, "points", {{1, 2, 3}, {4, 5, 6}}, -1), 1);
  EXPECT_EQ(storedLayout(file, "points").dims, (Dims{2, 3}));
  // All rows must have the same length, because they are stored as one rectangular table.
  EXPECT_THROW(zqWriteDoubleRows(file, "ragged", {{1, 2}, {3}}, -1), ZQFileError);
  EXPECT_EQ(zqWriteDoubleRows(file, "rows", {{1, 2}, {3, 4}, {5, 6}}, 2), 1);
  EXPECT_EQ(storedLayout(file, "rows").chunks, (Dims{3, 2}));
  EXPECT_THROW(zqWriteByteVector(file, "rows", {1, 2}, -1), ZQFileError);  // the name is taken
}

TEST_F(ListsTest, TimeRowsChunkByRowCountAndAreStoredWhole) {
  const hid_t file = newFile();
  // A chunk holds at least 50 rows, or all the rows of the first write if there are more: 3 rows
  // give 50 and 60 rows give 60. The row count can always grow; the column count only when
  // extendable is set.
  const struct {
    int rows;
    bool extendable;
    Dims chunks;
    Dims maxDims;
  } cases[] = {{3, false, {50, 2}, {H5S_UNLIMITED, 2}}, {60, true, {60, 2}, {H5S_UNLIMITED, H5S_UNLIMITED}}};
  for (const auto& c : cases) {
    const std::string name = "rows" + std::to_string(c.rows);
    const std::vector<std::vector<double>> rows(c.rows, std::vector<double>{1.0, 2.0});
    ASSERT_GE(zqWriteTimeRows(file, rows, name.c_str(), 0, 1, c.extendable, 1), 0) << name;
    const StoredLayout layout = storedLayout(file, name.c_str());
    EXPECT_EQ(layout.dims, (Dims{static_cast<hsize_t>(c.rows), 2})) << name;
    EXPECT_EQ(layout.maxDims, c.maxDims) << name;
    EXPECT_EQ(layout.chunks, c.chunks) << name;
    EXPECT_TRUE(layout.shuffle) << name;
  }
  EXPECT_EQ(zqWriteTimeRows(file, {}, "none", 0, 1, false, 0), XF_EMPTY_TIMESTEP);
  // The short third row comes after two good ones, so the writer must check every row before
  // storing or remove what it has begun.
  EXPECT_LT(zqWriteTimeRows(file, {{1, 2}, {3, 4}, {5}}, "ragged", 0, -1, false, 0), 0);
  bool exists = true;
  xfDatasetExists(file, "ragged", &exists);
  EXPECT_FALSE(exists);  // no partial table left behind
}

TEST_F(ListsTest, PolylinesAndDatesRoundTrip) {
  const hid_t file = newFile();
  // The empty line in the middle must keep its place, so that the points of the third line are not
  // taken for the second.
  const std::vector<std::vector<Point2d>> lines{{{0, 0}, {1, 2}, {3, 4}}, {}, {{-1, 5}}};
  ASSERT_TRUE(zqWritePolylines(file, "lines", lines));
  // The seven old entries must be replaced by the three that were stored.
  std::vector<std::vector<Point2d>> read(7);
  ASSERT_TRUE(zqReadPolylines(file, "lines", &read));
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0].size(), 3u);
  EXPECT_EQ(read[0][2].y, 4.0);
  EXPECT_TRUE(read[1].empty());
  EXPECT_EQ(read[2][0].x, -1.0);
  // Polylines report failure by returning false, both for a name in use and for a missing dataset,
  // instead of throwing.
  EXPECT_FALSE(zqWritePolylines(file, "lines", lines));
  EXPECT_FALSE(zqReadPolylines(file, "missing", &read));

  // The default date in the middle is not valid and must come back as not valid. The last one lies
  // 30 seconds before midnight, so careless rounding would move it to another day.
  const std::vector<ZQDateTime> dates{{2000, 1, 1, 12, 0, 0, true}, {}, {1999, 12, 31, 23, 59, 30, true}};
  zqWriteDateList(file, "dates", dates, -1);
  std::vector<double> numbers;
  zqReadDoubleVector(file, "dates", &numbers);
  // Dates are stored as Julian day numbers, and noon on January 1, 2000 is 2451545.
  EXPECT_EQ(numbers[0], 2451545.0);
  std::vector<ZQDateTime> back;
  zqReadDateList(file, "dates", &back);
  ASSERT_EQ(back.size(), 3u);
  EXPECT_TRUE(back[0].valid);
  EXPECT_EQ(back[0].hour, 12);
  EXPECT_FALSE(back[1].valid);
  EXPECT_EQ(back[2].second, 30);
  EXPECT_EQ(back[2].day, 31);
}

class TypedTimestepsTest : public ZopaTest {
protected:
  // Creates the file on the first call only, so that several datasets in one test share it. The
  // caller closes the returned group.
  hid_t dataset(const char* path) {
    if (file_ < 0) newFile();
    hid_t group = -1;
    xfCreateScalarDataset(file_, path, "m", "d", -1, &group);
    return group;
  }
};

TEST_F(TypedTimestepsTest, IntegerStepsSkipTheNullValueAndAreWrittenWhole) {
  const hid_t group = dataset("Counts");
  const int null = -9999;
  // The null value must be stored before the time step is written, because the writer leaves it
  // out of the minimum and maximum: 5, -9999, 7 gives 5 and 7.
  xfWriteIntArray(group, "nullvalue", 1, &null, -1);
  const int values[3] = {5, -9999, 7};
  ASSERT_GE(zqWriteIntScalarTimestep(group, 1.0, 3, values), 0);
  std::vector<int> mins, maxs;
  zqReadIntVector(group, "Mins", &mins);
  zqReadIntVector(group, "Maxs", &maxs);
  EXPECT_EQ(mins, std::vector<int>{5});
  EXPECT_EQ(maxs, std::vector<int>{7});
  const int nulls[2] = {-9999, -9999};
  // The first step fixed the width at 3 values, so a later step with 2 is refused.
  EXPECT_EQ(zqWriteIntScalarTimestep(group, 2.0, 2, nulls), XF_BAD_DATASET);  // another width
  EXPECT_EQ(zqWriteIntScalarTimestep(group, 2.0, 0, nulls), XF_EMPTY_TIMESTEP);
  int read[3];
  ASSERT_GE(zqReadScalarValuesAsInt(group, 0, 3, read), 0);
  EXPECT_EQ(read[2], 7);
  H5Gclose(group);

  const hid_t allNull = dataset("AllNull");
  xfWriteIntArray(allNull, "nullvalue", 1, &null, -1);
  zqWriteIntScalarTimestep(allNull, 0.0, 2, nulls);
  zqReadIntVector(allNull, "Mins", &mins);
  zqReadIntVector(allNull, "Maxs", &maxs);
  // With nothing but null values the minimum is the largest int and the maximum the smallest, so a
  // minimum above the maximum marks a step without data.
  EXPECT_EQ(mins, std::vector<int>{2147483647});
  // Written as a subtraction because 2147483648 does not fit in an int, so the smallest value has
  // no direct literal.
  EXPECT_EQ(maxs, std::vector<int>{-2147483647 - 1});
  H5Gclose(allNull);

  // "Mins" without "Maxs": refused before anything is written, so "Times" keeps step with "Values".
  const hid_t broken = dataset("Broken");
  const int one = 1;
  xfWriteIntArray(broken, "Mins", 1, &one, -1);
  EXPECT_EQ(zqWriteIntScalarTimestepMinMax(broken, 0.0, 1, &one, 1, 1), XF_SLOT_OR_PAIR);
  for (const char* name : {"Times", "Values"}) {
    bool exists = true;
    xfDatasetExists(broken, name, &exists);
    EXPECT_FALSE(exists) << name;
  }
  H5Gclose(broken);
}

TEST_F(TypedTimestepsTest, ReadersFallBackToTheOtherStoredType) {
  const hid_t group = dataset("Heads");
  const float values[3] = {2.7f, -2.7f, 1.5f};
  xfWriteScalarTimestep(group, 0.0, 3, values);
  double asDouble[3];
  ASSERT_GE(zqReadScalarValuesAsDouble(group, 0, 3, asDouble), 0);
  // 1.5 is exact in a float, so it can be compared exactly after widening to double; 2.7 could
  // not.
  EXPECT_EQ(asDouble[2], 1.5);
  int asInt[3];
  ASSERT_GE(zqReadScalarValuesAsInt(group, 0, 3, asInt), 0);
  EXPECT_EQ(asInt[0], 2);
  EXPECT_EQ(asInt[1], -2);  // truncated toward zero
  hid_t folder = -1;
  xfCreateGenericGroup(file_, "Folder", &folder);
  float asFloat[3];
  // The folder holds no values of either type, so the fallback has nothing left to try and the
  // reader throws.
  EXPECT_THROW(zqReadScalarValuesAsFloat(folder, 0, 3, asFloat), ZQFileError);
  H5Gclose(folder);
  H5Gclose(group);
}

TEST_F(ListsTest, GroupListsFindTheirType) {
  const hid_t file = newFile();
  for (const char* path : {"A", "Folder/B", "C"}) {
    hid_t group = -1;
    xfCreateMultiDatasetsGroup(file, path, "guid", &group);
    H5Gclose(group);
  }
  // The old entry shows the two outcomes of a search: an empty group leaves the list as it was,
  // while a file whose groups are all of another type empties it, as the last call shows.
  std::vector<std::string> paths{"kept"};
  const hid_t empty = H5Gcreate2(file, "Empty", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
  zqListMultiDatasetGroups(empty, &paths);
  EXPECT_EQ(paths, std::vector<std::string>{"kept"});
  H5Gclose(empty);
  zqListMultiDatasetGroups(file, &paths);
  // Groups nested in folders are found too, and their paths are relative to where the search
  // starts.
  EXPECT_EQ(paths, (std::vector<std::string>{"A", "C", "Folder/B"}));
  zqListMaterialSimulationGroups(file, &paths, false);
  EXPECT_TRUE(paths.empty());
}

}  // namespace
