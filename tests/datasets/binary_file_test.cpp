/*
 * Checks binary dataset files at the level of bytes and through the functions that read or edit a
 * step at a known position. Most tests start from writeSample, which leaves the path and the
 * offsets of its two steps in a WrittenFile; those offsets are what the access functions take.
 * Forms that the sample does not have, such as swapped bytes, record markers and eight-byte
 * floats, are made within the tests.
 */
#include <algorithm>
#include <bit>
#include <cstdio>
#include <filesystem>

#include "DataSetFixtures.h"
#include "data/BinaryDatasetReader.h"
#include "data/BinaryDatasetWriter.h"
#include "data/BinaryStepAccess.h"
#include "data/OpenFile.h"

namespace {

// The file lives as long as this object, whose destructor removes it. A copy would remove the same
// path, so it is passed by reference.
struct WrittenFile {
  std::string path = ioUniqueFileName();
  std::int64_t step0 = 0, step1 = 0;
  ~WrittenFile() { std::filesystem::remove(path); }
};

// One scalar dataset: 3 values, 2 flags; step 0 with flags, step 1 without.
void writeSample(WrittenFile& f, const Guid& owner = Guid{}, int objectId = 0, const std::string& name = "Head") {
  // The 3 and the 4 turn up in the file behind cards 100 and 110. The last argument is the width
  // of a float in bytes.
  FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, 3, f.path, 4);
  ASSERT_TRUE(file);
  ASSERT_NE(fnWriteBinaryScalarHeader(3, 2, objectId, name, DATASET_NONE, newGuid(), file.get(), owner), -1);
  const unsigned char flags[] = {1, 0};
  const float v0[] = {1.5f, 2.5f, 3.5f}, v1[] = {4.0f, 5.0f, 6.0f};
  f.step0 = fnWriteBinaryScalarTimestep(3, 2, flags, v0, 10.0, file.get());
  // A null flags pointer writes a step without flags. The cast gives the null a type, which a bare
  // nullptr would not have.
  f.step1 = fnWriteBinaryScalarTimestep(3, 2, static_cast<const unsigned char*>(nullptr), v1, 20.0, file.get());
}

std::vector<std::int32_t> headerWords(const std::vector<unsigned char>& bytes) {
  std::vector<std::int32_t> words;
  // The file header is seven words of four bytes; the dataset's own header starts at byte 28.
  for (std::size_t at = 0; at < 28; at += 4) words.push_back(int32At(bytes, at));
  return words;
}

// Rewrites a little-endian sample file as it would come from a big-endian machine.
std::vector<unsigned char> swapWords(std::vector<unsigned char> bytes, const std::vector<std::pair<std::size_t, int>>& fields) {
  for (const auto& [at, width] : fields) std::reverse(bytes.begin() + at, bytes.begin() + at + width);
  return bytes;
}

}  // namespace

TEST_F(DataSetTest, FileHeaderAndStepLayoutAreByteExact) {
  WrittenFile f;
  writeSample(f);
  const auto bytes = readBytes(f.path);
  EXPECT_EQ(headerWords(bytes), (std::vector<std::int32_t>{3000, 100, 3, 110, 4, 120, 1}));
  // Scalar header: 130, no owner card, 170 3, 180 2, 190 + 40 bytes, 197 + 36 bytes.
  EXPECT_EQ(int32At(bytes, 28), 130);
  EXPECT_EQ(int32At(bytes, 32), 170);
  EXPECT_EQ(int32At(bytes, 36), 3);
  EXPECT_EQ(int32At(bytes, 40), 180);
  EXPECT_EQ(int32At(bytes, 48), 190);
  // The name field runs from byte 52 to 91 and is padded with zeros, so the text ends by itself
  // after "Head" and the next card is at 92.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[52])), "Head");
  EXPECT_EQ(int32At(bytes, 92), 197);
  // Each step offset points at its STAT byte with card 200 just before it.
  for (std::int64_t step : {f.step0, f.step1}) EXPECT_EQ(int32At(bytes, step - 4), 200);
  EXPECT_EQ(bytes[f.step0], 1);
  EXPECT_EQ(bytes[f.step1], 0);
  // STAT 1, time 4, two flags, three values 12 and the next step's card 4 make 23 bytes.
  EXPECT_EQ(f.step1 - f.step0, 1 + 4 + 2 + 12 + 4);
  // The last step has no flags, and nothing is written behind its values.
  EXPECT_EQ(static_cast<std::int64_t>(bytes.size()), f.step1 + 1 + 4 + 12);
}

