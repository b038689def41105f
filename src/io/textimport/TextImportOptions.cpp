/*
 * Cuts one field at a time from a line, by delimiters or by fixed column positions, and works out
 * which lines of the file hold data. In delimited mode the caller keeps the uncut remainder in
 * rest and passes it back for the next column, in order from column 0. In fixed-width mode each
 * field comes from the whole line and the column number alone. Qualifiers stay in the cut field
 * until tiStripQualifier removes them.
 */
#include "io/textimport/TextImportOptions.h"

#include <algorithm>

char tiQualifierChar(int qualifier) {
  if (qualifier == TI_QUALIFIER_DOUBLE) return '"';
  if (qualifier == TI_QUALIFIER_SINGLE) return '\'';
  return 0;
}

bool tiIsDelimiter(const ETextImportOptions& options, bool honourQualifier, char c, bool& insideQualifier) {
  const char qualifier = tiQualifierChar(options.m_qualifier);
  if (honourQualifier && qualifier) {
    // Tested before the delimiters, so a character set as both qualifier and other delimiter acts
    // as the qualifier.
    if (c == qualifier) {
      insideQualifier = !insideQualifier;
      return false;
    }
    if (insideQualifier) return false;
  }
  const unsigned d = options.m_delimiters;
  return (c == ' ' && (d & TI_SPACE)) || (c == '\t' && (d & TI_TAB)) || (c == ';' && (d & TI_SEMICOLON)) ||
         (c == ',' && (d & TI_COMMA)) ||
         (!options.m_otherDelimiter.empty() && c == options.m_otherDelimiter[0] && (d & TI_OTHER));
}

namespace {

// With breaks 5 and 9, the line "abcde12" gives "abcde", "12" and an empty third field, since
// column 2 begins at 9, past the end.
bool fixedWidthField(const std::string& line, std::string& rest, std::string& field, int column,
                     const ETextImportOptions& options) {
  const std::vector<int>& breaks = options.m_breaks;
  const int columns = static_cast<int>(breaks.size());
  if (column < 0 || column > columns) return false;
  const auto at = [&](int i) { return static_cast<std::size_t>(std::max(0, breaks[i])); };
  const std::size_t begin = column == 0 ? 0 : at(column - 1);
  // The end is never before the begin, so breaks out of order give an empty field and the unsigned
  // subtraction below cannot wrap.
  const std::size_t end = column == columns ? line.size() : std::max(begin, at(column));
  field = begin < line.size() ? line.substr(begin, std::min(end, line.size()) - begin) : std::string();
  rest.erase(0, std::min(rest.size(), field.size()));
  return true;
}

}  // namespace

bool tiGetNextField(const std::string& line, std::string& rest, std::string& field, int column,
                    const ETextImportOptions& options) {
  if (options.m_fixedWidth) return fixedWidthField(line, rest, field, column, options);
  bool inside = false;
  if (options.m_skipLeading && column == 0) {
    std::size_t lead = 0;
    while (lead < rest.size() && tiIsDelimiter(options, false, rest[lead], inside)) ++lead;
    if (lead) rest.erase(0, lead);
  }
  // A delimiter at the end of the line adds no empty field: "a,b," cut at commas gives two.
  if (rest.empty()) return false;
  inside = false;
  std::size_t end = 0;
  while (end < rest.size() && !tiIsDelimiter(options, true, rest[end], inside)) ++end;
  field.assign(rest, 0, end);
  std::size_t next = end < rest.size() ? end + 1 : end;
  // With commas as delimiters, "a,,b" gives "a" and "b" when merging, otherwise "a", an empty
  // field and "b".
  if (options.m_mergeDelimiters) {
    bool outside = false;
    while (next < rest.size() && tiIsDelimiter(options, false, rest[next], outside)) ++next;
  }
  rest.erase(0, next);
  return true;
}

void tiStripQualifier(std::string& field, int qualifier) {
  const char q = tiQualifierChar(qualifier);
  if (!q || field.empty() || field.front() != q) return;
  const std::size_t leading = field.find_first_not_of(q);
  if (leading == std::string::npos) return;
  const std::size_t next = field.find(q, leading);
  // The first qualifier after the text must be the last character; "a"b" with its outer quotes
  // therefore stays as it is.
  if (next != field.size() - 1) return;
  const std::size_t trailing = field.find_last_not_of(q);
  field = field.substr(leading, trailing + 1 - leading);
}

// With 10 lines, start row 3 and a heading row, 3 lines are skipped and 7 are data. A start row of
// 0 counts as 1.
int tiGetDataLines(const ETextImportOptions& options, int& linesToSkip) {
  const int start = std::max(1, options.m_startRow);
  linesToSkip = start - 1 + (options.m_headingRow ? 1 : 0);
  return std::max(0, options.m_lineCount - linesToSkip);
}
