// Arrays, attributes, appends and box reads: the storage primitives under every named entry.
#include "ZopaFixture.h"

#include "zopa/CreateProps.h"
#include "zopa/ZopaAppend.h"
#include "zopa/ZopaArrays.h"
#include "zopa/ZopaAttributes.h"
#include "zopa/ZopaQueries.h"
#include "zopa/ZopaResult.h"
#include "zopa/ZopaSlabs.h"
#include "zopa/ZopaStringArrays.h"

#include <zlib.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

class ArraysTest : public ZopaTest {};

// The array length decides between contiguous and chunked storage: 49 values stay contiguous, 50
// get chunks of 10, 5000 chunks of 50 and 250000 chunks of 1000. Level -1 turns both chunks and
// deflate off, so 5000 values at that level are contiguous again.
TEST_F(ArraysTest, ChunkRuleFollowsTheArraySize) {
  const hid_t file = newFile();
  const struct {
    int n;
    int level;
    Dims chunks;
    int deflate;
  } cases[] = {{49, 5, {}, -1},      {50, 5, {10}, 5},    {5000, 5, {50}, 5},
               {250000, 5, {1000}, 5}, {5000, -1, {}, -1}};
  for (const auto& c : cases) {
    std::vector<int> values(c.n);
    std::iota(values.begin(), values.end(), 0);
    // The level belongs in the name because 5000 occurs twice and writing to an existing array
    // fails.
    const std::string name = "a" + std::to_string(c.n) + "_" + std::to_string(c.level);
    ASSERT_GE(xfWriteIntArray(file, name.c_str(), c.n, values.data(), c.level), 0) << name;
    const StoredLayout layout = storedLayout(file, name.c_str());
    EXPECT_EQ(layout.dims, Dims{static_cast<hsize_t>(c.n)}) << name;
    // The maximum equals the length even for chunked arrays, so chunking here does not make an
    // array extendable.
    EXPECT_EQ(layout.maxDims, Dims{static_cast<hsize_t>(c.n)}) << name;
    EXPECT_EQ(layout.chunks, c.chunks) << name;
    EXPECT_EQ(layout.deflate, c.deflate) << name;
    std::vector<int> read(c.n);
    EXPECT_GE(xfReadIntArray(file, name.c_str(), c.n, read.data()), 0);
    EXPECT_EQ(read, values);
  }
}

TEST_F(ArraysTest, ReadersCheckClassThenShape) {
  const hid_t file = newFile();
  const int ints[3] = {1, 2, 3};
  const float floats[2] = {1.5f, 2.5f};
  xfWriteIntArray(file, "Ints", 3, ints, -1);
  xfWriteFloatArray(file, "Floats", 2, floats, -1);
  int readInts[4];
  double readDoubles[2];
  // Each refusal has a single cause: here the class is right but 4 values are asked of 3, and on
  // the next line the length is right but the class is not.
  EXPECT_EQ(xfReadIntArray(file, "Ints", 4, readInts), XF_BAD_DATASET);
  EXPECT_EQ(xfReadIntArray(file, "Floats", 2, readInts), XF_BAD_CLASS);
  // Float and double share one HDF5 class, so this read passes the class check and the values are
  // widened; 2.5 is exact in both types.
  EXPECT_GE(xfReadDoubleArray(file, "Floats", 2, readDoubles), 0);
  EXPECT_EQ(readDoubles[1], 2.5);
  EXPECT_LT(xfWriteIntArray(file, "Ints", 3, ints, -1), 0);  // never overwritten
  // Reading again shows that the refused write left the stored values as they were.
  EXPECT_GE(xfReadIntArray(file, "Ints", 3, readInts), 0);
  EXPECT_EQ(readInts[2], 3);
  int code = 0;
  // Reports the type on disk, not the double it was last read into.
  xfGetDatasetType(file, "Floats", &code);
  EXPECT_EQ(code, XF_TYPE_FLOAT);
  char strings[4] = {'a', 'b', 'c', '\0'};
  xfWriteStringArray(file, "Text", 1, 3, strings);
  char small[3];
  EXPECT_EQ(xfReadStringArray(file, "Text", 1, 3, small), XF_BAD_DATASET);
}

