#pragma once
// How a text file falls into lines and fields, and the cutting of one field. The wizard's preview,
// its mapping page and every importer cut a line with tiGetNextField, so a file splits the same way
// everywhere.
#include <string>
#include <vector>

enum TextDelimiter : unsigned { TI_SPACE = 1, TI_TAB = 2, TI_SEMICOLON = 4, TI_COMMA = 8, TI_OTHER = 16 };
enum TextQualifier : int { TI_QUALIFIER_NONE = 0, TI_QUALIFIER_DOUBLE = 1, TI_QUALIFIER_SINGLE = 2 };

struct ETextImportOptions {
  unsigned char m_mergeDelimiters = 1;
  unsigned char m_skipLeading = 1;
  unsigned char m_headingRow = 0;
  unsigned char m_useNoData = 0;
  double m_noDataValue = -999.0;
  int m_fixedWidth = 0;
  int m_lineCount = 0;
  int m_startRow = 0;  // 1-based
  int m_previewTop = 0;
  unsigned m_delimiters = 0;
  int m_qualifier = TI_QUALIFIER_DOUBLE;
  std::string m_otherDelimiter;  // only its first character counts
  std::vector<int> m_breaks;     // fixed width: ascending character positions of the column boundaries
};
// The wizard's parse settings as the importers of map features know them.
using ParseSettings = ETextImportOptions;

// The qualifier character of a code; 0 for none.
char tiQualifierChar(int qualifier);
// Whether c separates fields. With honourQualifier a qualifier character toggles insideQualifier and
// separates nothing, and nothing separates inside the qualifier.
bool tiIsDelimiter(const ETextImportOptions& options, bool honourQualifier, char c, bool& insideQualifier);
// Cuts the next field off the front of rest (delimited) or takes column `column` of the whole line
// (fixed width, rest shortened by the field's length; every column of the breaks has a field, empty
// past the line's end). Delimited: false when rest is empty; fixed width: false past the last column.
bool tiGetNextField(const std::string& line, std::string& rest, std::string& field, int column,
                    const ETextImportOptions& options);
// Removes the qualifier around a field that is wholly enclosed by it.
void tiStripQualifier(std::string& field, int qualifier);
// The number of data lines, and in linesToSkip the lines before them (the heading line included).
// A start or heading row past the last line gives no data lines, never a negative number.
int tiGetDataLines(const ETextImportOptions& options, int& linesToSkip);
