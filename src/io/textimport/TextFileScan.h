#pragma once
// Reading a text file for the import: its lines, its number of columns, proposed fixed-width breaks
// and the data rows cut into fields. Lines are bounded in length and rows in fields, so a file
// that is no table is refused with a message rather than read without end.
#include <cstdio>
#include <string>
#include <vector>

#include "io/textimport/TextImportOptions.h"

inline constexpr std::size_t kTiMaxLineLength = 1 << 20;
inline constexpr int kTiMaxColumns = 1000;

// The next line without its line end (a carriage return before the newline is dropped); false at
// the end of the file. The UTF-8 encoding mark at the very start of the file is no part of the first
// line. A line longer than kTiMaxLineLength is cut there and tooLong set.
bool tiReadLine(std::FILE* file, std::string& line, bool* tooLong = nullptr);
// The number of lines; a last line without a newline counts too. The file is rewound.
int tiCountLines(std::FILE* file);
// Fixed width: the breaks plus one. Delimited: the most fields of the five lines from the start row
// on (after the heading line). The file position is restored.
int tiCountColumns(std::FILE* file, const ETextImportOptions& options);
// A break at every position after the first where a run of blanks and tabs begins.
std::vector<int> tiDetectBreaks(const std::string& line);
// The fields of one line, at most columns of them (the qualifier stripped when strip is set).
std::vector<std::string> tiSplitLine(const std::string& line, int columns, const ETextImportOptions& options,
                                     bool strip);

struct TextImportRows {
  std::vector<std::vector<std::string>> rows;  // the fields of each data row, qualifiers removed
  std::vector<std::string> headings;           // the heading line's fields when the heading row is on
  int firstLineNumber = 1;                     // file line of the first data row
};
// Reads the data lines of the options (tiGetDataLines), columns fields each. False after a message
// when there are none, a line is too long or the file ends early.
bool tiReadDataRows(std::FILE* file, const ETextImportOptions& options, int columns, TextImportRows& out);
