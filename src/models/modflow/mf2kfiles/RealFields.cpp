#include "models/modflow/mf2kfiles/RealFields.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <system_error>

#include "base/text/FormatReal.h"

namespace {

// std::to_chars writes what printf's %.*f and %.*e write in the "C" locale, without printf's
// multi-precision work: the array writers format a value this way per cell.
std::string_view converted(char* buffer, std::size_t size, double value, std::chars_format form, int decimals) {
  const std::to_chars_result result = std::to_chars(buffer, buffer + size, value, form, decimals);
  return result.ec == std::errc() ? std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer))
                                  : std::string_view();
}

// Characters before the decimal point of the value printed with 15 decimals, the sign included.
int digitsBeforePoint(double value, int* decimalsLeft = nullptr) {
  char work[400];
  const std::string_view text = converted(work, sizeof work, value, std::chars_format::fixed, 15);
  const std::size_t point = text.find('.');
  if (decimalsLeft) {
    const std::size_t last = text.find_last_not_of('0');
    *decimalsLeft = last == std::string_view::npos || last <= point ? 0 : static_cast<int>(last - point);
  }
  return static_cast<int>(point == std::string_view::npos ? text.size() : point);
}

// "%*.*f" (fixed) or "%*.*e": the value right-aligned in width characters.
std::string printed(const char* format, int width, int decimals, double value) {
  char work[400];
  const bool fixed = std::string_view(format).back() == 'f';
  const std::string_view text =
      converted(work, sizeof work, value, fixed ? std::chars_format::fixed : std::chars_format::scientific, decimals);
  std::string out;
  if (static_cast<int>(text.size()) < width) out.assign(static_cast<std::size_t>(width) - text.size(), ' ');
  out += text;
  return out;
}

std::string chosenDecimals(double x, int w) {
  if (x == 0.0) return printed("%*.*f", w, 1, x);
  const bool fits = (x >= 1e-5 && x < std::pow(10.0, w - 1)) || (x > -std::pow(10.0, w - 2) && x <= -1e-5);
  if (fits) return printed("%*.*f", w, std::max(0, w - digitsBeforePoint(x) - 1), x);
  return printed("%*.*e", w, std::max(0, x > 0 ? w - 7 : w - 8), x);
}

std::string givenDecimals(double x, int w, int d) {
  if (x == 0.0) return printed("%*.*f", w, d, x);
  const int expDecimals = w - d < 9 ? w - 9 : d;
  if (std::fabs(x) < 1e-14)
    return x < 0 ? " " + printed("%*.*e", w - 1, std::max(0, expDecimals), x)
                 : printed("%*.*e", w, std::max(0, expDecimals), x);
  int left = 0;
  const int n = digitsBeforePoint(x, &left);
  const bool smallWithMore = std::fabs(x) < 1.0 && left > d;
  if (n + d + 1 < w && !smallWithMore)
    return x < 0 ? " " + printed("%*.*f", w - 1, d, x) : printed("%*.*f", w, d, x);
  if (x < 0) return " " + printed("%*.*e", w - 1, std::max(0, std::min(expDecimals, w - 8)), x);
  return printed("%*.*e", w, std::max(0, std::min(expDecimals, w - 7)), x);
}

// magnitude x 10^decimals rounded to the nearest integer, ties to even, as printf's "%.*f" rounds
// the exact binary value: the product's own rounding error, recovered with an fma, decides the
// halfway cases. Needs a product below 2^52, so that 0.5 and the fraction are exact multiples of
// its spacing and the error (at most half of it) can only tip an exact half.
std::uint64_t roundedScaled(double magnitude, int decimals) {
  static constexpr double kScales[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const double scale = kScales[decimals];
  const double product = magnitude * scale;
  // Truncation is the floor of a positive product, and exact on the way back below 2^52.
  auto rounded = static_cast<std::uint64_t>(static_cast<std::int64_t>(product));
  const double fraction = product - static_cast<double>(static_cast<std::int64_t>(rounded));
  if (fraction > 0.5) return rounded + 1;
  if (fraction == 0.5) {
    const double error = std::fma(magnitude, scale, -product);
    if (error > 0.0 || (error == 0.0 && (rounded & 1) != 0)) ++rounded;
  }
  return rounded;
}

// The eight decimal digits of value < 10^8 as byte values 0 to 9, the first digit in the lowest
// byte, from a table of the digit pairs of 0 to 99.
std::uint64_t eightDigits(std::uint32_t value) {
  static constexpr auto kPairs = [] {
    std::array<std::uint16_t, 100> pairs{};
    for (int n = 0; n < 100; ++n) pairs[n] = static_cast<std::uint16_t>(n / 10 | n % 10 << 8);
    return pairs;
  }();
  const std::uint32_t high = value / 10000u, low = value % 10000u;
  return static_cast<std::uint64_t>(kPairs[high / 100u]) | static_cast<std::uint64_t>(kPairs[high % 100u]) << 16 |
         static_cast<std::uint64_t>(kPairs[low / 100u]) << 32 | static_cast<std::uint64_t>(kPairs[low % 100u]) << 48;
}

}  // namespace

