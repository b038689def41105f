/*
 * Turns a real into text in two stages: the number of decimals is settled first, then
 * std::to_chars writes the digits, which keeps the process locale out of it. The automatic choice
 * writes the value once as a trial and takes the trailing zeros of that trial off the decimals.
 * ouAutoDecimals may switch the flags to the exponent form on the way, so ouFormatReal calls it
 * before it reads the flags to pick the form.
 */
#include "base/text/FormatReal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace {

// Fixed text of the largest double with 799 decimals fits, as does any exponent form.
using FormatBuffer = std::array<char, 1200>;

constexpr int kExponentDigits = 3;

// The view points into the caller's buffer, so it is valid only while that buffer lives and is not
// written again.
std::string_view toChars(FormatBuffer& buffer, double value, std::chars_format format, int precision) {
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
  return {buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())};
}

// The decimal exponent of the value once rounded to the given significant digits.
int roundedExponent(double value, int significantDigits) {
  FormatBuffer buffer;
  // Reading the exponent from the rounded text catches a carry that a logarithm would miss:
  // 9.99999996 to 7 digits is written 1.000000e+01, so the exponent is 1, not 0.
  const std::string_view text = toChars(buffer, value, std::chars_format::scientific, significantDigits - 1);
  const std::size_t e = text.find('e');
  return std::atoi(std::string(text.substr(e + 1)).c_str());
}

int countTrailingZeros(std::string_view digits) {
  int count = 0;
  for (auto it = digits.rbegin(); it != digits.rend() && *it == '0'; ++it) ++count;
  return count;
}

// The mantissa decimals of the exponent form: the significant digits less trailing zeros.
int exponentDecimals(double value, int significantDigits, int width) {
  FormatBuffer buffer;
  const std::string_view text = toChars(buffer, value, std::chars_format::scientific, significantDigits - 1);
  const std::string_view mantissa = text.substr(0, text.find('e'));
  // With 7 digits 1500000 is written 1.500000, which has 5 trailing zeros, so 7 - 1 - 5 leaves 1
  // decimal.
  int decimals = significantDigits - 1 - countTrailingZeros(mantissa);
  const int sign = std::signbit(value) ? 1 : 0;
  // Width 15 leaves 8 decimals for a positive value and 7 for a negative one. In width 8 a
  // negative value has no room left and is shown without decimals.
  const int room = width - sign - 2 - (2 + kExponentDigits);  // "d." and "e+ddd"
  return std::max(0, std::min(std::max(decimals, 1), room));
}

// 123.25 with 15 digits in width 15: the exponent 2 allows 12 decimals, the width cuts them to 11,
// and the trial 123.25000000000 ends in 9 zeros, which leaves 2.
int fixedDecimals(double value, int significantDigits, int width) {
  const int exponent = value == 0.0 ? 0 : roundedExponent(value, significantDigits);
  int decimals = std::max(0, significantDigits - 1 - exponent);
  // A value below 1 has a negative exponent but still shows one digit before the point.
  const int integerDigits = std::max(1, exponent + 1);
  const int sign = std::signbit(value) ? 1 : 0;
  decimals = std::min(decimals, width - sign - integerDigits - 1);
  // Without decimals the trial text has no point, and the zeros of an integer such as 1200 would
  // be counted as decimals.
  if (decimals > 0) {
    FormatBuffer buffer;
    const std::string_view text = toChars(buffer, value, std::chars_format::fixed, decimals);
    decimals -= countTrailingZeros(text);
  }
  // The one decimal wins over the width: 1234 in width 4 still gets it, and the text becomes
  // longer than the field.
  return std::max(1, decimals);
}

// printf's "%.*e" with at least three exponent digits, as the program has always shown exponents.
std::string formatExponent(double value, int precision) {
  FormatBuffer buffer;
  const std::string_view text = toChars(buffer, value, std::chars_format::scientific, precision);
  const std::size_t e = text.find('e');
  if (e == std::string_view::npos) return std::string(text);  // inf, nan
  std::string result(text.substr(0, e + 2));                   // mantissa, 'e' and sign
  const std::string_view exponentDigits = text.substr(e + 2);
  // std::to_chars writes at least two exponent digits, so 1.5e+07 gets one zero and becomes
  // 1.5e+007, while e+100 is left as it is.
  result.append(static_cast<std::size_t>(std::max<int>(0, kExponentDigits - int(exponentDigits.size()))), '0');
  result.append(exponentDigits);
  return result;
}

std::string formatFixed(double value, int precision) {
  FormatBuffer buffer;
  // A negative precision means printf's default of six.
  return std::string(toChars(buffer, value, std::chars_format::fixed, precision < 0 ? 6 : precision));
}

void trimZeros(std::string& text) {
  const std::size_t point = text.find('.');
  // A text without a point has no decimals to trim; going on would turn 100 into 1.
  if (point == std::string::npos) return;
  const std::size_t exponent = text.find_first_of("eE", point);
  const std::size_t digitsEnd = exponent == std::string::npos ? text.size() : exponent;
  std::size_t keep = digitsEnd;
  // One digit stays after the point: "2.000" becomes "2.0", "2.000e+003" becomes "2.0e+003".
  while (keep > point + 2 && text[keep - 1] == '0') --keep;
  text.erase(keep, digitsEnd - keep);
}

}  // namespace

// Fields narrower than 8 and zero never ask for the exponent form. The epsilon lets a value that
// rounding left just under a limit count as having reached it.
bool ouNeedsExponentForm(double magnitude, int width) {
  if (width < 8 || magnitude == 0.0) return false;
  constexpr double eps = std::numeric_limits<double>::epsilon();
  // Width 15 switches at 10^12, width 8 at 10^5.
  const double large = std::pow(10.0, width - 3);
  return magnitude >= large * (1.0 - eps) || magnitude < 1e-5 * (1.0 - eps);
}

int ouAutoDecimals(double value, int& flags, int width) {
  // Infinity and NaN leave before the magnitude test, which would otherwise set the exponent flag
  // for infinity.
  if (!std::isfinite(value)) return 0;
  const int significantDigits = (flags & FORMAT_SINGLE) ? 7 : 15;
  // The flag is only ever added, so a caller that already asks for the exponent form keeps it for
  // any magnitude.
  if (ouNeedsExponentForm(std::fabs(value), width)) flags |= FORMAT_EXPONENT;
  if (flags & FORMAT_EXPONENT) return exponentDecimals(value, significantDigits, width);
  return fixedDecimals(value, significantDigits, width);
}

// The flags are a copy, so an exponent form chosen here does not reach the caller.
std::string ouFormatReal(double value, int digits, int width, int flags) {
  const bool automatic = digits == -1 || digits >= FORMAT_AUTO_DIGITS_MIN;
  int decimals = digits;
  bool trim = false;
  if (automatic) {
    decimals = ouAutoDecimals(value, flags, width);
    trim = true;
  } else if (flags & FORMAT_MAX_DIGITS) {
    // The caller's digits act as a ceiling: 2.5 with digits 3 needs one decimal and gets one.
    decimals = std::min(digits, ouAutoDecimals(value, flags, width));
    trim = true;
  }
  std::string text = (flags & FORMAT_EXPONENT) ? formatExponent(value, std::abs(decimals)) : formatFixed(value, decimals);
  if (trim) trimZeros(text);
  // Padding only lengthens the text; one that is already wider than the field is never cut.
  if ((flags & FORMAT_RIGHT_ALIGN) && static_cast<int>(text.size()) < width) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  }
  return text;
}
