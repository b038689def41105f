/*
 * Moves integers and fixed-size text fields between memory and a binary stream. Integers are
 * assembled and split byte by byte, so the file layout does not depend on the machine's byte
 * order. A failed transfer shows a message and returns false.
 */
#include "plots/widget/PlotBinary.h"

#include <algorithm>
#include <cstdint>
#include <istream>
#include <ostream>

#include "base/Messages.h"

namespace {

constexpr char kReadError[] = "Error reading binary file.";
constexpr char kWriteError[] = "Error writing binary file.";

// The longest head of the text that fits in limit bytes without splitting a UTF-8 character.
std::size_t wholeCharacters(const std::string& text, std::size_t limit) {
  if (text.size() <= limit) return text.size();
  // Starts at the first byte to be dropped and steps back while it continues a character: with
  // limit 254 and a two-byte character at 253 and 254, the result is 253.
  std::size_t n = limit;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return n;
}

}  // namespace

bool plReadInt(std::istream& file, int* value) {
  unsigned char b[4];
  if (!file.read(reinterpret_cast<char*>(b), 4)) {
    utMessage(MSG_ERROR, kReadError);
    return false;
  }
  *value = static_cast<int>(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
  return true;
}

bool plReadString255(std::istream& file, std::string* text) {
  // A field without a zero byte yields all 255 bytes.
  char field[PLOT_TEXT_FIELD];
  if (!file.read(field, PLOT_TEXT_FIELD)) {
    utMessage(MSG_ERROR, kReadError);
    return false;
  }
  *text = std::string(field, std::find(field, field + PLOT_TEXT_FIELD, '\0'));
  return true;
}

bool plWriteInt(std::ostream& file, int value) {
  const auto v = static_cast<uint32_t>(value);
  const char b[4] = {char(v & 0xFF), char(v >> 8 & 0xFF), char(v >> 16 & 0xFF), char(v >> 24 & 0xFF)};
  if (file.write(b, 4)) return true;
  utMessage(MSG_ERROR, kWriteError);
  return false;
}

bool plWriteString255(std::ostream& file, const std::string& text) {
  // Zero filling pads the field, and copying at most 254 bytes keeps its terminator.
  char field[PLOT_TEXT_FIELD] = {};
  std::copy_n(text.begin(), wholeCharacters(text, PLOT_TEXT_FIELD - 1), field);
  if (file.write(field, PLOT_TEXT_FIELD)) return true;
  utMessage(MSG_ERROR, kWriteError);
  return false;
}

std::streamoff plBytesLeft(std::istream& file) {
  // Seeking to the end moves the read position, so it is remembered here and restored before
  // returning.
  const std::streamoff at = file.tellg();
  file.seekg(0, std::ios::end);
  const std::streamoff end = file.tellg();
  file.seekg(at);
  return at < 0 || end < at ? 0 : end - at;
}
