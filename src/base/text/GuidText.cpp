/*
 * Converts between a Guid and its text through the numeric fields, highest digit first, so the
 * byte order of the machine plays no part. Parsing checks the complete form before anything else,
 * then drops the hyphens and cuts the remaining 32 digits at fixed offsets, which is why hexValue
 * needs no error result.
 */
#include "base/text/GuidText.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace {

constexpr std::size_t kGuidTextLength = 36;

// Starts at the highest digit and keeps leading zeros: 0x1a with 4 digits gives 001a. The fixed
// count is what makes each group its full length.
void appendHex(std::string& text, std::uint64_t value, int digits) {
  static constexpr char kHexDigits[] = "0123456789abcdef";
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) text.push_back(kHexDigits[(value >> shift) & 0xf]);
}

// The value of hexadecimal digits already checked by isGuidForm.
std::uint64_t hexValue(std::string_view digits) {
  std::uint64_t value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  return value;
}

// The 8-4-4-4-12 form exactly: hyphens at their four places and hexadecimal digits everywhere else,
// so that the 32 digits the parser takes apart are always there.
bool isGuidForm(std::string_view text) {
  if (text.size() != kGuidTextLength) return false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    const bool hyphenPlace = at == 8 || at == 13 || at == 18 || at == 23;
    const bool digit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (hyphenPlace ? c != '-' : !digit) return false;
  }
  return true;
}

}  // namespace

std::string utGuidToText(const Guid& guid) {
  std::string text;
  text.reserve(kGuidTextLength);
  appendHex(text, guid.data1, 8);
  text.push_back('-');
  appendHex(text, guid.data2, 4);
  text.push_back('-');
  appendHex(text, guid.data3, 4);
  text.push_back('-');
  // The first two bytes of data4 make up the fourth group, the other six the last group of 12
  // digits.
  appendHex(text, guid.data4[0], 2);
  appendHex(text, guid.data4[1], 2);
  text.push_back('-');
  for (std::size_t i = 2; i < guid.data4.size(); ++i) appendHex(text, guid.data4[i], 2);
  return text;
}

void utSetGuidText(std::string& text, const Guid& guid) { text = utGuidToText(guid); }

Guid utParseGuid(std::string_view text) {
  // A GUID in braces has 38 characters and is refused here by its length.
  if (!isGuidForm(text)) return {};
  std::string digits;
  for (char c : text) {
    if (c != '-') digits.push_back(c);
  }
  const std::string_view hex(digits);
  Guid guid;
  guid.data1 = static_cast<std::uint32_t>(hexValue(hex.substr(0, 8)));
  guid.data2 = static_cast<std::uint16_t>(hexValue(hex.substr(8, 4)));
  guid.data3 = static_cast<std::uint16_t>(hexValue(hex.substr(12, 4)));
  // Each byte takes two digits: data4[0] those at 16 and 17, data4[7] those at 30 and 31.
  for (std::size_t i = 0; i < guid.data4.size(); ++i) {
    guid.data4[i] = static_cast<std::uint8_t>(hexValue(hex.substr(16 + 2 * i, 2)));
  }
  return guid;
}

// The destination is overwritten even when the text is refused, so its earlier value does not
// survive.
bool utTextToGuid(std::string_view text, Guid& guid) {
  guid = utParseGuid(text);
  return true;
}
