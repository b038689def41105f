/*
 * Classifies input lines by their first characters, then turns a card header into one integer
 * code. chiReadCardHeader skips comments through chiClassifyLine, which trims the line it is
 * given, so the label comparison afterwards sees no white space at the line's end.
 */
#include "models/utchem/UtchemCardRecognition.h"

#include <cctype>
#include <cstring>

#include "base/io/LineReader.h"
#include "models/utchem/UtchemCardFormat.h"

namespace {

constexpr const char* kMarker = "*----";

bool isTrimmed(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

void trim(std::string& line) {
  std::size_t end = line.size();
  while (end > 0 && isTrimmed(line[end - 1])) --end;
  std::size_t start = 0;
  while (start < end && isTrimmed(line[start])) ++start;
  line = line.substr(start, end - start);
}

int sectionOf(const std::string& line) {
  for (int code = CH_SECTION_OUTPUT; code <= CH_SECTION_WELLS; ++code)
    if (line == chSectionTitle(code)) return code;
  return CH_LINE_COMMENT;
}

}  // namespace

int chiClassifyLine(std::string& line) {
  trim(line);
  if (line.size() >= 2 && std::tolower(static_cast<unsigned char>(line[0])) == 'c' &&
      std::tolower(static_cast<unsigned char>(line[1])) == 'c')
    return line.size() == 2 ? CH_LINE_COMMENT : sectionOf(line);
  if (line.compare(0, std::strlen(kMarker), kMarker) == 0) return CH_LINE_MARKER;
  return CH_LINE_DATA;
}

int chiReadCardHeader(std::FILE* file) {
  std::string line;
  int kind = CH_LINE_COMMENT;
  while (kind == CH_LINE_COMMENT) {
    // At the end of the file the line is emptied; an empty line counts as data, which ends the
    // loop and yields 0.
    if (!ioReadLine(line, file)) line.clear();
    kind = chiClassifyLine(line);
  }
  // Section codes start at 24, above the three line kinds, so one integer can carry either.
  if (kind >= CH_SECTION_OUTPUT) return kind;
  if (kind == CH_LINE_DATA) return CH_CARD_RUN_NUMBER;
  // The marker line *----TMAX leaves TMAX, which is code 3.
  const std::string label = line.substr(std::strlen(kMarker));
  for (int code = 0; code < CH_CARD_COUNT; ++code)
    if (label == chCardLabel(code)) return code;
  return -1;
}
