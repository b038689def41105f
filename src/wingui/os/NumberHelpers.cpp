/*
 * Rounds numbers, tests flag bits and works out how many decimals a field can show.
 * ouDecimalPlaces prints the value, takes the digits after the point from that text, drops
 * trailing zeros and then cuts the count to the room left beside the sign and the integer digits.
 */
#include "wingui/os/NumberHelpers.h"

#include <algorithm>
#include <bitset>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

double ouRoundDouble(double x) {
  if (x == 0.0) return 0.0;
  const double rounded = std::round(x);  // half away from zero
  if (rounded >= INT_MIN && rounded <= INT_MAX) return rounded;
  char text[400];
  std::snprintf(text, sizeof text, "%.0lf", x);
  return std::strtod(text, nullptr);
}

long long ouRoundUp(long long value, long long powerOfTwo) {
  // Adding powerOfTwo - 1 carries any remainder past the next multiple and the mask clears the low
  // bits: 13 with 8 gives 20, then 16, while 16 stays 16.
  return (value + powerOfTwo - 1) & ~(powerOfTwo - 1);
}

int ouOneFlagSet(unsigned flags) { return std::bitset<6>(flags & 0x3F).count() == 1 ? 1 : 0; }

namespace {

// Equal within the rounding of a double, so that 1e7 computed as a product still reaches 10^7.
bool atLeast(double a, double b) {
  return a > b || std::fabs(a - b) <= (std::fabs(a) + std::fabs(b)) * 2.220446049250313e-16;
}

std::string printed(const char* format, double v) {
  // Large enough for the longest "%.0f" text of a double, which has 309 digits and a sign.
  char text[400];
  std::snprintf(text, sizeof text, format, v);
  return text;
}

std::string digitsAfterPoint(const std::string& text) {
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return {};
  std::size_t end = point + 1;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  return text.substr(point + 1, end - point - 1);
}

// The count of digits up to the last one that is not "0", looking at most at the first `limit`.
int withoutTrailingZeros(const std::string& digits, int limit) {
  // "2500" with limit 4 steps back over two zeros and gives 2; empty digits give 0.
  int n = std::min(limit, static_cast<int>(digits.size())) - 1;
  while (n >= 0 && digits[n] == '0') --n;
  return n + 1;
}

}  // namespace

int ouDecimalPlaces(double v, int& flags, int width) {
  if (!std::isfinite(v)) return 0;
  const double magnitude = std::fabs(v);
  // Written to the caller's flags, so that the formatting that follows uses the form the places
  // were counted for.
  if (ouNeedsExponentForm(magnitude, width)) flags |= FORMAT_EXPONENT;
  const bool single = flags & FORMAT_SINGLE;
  const bool exponent = flags & FORMAT_EXPONENT;
  std::string integerText = "0", digits;
  if (exponent) {
    digits = digitsAfterPoint(printed("%1.15e", v));
  } else {
    integerText = printed("%.0f", std::trunc(v));
    if (integerText == "-0") integerText = "0";
    const int length = static_cast<int>(integerText.size());
    const int decimals = std::max(0, (single ? 7 : 14) - length);
    const std::string format = "%" + std::to_string(length) + "." + std::to_string(decimals) + (single ? "f" : "lf");
    digits = digitsAfterPoint(printed(format.c_str(), v));
  }
  const std::string unsignedInteger = integerText[0] == '-' ? integerText.substr(1) : integerText;
  const int integerLength = static_cast<int>(unsignedInteger.size());
  int places = (single ? 6 : 13) - integerLength;
  if (integerLength == 1 && unsignedInteger == "0") ++places;
  const int count = withoutTrailingZeros(digits, places + 1);
  // 123.456 in width 6 starts with room 3, loses 2 for the powers 10 and 100, and gains 1 for
  // needing no minus sign. Room 2 is less than its 3 digits, so it gets 2 places.
  int room = exponent ? width - 8 : width - 3;
  if (!exponent)
    for (double power = 10.0; std::isfinite(power) && atLeast(magnitude, power); power *= 10.0) --room;
  if (v >= 0.0) ++room;
  // The cut can expose new trailing zeros, so they are dropped again: 1.004 in width 4 has room
  // for "00" and gets 0 places.
  if (count > room) return room > 0 ? withoutTrailingZeros(digits, room) : room;
  return std::max(count, 1);
}
