/*
 * Turns fetched columns into text, as a tab-delimited file for the text import and as a small
 * table for the preview. Both go through odColumnValueText, so the preview shows a value just as
 * the file holds it. The parse options must match what odWriteResultRows writes: one heading line
 * and tabs between values.
 */
#include "io/dbimport/ResultFile.h"

#include <cstdio>

#include "base/text/FormatReal.h"
#include "io/dbimport/OdbcSession.h"
#include "io/textimport/TextFileScan.h"

namespace {

// Wide enough that the width never cuts the 15 (single precision: 7) significant digits.
constexpr int kRealWidth = 24;

// Each such character becomes one blank, so the length of the text does not change.
std::string oneLine(std::string text) {
  for (char& c : text)
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  return text;
}

}  // namespace

std::size_t odColumnRows(const odcolumnrec& column) {
  // The sum equals the row count because at most one of the lists is filled.
  return column.integers.size() + column.doubles.size() + column.floats.size() + column.dateTimes.size() +
         column.texts.size();
}

// Empty lists fail their test and are passed over, so the filled one answers. A row past the end,
// or a column of an unsupported type with no values, gives an empty text, and the tab written
// after it keeps later columns in place.
std::string odColumnValueText(const odcolumnrec& column, std::size_t row) {
  if (row < column.integers.size()) return std::to_string(column.integers[row]);
  if (row < column.doubles.size()) return ouFormatReal(column.doubles[row], -1, kRealWidth, 0);
  if (row < column.floats.size()) return ouFormatReal(column.floats[row], -1, kRealWidth, FORMAT_SINGLE);
  if (row < column.dateTimes.size()) return oneLine(column.dateTimes[row]);
  if (row < column.texts.size()) return oneLine(column.texts[row]);
  return {};
}

bool odWriteResultRows(const std::string& fileName, const std::vector<odcolumnrec>& columns, int rowCount) {
  std::FILE* file = std::fopen(fileName.c_str(), "w");
  if (!file) return false;
  std::string line;
  for (const odcolumnrec& column : columns) line += oneLine(column.name) + '\t';
  line += '\n';
  std::fputs(line.c_str(), file);
  for (int r = 0; r < rowCount; ++r) {
    line.clear();
    for (const odcolumnrec& column : columns) {
      line += odColumnValueText(column, static_cast<std::size_t>(r));
      line += '\t';
    }
    line += '\n';
    std::fputs(line.c_str(), file);
  }
  // Closing writes out what is still buffered, so a failure at that point also returns false.
  return std::fclose(file) == 0;
}

ETextImportOptions odResultFileOptions(const std::string& fileName) {
  ETextImportOptions options;
  options.m_mergeDelimiters = 0;
  options.m_skipLeading = 0;
  options.m_delimiters = TI_TAB;
  options.m_headingRow = 1;
  options.m_startRow = 0;
  // If the file cannot be opened, the line count keeps its default.
  if (std::FILE* file = std::fopen(fileName.c_str(), "rb")) {
    options.m_lineCount = tiCountLines(file);
    std::fclose(file);
  }
  return options;
}

std::vector<std::vector<std::string>> odResultPreview(const std::vector<odcolumnrec>& columns, int rows) {
  std::vector<std::vector<std::string>> table;
  for (const odcolumnrec& column : columns) {
    std::vector<std::string> cells{column.name};
    // Rows beyond the result become empty cells, so each column has rows + 1 entries.
    for (int r = 0; r < rows; ++r) cells.push_back(odColumnValueText(column, static_cast<std::size_t>(r)));
    table.push_back(std::move(cells));
  }
  return table;
}
