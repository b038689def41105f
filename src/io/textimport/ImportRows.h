#pragma once
// The data rows of a mapped text file as the importers of map features read them: the lines of the
// row range of the parse options (after the heading line), each cut into the file's columns, until
// the range, an empty line or the end of the file ends them. A file over 30000 bytes shows the
// fraction read in the progress display.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/progress/Progress.h"
#include "io/textimport/TextImportOptions.h"

class ImportRows {
 public:
  // False when the file cannot be opened; each importer reports that in its own words.
  bool Open(const std::string& fileName, const ParseSettings& settings);
  // Starts the progress display with the title when the file is longer than 30000 bytes.
  void ShowProgress(const std::string& title);
  // The next row cut into at most Columns() fields; false at the end of the rows.
  bool Next(std::vector<std::string>& fields);
  // The file's column count: a row with fewer fields lacks a mapped column.
  int Columns() const { return m_columns; }
  // The rows read so far: the number of the current row, from 1.
  int Count() const { return m_count; }
  // Ends the progress display and closes the file.
  void Close();
  // The error of a row that cannot be read, by its number, then Close.
  void StopAtBadRow();

 private:
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_file{nullptr, std::fclose};
  ParseSettings m_settings;
  EProgress m_progress;
  long m_size = 0;
  bool m_showing = false;
  int m_columns = 0;
  int m_rows = 0;
  int m_count = 0;
  std::string m_line;
};

// Runs of consecutive rows that name the same feature, so that a missing one is told once a run.
class NameRuns {
 public:
  // True when the row's name differs from the row before's (or the row is the first).
  bool Starts(const std::string& name) {
    const bool starts = m_first || name != m_previous;
    m_first = false;
    m_previous = name;
    return starts;
  }

 private:
  bool m_first = true;
  std::string m_previous;
};

// The text of a field with every double quote removed.
std::string tiUnquoted(const std::string& field);
// printf of one integer into a message pattern.
std::string tiFormatLine(const char* pattern, int number);
