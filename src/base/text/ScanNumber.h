#pragma once
// Locale-free number scanning with the rules of the C library's "%lf", "%f" and "%d" conversions:
// leading white space is skipped, a '+' or '-' sign is accepted, the longest number at the start
// of the text is taken and whatever follows it is ignored ("12abc" reads as 12). Text files carry
// numbers in the "C" form whatever the process locale is, so this never consults the locale.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

enum class ScanResult {
  Converted,  // a number was read from the start of the text
  NoNumber,   // the text does not begin with a number
  EndOfText,  // the text holds nothing but white space (scanf's EOF)
};

// "%lf": decimal or hexadecimal reals, "inf", "infinity" and "nan"; values beyond the double range
// become +-infinity or 0 as strtod gives them.
ScanResult scanDouble(std::string_view text, double& value);
// "%f": as scanDouble, rounded once to float.
ScanResult scanFloat(std::string_view text, float& value);
// "%d" and "%ld": decimal integers; a value beyond the range of the destination is clamped to it.
ScanResult scanInteger(std::string_view text, long long& value);

// A real truncated toward zero and clamped to the range of T; false for NaN, which has no integer.
template <typename T>
bool truncateToInteger(double value, T& result) {
  if (std::isnan(value)) return false;
  const double truncated = std::trunc(value);
  constexpr double low = static_cast<double>(std::numeric_limits<T>::min());
  // The top of a 64-bit range is not a double; 2^N itself is, and everything below it converts.
  constexpr double highExclusive = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
  if (truncated < low) {
    result = std::numeric_limits<T>::min();
  } else if (truncated >= highExclusive) {
    result = std::numeric_limits<T>::max();
  } else {
    result = static_cast<T>(truncated);
  }
  return true;
}

// An integer clamped to the range of T.
template <typename T>
T clampInteger(long long value) {
  return static_cast<T>(std::clamp<long long>(value, std::numeric_limits<T>::min(),
                                              std::numeric_limits<T>::max()));
}
