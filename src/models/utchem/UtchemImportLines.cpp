/*
 * Takes a UTCHEM input file apart line by line and token by token. The functions share only the
 * file position, which moves forward except in chiSkipToComment, where it goes back to the start
 * of the comment line found. chilistreader also holds the line it is working on, so the unread
 * rest of that line is gone with the reader.
 */
#include "models/utchem/UtchemImportLines.h"

#include <charconv>

#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "models/utchem/UtchemRecord.h"

namespace {

// Works on a copy, since ioReadDouble takes what it reads off its line. value changes only on
// success, so a marker set by the caller survives a bad token.
bool parseNumber(const std::string& text, double& value) {
  std::string line = text;
  double read = 0.0;
  if (!ioReadDouble(line, read)) return false;
  value = read;
  return true;
}

}  // namespace

bool chiReadLine(std::FILE* file, std::string& line) {
  if (!ioReadLine(line, file)) return false;
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return true;
}

bool chiSkipLines(std::FILE* file, int n) {
  std::string line;
  for (int i = 0; i < n; ++i)
    if (!chiReadLine(file, line)) return false;
  return true;
}

bool chiReadCardLine(std::FILE* file, std::string& line) { return chiSkipLines(file, 3) && chiReadLine(file, line); }

// "3*0.5" gives the value 0.5 and returns 2. A count that is no whole number or overflows an int
// becomes 0; the value after the star is still read.
int chiParseRepeat(const std::string& token, double& value) {
  value = kChNotImported;
  const std::size_t star = token.find('*');
  if (star == std::string::npos) {
    parseNumber(token, value);
    return 0;
  }
  int count = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + star, count);
  if (error != std::errc() || end != token.data() + star) count = 0;
  parseNumber(token.substr(star + 1), value);
  return count > 0 ? count - 1 : count;
}

bool chilistreader::Next(double& value, int& repeat) {
  const auto delimiter = [](char c) { return c == ' ' || c == ',' || c == '\t' || c == '\r' || c == '\n'; };
  while (true) {
    while (position_ < line_.size() && delimiter(line_[position_])) ++position_;
    if (position_ < line_.size()) break;
    if (!chiReadLine(file_, line_)) return false;
    position_ = 0;
  }
  std::size_t end = position_;
  while (end < line_.size() && !delimiter(line_[end])) ++end;
  const char* first = line_.data() + position_;
  const char* last = line_.data() + end;
  position_ = end;
  // Plain numbers, nearly every token of a per-cell array, are converted where they stand.
  const auto [stop, error] = std::from_chars(first, last, value);
  // A group such as "3*0.5" stops the conversion at the star with value already 3, so
  // chiParseRepeat has to set it anew.
  if (error == std::errc() && stop == last) {
    repeat = 0;
    return true;
  }
  repeat = chiParseRepeat(std::string(first, last), value);
  return value != kChNotImported;
}

bool chiSkipToComment(std::FILE* file) {
  std::string line;
  while (true) {
    const long position = std::ftell(file);
    if (!chiReadLine(file, line)) return false;
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
      if ((line[i] == 'c' || line[i] == 'C') && (line[i + 1] == 'c' || line[i + 1] == 'C'))
        return std::fseek(file, position, SEEK_SET) == 0;
  }
}
