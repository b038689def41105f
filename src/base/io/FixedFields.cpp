#include "base/io/FixedFields.h"

#include "base/text/ScanNumber.h"

namespace {

// The characters of the field, stopping early at the end of the line; false when the line ends
// before the field starts.
bool fieldOf(std::string_view line, int first, int last, std::string_view& field) {
  line = line.substr(0, line.find('\0'));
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

}  // namespace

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
  text.assign(field.substr(begin, field.find_last_not_of(kDelimiters) - begin + 1));
  return true;
}
