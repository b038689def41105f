/*
 * Checks the readers that turn fixed text columns and raw bytes into values, along with the byte
 * swaps they rely on and the probe that tells binary files from text. Numbers and text are cut
 * from given columns of a line, while binary values are read in sequence from temporary files
 * filled with known bytes. Out-of-range numbers, blank columns and the end of a file are covered
 * as well as ordinary input.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdio>
#include <memory>
#include <string>

#include "base/io/BinaryValues.h"
#include "base/io/ByteOrder.h"
#include "base/io/FixedFields.h"

namespace {

TEST(FixedFields, NumbersInColumns) {
  struct Case {
    const char* line;
    // Zero-based columns, both included: 0 to 6 of the first line hold "   12.5", while 0 to 5 end
    // at the point and give 12. A last column beyond the line is cut to its length.
    int first, last;
    // True means that the columns hold something other than blanks, not that a number was found:
    // "ab" gives true with the value 0.
    bool read;
    double value;
  } cases[] = {
      {"   12.5abc", 0, 6, true, 12.5},
      {"   12.5abc", 0, 5, true, 12},
      {"   12.5abc", 20, 25, false, 0},
      {"abc      ", 3, 8, false, 0},  // blanks only
      {"abcab", 3, 8, true, 0},       // text but no number
      {"  +1e2", 0, 99, true, 100},
      {"1,5", 0, 2, true, 1},         // never the locale's decimal comma
  };
  for (const Case& c : cases) {
    // Failed reads are expected to store 0, which this start value of -1 makes visible.
    double value = -1;
    EXPECT_EQ(ioReadFixedDouble(c.line, c.first, c.last, value), c.read) << c.line;
    EXPECT_EQ(value, c.value) << c.line;
  }
  int integer = -1;
  EXPECT_TRUE(ioReadFixedInt("xx 99999999999", 3, 13, integer));
  // Too large a number is clamped for an int, whereas the byte below wraps: 258 - 256 = 2.
  EXPECT_EQ(integer, INT_MAX);
  unsigned char byte = 0;
  EXPECT_TRUE(ioReadFixedByte("258", 0, 2, byte));
  EXPECT_EQ(byte, 2);
  std::string text;
  // Blanks, tabs and commas are stripped from both ends of the field. If nothing else is left, the
  // read fails and empties the text.
  EXPECT_TRUE(ioReadFixedText("ab , name ,\t", 2, 20, text));
  EXPECT_EQ(text, "name");
  EXPECT_FALSE(ioReadFixedText("ab  ,  ", 2, 6, text));
  EXPECT_EQ(text, "");
}

TEST(ByteOrder, Swaps) {
  EXPECT_EQ(ioSwap16(0x1234), 0x3412);
  EXPECT_EQ(ioSwap32(0x12345678u), 0x78563412u);
  // The swapped float is passed as an integer: 0x0000803f reversed is 0x3f800000, the bits of
  // 1.0f.
  EXPECT_EQ(ioSwapFloat(0x0000803fu), 1.0f);
  EXPECT_EQ(ioSwapDouble(ioSwapDouble(-2.75)), -2.75);
  unsigned char bytes[] = {1, 2, 3};
  EXPECT_EQ(ioReverseBytes(bytes, 3), 3);
  EXPECT_EQ(bytes[0], 3);
  // Bytes not listed are zero, by aggregate initialisation.
  const std::array<unsigned char, 16> one = {0x3f, 0xff};
  EXPECT_EQ(ioSwapLongDouble(one), 1.0);
  const std::array<unsigned char, 16> minusThreeAndAHalf = {0xc0, 0x00, 0xc0};
  EXPECT_EQ(ioSwapLongDouble(minusThreeAndAHalf), -3.5);
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// The temporary file vanishes when the returned owner closes it. The rewind is required between
// writing and reading the same stream, and puts the first read at byte 0.
std::unique_ptr<std::FILE, FileCloser> fileOf(const std::string& bytes) {
  std::unique_ptr<std::FILE, FileCloser> file(std::tmpfile());
  std::fwrite(bytes.data(), 1, bytes.size(), file.get());
  std::rewind(file.get());
  return file;
}

TEST(BinaryValues, ReadsEitherByteOrder) {
  struct Case {
    const char* name;
    // Built with an explicit length, because a plain literal would end at its first zero byte.
    std::string bytes;
    bool swap, eightBytes;
    int value;
  } ints[] = {
      {"four bytes", std::string("\x07\x00\x00\x00", 4), false, false, 7},
      {"four bytes swapped", std::string("\x00\x00\x01\x02", 4), true, false, 258},
      {"eight bytes", std::string("\x05\x00\x00\x00\x00\x00\x00\x00", 8), false, true, 5},
      {"eight bytes swapped", std::string("\xff\xff\xff\xff\xff\xff\xff\xfe", 8), true, true, -2},
      {"eight bytes beyond int", std::string("\x01\x00\x00\x00\x02\x00\x00\x00", 8), false, true, INT_MAX},
  };
  for (const Case& c : ints) {
    auto file = fileOf(c.bytes);
    int value = 0;
    EXPECT_EQ(ioReadBinaryInt(file.get(), c.swap, c.eightBytes, value), 1) << c.name;
    EXPECT_EQ(value, c.value) << c.name;
    // A second read finds nothing, which proves that the first consumed the full four or eight
    // bytes.
    EXPECT_EQ(ioReadBinaryInt(file.get(), c.swap, c.eightBytes, value), 0) << c.name;
  }
  // One stream with both widths and byte orders: a swapped four-byte 1.0 followed by an unswapped
  // eight-byte 2.5.
  auto reals = fileOf(std::string("\x3f\x80\x00\x00\x00\x00\x00\x00\x00\x00\x04\x40", 12));
  double real = 0;
  ASSERT_EQ(ioReadBinaryReal(reals.get(), true, false, real), 1);
  EXPECT_EQ(real, 1.0);
  ASSERT_EQ(ioReadBinaryReal(reals.get(), false, true, real), 1);
  EXPECT_EQ(real, 2.5);
}

TEST(BinaryValues, TellsBinaryFromText) {
  const std::string path = ::testing::TempDir() + "zelt_binary_probe";
  const struct {
    std::string bytes;
    // 1 for binary and 0 for text or an empty file. The zero byte after fifty letters goes
    // unnoticed, so only the start of a file decides.
    int kind;
  } cases[] = {{"", 0}, {"text only\n", 0}, {std::string("ab\0c", 4), 1}, {std::string(50, 'a') + '\0', 0}};
  for (const auto& c : cases) {
    { auto file = std::unique_ptr<std::FILE, FileCloser>(std::fopen(path.c_str(), "wb"));
      // The owner's scope ends here, which closes the file and flushes the bytes before the probe
      // opens it by name.
      std::fwrite(c.bytes.data(), 1, c.bytes.size(), file.get()); }
    EXPECT_EQ(ioIsBinaryFile(path), c.kind) << c.bytes.size();
  }
  std::remove(path.c_str());
  EXPECT_EQ(ioIsBinaryFile(path), -1);
}

}  // namespace
