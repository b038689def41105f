// Attribute tables as card blocks: "NROWCOL", one "BEGCOL" ... "ENDCOL" block per column, "ENDTABLE".
#include <algorithm>
#include <string>

#include "base/io/CardBlockReader.h"
#include "base/io/QuotableText.h"
#include "base/io/IoExceptions.h"
#include "base/io/LineReader.h"
#include "base/io/ReadErrorWarning.h"
#include "base/io/TokenReader.h"
#include "base/text/FormatReal.h"
#include "data/attributes/AttTable.h"
#include "plots/series/TimeSeriesCurve.h"
#include "plots/series/XYSeries.h"

namespace {

struct EditorKeyword {
  int editor;
  const char* keyword;
};
// Serves writing and reading alike. An editor code without an entry is written as NONE and comes
// back as ATT_EDIT_NONE, so a new code needs an entry here to survive a card file.
constexpr EditorKeyword EDITOR_KEYWORDS[] = {
    {ATT_EDIT_BUTTON, "BUTTON"}, {ATT_EDIT_TOGGLE, "TOGGLE"}, {ATT_EDIT_COMBOBOX, "COMBOBOX"},
    {ATT_EDIT_INT, "INT"},       {ATT_EDIT_DOUBLE, "DOUBLE"}, {ATT_EDIT_DOUBLEXY, "DOUBLEXY"},
};

const char* editorKeyword(int editor) {
  for (const EditorKeyword& entry : EDITOR_KEYWORDS)
    if (entry.editor == editor) return entry.keyword;
  return "NONE";
}

int editorFromKeyword(const std::string& keyword) {
  for (const EditorKeyword& entry : EDITOR_KEYWORDS)
    if (keyword == entry.keyword) return entry.editor;
  return ATT_EDIT_NONE;
}

// Reads n values of one type from the line into values (n long, unread ones left at their default).
// n can claim more than the line holds: no more slots are made than the line has characters.
template <typename T, typename Read>
void readValues(std::string& line, long n, std::vector<T>& values, Read read) {
  // A count of 1000000 before the line "3 4 5" makes 6 slots, not a million; a negative count
  // makes none. The length is taken before reading starts.
  const long slots = std::min<long>(std::max<long>(n, 0), static_cast<long>(line.size()) + 1);
  values.assign(static_cast<std::size_t>(slots), T{});
  for (long i = 0; i < slots; ++i) read(line, values[static_cast<std::size_t>(i)]);
  // A count beyond the slots is reported only after they have been read, and the vector keeps what
  // it got.
  if (slots < n) throw ioNoText();
}

}  // namespace

void EAttColumn::WriteCards(std::FILE* file) const {
  if (!file) return;
  std::fprintf(file, "BEGCOL\n");
  // The reader takes the line straight after COLATT as the values, so nothing may be written in
  // between; a column without rows leaves that line empty.
  std::fprintf(file, "COLATT \"%s\" %d %d %s\n", ioQuotable(m_name).c_str(), m_valueType, GetNumValues(),
               editorKeyword(m_editor));
  if (m_valueType == ATT_INT) {
    for (const int value : m_ints) {
      std::fprintf(file, "%d ", value);
      // The card holds only the id. The flag marks the series itself for the file, where reading
      // needs it to translate the id back.
      if (m_xySeriesFlag) xySetSeriesFlags(value, XY_WRITE_WITH_FILE, 1);
    }
  } else if (m_valueType == ATT_DOUBLE) {
    for (const double value : m_doubles) std::fprintf(file, "%s ", ouFormatReal(value, -1, 15, 0).c_str());
  } else if (m_valueType == ATT_STRING) {
    // The quotes show where a text starts and ends, which an empty text or one with blanks needs
    // on a line of blank-separated values.
    for (const std::string& value : m_strings) std::fprintf(file, "\"%s\" ", ioQuotable(value).c_str());
  }
  std::fprintf(file, "\nXYSERIES %d\nENDCOL\n", m_xySeriesFlag);
}

void EAttColumn::TranslateSeriesIds(std::set<int>& series) {
  if (m_valueType != ATT_INT || !m_xySeriesFlag) return;
  // Replaces file ids by current ones: if file id 4 now belongs to series 17, the cell becomes 17
  // and 17 enters the set. An id without a series becomes -1. Run this once per read, since a
  // second pass would take current ids for file ids.
  for (int& value : m_ints) {
    if (value == -1) continue;
    value = xyGetSeriesIdByFileId(value);
    if (value != -1) series.insert(value);
  }
}

bool EAttColumn::ReadCards(std::FILE* file, const std::string& path, std::set<int>& series) {
  return ioReadCardBlock(file, path, "ENDCOL", [&](const std::string& keyword, std::string& line) {
    if (keyword == "COLATT") {
      long n = 0;
      std::string editor;
      ioReadToken(line, m_name);
      ioReadInt(line, m_valueType);
      ioReadLong(line, n);
      ioReadToken(line, editor);
      m_editor = editorFromKeyword(editor);
      // All three vectors are emptied because the type may just have changed; with an unknown type
      // the column stays without values.
      m_ints.clear();
      m_doubles.clear();
      m_strings.clear();
      if (m_valueType < ATT_INT || m_valueType > ATT_STRING) return true;
      if (!ioReadLine(line, file)) {
        ioWarnReadError(file, path);
        return false;
      }
      if (m_valueType == ATT_INT)
        readValues(line, n, m_ints, [](std::string& text, int& value) { ioReadInt(text, value); });
      else if (m_valueType == ATT_DOUBLE)
        readValues(line, n, m_doubles, [](std::string& text, double& value) { ioReadDouble(text, value); });
      else
        readValues(line, n, m_strings, [](std::string& text, std::string& value) { ioReadToken(text, value); });
    } else if (keyword == "XYSERIES") {
      ioReadInt(line, m_xySeriesFlag);
      // Needs the int values, so the XYSERIES card has to come after COLATT and its value line.
      TranslateSeriesIds(series);
    }
    return true;
  });
}

void EAttTable::WriteCards(std::FILE* file) const {
  if (!file) return;
  std::fprintf(file, "NROWCOL %d %d\n", GetNumRows(), GetNumColumns());
  for (const EAttColumn& column : m_columns) column.WriteCards(file);
  std::fprintf(file, "ENDTABLE\n");
}

bool EAttTable::ReadCards(std::FILE* file, const std::string& path) {
  if (!file) return false;
  Clear();
  std::set<int> series;
  ioReadCardBlock(file, path, "ENDTABLE", [&](const std::string& keyword, std::string& line) {
    if (keyword == "NROWCOL") {
      long rows = 0, columns = 0;  // the row count follows from the columns
      ioReadLong(line, rows);
      ioReadLong(line, columns);
    } else if (keyword == "BEGCOL") {
      // Stand-by description: COLATT replaces name, type and editor, and the series flag stays 0
      // until an XYSERIES card sets it.
      EAttColumn column(AttColumnDescription{"column", ATT_INT, ATT_EDIT_NONE, 0});
      const bool complete = column.ReadCards(file, path, series);
      // A column cut short by the end of the file is still added, padded to the row count of the
      // first. One whose name is already in the table is dropped.
      AddColumn(column);
      return complete;
    }
    return true;
  });
  // The file ids are reset only after the last column, because two columns may name the same
  // series and the second must still find it.
  for (const int id : series) xySetFileId(id, 0);
  return true;
}
