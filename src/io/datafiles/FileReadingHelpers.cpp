/*
 * Measures, seeks and reads open C files on behalf of the data file readers. The long versions of
 * the size and fraction calls narrow the results of the 64-bit ones. Version detection goes in two
 * steps: daReadVersionWord settles the byte order and skips a record marker, then
 * daReadVersionInfo maps the number to a kind. Errors worth showing go through utMessage.
 */
#include "io/datafiles/FileReadingHelpers.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/Messages.h"
#include "base/io/ByteOrder.h"

namespace {

// A small number read in the wrong byte order has its value in the high bytes: 1000 is 0x000003E8
// and reads as 0xE8030000, far above this limit.
constexpr std::uint32_t kSwappedThreshold = 0x10000;

bool readWord(std::FILE* file, std::uint32_t& word) { return std::fread(&word, sizeof word, 1, file) == 1; }

int kindOfVersion(std::uint32_t version) {
  switch (version) {
    case 1000: return 64;
    case 2000: return 65;
    case 3000: return 19;
    default: return 0;
  }
}

}  // namespace

std::int64_t daGetFileSize64(std::FILE* file) {
  const std::int64_t position = ftello(file);
  if (position < 0 || fseeko(file, 0, SEEK_END) != 0) return 0;
  const std::int64_t end = ftello(file);
  if (fseeko(file, position, SEEK_SET) != 0 || end < 0) return 0;
  return end;
}

long daGetFileSize(std::FILE* file) { return static_cast<long>(daGetFileSize64(file)); }

std::int64_t daGetFileFraction64(std::FILE* file, std::int64_t length, double& fraction) {
  const std::int64_t position = ftello(file);
  // A failed ftello gives -1, which also leaves fraction untouched and is returned as the
  // position.
  if (position > 0 && length > 0) fraction = static_cast<double>(position) / static_cast<double>(length);
  return position;
}

long daGetFileFraction(std::FILE* file, long length, double& fraction) {
  return static_cast<long>(daGetFileFraction64(file, length, fraction));
}

bool daSeekFile(std::FILE* file, std::int64_t offset, int origin) { return fseeko(file, offset, origin) == 0; }

bool daReadLine(std::vector<char>& buffer, std::FILE* file) {
  for (;;) {
    std::size_t length = 0;
    int c;
    while ((c = std::fgetc(file)) != EOF && c != '\n' && c != '\r') {
      // One place is kept free for the NUL. A full buffer of 10 grows to max(11, 12) + 1 = 13, and
      // an empty one to 2.
      if (length + 1 >= buffer.size())
        buffer.resize(std::max(buffer.size() + 1, static_cast<std::size_t>(buffer.size() * 1.2)) + 1);
      buffer[length++] = static_cast<char>(c);
    }
    if (buffer.empty()) buffer.resize(1);
    buffer[length] = '\0';
    // A last line without a line end still counts; the call after it returns false.
    if (c == EOF) return length > 0;
    if (length > 0) return true;
    // An empty line, such as the line feed after a carriage return: read on.
  }
}

std::optional<std::uint32_t> daReadVersionWord(std::FILE* file) {
  std::uint32_t word = 0;
  if (!readWord(file, word)) return std::nullopt;
  // The first word decides the byte order for the second too, since a marker and its version share
  // one order.
  const bool swapped = word >= kSwappedThreshold;
  if (swapped) word = ioSwap32(word);
  if (word == 20 || word == 28) {
    if (!readWord(file, word)) {
      utMessage(MSG_ERROR, std::feof(file) ? "Premature end of file." : "Could not read version info.");
      return std::nullopt;
    }
    if (swapped) word = ioSwap32(word);
  }
  return word;
}

int daReadVersionInfo(std::FILE* file) { return kindOfVersion(daReadVersionWord(file).value_or(0)); }

int daiDatatypeError(const char* datatype, const char* fileName, int line, int kind) {
  const char* format = kind == 1 ? "Error on line %d of %s.  Invalid datatype for %s"
                                 : "Error on line %d of %s.  Datatype invalid until %s is initialized.";
  // The 16 spare bytes hold the longest int, 11 characters, and the NUL; the resize then cuts the
  // text to the length printed.
  const std::size_t size = std::strlen(format) + std::strlen(fileName) + std::strlen(datatype) + 16;
  std::string text(size, '\0');
  text.resize(std::snprintf(text.data(), size, format, line, fileName, datatype));
  utMessage(MSG_ERROR, text);
  return 1;
}
