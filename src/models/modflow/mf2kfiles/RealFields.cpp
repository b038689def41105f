#include "models/modflow/mf2kfiles/RealFields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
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
  const double error = std::fma(magnitude, scale, -product);
  const double whole = std::floor(product);
  const double fraction = product - whole;
  auto rounded = static_cast<std::uint64_t>(whole);
  if (fraction > 0.5 || (fraction == 0.5 && (error > 0.0 || (error == 0.0 && (rounded & 1) != 0)))) ++rounded;
  return rounded;
}

}  // namespace

std::string mfFormatReal(double value) {
  std::string text;
  mfAppendReal(text, value);
  return text;
}

void mfAppendReal(std::string& out, double value) {
  const double magnitude = std::fabs(value);
  // Inside the fixed range ouFormatReal shows 15 significant digits with trailing zeros trimmed;
  // doing the same on a stack buffer saves its allocations. Outside it, it decides.
  if (!(magnitude >= 2e-5 && magnitude < 1e11)) {
    out += ouFormatReal(value, -1, 15, 0);
    return;
  }
  // The decimal exponent from the magnitude: when rounding carries into the next power, the extra
  // decimal printed is a zero and is trimmed like the others.
  static constexpr double kPowers[] = {1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
  int exponent = -5;
  while (exponent < 10 && magnitude >= kPowers[exponent + 5]) ++exponent;
  const int sign = value < 0 ? 1 : 0;
  const int decimals = std::min(14 - exponent, 15 - sign - std::max(1, exponent + 1) - 1);
  // At most 14 significant digits: the scaled value stays below 2^52, where the integer rounding
  // below is exact.
  const std::uint64_t digits = roundedScaled(magnitude, decimals);
  char buffer[32];
  char* text = buffer;
  if (sign) *text++ = '-';
  char number[24];
  const char* numberEnd = std::to_chars(number, number + sizeof number, digits).ptr;
  const int length = static_cast<int>(numberEnd - number);
  const int whole = std::max(1, length - decimals);
  for (int n = 0; n < whole; ++n) *text++ = length - decimals > n ? number[n] : '0';
  *text++ = '.';
  const char* point = text - 1;
  for (int n = 0; n < decimals; ++n) {
    const int at = length - decimals + n;
    *text++ = at >= 0 ? number[at] : '0';
  }
  while (text > point + 2 && text[-1] == '0') --text;
  out.append(buffer, text);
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
