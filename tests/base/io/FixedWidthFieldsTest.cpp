// The width-first fixed fields of the older MODFLOW formats, and unformatted records with markers.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "base/io/ByteOrder.h"
#include "base/io/FixedFields.h"
#include "base/io/RecordMarkers.h"

namespace {

TEST(FixedWidthFields, NumbersOffTheFront) {
  const struct {
    const char* line;
    int width;
    bool read;
    int value;
    // What is left of the line, which is passed by reference. Success removes the whole field, so
    // "1,234" with width 5 yields 1 and loses the "234". Failure changes neither line nor value,
    // which lets a caller try the same columns as another type.
    const char* rest;
  } cases[] = {
      {"   12   34", 5, true, 12, "   34"},
      {"          ", 5, false, -1, "          "},  // blanks are no number
      {"  abc   34", 5, false, -1, "  abc   34"},  // nor is text
      {"7", 5, true, 7, ""},                       // a short line is one short field
      {"1,234", 5, true, 1, ""},                   // the comma ends the token
  };
  for (const auto& c : cases) {
    std::string line = c.line;
    int value = -1;
    EXPECT_EQ(ioReadFixedInt(line, c.width, value), c.read) << c.line;
    EXPECT_EQ(value, c.value) << c.line;
    EXPECT_EQ(line, c.rest) << c.line;
  }
  // The widths 7, 3 and 7 add up to the 17 characters, each read starting where the one before
  // stopped, so the order of the calls is the layout of the line.
  std::string line = "  2.5e1  0  -1.25";
  double real = 0;
  // Starts at neither 0 nor 1, so the 0 expected below must have been stored.
  unsigned char flag = 9;
  float single = 0;
  ASSERT_TRUE(ioReadFixedReal(line, 7, real));
  EXPECT_EQ(real, 25.0);
  ASSERT_TRUE(ioReadFixedBool(line, 3, flag));
  EXPECT_EQ(flag, 0);
  ASSERT_TRUE(ioReadFixedFloat(line, 7, single));
  EXPECT_EQ(single, -1.25f);
  EXPECT_EQ(line, "");
}

TEST(FixedWidthFields, TextFieldsAndTheWidthLimit) {
  std::string line = "ab  cd";
  std::string text;
  ASSERT_TRUE(ioReadFixedString(line, 4, &text));
  // Trailing blanks stay in the text, unlike with ioReadFixedText, which trims them.
  EXPECT_EQ(text, "ab  ");
  EXPECT_EQ(line, "cd");
  std::string blank = "    x";
  // A blank field is refused and stays on the line, just as with numbers. The text pointer may be
  // null.
  EXPECT_FALSE(ioReadFixedString(blank, 4, nullptr));
  EXPECT_EQ(blank, "    x");
  std::string wide(300, ' ');
  wide.replace(250, 2, "42");
  int value = 0;
  EXPECT_FALSE(ioReadFixedInt(wide, kFixedFieldMaxWidth + 1, value));  // wider than the work buffer
  EXPECT_EQ(wide.size(), 300u);
  // The width limit holds for text as well as for numbers.
  EXPECT_FALSE(ioReadFixedString(wide, 400, &text));
}

// Writes the words in the machine's own byte order and rewinds for reading. The caller owns the
// stream and has to close it.
std::FILE* recordFile(std::initializer_list<std::uint32_t> words) {
  std::FILE* f = std::tmpfile();
  for (std::uint32_t w : words) std::fwrite(&w, sizeof w, 1, f);
  std::rewind(f);
  return f;
}

// Copies the bits instead of casting the pointer, which the aliasing rules of C++ forbid.
std::uint32_t bitsOf(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

TEST(RecordMarkers, IntRealRecords) {
  int integer = 0;
  double real = 0;
  // A null stream is answered with false, and with a marker of 0 in the next call, instead of
  // being read.
  EXPECT_FALSE(ioReadIntRealRecord(nullptr, true, false, &integer, &real));
  EXPECT_EQ(ioReadRecordMarker(nullptr, false), 0u);

  // The marker 8 is the byte length of the data between the two markers: a four-byte integer and a
  // four-byte float.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> framed(recordFile({8, 3, bitsOf(1.5f), 8}), &std::fclose);
  EXPECT_TRUE(ioReadIntRealRecord(framed.get(), true, false, &integer, &real));
  EXPECT_EQ(integer, 3);
  EXPECT_EQ(real, 1.5);

  std::unique_ptr<std::FILE, int (*)(std::FILE*)> bad(recordFile({8, 4, bitsOf(2.5f), 12}), &std::fclose);
  // The trailing 12 does not match the leading 8, so the record is refused. The outputs have
  // changed all the same, and only the return value tells whether they count.
  EXPECT_FALSE(ioReadIntRealRecord(bad.get(), true, false, &integer, &real));
  EXPECT_EQ(integer, 4);  // stored before the trailing marker is compared
  EXPECT_EQ(real, 2.5);

  // Without markers the record is just the two values, here with their bytes reversed so that
  // reading with the swap restores 5 and -0.5.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> swapped(recordFile({ioSwap32(5), ioSwap32(bitsOf(-0.5f))}),
                                                           &std::fclose);
  EXPECT_TRUE(ioReadIntRealRecord(swapped.get(), false, true, &integer, &real));
  EXPECT_EQ(integer, 5);
  EXPECT_EQ(real, -0.5);
  EXPECT_FALSE(ioReadIntRealRecord(swapped.get(), false, true, &integer, &real));  // the end of the file
}

}  // namespace
