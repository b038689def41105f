/*
 * Reads a text file byte by byte into lines and cuts them into fields for the import. tiReadLine
 * feeds both the column count and the row reader, which pass each line to tiSplitLine, where
 * tiGetNextField does the cutting. They share the caller's file position: tiCountLines leaves it
 * at the start, tiCountColumns puts it back, and tiReadDataRows rewinds before it reads.
 */
#include "io/textimport/TextFileScan.h"

#include <algorithm>

#include "base/Messages.h"

namespace {

// The first character of the line read at c; past the UTF-8 encoding mark that spreadsheets put in
// front of a "CSV UTF-8" file, when c is the file's first byte and begins it. Other bytes are read
// again as they are.
int pastEncodingMark(std::FILE* file, int c) {
  // ftell gives 1 only when c was the first byte of the file, so the same byte further on stays
  // data.
  if (c != 0xEF || std::ftell(file) != 1) return c;
  if (std::getc(file) == 0xBB && std::getc(file) == 0xBF) return std::getc(file);
  // Up to two more bytes have been consumed by now; offset 1 makes them the next ones read after
  // c.
  std::fseek(file, 1, SEEK_SET);
  return c;
}

}  // namespace

bool tiReadLine(std::FILE* file, std::string& line, bool* tooLong) {
  line.clear();
  if (tooLong) *tooLong = false;
  int c = std::getc(file);
  if (c == EOF) return false;
  c = pastEncodingMark(file, c);
  for (; c != EOF && c != '\n'; c = std::getc(file)) {
    // Past the limit the loop still reads up to the newline but stores nothing, so the next call
    // begins at a real line start.
    if (line.size() < kTiMaxLineLength)
      line.push_back(static_cast<char>(c));
    else if (tooLong)
      *tooLong = true;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

int tiCountLines(std::FILE* file) {
  std::rewind(file);
  int lines = 0;
  // Starting as a newline makes an empty file count 0 lines.
  int last = '\n';
  for (int c = std::getc(file); c != EOF; c = std::getc(file)) {
    if (c == '\n') ++lines;
    last = c;
  }
  if (last != '\n') ++lines;  // the last line of a pasted or hand-made file often has no newline
  std::rewind(file);
  return lines;
}

std::vector<std::string> tiSplitLine(const std::string& line, int columns, const ETextImportOptions& options,
                                     bool strip) {
  std::vector<std::string> fields;
  std::string rest = line;
  std::string field;
  for (int column = 0; column < columns && tiGetNextField(line, rest, field, column, options); ++column) {
    if (strip) tiStripQualifier(field, options.m_qualifier);
    fields.push_back(field);
  }
  return fields;
}

int tiCountColumns(std::FILE* file, const ETextImportOptions& options) {
  if (options.m_fixedWidth) return static_cast<int>(options.m_breaks.size()) + 1;
  const long position = std::ftell(file);
  std::rewind(file);
  int skip = std::max(0, options.m_startRow - 1) + (options.m_headingRow ? 1 : 0);
  std::string line;
  while (skip-- > 0 && tiReadLine(file, line)) {}
  int columns = 0;
  // Asking for one field more than kTiMaxColumns lets an overfull line show as a count above the
  // limit.
  for (int i = 0; i < 5 && tiReadLine(file, line); ++i)
    columns = std::max(columns, static_cast<int>(tiSplitLine(line, kTiMaxColumns + 1, options, false).size()));
  std::fseek(file, position, SEEK_SET);
  return columns;
}

std::vector<int> tiDetectBreaks(const std::string& line) {
  std::vector<int> breaks;
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  // "ab  cd e" gives the breaks 2 and 6; blanks at the start of the line give none.
  for (std::size_t i = 1; i < line.size(); ++i)
    if (blank(line[i]) && !blank(line[i - 1])) breaks.push_back(static_cast<int>(i));
  return breaks;
}

bool tiReadDataRows(std::FILE* file, const ETextImportOptions& options, int columns, TextImportRows& out) {
  int skip = 0;
  const int dataLines = tiGetDataLines(options, skip);
  if (dataLines <= 0) {
    utMessage(MSG_WARNING, "There are no data lines after the start row.");
    return false;
  }
  std::rewind(file);
  std::string line;
  bool tooLong = false;
  for (int i = 0; i < skip; ++i) {
    if (!tiReadLine(file, line)) break;
    // tiGetDataLines counts the heading line as the last of the skipped ones.
    if (options.m_headingRow && i == skip - 1) out.headings = tiSplitLine(line, columns, options, true);
  }
  out.firstLineNumber = skip + 1;
  out.rows.clear();
  for (int i = 0; i < dataLines; ++i) {
    if (!tiReadLine(file, line, &tooLong)) {
      utMessage(MSG_ERROR, "The file ended before line " + std::to_string(skip + i + 1) + ".");
      return false;
    }
    if (tooLong) {
      utMessage(MSG_ERROR, "Line " + std::to_string(skip + i + 1) + " is too long to import.");
      return false;
    }
    // A blank line still uses up one of the dataLines, so the line numbers in the messages stay
    // those of the file.
    if (line.find_first_not_of(" \t") == std::string::npos) continue;  // blank lines carry no row
    out.rows.push_back(tiSplitLine(line, columns, options, true));
  }
  return true;
}