std::string mfFormatReal(double value) {
  std::string text;
  mfAppendReal(text, value);
  return text;
}

void mfAppendReal(std::string& out, double value) {
  char text[kMfRealTextRoom];
  if (char* end = mfRealText(text, value))
    out.append(text, end);
  else
    out += ouFormatReal(value, -1, 15, 0);
}

char* mfRealText(char* text, double value) {
  const double magnitude = std::fabs(value);
  // Inside the fixed range ouFormatReal shows 15 significant digits with trailing zeros trimmed;
  // outside it, it decides.
  if (!(magnitude >= 2e-5 && magnitude < 1e11)) return nullptr;
  // The decimal exponent: the count of these powers at or below the magnitude, less 5, estimated
  // from the binary exponent and settled by one comparison either way. When rounding carries into
  // the next power, the extra decimal printed is a zero and is trimmed like the others.
  static constexpr double kPowers[] = {1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11};
  const int binaryExponent = static_cast<int>(std::bit_cast<std::uint64_t>(magnitude) >> 52) - 1023;
  int exponent = std::clamp((binaryExponent * 1233) >> 12, -5, 10);
  if (exponent > -5 && magnitude < kPowers[exponent + 5]) --exponent;
  if (exponent < 10 && magnitude >= kPowers[exponent + 6]) ++exponent;
  const int sign = value < 0 ? 1 : 0;
  // 2 to 13 decimals.
  const int decimals = std::min(14 - exponent, 15 - sign - std::max(1, exponent + 1) - 1);
  // At most 14 significant digits (15 when rounding carries): the scaled value stays below 2^52,
  // where the integer rounding below is exact, and below 10^16, so its sixteen digits (leading
  // zeros included) come from two eight-digit halves without a division by a varying power.
  const std::uint64_t scaled = roundedScaled(magnitude, decimals);
  const std::uint64_t high = eightDigits(static_cast<std::uint32_t>(scaled / 100000000u));
  const std::uint64_t low = eightDigits(static_cast<std::uint32_t>(scaled % 100000000u));
  // The sixteen digits in one 128-bit word, shifted into place and stored whole: copying from a
  // stack copy of them at a varying offset would stall on the reload.
  const std::uint64_t zeros = 0x3030303030303030u;
  const unsigned __int128 digits = static_cast<unsigned __int128>(low + zeros) << 64 | (high + zeros);
  // A zero digit is a zero byte of the halves, the first digit in the lowest byte: leading zeros of
  // the whole part count from the low end, trailing zeros of the decimals from the high end.
  const int leading = high ? std::countr_zero(high) / 8 : 8 + (low ? std::countr_zero(low) / 8 : 8);
  const int trailing = low ? std::countl_zero(low) / 8 : 8 + (high ? std::countl_zero(high) / 8 : 8);
  const int wholeStart = std::min(leading, 15 - decimals);
  char* end = text;
  *end = '-';
  end += sign;
  const unsigned __int128 whole = digits >> (8 * wholeStart), fraction = digits >> (8 * (16 - decimals));
  std::memcpy(end, &whole, 16);
  end += 16 - decimals - wholeStart;
  *end++ = '.';
  std::memcpy(end, &fraction, 16);
  return end + std::max(1, decimals - trailing);
}

std::string mfFormatReal(double value, int width, int decimals) {
  std::string field = decimals < 0 ? chosenDecimals(value, width) : givenDecimals(value, width, decimals);
  // A fixed form with no decimals still ends with a point, keeping the field's width.
  if (field.find_first_of(".eE") == std::string::npos && !field.empty()) {
    field.erase(0, 1);
    field += '.';
  }
  return field;
}

namespace {

bool nearFirst(double v, double a) {
  constexpr double kTolerance = 1.0 / 8388608.0;  // 2^-23
  return std::fabs(v - a) <= std::fabs((a + v) * kTolerance);
}

}  // namespace

bool mfIsUniformReal(const double* values, std::size_t n) {
  for (std::size_t i = 1; i < n; ++i)
    if (!nearFirst(values[i], values[0])) return false;
  return true;
}

bool mfIsUniformReal2D(const double* const* rows, std::size_t count, std::size_t numRows) {
  if (count == 0 || numRows == 0) return true;
  for (std::size_t r = 0; r < numRows; ++r)
    for (std::size_t i = 0; i < count; ++i)
      if (!nearFirst(rows[r][i], rows[0][0])) return false;
  return true;
}
