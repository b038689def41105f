#include "models/utchem/UtchemImportLines.h"

#include <charconv>

#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "models/utchem/UtchemRecord.h"

namespace {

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

bool chiReadListValue(std::FILE* file, std::string& line, double& value, int& repeat) {
  std::string token;
  while (true) {
    if (ioReadToken(line, token) && !token.empty()) break;
    if (!chiReadLine(file, line)) return false;
  }
  if (token.find('*') == std::string::npos) {
    repeat = 0;
    std::string text = token;
    return ioReadDouble(text, value);
  }
  repeat = chiParseRepeat(token, value);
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
