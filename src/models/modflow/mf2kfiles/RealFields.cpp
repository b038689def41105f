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

#include <emmintrin.h>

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
  const std::string exponent = printed("%*.*e", w, std::max(0, x > 0 ? w - 7 : w - 8), x);
  if (!fits) return exponent;
  // Rounding may carry into one more digit before the point: one decimal fewer keeps the width;
  // with none left the exponent form does. Without decimals the point added later takes a column,
  // so the digits must leave one blank.
  const int decimals = std::max(0, w - digitsBeforePoint(x) - 1);
  const std::string fixed = printed("%*.*f", w, decimals, x);
  const int shown = static_cast<int>(fixed.size() - fixed.find_first_not_of(' '));
  if (shown + (decimals > 0 ? 0 : 1) <= w) return fixed;
  return decimals > 0 ? printed("%*.*f", w, decimals - 1, x) : exponent;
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
  if (n + d + 1 < w && !smallWithMore) {
    const std::string fixed = x < 0 ? " " + printed("%*.*f", w - 1, d, x) : printed("%*.*f", w, d, x);
    // A negative value whose rounding carries into one more digit would push past the field.
    if (static_cast<int>(fixed.size()) <= w) return fixed;
  }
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
  // Below 2^52 the sum with 2^52 is the nearest integer, ties to even, plus 2^52, without a branch
  // on the fraction, which is as likely either side of a half; the distance to it is exact, and
  // only an exact half needs the product's error.
  constexpr double kShift = 0x1p52;
  const double sum = product + kShift;
  std::uint64_t rounded = std::bit_cast<std::uint64_t>(sum) - std::bit_cast<std::uint64_t>(kShift);
  const double off = product - (sum - kShift);
  if (std::fabs(off) == 0.5) [[unlikely]] {
    const double error = std::fma(magnitude, scale, -product);
    if (off > 0.0 && error > 0.0) ++rounded;
    if (off < 0.0 && error < 0.0) --rounded;
  }
  return rounded;
}

// A value's text is made in three steps, which the run of a row takes one step at a time over many
// values: each step's values are independent of one another, so the processor overlaps them in
// place of waiting on one value's long chain of multiplications after another's.

// Step one: the decimals shown and the shown digits as one integer; decimals -1 for a value outside
// the fixed range.
struct scaledreal {
  std::uint64_t digits = 0;
  int decimals = -1;
  int sign = 0;
};

// The binades of the fixed range, 2^-16 to 2^37: of each, the decimal exponent of its lowest value
// (the count of these powers at or below it, less 5) and the next power of ten, which the upper
// part of the binade may reach. A table in place of an estimate settled by comparisons either
// way, whose branches a row of values of varying magnitude mispredicts.
struct decade {
  int exponent;
  double next;
};
constexpr int kLowestBinaryExponent = -16;
constexpr auto kDecades = [] {
  constexpr double kPowers[] = {1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11};
  std::array<decade, 53> decades{};
  double lowest = 1.0 / 65536.0;
  for (decade& d : decades) {
    int exponent = -5;
    while (exponent < 10 && lowest >= kPowers[exponent + 6]) ++exponent;
    d = {exponent, kPowers[exponent + 6]};
    lowest *= 2.0;
  }
  return decades;
}();

scaledreal scaledOf(double value) {
  const double magnitude = std::fabs(value);
  // Inside the fixed range ouFormatReal shows 15 significant digits with trailing zeros trimmed;
  // outside it, it decides.
  if (!(magnitude >= 2e-5 && magnitude < 1e11)) return {};
  // The decimal exponent, from the binade's and one comparison. When rounding carries into the
  // next power, the extra decimal printed is a zero and is trimmed like the others.
  const decade& binade = kDecades[(std::bit_cast<std::uint64_t>(magnitude) >> 52) - (1023 + kLowestBinaryExponent)];
  const int exponent = binade.exponent + (magnitude >= binade.next);
  const int sign = value < 0 ? 1 : 0;
  // 2 to 13 decimals.
  const int decimals = std::min(14 - exponent, 15 - sign - std::max(1, exponent + 1) - 1);
  // At most 14 significant digits (15 when rounding carries): the scaled value stays below 2^52,
  // where the integer rounding is exact, and below 10^16, so that it has sixteen digits (leading
  // zeros included).
  return {roundedScaled(magnitude, decimals), decimals, sign};
}

// Step two: the sixteen digits as characters, the first at text[0], with the counts of zeros that
// lead and trail them. The sixteen characters after them are room for the 16-byte reads of step three.
struct digittext {
  alignas(16) char text[32];
  int leading, trailing;
};

