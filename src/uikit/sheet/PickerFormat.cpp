#include "uikit/sheet/PickerFormat.h"

#include <cctype>

namespace {

// Quotes left open at the end stay open; the picker reads to the end of the format then.
void appendQuoted(std::string& format, std::string_view pattern) {
  bool inQuotes = false;
  for (const char c : pattern) {
    const bool letter = std::isalpha(static_cast<unsigned char>(c));
    if (letter == inQuotes) {
      format += '\'';
      inQuotes = !inQuotes;
    }
    format += c;
  }
}

}  // namespace

std::string datePickerFormat(std::string_view datePattern, std::string_view timePattern, bool withTime) {
  std::string format;
  appendQuoted(format, datePattern);
  format += ' ';
  if (withTime) appendQuoted(format, timePattern);
  return format;
}