TEST_F(DataSetTest, OwnerIdentityNameAndReferenceTimeCards) {
  struct Case {
    const char* what;
    Guid owner;
    int id;
    std::int32_t expectedCard;
  };
  Guid owner = newGuid();
  // The third case has both a guid and an id, and the guid's card 161 wins over 160. With neither,
  // card 170 follows 130 directly.
  for (const Case& c : {Case{"no owner", Guid{}, 0, 170}, Case{"id", Guid{}, 1, 160}, Case{"guid", owner, 1, 161}}) {
    WrittenFile f;
    writeSample(f, c.owner, c.id, std::string(45, 'n'));
    const auto bytes = readBytes(f.path);
    EXPECT_EQ(int32At(bytes, 32), c.expectedCard) << c.what;
  }
  WrittenFile f;
  writeSample(f, Guid{}, 0, std::string(45, 'n'));
  const auto bytes = readBytes(f.path);
  // A long name keeps its first 40 characters and no terminator: card 197 follows at once.
  EXPECT_EQ(int32At(bytes, 52 + 40), 197);
}

TEST_F(DataSetTest, PositionedReadsOfStepsAndSingleValues) {
  WrittenFile f;
  writeSample(f);
  std::vector<float> values;
  std::vector<unsigned char> flags;
  // The number of flags comes before the number of values here, the other way round from the
  // writing functions.
  ASSERT_TRUE(fniGetScalarDataFromBinaryFile(f.path, f.step0, 2, 3, values, flags));
  EXPECT_EQ(values, (std::vector<float>{1.5f, 2.5f, 3.5f}));
  EXPECT_EQ(flags, (std::vector<unsigned char>{1, 0}));
  ASSERT_TRUE(fniGetScalarDataFromBinaryFile(f.path, f.step1, 2, 3, values, flags));
  // The flags left by the read of step 0 must be gone, as this step has none.
  EXPECT_TRUE(flags.empty());

  float value = 0;
  unsigned char flag = 9;
  // Values are counted from 1. Value 1 of step 0 lies 1 + 4 + 2 = 7 bytes behind the step's
  // offset, past STAT, time and both flags.
  ASSERT_TRUE(fniGetScalarDatumFromBinaryFile(f.path, f.step0, 1, &flag, 2, value));
  EXPECT_EQ(value, 1.5f);  // the first value behind the NC flags
  EXPECT_EQ(flag, 1);
  ASSERT_TRUE(fniGetScalarDatumFromBinaryFile(f.path, f.step1, 3, &flag, 2, value));
  EXPECT_EQ(value, 6.0f);
  EXPECT_EQ(flag, 1);  // a step without flags is all active
}

// An edit overwrites the value and its flag where they lie. If the length changed, the offsets
// kept for later steps would point to the wrong bytes.
TEST_F(DataSetTest, InPlaceEditKeepsTheFileLength) {
  WrittenFile f;
  writeSample(f);
  const auto before = std::filesystem::file_size(f.path);
  const float value = -7.25f;
  const unsigned char flag = 0;
  ASSERT_TRUE(fniSetScalarDatumInBinaryFile(&value, &flag, f.path, f.step0, 1, 2, 1));
  EXPECT_EQ(std::filesystem::file_size(f.path), before);
  std::vector<float> values;
  std::vector<unsigned char> flags;
  ASSERT_TRUE(fniGetScalarDataFromBinaryFile(f.path, f.step0, 2, 3, values, flags));
  EXPECT_EQ(values[0], -7.25f);
  EXPECT_EQ(flags[0], 0);
}

TEST_F(DataSetTest, ByteSwappedFileIsReadAndRefusedForEditing) {
  WrittenFile f;
  writeSample(f);
  // Swap header words, then step 0's time and three values (STAT and flags are single bytes).
  std::vector<std::pair<std::size_t, int>> fields;
  // Only the file header and step 0 are swapped; the dataset header and step 1 keep their order,
  // so this file serves just for reads at step 0.
  for (std::size_t at = 0; at < 28; at += 4) fields.push_back({at, 4});
  const std::size_t s = static_cast<std::size_t>(f.step0);
  fields.push_back({s + 1, 4});
  // The values start 7 bytes behind the step's offset, at 7, 11 and 15.
  for (int i = 0; i < 3; ++i) fields.push_back({s + 1 + 4 + 2 + 4 * i, 4});
  writeBytes(f.path, swapWords(readBytes(f.path), fields));

  std::vector<float> values;
  std::vector<unsigned char> flags;
  ASSERT_TRUE(fniGetScalarDataFromBinaryFile(f.path, f.step0, 2, 3, values, flags));
  EXPECT_EQ(values, (std::vector<float>{1.5f, 2.5f, 3.5f}));
  float value = 0;
  // A caller that does not want the flag passes null and still gets the value.
  ASSERT_TRUE(fniGetScalarDatumFromBinaryFile(f.path, f.step0, 3, nullptr, 2, value));
  EXPECT_EQ(value, 3.5f);
  EXPECT_FALSE(fniSetScalarDatumInBinaryFile(&value, nullptr, f.path, f.step0, 1, 2, 1));
}

