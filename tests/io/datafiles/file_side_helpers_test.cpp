// The text helpers of the file readers.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "io/datafiles/FileSideHelpers.h"

namespace {

TEST(FileSideHelpers, ExponentLettersBecomeEWithinTheFirstN) {
  // The limit counts characters: the first 6 of the second text are "2.0d-1", so its later D
  // stays. Case is kept, and a limit past the end is harmless.
  const struct {
    const char* text;
    size_t n;
    const char* expected;
  } cases[] = {{"1.5D+03", 7, "1.5E+03"}, {"2.0d-1 3.0D2", 6, "2.0e-1 3.0D2"}, {"4D1", 100, "4E1"}, {"", 3, ""}};
  for (const auto& c : cases) {
    std::string text = c.text;
    daFixExponentLetters(text, c.n);
    EXPECT_EQ(text, c.expected);
  }
}

TEST(FileSideHelpers, ExtensionIsReplacedAndFixedFieldsEndInNul) {
  // The dot in the directory name must not be taken for the extension.
  std::string path = "/data/run.1/model.mfn";
  daReplaceExtension(path, ".lpf");
  EXPECT_EQ(path, "/data/run.1/model.lpf");

  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  std::fputs("ABCDEF", file);
  std::rewind(file);
  // Four characters and the closing NUL.
  char buffer[5];
  EXPECT_EQ(daReadFixedField(file, 4, buffer), 4u);
  EXPECT_STREQ(buffer, "ABCD");
  EXPECT_EQ(daReadFixedField(file, 4, buffer), 2u) << "a short file ends the field early";
  // The NUL follows the F directly, which hides what the first read left behind.
  EXPECT_STREQ(buffer, "EF");
  std::fclose(file);
}

}  // namespace
