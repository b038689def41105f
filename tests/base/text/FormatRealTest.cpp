/*
 * Pins the exact text ouFormatReal returns for a value, a digit count, a width and flags. A count
 * of -1 lets the value choose its decimals within the width, while an explicit count fixes them
 * or, with FORMAT_MAX_DIGITS, sets a maximum. ouAutoDecimals is also called directly: it returns
 * the number of decimals and can switch on FORMAT_EXPONENT through its flags argument.
 */
#include "base/text/FormatReal.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace {

struct FormatCase {
  const char* name;
  double value;
  int digits;
  int width;
  int flags;
  const char* expected;
};

const FormatCase kFormatCases[] = {
    {"auto keeps what the value needs", 2.5, -1, 15, 0, "2.5"},
    {"auto keeps one decimal", 2.0, -1, 15, 0, "2.0"},
    {"800 and more is auto", 2.0, 800, 15, 0, "2.0"},
    {"fixed digits", 2.5, 3, 15, 0, "2.500"},
    {"digits as a maximum", 2.5, 3, 15, FORMAT_MAX_DIGITS, "2.5"},
    {"maximum below what the value needs", 3.14159, 2, 15, FORMAT_MAX_DIGITS, "3.14"},
    {"maximum trims to one zero", 7.0, 4, 15, FORMAT_MAX_DIGITS, "7.0"},
    {"right aligned", 2.5, -1, 15, FORMAT_RIGHT_ALIGN, "            2.5"},
    {"longer text stays unpadded", 123.25, 12, 8, FORMAT_RIGHT_ALIGN, "123.250000000000"},
    {"large value goes to exponent form", 1.5e12, -1, 15, 0, "1.5e+012"},
    {"just below the exponent threshold", 999999999999.0, -1, 15, 0, "999999999999.0"},
    {"round exponent keeps one zero", 2e13, -1, 15, 0, "2.0e+013"},
    {"small value goes to exponent form", 1.25e-7, -1, 15, 0, "1.25e-007"},
    {"zero stays fixed", 0.0, -1, 15, 0, "0.0"},
    {"negative small value", -0.000123, -1, 15, 0, "-0.000123"},
    {"fifteen significant digits", 1.0 / 3.0, -1, 15, 0, "0.3333333333333"},
    {"single precision keeps seven digits", 1.0 / 3.0, -1, 15, FORMAT_SINGLE, "0.3333333"},
    {"single precision width 8", 1234.5678, -1, 8, FORMAT_SINGLE, "1234.568"},
    {"no noise digits of binary fractions", 0.1 + 0.2, -1, 15, 0, "0.3"},
    {"width caps the decimals", 12345.678901234, -1, 10, 0, "12345.6789"},
    {"explicit exponent flag", 1500.0, 3, 15, FORMAT_EXPONENT, "1.500e+003"},
    {"explicit exponent trimmed when a maximum", 1500.0, 3, 15, FORMAT_EXPONENT | FORMAT_MAX_DIGITS, "1.5e+003"},
    {"three-digit exponent stays", 1.5e200, -1, 15, 0, "1.5e+200"},
    {"zero decimals", 2.5, 0, 15, 0, "2"},
    {"negative digits other than -1 give six", 2.5, -3, 15, 0, "2.500000"},
    {"rounding half of the shown digit", 0.125, 2, 15, 0, "0.12"},
    {"negative zero", -0.0, 1, 15, 0, "-0.0"},
};

TEST(FormatReal, FormatsTheTableOfCases) {
  for (const FormatCase& c : kFormatCases) {
    EXPECT_EQ(ouFormatReal(c.value, c.digits, c.width, c.flags), c.expected) << c.name;
  }
}

TEST(FormatReal, IgnoresAGermanProcessLocale) {
  // This locale writes a decimal comma, which must not reach the text.
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "scripts/deps generates de_DE.UTF-8";
  const std::string text = ouFormatReal(1234.5, -1, 15, 0);
  const std::string exponent = ouFormatReal(2.5e-9, -1, 15, 0);
  // The locale belongs to the whole process, so it is put back before the checks and later tests
  // do not inherit it.
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(text, "1234.5");
  EXPECT_EQ(exponent, "2.5e-009");
}

TEST(FormatReal, NonFiniteValuesComeOutAsPrinted) {
  EXPECT_EQ(ouFormatReal(std::numeric_limits<double>::infinity(), -1, 15, 0), "inf");
  EXPECT_EQ(ouFormatReal(-std::numeric_limits<double>::infinity(), 3, 15, 0), "-inf");
  int flags = 0;
  // NaN has no magnitude to choose a form by: no decimals, and the flags stay as passed.
  EXPECT_EQ(ouAutoDecimals(std::nan(""), flags, 15), 0);
  EXPECT_EQ(flags, 0);
}

TEST(FormatReal, AutoDecimalsSetTheExponentFlagOnlyFromWidthEight) {
  int flags = 0;
  ouAutoDecimals(123456.0, flags, 8);  // 10^(8-3) reached
  EXPECT_TRUE(flags & FORMAT_EXPONENT);
  flags = 0;
  // Such a small value would call for an exponent, but width 7 is below the limit and the flag
  // must stay clear.
  ouAutoDecimals(1e-9, flags, 7);
  EXPECT_FALSE(flags & FORMAT_EXPONENT);
}

TEST(FormatReal, AutomaticTextStaysWithinTheWidth) {
  // Signs and leading zeros use up width as well, so negative values and small fractions are the
  // tight cases.
  const double values[] = {1.0 / 7.0, -1.0 / 7.0, 98765.4321012345, -12345678.9, 0.00098765432109876, 5e11};
  for (double value : values) {
    for (int width : {8, 10, 15}) {
      const int flags = width == 8 ? FORMAT_SINGLE : 0;
      EXPECT_LE(ouFormatReal(value, -1, width, flags).size(), static_cast<std::size_t>(width))
          << value << " width " << width;
    }
  }
}

}  // namespace