TEST_F(ArraysTest, AttributesOverwriteOnlyIntegers) {
  const hid_t file = newFile();
  const int one = 1;
  const int two = 2;
  const double value = 1.5;
  EXPECT_GE(xfiWriteIntAttribute(file, "Count", 1, &one), 0);
  EXPECT_GE(xfiWriteIntAttribute(file, "Count", 1, &two), 0);
  int read = 0;
  xfiReadIntAttribute(file, "Count", 1, &read);
  EXPECT_EQ(read, 2);
  EXPECT_GE(xfiWriteDoubleAttribute(file, "Origin", 1, &value), 0);
  // An integer attribute takes a second value, while a second write of a double attribute fails.
  EXPECT_LT(xfiWriteDoubleAttribute(file, "Origin", 1, &value), 0);
  int pair[2];
  // The buffer has room for the two values asked for; the refusal comes from the attribute holding
  // just one.
  EXPECT_EQ(xfiReadIntAttribute(file, "Count", 2, pair), XF_BAD_COUNT);
  EXPECT_EQ(xfiReadIntAttribute(file, "Origin", 1, pair), XF_BAD_CLASS);
}

// Writing over an integer attribute of another length stores exactly the values given: none are
// left out and none are read past the end of the caller's array.
TEST_F(ArraysTest, AnIntegerAttributeOfAnotherLengthTakesTheNewLength) {
  const struct {
    // One case shrinks the attribute, one lengthens it and one keeps its length.
    int before, after;
  } cases[] = {{3, 1}, {1, 3}, {2, 2}};
  const hid_t file = newFile();
  for (const auto& c : cases) {
    const std::string name = "Count" + std::to_string(c.before) + std::to_string(c.after);
    // The old values are all 7 and the new ones count up from 1, so a value left over from the
    // first write would show.
    const std::vector<int> old(c.before, 7);
    std::vector<int> values(c.after);
    std::iota(values.begin(), values.end(), 1);
    ASSERT_GE(xfiWriteIntAttribute(file, name.c_str(), c.before, old.data()), 0);
    EXPECT_GE(xfiWriteIntAttribute(file, name.c_str(), c.after, values.data()), 0) << name;
    std::vector<int> read(c.after, 0);
    // A count that differs from the stored one is refused, so success here also proves that the
    // attribute has its new length.
    EXPECT_GE(xfiReadIntAttribute(file, name.c_str(), c.after, read.data()), 0) << name;
    EXPECT_EQ(read, values) << name;
  }
}

TEST_F(ArraysTest, AppendsGrowWithinTheMaximumOnly) {
  const hid_t file = newFile();
  XfCreateProps props;
  xfiInitCreateProps(&props, 2, true, -1);
  // The arguments after the index are the current size, the maximum and the chunk size. Rows may
  // grow without limit from 5, while columns are fixed at 10.
  xfiSetCreateDim(&props, 0, 5, H5S_UNLIMITED, 5);
  xfiSetCreateDim(&props, 1, 10, 10, 10);
  std::vector<float> initial(50, 0.0f);
  ASSERT_GE(xfiCreateFloatDataset(file, "Rows", props, initial.data()), 0);
  std::vector<float> rows(30);
  std::iota(rows.begin(), rows.end(), 1.0f);
  // Three rows of 10 go after the existing rows 0 to 4, so they become rows 5, 6 and 7 and the
  // extent grows from 5 to 8.
  EXPECT_GE(xfiAppendFloatRows(file, "Rows", 3, 10, rows.data()), 0);
  EXPECT_EQ(storedLayout(file, "Rows").dims, (Dims{8, 10}));
  // A row of 9 values does not match the 10 columns. The size must be checked before the extent
  // grows, or a failed append would leave an extra row behind.
  EXPECT_EQ(xfiAppendFloatRows(file, "Rows", 1, 9, rows.data()), XF_BAD_DATASET);
  EXPECT_EQ(storedLayout(file, "Rows").dims, (Dims{8, 10}));
  float row[10];
  // Row 6 is the second appended row. The appended values count up from 1 with 10 to a row, so it
  // begins with 11.
  ASSERT_GE(xfiReadFloatSlab2D(file, "Rows", 6, 1, 0, 10, row), 0);
  EXPECT_EQ(row[0], 11.0f);
  // With 8 rows the last index is 7, so a read that starts at 8 lies outside the extent.
  EXPECT_EQ(xfiReadFloatSlab2D(file, "Rows", 8, 1, 0, 10, row), XF_BAD_COUNT);

  const int fixed[3] = {1, 2, 3};
  xfWriteIntArray(file, "Fixed", 3, fixed, -1);
  // This array was stored with its maximum equal to its length of 3, which leaves no room for a
  // fourth value.
  EXPECT_EQ(xfiAppendInts1D(file, "Fixed", 1, fixed), XF_BAD_DATASET);
}