// Eight 16-bit lanes of the digits of two four-digit groups, the groups in lanes 0 and 1: each
// group x 4 is spread over four lanes, divided by 1000, 100, 10 and 1 through two high-half
// multiplications (exact below 10^4), and each lane less ten times the lane before leaves its digit.
__m128i groupDigits(__m128i groups) {
  const __m128i times4 = _mm_slli_epi16(groups, 2);
  const __m128i doubled = _mm_unpacklo_epi16(times4, times4);
  const __m128i spread = _mm_unpacklo_epi32(doubled, doubled);
  const __m128i divisors = _mm_setr_epi16(8389, 5243, 13108, -32768, 8389, 5243, 13108, -32768);
  const __m128i shifts = _mm_setr_epi16(1 << 7, 1 << 11, 1 << 13, -32768, 1 << 7, 1 << 11, 1 << 13, -32768);
  const __m128i leading = _mm_mulhi_epu16(_mm_mulhi_epu16(spread, divisors), shifts);
  return _mm_sub_epi16(leading, _mm_slli_epi64(_mm_mullo_epi16(leading, _mm_set1_epi16(10)), 16));
}

void digitsOf(std::uint64_t digits, digittext& out) {
  // The halves of the sixteen digits, then their four-digit groups: x / 10^4 is (x x 0xd1b71759) >> 45.
  const __m128i halves = _mm_set_epi64x(static_cast<long long>(digits % 100000000u),
                                        static_cast<long long>(digits / 100000000u));
  const __m128i high = _mm_srli_epi64(_mm_mul_epu32(halves, _mm_set1_epi32(static_cast<int>(0xd1b71759u))), 45);
  const __m128i low = _mm_sub_epi32(halves, _mm_mul_epu32(high, _mm_set1_epi32(10000)));
  const __m128i groups = _mm_or_si128(high, _mm_slli_epi64(low, 16));  // 16-bit lanes 0, 1, 4 and 5
  const __m128i values = _mm_packus_epi16(groupDigits(groups), groupDigits(_mm_srli_si128(groups, 8)));
  const unsigned nonzero =
      ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(values, _mm_setzero_si128()))) & 0xFFFFu;
  out.leading = nonzero ? std::countr_zero(nonzero) : 16;
  out.trailing = nonzero ? std::countl_zero(nonzero) - 16 : 16;
  _mm_store_si128(reinterpret_cast<__m128i*>(out.text), _mm_add_epi8(values, _mm_set1_epi8('0')));
}

// A value outside the fixed range: ouFormatReal's text, at most 16 characters at width 15.
char* formatted(char* text, double value) {
  const std::string shown = ouFormatReal(value, -1, 15, 0);
  return std::copy(shown.begin(), shown.end(), text);
}

// Step three: the text at text, its end returned; at most 32 characters are stored.
char* placed(char* text, const scaledreal& value, const digittext& digits) {
  const int wholeStart = std::min(digits.leading, 15 - value.decimals);
  char* end = text;
  *end = '-';
  end += value.sign;
  std::memcpy(end, digits.text + wholeStart, 16);
  end += 16 - value.decimals - wholeStart;
  *end++ = '.';
  std::memcpy(end, digits.text + 16 - value.decimals, 16);
  return end + std::max(1, value.decimals - digits.trailing);
}

}  // namespace

std::string mfFormatReal(double value) {
  std::string text;
  mfAppendReal(text, value);
  return text;
}

void mfAppendReal(std::string& out, double value) {
  char text[kMfRealTextRoom];
  out.append(text, mfRealText(text, value));
}

char* mfRealText(char* text, double value) {
  const scaledreal scaled = scaledOf(value);
  if (scaled.decimals < 0) return formatted(text, value);
  digittext digits;
  digitsOf(scaled.digits, digits);
  return placed(text, scaled, digits);
}

char* mfRealTexts(char* text, const double* values, std::size_t count, char separator, char** ends) {
  constexpr std::size_t kAtOnce = 64;
  scaledreal scaled[kAtOnce];
  digittext digits[kAtOnce];
  for (std::size_t start = 0; start < count; start += kAtOnce) {
    const std::size_t n = std::min(kAtOnce, count - start);
    for (std::size_t m = 0; m < n; ++m) scaled[m] = scaledOf(values[start + m]);
    for (std::size_t m = 0; m < n; ++m) digitsOf(scaled[m].digits, digits[m]);
    for (std::size_t m = 0; m < n; ++m) {
      text = scaled[m].decimals >= 0 ? placed(text, scaled[m], digits[m]) : formatted(text, values[start + m]);
      if (ends) ends[start + m] = text;
      *text = separator;
      text += separator != '\0';
    }
  }
  return text;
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
