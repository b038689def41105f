/*
 * Scans in steps shared by reals and integers: skipToNumber passes the white space and the sign,
 * std::from_chars converts the unsigned rest, and the sign is applied last. Only reals out of
 * range go on to the C library. The destination is written only together with Converted, so a
 * caller's preset value survives the other two results.
 */
#include "base/text/ScanNumber.h"

#include <charconv>
#include <cstdlib>
#include <string>

#include "base/text/CLocale.h"

namespace {

// The range from tab to carriage return also covers line feed, vertical tab and form feed.
bool isScanSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

struct SignedStart {
  const char* digits;
  bool negative;
};

// Skips white space and one sign. A second sign is left in place so that the number parse refuses
// it, as strtod does with "+-5".
bool skipToNumber(std::string_view text, SignedStart& start, bool& endOfText) {
  const char* p = text.data();
  const char* end = p + text.size();
  while (p != end && isScanSpace(*p)) ++p;
  // Settled before the sign is looked at, so a lone "+" counts as no number and not as the end of
  // the text.
  endOfText = p == end;
  if (endOfText) return false;
  start.negative = *p == '-';
  if (*p == '+' || *p == '-') ++p;
  start.digits = p;
  return p != end && *p != '+' && *p != '-';
}

// The rare over- and underflowing reals: strtod in the "C" locale gives the values scanf gives.
double parseOutOfRange(const char* begin, const char* end, double*) {
  // The copy ends in the null character that strtod_l needs and a view lacks. The unnamed pointer
  // parameter only selects the overload for the type.
  return strtod_l(std::string(begin, end).c_str(), nullptr, cLocale());
}
float parseOutOfRange(const char* begin, const char* end, float*) {
  return strtof_l(std::string(begin, end).c_str(), nullptr, cLocale());
}

template <typename Real>
ScanResult scanReal(std::string_view text, Real& value) {
  SignedStart start{};
  bool endOfText = false;
  if (!skipToNumber(text, start, endOfText)) {
    return endOfText ? ScanResult::EndOfText : ScanResult::NoNumber;
  }
  const char* end = text.data() + text.size();
  const char* p = start.digits;
  Real parsed = 0;
  std::from_chars_result result{};
  // std::from_chars does not accept the 0x prefix, so it is recognised here and skipped: 0x1A is
  // converted from "1A" to 26.
  const bool hex = end - p > 1 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X');
  if (hex) {
    result = std::from_chars(p + 2, end, parsed, std::chars_format::hex);
    // "0x" without hexadecimal digits reads as the 0 in front of the x.
    if (result.ec == std::errc::invalid_argument) result = std::from_chars(p, p + 1, parsed);
  } else {
    result = std::from_chars(p, end, parsed);
  }
  if (result.ec == std::errc::invalid_argument) return ScanResult::NoNumber;
  if (result.ec == std::errc::result_out_of_range) {
    // std::from_chars leaves parsed untouched in this case. The text handed on starts at p, so a
    // hexadecimal number still has its prefix; 1e999 becomes infinity.
    parsed = parseOutOfRange(p, result.ptr, static_cast<Real*>(nullptr));
  }
  // Negating the finished value keeps the sign of zero, so "-0" reads as -0.0.
  value = start.negative ? -parsed : parsed;
  return ScanResult::Converted;
}

}  // namespace

ScanResult scanDouble(std::string_view text, double& value) { return scanReal(text, value); }

ScanResult scanFloat(std::string_view text, float& value) { return scanReal(text, value); }

ScanResult scanInteger(std::string_view text, long long& value) {
  SignedStart start{};
  bool endOfText = false;
  if (!skipToNumber(text, start, endOfText)) {
    return endOfText ? ScanResult::EndOfText : ScanResult::NoNumber;
  }
  unsigned long long magnitude = 0;
  const auto result = std::from_chars(start.digits, text.data() + text.size(), magnitude);
  if (result.ec == std::errc::invalid_argument) return ScanResult::NoNumber;
  constexpr unsigned long long maxMagnitude = std::numeric_limits<long long>::max();
  // The magnitude of -9223372036854775808 is one above the maximum, so it takes this branch and
  // gets the minimum, its exact value. The negation below therefore cannot overflow.
  if (result.ec == std::errc::result_out_of_range || magnitude > maxMagnitude) {
    value = start.negative ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
  } else {
    value = start.negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
  }
  return ScanResult::Converted;
}