// A union of no boxes selects nothing: the readers refuse it and leave the caller's buffer alone.
TEST_F(ArraysTest, AUnionOfNoBoxesIsRefused) {
  const hid_t file = newFile();
  XfCreateProps plane;
  xfiInitCreateProps(&plane, 2, false, -1);
  xfiSetCreateDim(&plane, 0, 2, 2, 0);
  xfiSetCreateDim(&plane, 1, 3, 3, 0);
  const std::vector<float> floats(6, 1.0f);
  ASSERT_GE(xfiCreateFloatDataset(file, "Plane", plane, floats.data()), 0);
  XfCreateProps block;
  xfiInitCreateProps(&block, 3, false, -1);
  for (int d = 0; d < 3; ++d) xfiSetCreateDim(&block, d, 2, 2, 0);
  const std::vector<double> doubles(8, 1.0);
  ASSERT_GE(xfiCreateDoubleDataset(file, "Block", block, doubles.data()), 0);

  // Both outputs start at -1, a value neither dataset holds, so a write by a refused read would be
  // noticed.
  float floatOut = -1.0f;
  double doubleOut = -1.0;
  // With a count of zero the start and count arrays may be null; the count has to be rejected
  // before they are looked at.
  EXPECT_EQ(xfiReadFloatPoints2D(file, "Plane", 0, nullptr, nullptr, nullptr, nullptr, &floatOut), XF_BAD_COUNT);
  EXPECT_EQ(xfiReadDoublePoints3D(file, "Block", 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &doubleOut),
            XF_BAD_COUNT);
  EXPECT_EQ(floatOut, -1.0f);
  EXPECT_EQ(doubleOut, -1.0);
}

// A union of boxes comes back in the dataset's order, each element once, whatever the order of the
// boxes: callers that ask for indices 9, 2 and 5 get 2, 5 and 9.
TEST_F(ArraysTest, AUnionOfBoxesReadsInTheDatasetsOrder) {
  const hid_t file = newFile();
  std::vector<float> values(30);
  std::iota(values.begin(), values.end(), 0.0f);
  // The same union is read from unfiltered and from deflated storage and must give the same values
  // in the same order.
  for (const int deflate : {-1, 6}) {
    const std::string name = deflate == -1 ? "plain" : "deflated";
    XfCreateProps props;
    xfiInitCreateProps(&props, 2, deflate != -1, deflate);
    // In the deflated form, chunks of 2 by 4 put columns 2, 5 and 9 in three different chunks and
    // row 2 in a second row of chunks, so the result has to be merged across six chunks.
    xfiSetCreateDim(&props, 0, 3, 3, 2);
    xfiSetCreateDim(&props, 1, 10, 10, 4);
    ASSERT_GE(xfiCreateFloatDataset(file, name.c_str(), props, values.data()), 0) << name;
    // Rows 0 to 2 of columns 9, 2 and 5, then a box over column 2 again.
    const hsize_t rowStarts[4] = {0, 0, 0, 1};
    const hsize_t rowCounts[4] = {3, 3, 3, 1};
    const hsize_t columnStarts[4] = {9, 2, 5, 2};
    const hsize_t columnCounts[4] = {1, 1, 1, 1};
    // The boxes cover 3 + 3 + 3 + 1 = 10 elements, but row 1 of column 2 is covered twice, so 9
    // distinct values come back. Sizing the buffer by the sum of the boxes would be one too many.
    std::vector<float> read(9, -1.0f);
    ASSERT_GE(xfiReadFloatPoints2D(file, name.c_str(), 4, rowStarts, rowCounts, columnStarts, columnCounts,
                                   read.data()),
              0)
        << name;
    // An element's value is row * 10 + column, so row 0 gives 2, 5, 9 and row 1 gives 12, 15, 19,
    // with the doubled 12 appearing once.
    EXPECT_EQ(read, (std::vector<float>{2, 5, 9, 12, 15, 19, 22, 25, 29})) << name;
  }
}

