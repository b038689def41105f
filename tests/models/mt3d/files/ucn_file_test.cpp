// The concentration file reader: records of saves and layers in their little-endian fields, and
// the refusal of files that end inside a record or hold no concentration records.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "TransportFilesFixture.h"
#include "models/mt3d/files/UcnFile.h"

namespace {

// Writes the lowest byte first whatever the byte order of the machine: 258 becomes the bytes 2, 1,
// 0, 0. The shifts work on the unsigned copy so that negative values are well defined.
void appendInt(std::string& bytes, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int b = 0; b < 4; ++b) bytes += static_cast<char>((bits >> (8 * b)) & 0xFF);
}

void appendFloat(std::string& bytes, float value) {
  // The float's bits are copied, not converted, so 2.5 keeps its floating-point pattern when it
  // goes through the integer writer.
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  appendInt(bytes, static_cast<std::int32_t>(bits));
}

// One record of a 3-column, 2-row layer whose values are base + position.
std::string record(int step, int layer, float base) {
  std::string bytes;
  // A record is 68 bytes: three integers (12), the time (4), the text (16), three more integers
  // (12) and six floats (24). The cuts in the refusal test rely on these sizes.
  for (int v : {step, 1, 1}) appendInt(bytes, v);
  appendFloat(bytes, 2.5f * step);
  bytes += "CONCENTRATION   ";
  for (int v : {3, 2, layer}) appendInt(bytes, v);
  for (int n = 0; n < 6; ++n) appendFloat(bytes, base + static_cast<float>(n));
  return bytes;
}

class UcnFileTest : public TransportFilesFixture {
 protected:
  bool read(const std::string& bytes, std::vector<mtucnrecord>& records) {
    // The stream is a temporary that is closed at the end of the statement, so all bytes are in
    // the file before the reader opens it.
    std::ofstream(path("MT3D001.UCN"), std::ios::binary) << bytes;
    return mtReadUcnFile(path("MT3D001.UCN"), records);
  }
};

TEST_F(UcnFileTest, RecordsOfEverySaveAndLayerAreRead) {
  std::vector<mtucnrecord> records;
  ASSERT_TRUE(read(record(1, 1, 0.0f) + record(1, 2, 10.0f) + record(4, 1, 100.0f), records));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1].layer, 2);
  EXPECT_EQ(records[2].transportStep, 4);
  // Step 4 gives the time 2.5 x 4 = 10.
  EXPECT_EQ(records[2].time, 10.0f);
  EXPECT_EQ(records[0].text, "CONCENTRATION   ");
  EXPECT_EQ(records[2].values, (std::vector<float>{100, 101, 102, 103, 104, 105}));
}

TEST_F(UcnFileTest, ShortAndForeignFilesAreRefusedWithTheirName) {
  const std::string whole = record(1, 1, 0.0f);
  // The first 32 bytes end just before the grid size. The size put in claims 10,000,000,000
  // values, more than a 32-bit count can hold, and none follow.
  std::string huge = whole.substr(0, 32);
  for (int v : {100000, 100000, 1}) appendInt(huge, v);
  // In order: an empty file, a record one byte short in its last value, one that stops inside the
  // text, the huge size, and a text file.
  const std::string cases[] = {"", whole.substr(0, whole.size() - 1), whole.substr(0, 30), huge,
                               "MT3DSUP\nBTN \"a.btn\"\nthe rest of a text file\n"};
  for (const std::string& bytes : cases) {
    // The list starts with one record, so finding it empty afterwards shows that a failed read
    // clears it.
    std::vector<mtucnrecord> records{mtucnrecord{}};
    ui.messages.clear();
    EXPECT_FALSE(read(bytes, records)) << bytes.size();
    EXPECT_TRUE(records.empty());
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_NE(texts()[0].find("MT3D001.UCN"), std::string::npos);
  }
}

}  // namespace
