/*
 * Hands out the data rows of a text file one by one, split into fields. Open comes first and sets
 * the column count, row limit and file size the other methods use; ShowProgress may follow, then
 * Next is called until it returns false. Close or StopAtBadRow ends the reading.
 */
#include "io/textimport/ImportRows.h"

#include <algorithm>

#include "base/Messages.h"
#include "io/datafiles/FileReadingHelpers.h"
#include "io/textimport/TextFileScan.h"

namespace {

constexpr long kProgressFileSize = 30000;

}  // namespace

bool ImportRows::Open(const std::string& fileName, const ParseSettings& settings) {
  m_file.reset(std::fopen(fileName.c_str(), "rb"));
  if (!m_file) return false;
  m_settings = settings;
  m_size = daGetFileSize(m_file.get());
  m_columns = tiCountColumns(m_file.get(), settings);
  int skip = 0;
  m_rows = tiGetDataLines(settings, skip);
  // Moves past the leading lines so that the first Next reads a data row.
  for (int i = 0; i < skip && tiReadLine(m_file.get(), m_line); ++i) {
  }
  return true;
}

void ImportRows::ShowProgress(const std::string& title) {
  if (m_size <= kProgressFileSize) return;
  m_progress.Begin(title.c_str(), 0.01, 0.0);
  m_showing = true;
}

bool ImportRows::Next(std::vector<std::string>& fields) {
  if (!m_file || m_count >= m_rows || !tiReadLine(m_file.get(), m_line)) return false;
  // A blank line ends the data, even when more rows follow.
  if (m_line.find_first_not_of(" \t\r") == std::string::npos) return false;
  ++m_count;
  if (m_showing) {
    double fraction = 0;
    daGetFileFraction(m_file.get(), m_size, fraction);
    m_progress.Update(fraction);
  }
  fields = tiSplitLine(m_line, m_columns, m_settings, true);
  return true;
}

void ImportRows::Close() {
  m_progress.End();
  m_showing = false;
  m_file.reset();
}

// Closing releases the file, so a later Next returns false.
void ImportRows::StopAtBadRow() {
  utMessage(MSG_ERROR, tiFormatLine("An error occurred in line %d.  The rest of the file will not be imported.", m_count));
  Close();
}

std::string tiUnquoted(const std::string& field) {
  std::string text = field;
  text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
  return text;
}

// The pattern must take exactly one int; text beyond 255 characters is cut.
std::string tiFormatLine(const char* pattern, int number) {
  char text[256];
  std::snprintf(text, sizeof text, pattern, number);
  return text;
}