TEST_F(ArraysTest, CreatePropsRejectAnIndexBeyondTheRank) {
  XfCreateProps props;
  xfiInitCreateProps(&props, 2, false, -1);
  // Rank 2 allows the indices 0 and 1.
  EXPECT_EQ(xfiSetCreateDim(&props, 2, 1, 1, 1), XF_BAD_COUNT);
}

// Writes eight ints in chunks of four with the given filters set up; the raw chunk at index 0, when
// given, replaces what the library stored there.
void writeChunked(hid_t file, const char* name, void (*filters)(hid_t), const std::string* rawFirstChunk) {
  const hsize_t dims = 8;
  const hsize_t chunk = 4;
  const hid_t space = H5Screate_simple(1, &dims, nullptr);
  const hid_t create = H5Pcreate(H5P_DATASET_CREATE);
  H5Pset_chunk(create, 1, &chunk);
  // The order in which the callback adds filters is the order they run on writing; reading undoes
  // them in reverse.
  filters(create);
  const hid_t dataset = H5Dcreate2(file, name, H5T_NATIVE_INT, space, H5P_DEFAULT, create, H5P_DEFAULT);
  std::vector<int> values(8);
  std::iota(values.begin(), values.end(), 1);
  H5Dwrite(dataset, H5T_NATIVE_INT, H5S_ALL, H5S_ALL, H5P_DEFAULT, values.data());
  // The normal write comes first, so the second chunk stays valid and only the first one is
  // replaced.
  if (rawFirstChunk) {
    const hsize_t offset = 0;
    // The filter mask 0 marks the chunk as having passed through every filter. The bytes are
    // stored as given, so the caller must have compressed them already, and a reader will inflate
    // them.
    H5Dwrite_chunk(dataset, H5P_DEFAULT, 0, &offset, rawFirstChunk->size(), rawFirstChunk->data());
  }
  H5Dclose(dataset);
  H5Pclose(create);
  H5Sclose(space);
}

