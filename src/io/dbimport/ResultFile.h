#pragma once
// The fetched result as the text import reads it: a tab-delimited file of every row, its parse
// options and the preview of its first rows for the mapping page.
#include <string>
#include <vector>

#include "io/textimport/TextImportOptions.h"

struct odcolumnrec;

inline constexpr int kOdPreviewRows = 20;

// The rows of a column (the size of its one filled list).
std::size_t odColumnRows(const odcolumnrec& column);
// One value as the result file holds it: integers "%d", reals with 15 significant digits (7 for
// single precision) and no trailing zeros, texts as they are with tabs and line breaks as
// blanks, so that a value never splits its row.
std::string odColumnValueText(const odcolumnrec& column, std::size_t row);
// A heading line of the column names, then one line per row; every value followed by a tab.
bool odWriteResultRows(const std::string& fileName, const std::vector<odcolumnrec>& columns, int rowCount);
// Tab only, with merging and skipping of leading delimiters off so that an empty value keeps its
// column, the heading row on, and the file's line count.
ETextImportOptions odResultFileOptions(const std::string& fileName);
// Per column its name, then the texts of its first rows.
std::vector<std::vector<std::string>> odResultPreview(const std::vector<odcolumnrec>& columns, int rows);