TEST_F(DataSetTest, OlderVersionsAndRecordMarkersAreRead) {
  // Version 1000 with record markers: header record of 20 bytes, then one step's records.
  const std::string path = ioUniqueFileName();
  std::vector<unsigned char> bytes;
  auto put = [&](std::int32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(v >> (8 * i)));
  };
  auto putFloat = [&](float v) { put(std::bit_cast<std::int32_t>(v)); };
  // Each record has its length in bytes before and after it: five words make 20.
  put(20), put(1000), put(2), put(1), put(4), put(1), put(20);  // numnodes 2, activeflag 1
  // The header record takes 28 bytes, so the time's marker is at 28 and the step offset is 32, the
  // time itself.
  const std::int64_t step = static_cast<std::int64_t>(bytes.size()) + 4;  // behind the leading marker
  put(4), putFloat(0.5f), put(4);                       // time record
  put(2), bytes.push_back(1), bytes.push_back(0), put(2);  // flag record
  put(8), putFloat(7.0f), putFloat(8.0f), put(8);       // values record
  writeBytes(path, bytes);
  std::vector<float> values;
  std::vector<unsigned char> flags;
  // Version 1000 has no STAT: the step starts at its time.
  EXPECT_TRUE(fniGetScalarDataFromBinaryFile(path, step, 2, 2, values, flags));
  EXPECT_EQ(values, (std::vector<float>{7.0f, 8.0f}));
  EXPECT_EQ(flags, (std::vector<unsigned char>{1, 0}));
  // The file holds two values per step; asking for three fails and empties the values read before.
  EXPECT_FALSE(fniGetScalarDataFromBinaryFile(path, step, 2, 3, values, flags));  // count differs
  EXPECT_TRUE(values.empty());
  std::filesystem::remove(path);
}

TEST_F(DataSetTest, EightByteFloatsReadAsDoublesAndAsFloatTriples) {
  const std::string path = ioUniqueFileName();
  {
    FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, 0, path, 8);
    fnWriteBinaryScalarHeader(3, 1, 1, "d", DATASET_NONE, newGuid(), file.get(), Guid{});
    const double v[] = {0.1, 0.2, 0.3};
    const std::int64_t step = fnWriteBinaryScalarTimestep(3, 1, static_cast<const unsigned char*>(nullptr), v, 0.0, file.get());
    // Closes the file so that everything written is on disk before it is opened again for reading.
    file.reset();
    std::vector<double> values;
    std::vector<unsigned char> flags;
    ASSERT_TRUE(fniGetScalarDataFromBinaryFile(path, step, 1, 3, values, flags));
    EXPECT_EQ(values, (std::vector<double>{0.1, 0.2, 0.3}));
    std::vector<EVector3f> vectors;
    // The same three doubles are read as one vector, each narrowed to a float.
    ASSERT_TRUE(fniGetVectorDataFromBinaryFile(path, step, 1, 1, vectors, flags));
    EXPECT_EQ(vectors[0], (EVector3f{0.1f, 0.2f, 0.3f}));
  }
  std::filesystem::remove(path);
}

TEST_F(DataSetTest, UnreadableStepIsAFailureNotEmptySuccess) {
  // Starts with a value in it, so that the empty vector below shows that a failed read clears old
  // results.
  std::vector<float> values{1.0f};
  std::vector<unsigned char> flags;
  EXPECT_FALSE(fniGetScalarDataFromBinaryFile("/nonexistent/zelt.dat", 28, 0, 1, values, flags));
  EXPECT_TRUE(values.empty());
  // Must be an ASSERT, as back() on an empty list is undefined. The message checked next names the
  // file without its folder.
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "Couldn't open binary scalar file, zelt.dat");
}
