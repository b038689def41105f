// Extendable datasets written a block at a time, and whole arrays in and out.
#include "ZopaFixture.h"

#include "platform/RecordingUserInterface.h"
#include "zopa/ZQExtendable.h"
#include "zopa/ZQWholeArrays.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaArrays.h"
#include "zopa/ZopaResult.h"

#include <cstring>
#include <numeric>

namespace {

using ExtendableTest = ZopaTest;

TEST_F(ExtendableTest, OneDimensionalWritesGrowWithinTheMaximumAndCheckTheType) {
  const hid_t file = newFile();
  // Not const because creation may lower the chunk size, as happens with the second dataset below.
  int chunk = 4;
  ASSERT_GE(zqCreateUnlimitedDataset(file, "ids", H5T_NATIVE_INT, &chunk, 1), 0);
  // A dataset made this way starts with one element, not empty; the first write past that grows
  // it.
  EXPECT_EQ(storedLayout(file, "ids").dims, Dims{1});
  std::vector<int> ids(10);
  std::iota(ids.begin(), ids.end(), 1);
  ASSERT_GE(zqWriteIntHyperslab1D(file, "ids", 0, 10, ids.data()), 0);
  EXPECT_EQ(storedLayout(file, "ids").dims, Dims{10});
  // A level of 0 means a deflate filter is present but set not to compress, unlike -1 for no
  // filter at all.
  EXPECT_EQ(storedLayout(file, "ids").deflate, 0);

  const hsize_t max = 6;
  chunk = 20;
  // HDF5 refuses a chunk larger than a fixed maximum, so the 20 asked for is brought down to 6 and
  // handed back through the pointer.
  ASSERT_GE(zqCreateExtendableDataset(file, "fixed", H5T_NATIVE_INT, &chunk, 1, &max, -1), 0);
  EXPECT_EQ(chunk, 6);  // lowered to the maximum
  // Offset 4 plus 3 values needs 7 elements against a maximum of 6. The extent stays at 1, so the
  // check comes before any growth.
  EXPECT_EQ(zqWriteIntHyperslab1D(file, "fixed", 4, 3, ids.data()), XF_BAD_DATASET);
  EXPECT_EQ(storedLayout(file, "fixed").dims, Dims{1});
  const unsigned char bytes[2] = {1, 2};
  EXPECT_EQ(zqWriteByteHyperslab1D(file, "fixed", 0, 2, bytes), XF_BAD_DATASET);  // 4-byte integers
  // Offset 4 plus 2 values ends exactly at the maximum of 6 and is accepted.
  EXPECT_GE(zqWriteIntHyperslab1D(file, "fixed", 4, 2, ids.data()), 0);
  EXPECT_EQ(zqWriteDoubleHyperslab1D(file, "fixed", 0, 1, std::vector<double>{1.0}.data()), XF_BAD_DATASET);
  EXPECT_EQ(zqWriteIntHyperslab1D(file, "missing", 0, 1, ids.data()), XF_BAD_DATASET);
}

TEST_F(ExtendableTest, BlockWritesGrowOnlyWhenTheyPassTheEnd) {
  const hid_t file = newFile();
  int chunks[2] = {2, 2};
  const hsize_t max[2] = {H5S_UNLIMITED, 3};
  ASSERT_GE(zqCreateExtendableDataset(file, "table", H5T_NATIVE_INT, chunks, 2, max, 1), 0);
  const int block[6] = {1, 2, 3, 4, 5, 6};
  // The arguments are first row, row count, first column, column count. Rows 1 and 2 with columns
  // 0 to 2 grow the table to 3 by 3 and leave row 0 without written values.
  ASSERT_GE(zqWriteHyperslab(file, "table", 1, 2, 0, 3, block), 0);
  EXPECT_EQ(storedLayout(file, "table").dims, (Dims{3, 3}));
  ASSERT_GE(zqWriteHyperslab(file, "table", 0, 1, 1, 2, block), 0);  // inside: no extend
  EXPECT_EQ(storedLayout(file, "table").dims, (Dims{3, 3}));
  EXPECT_LT(zqWriteHyperslab(file, "table", 0, 1, 2, 2, block), 0);  // column 3 is beyond the maximum
  EXPECT_LT(zqWriteDoubleHyperslab(file, "table", 0, 1, 0, 1, std::vector<double>{1}.data()), 0);
  std::vector<int> read;
  std::array<int, 2> dims{};
  zqReadIntArray2D(file, "table", &read, &dims);
  EXPECT_EQ(dims, (std::array<int, 2>{3, 3}));
  // Row 0 is 0, 1, 2: its first element still has the fill value, and the other two come from the
  // write inside the extent.
  EXPECT_EQ(read, (std::vector<int>{0, 1, 2, 1, 2, 3, 4, 5, 6}));

  int chunks3[3] = {1, 1, 1};
  ASSERT_GE(zqCreateUnlimitedDataset(file, "cube", H5T_NATIVE_DOUBLE, chunks3, 3), 0);
  EXPECT_LT(zqWriteDoubleHyperslab(file, "cube", 0, 1, 0, 1, std::vector<double>{1}.data()), 0);  // rank 3
  const int offset[3] = {1, 0, 2};
  const int count[3] = {1, 2, 1};
  ASSERT_GE(zqWriteDoubleHyperslab3D(file, "cube", offset, count, std::vector<double>{7, 8}.data()), 0);
  // Each dimension grows to offset plus count where that is larger: 1 + 1, 0 + 2 and 2 + 1.
  EXPECT_EQ(storedLayout(file, "cube").dims, (Dims{2, 2, 3}));
}

TEST_F(ExtendableTest, ResizeAndDimensions) {
  const hid_t file = newFile();
  int chunks[2] = {4, 4};
  const hsize_t max[2] = {10, H5S_UNLIMITED};
  zqCreateExtendableDataset(file, "grow", H5T_NATIVE_DOUBLE, chunks, 2, max, -1);
  // Dimensions are numbered from 1, so for rank 2 both 0 and 3 are out of range.
  for (int dimension : {0, 3}) EXPECT_EQ(zqResizeDimension(file, "grow", 5, dimension), -1) << dimension;
  // The first dimension has a maximum of 10, so 11 is refused.
  EXPECT_EQ(zqResizeDimension(file, "grow", 11, 1), -1);
  EXPECT_EQ(zqResizeDimension(file, "grow", 7, 2), 1);
  // Asking for less than the current size counts as success, and the 7 from the line above stays.
  EXPECT_EQ(zqResizeDimension(file, "grow", 3, 2), 1);  // never shrinks
  // Starts with a stray value to show that a successful call replaces the contents, while a failed
  // one leaves them alone.
  std::vector<int> dims{99};
  ASSERT_EQ(zqGetDatasetDims(file, "grow", &dims), 1);
  EXPECT_EQ(dims, (std::vector<int>{1, 7}));
  EXPECT_EQ(zqGetDatasetDims(file, "missing", &dims), -1);
  EXPECT_EQ(dims, (std::vector<int>{1, 7}));
}

// Even 5 bytes are chunked here, in one chunk of the full length, and the maximum equals the
// length, so the stored array cannot grow afterwards.
TEST_F(ExtendableTest, ByteArrayChunksByItsLength) {
  const hid_t file = newFile();
  const struct {
    int n;
    hsize_t chunk;
  } cases[] = {{50, 10}, {5, 5}, {250000, 1000}};
  for (const auto& c : cases) {
    const std::string name = "bytes" + std::to_string(c.n);
    const std::vector<unsigned char> bytes(c.n, 7);
    ASSERT_GE(zqWriteExtendableByteArray(file, name.c_str(), c.n, bytes.data(), 3), 0) << c.n;
    const StoredLayout layout = storedLayout(file, name.c_str());
    EXPECT_EQ(layout.dims, Dims{static_cast<hsize_t>(c.n)});
    EXPECT_EQ(layout.maxDims, Dims{static_cast<hsize_t>(c.n)});
    EXPECT_EQ(layout.chunks, Dims{c.chunk}) << c.n;
  }
  // Must exist before the call that fails, so that the message shown on the way to the exception
  // is recorded.
  RecordingUserInterface ui;  // the failed create shows the error list
  EXPECT_THROW(zqWriteExtendableByteArray(file, "none", 0, nullptr, 3), ZQFileError);
  ASSERT_EQ(ui.messages.size(), 1u);
  // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
  // rest of the text open.
  EXPECT_EQ(ui.messages[0].text.rfind("ZOPA errors:\n", 0), 0u);
}

TEST_F(ExtendableTest, WholeArraysRoundTripAndRefuseOtherShapes) {
  const hid_t file = newFile();
  const double grid[6] = {1, 2, 3, 4, 5, 6};
  EXPECT_EQ(zqWriteDoubleArray2D(file, "points", grid, 2, 3, 2), 1);
  EXPECT_EQ(storedLayout(file, "points").chunks, (Dims{2, 3}));
  std::vector<Point3d> points;
  ASSERT_GE(zqReadPointList(file, "points", &points), 0);
  ASSERT_EQ(points.size(), 2u);
  // Each row of the 2 by 3 array is one point; the second row is 4, 5, 6, so its y is 5.
  EXPECT_EQ(points[1].y, 5.0);
  EXPECT_THROW(zqWriteDoubleArray2D(file, "points", grid, 2, 3, 2), ZQFileError);  // exists

  zqWriteArray3D(file, "cube", grid, 1, 2, 3);
  EXPECT_TRUE(storedLayout(file, "cube").chunks.empty());
  std::vector<float> cube;
  std::array<int, 3> dims{};
  EXPECT_EQ(zqReadFloatArray3D(file, "cube", &cube, &dims), 1);
  EXPECT_EQ(dims, (std::array<int, 3>{1, 2, 3}));
  // The cube is stored as doubles and converted to float on reading.
  EXPECT_EQ(cube[5], 6.0f);
  std::vector<double> values;
  // A missing dataset gives 0 without an exception, whereas one of the wrong rank throws.
  EXPECT_EQ(zqReadArray3D(file, "missing", &values, &dims), 0);
  EXPECT_THROW(zqReadArray3D(file, "points", &values, &dims), ZQFileError);

  const double line[3] = {1, 2, 3};
  xfWriteDoubleArray(file, "line", 3, line, -1);
  std::array<int, 2> dims2{};
  // Written out instead of using EXPECT_THROW because the message is checked too; ADD_FAILURE
  // covers the case where nothing is thrown.
  try {
    zqReadDoubleArray2D(file, "line", &values, &dims2);
    ADD_FAILURE() << "a one-dimensional dataset was read as two-dimensional";
  } catch (const ZQOtherError& error) {
    EXPECT_STREQ(error.what(), "Invalid dataset.");
  }
  std::vector<int> ints;
  try {
    // The rank is right this time, so the shape check passes and the type mismatch surfaces as a
    // reading error with a different message.
    zqReadIntArray2D(file, "points", &ints, &dims2);  // stored as doubles
    ADD_FAILURE() << "doubles were read as ints";
  } catch (const ZQOtherError& error) {
    EXPECT_STREQ(error.what(), "Error reading dataset.");
  }
  EXPECT_THROW(zqReadPointList(file, "cube", &points), ZQOtherError);
}

TEST_F(ExtendableTest, EmptyDatasetsGrowByBlocksAndReadBackByBlocks) {
  const hid_t file = newFile();
  const int chunks[3] = {2, 500, 50};
  ASSERT_GE(zqCreateExtendibleDataSet(file, "values", H5T_NATIVE_DOUBLE, chunks, 3), 0);
  // Unlike the datasets created earlier, which start at size 1, this one starts with no elements
  // in any dimension.
  EXPECT_EQ(storedLayout(file, "values").dims, (Dims{0, 0, 0}));
  EXPECT_EQ(storedLayout(file, "values").chunks, (Dims{2, 500, 50}));
  EXPECT_EQ(storedLayout(file, "values").deflate, -1);
  std::vector<double> block(2 * 3 * 4);
  std::iota(block.begin(), block.end(), 0.0);
  const int offset[3] = {0, 1, 2}, count[3] = {2, 3, 4};
  ASSERT_GE(zqWriteDoubleHyperslab3D(file, "values", offset, count, block.data()), 0);
  EXPECT_EQ(storedLayout(file, "values").dims, (Dims{2, 4, 6}));

  // One value row of the last cell, and a box beyond the extent.
  std::vector<double> read(4, -1.0);
  // Inside the block this is index 1, 2, 0 to 3 once the write offset 0, 1, 2 is taken off. The
  // values start at 1 * 12 + 2 * 4 = 20.
  const int rowOffset[3] = {1, 3, 2}, rowCount[3] = {1, 1, 4};
  ASSERT_GE(zqReadDoubleHyperslab3D(file, "values", rowOffset, rowCount, read.data()), 0);
  EXPECT_EQ(read, (std::vector<double>{20.0, 21.0, 22.0, 23.0}));
  // With the counts 2, 3, 4 this box would need an extent of 2, 6, 7 against the stored 2, 4, 6.
  // Reading does not extend the dataset, so it fails.
  const int beyond[3] = {0, 3, 3};
  EXPECT_LT(zqReadDoubleHyperslab3D(file, "values", beyond, count, read.data()), 0);

  const int flagChunks[2] = {4, 50};
  ASSERT_GE(zqCreateExtendibleDataSet(file, "flags", H5T_NATIVE_INT, flagChunks, 2), 0);
  const int flags[6] = {1, 2, 3, 4, 5, 6};
  ASSERT_GE(zqWriteHyperslab(file, "flags", 0, 2, 0, 3, flags), 0);
  int column[2] = {0, 0};
  // Takes column 1 from both rows of 1, 2, 3 and 4, 5, 6, which gives 2 and 5.
  ASSERT_GE(zqReadIntHyperslab2D(file, "flags", 0, 2, 1, 1, column), 0);
  EXPECT_EQ(column[0], 2);
  EXPECT_EQ(column[1], 5);
  double twoD[2];
  EXPECT_LT(zqReadDoubleHyperslab2D(file, "flags", 0, 1, 0, 2, twoD), 0);  // integers, not reals

  const int textChunk = 50;
  ASSERT_GE(zqCreateExtendibleDataSet(file, "text", H5T_NATIVE_SCHAR, &textChunk, 1), 0);
  // The zero in the middle and the trailing space must survive: characters are stored as counted
  // bytes, so neither ends nor trims the text.
  const signed char text[3] = {'a', 0, ' '};
  ASSERT_GE(zqWriteCharHyperslab1D(file, "text", 0, 3, text), 0);
  signed char back[2] = {0, 0};
  ASSERT_GE(zqReadCharHyperslab1D(file, "text", 1, 2, back), 0);
  EXPECT_EQ(back[0], 0);
  EXPECT_EQ(back[1], ' ');
}

TEST_F(ExtendableTest, IntegerAttributesOfADatasetAreWrittenOverAndMissingOnesReadNegative) {
  const hid_t file = newFile();
  const int chunk = 50;
  ASSERT_GE(zqCreateExtendibleDataSet(file, "text", H5T_NATIVE_SCHAR, &chunk, 1), 0);
  const hid_t dataset = H5Dopen2(file, "text", H5P_DEFAULT);
  int width = 7;
  EXPECT_LT(zqReadIntAttribute(dataset, "Max. String Length", 1, &width), 0);
  // A failed read leaves the caller's value alone, so a default set beforehand remains usable.
  EXPECT_EQ(width, 7);
  const int first = 4, second = 9;
  ASSERT_GE(zqWriteIntAttribute(dataset, "Max. String Length", 1, &first), 0);
  ASSERT_GE(zqWriteIntAttribute(dataset, "Max. String Length", 1, &second), 0);
  ASSERT_GE(zqReadIntAttribute(dataset, "Max. String Length", 1, &width), 0);
  EXPECT_EQ(width, 9);
  // Opened directly through HDF5, so the test closes the id itself, before TearDown closes the
  // file.
  H5Dclose(dataset);
}

}  // namespace
