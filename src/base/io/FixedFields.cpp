/*
 * Reads numbers and text from fixed-column lines in two families. The functions taking a width
 * consume the field from the front of the line, so successive calls walk along the columns; those
 * taking a first and last column leave the line alone. The consuming number readers demand a
 * converted number and change neither line nor value on failure, while the column readers reset
 * their output first and accept text without a number.
 */
#include "base/io/FixedFields.h"

#include <algorithm>

#include "base/text/ScanNumber.h"

namespace {

// The characters of the field, stopping early at the end of the line; false when the line ends
// before the field starts.
bool fieldOf(std::string_view line, int first, int last, std::string_view& field) {
  line = line.substr(0, line.find('\0'));
  // Columns count from 0 and last is inclusive: 2 to 4 of "abcdef" is "cde". A field starting
  // exactly at the line's end is empty, not an error here.
  if (first < 0 || static_cast<std::size_t>(first) > line.size()) return false;
  const std::size_t begin = static_cast<std::size_t>(first);
  const std::size_t end = last < first ? begin : std::min(line.size(), static_cast<std::size_t>(last) + 1);
  field = line.substr(begin, end - begin);
  return true;
}

// scanf's rule: white space alone fails, text without a number succeeds and leaves 0.
template <typename Scan>
bool readField(std::string_view line, int first, int last, Scan scan) {
  std::string_view field;
  return fieldOf(line, first, last, field) && scan(field) != ScanResult::EndOfText;
}

// The first width characters of the line; false for a field wider than the work buffer allows.
bool leadingField(const std::string& line, int width, std::string_view& field) {
  if (width < 0 || width > kFixedFieldMaxWidth) return false;
  // A line shorter than width yields a shorter field, so callers erase field.size() characters,
  // not width.
  field = std::string_view(line).substr(0, static_cast<std::size_t>(width));
  return true;
}

// The field's first token: delimiters are blanks, tabs, line ends and commas.
std::string_view firstToken(std::string_view field) {
  constexpr std::string_view kDelimiters = " ,\t\r\n";
  const std::size_t begin = field.find_first_not_of(kDelimiters);
  if (begin == std::string_view::npos) return {};
  const std::size_t end = field.find_first_of(kDelimiters, begin);
  // Anything after the first token is ignored: "12,34" yields "12".
  return field.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
}

template <typename Scan>
bool takeNumber(std::string& line, int width, Scan scan) {
  std::string_view field;
  if (!leadingField(line, width, field)) return false;
  const std::string_view token = firstToken(field);
  if (token.empty() || scan(token) != ScanResult::Converted) return false;
  // Removes the whole field, not just the token: width 5 on "  12 7.5" leaves "7.5". This has to
  // follow the scan, because field and token are views into line.
  line.erase(0, field.size());
  return true;
}

}  // namespace

bool ioReadFixedInt(std::string& line, int width, int& value) {
  long long integer = 0;
  if (!takeNumber(line, width, [&integer](std::string_view token) { return scanInteger(token, integer); }))
    return false;
  value = clampInteger<int>(integer);
  return true;
}

bool ioReadFixedLong(std::string& line, int width, long& value) {
  double real = 0;
  if (!takeNumber(line, width, [&real](std::string_view token) { return scanDouble(token, real); })) return false;
  // NaN is caught first because clamp would let it through to a cast that is undefined for it. The
  // bounds keep the cast within long long, and the fraction is cut off, so "2.9" gives 2.
  value = real != real ? 0 : clampInteger<long>(static_cast<long long>(std::clamp(real, -9.2e18, 9.2e18)));
  return true;
}

bool ioReadFixedToken(std::string& line, int width, std::string& token) {
  std::string_view field;
  if (!leadingField(line, width, field)) return false;
  const std::string_view first = firstToken(field);
  if (first.empty()) return false;
  token.assign(first);
  line.erase(0, field.size());
  return true;
}

bool ioReadFixedBool(std::string& line, int width, unsigned char& value) {
  int integer = 0;
  if (!ioReadFixedInt(line, width, integer)) return false;
  value = integer != 0 ? 1 : 0;
  return true;
}

bool ioReadFixedReal(std::string& line, int width, double& value) {
  double real = 0;
  if (!takeNumber(line, width, [&real](std::string_view token) { return scanDouble(token, real); })) return false;
  value = real;
  return true;
}

bool ioReadFixedFloat(std::string& line, int width, float& value) {
  double real = 0;
  if (!ioReadFixedReal(line, width, real)) return false;
  value = static_cast<float>(real);
  return true;
}

bool ioReadFixedString(std::string& line, int width, std::string* destination) {
  std::string_view field;
  if (!leadingField(line, width, field)) return false;
  // Without a destination the call skips a field but insists on a token in it. With one, a blank
  // field is accepted and copied with its blanks, up to 1023 characters, while the full field is
  // still consumed.
  if (!destination) {
    if (firstToken(field).empty()) return false;
  } else {
    *destination = std::string(field.substr(0, 1023));
  }
  line.erase(0, field.size());
  return true;
}

bool ioReadFixedDouble(std::string_view line, int first, int last, double& value) {
  value = 0;
  return readField(line, first, last, [&value](std::string_view field) { return scanDouble(field, value); });
}

bool ioReadFixedInt(std::string_view line, int first, int last, int& value) {
  value = 0;
  return readField(line, first, last, [&value](std::string_view field) {
    long long integer = 0;
    const ScanResult result = scanInteger(field, integer);
    value = clampInteger<int>(integer);
    return result;
  });
}

bool ioReadFixedByte(std::string_view line, int first, int last, unsigned char& value) {
  int integer = 0;
  const bool read = ioReadFixedInt(line, first, last, integer);
  // Keeps the low eight bits instead of clamping: 300 gives 44 and -1 gives 255.
  value = static_cast<unsigned char>(integer & 0xff);
  return read;
}

bool ioReadFixedText(std::string_view line, int first, int last, std::string& text) {
  text.clear();
  std::string_view field;
  if (!fieldOf(line, first, last, field)) return false;
  constexpr std::string_view kDelimiters = " ,\t\r\n";
  const std::size_t begin = field.find_first_not_of(kDelimiters);
  if (begin == std::string_view::npos) return false;
  // Trims delimiters at both ends but keeps inner ones: " a, b ," gives "a, b". The backward
  // search cannot fail, since begin has already found a character.
  text.assign(field.substr(begin, field.find_last_not_of(kDelimiters) - begin + 1));
  return true;
}