// Deflate alone, after the byte shuffle, and before a checksum all read back; a stored chunk that
// inflates to fewer bytes than a chunk holds is refused (the library's own filter read past it).
TEST_F(ArraysTest, DeflatedChunksReadBackAndAChunkOfTheWrongSizeIsRefused) {
  const hid_t file = newFile();
  using Filters = void (*)(hid_t);
  // A chunk holds 4 ints, 16 bytes. In the checksummed case the checksum runs first and adds 4
  // bytes, so deflate packs 20; a reader that insisted on 16 bytes after inflating would refuse a
  // good chunk.
  const struct {
    const char* name;
    Filters filters;
  } pipelines[] = {
      {"deflate", [](hid_t create) { H5Pset_deflate(create, 6); }},
      {"shuffled", [](hid_t create) { H5Pset_shuffle(create); H5Pset_deflate(create, 6); }},
      {"checksummed", [](hid_t create) { H5Pset_fletcher32(create); H5Pset_deflate(create, 6); }},
  };
  for (const auto& p : pipelines) {
    writeChunked(file, p.name, p.filters, nullptr);
    std::vector<int> read(8);
    ASSERT_GE(xfReadIntArray(file, p.name, 8, read.data()), 0) << p.name;
    EXPECT_EQ(read, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8})) << p.name;
  }
  // Two ints inflate to 8 bytes where the chunk needs 16. The compressed stream itself is valid,
  // so it is the size after inflating that has to give the chunk away.
  const int two[2] = {9, 9};
  std::string shortChunk(compressBound(sizeof two), '\0');
  uLongf stored = shortChunk.size();
  compress2(reinterpret_cast<Bytef*>(shortChunk.data()), &stored, reinterpret_cast<const Bytef*>(two), sizeof two, 6);
  // The buffer was sized for the worst case; cutting it to the real compressed length keeps
  // padding out of the stored chunk.
  shortChunk.resize(stored);
  writeChunked(file, "damaged", pipelines[0].filters, &shortChunk);
  std::vector<int> read(8, 0);
  XfErrorsOff quiet;
  EXPECT_LT(xfReadIntArray(file, "damaged", 8, read.data()), 0);
}

// A box across chunk edges of a 5 x 7 array in deflated 2 x 3 chunks, with and without the shuffle,
// reads as the library reads it; so does one touching a chunk never written (the fill value).
TEST_F(ArraysTest, BoxesAcrossDeflatedChunksReadAsTheLibraryReadsThem) {
  const hid_t file = newFile();
  const hsize_t dims[2] = {5, 7};
  const hsize_t chunk[2] = {2, 3};
  std::vector<int> values(35);
  std::iota(values.begin(), values.end(), 0);
  for (const bool shuffled : {false, true}) {
    for (const bool partlyWritten : {false, true}) {
      const std::string name = std::string(shuffled ? "s" : "p") + (partlyWritten ? "_part" : "_full");
      const hid_t space = H5Screate_simple(2, dims, nullptr);
      const hid_t create = H5Pcreate(H5P_DATASET_CREATE);
      H5Pset_chunk(create, 2, chunk);
      if (shuffled) H5Pset_shuffle(create);
      H5Pset_deflate(create, 6);
      const hid_t dataset = H5Dcreate2(file, name.c_str(), H5T_NATIVE_INT, space, H5P_DEFAULT, create, H5P_DEFAULT);
      // The partial case writes rows 0 and 1 only. That is exactly the first row of chunks, so the
      // chunks for rows 2 to 4 are not written at all.
      const hsize_t rows[2] = {partlyWritten ? 2u : 5u, 7};
      const hsize_t origin[2] = {0, 0};
      const hid_t memory = H5Screate_simple(2, rows, nullptr);
      H5Sselect_hyperslab(space, H5S_SELECT_SET, origin, nullptr, rows, nullptr);
      H5Dwrite(dataset, H5T_NATIVE_INT, memory, space, H5P_DEFAULT, values.data());
      H5Sclose(memory);
      H5Dclose(dataset);
      H5Pclose(create);
      H5Sclose(space);
      std::vector<int> read(12, -1);
      // The box takes rows 1 to 3 and columns 2 to 5. Chunk edges lie before row 2 and before
      // column 3, so it draws on four chunks. The -1 in the buffer tells an element that was
      // skipped from a fill value of 0.
      ASSERT_GE(xfiReadIntSlab2D(file, name.c_str(), 1, 3, 2, 4, read.data()), 0) << name;
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
          const int row = 1 + r;
          // Full values are row * 7 + column: row 3 with c = 3 gives 21 + 2 + 3 = 26. In the
          // partial case rows 2 and 3 read as the fill value 0.
          const int expected = partlyWritten && row >= 2 ? 0 : row * 7 + 2 + c;
          EXPECT_EQ(read[r * 4 + c], expected) << name << " " << r << "," << c;
        }
    }
  }
}

}  // namespace
