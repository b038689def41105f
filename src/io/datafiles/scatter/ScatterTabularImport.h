#pragma once
// Tables of scatter points from spreadsheets and field databases, read into one new set. The steady
// form has a header of column names ("ID" or "X" first) and one dataset per value column; the
// transient form has a dataset name line, a line of step times and one value per step on each point
// line. Either may start with a non-detect line ("NONDETECT -999"); points holding that value are
// inactive. Nothing is added to the project unless the whole table reads without error.

#include <string>

// Object kind 5 makes a 2D set, 8 a 3D set. The steady importer runs when the header line (the
// first, or the second after a non-detect line) holds a token "ID" or "x" in any case; otherwise the
// transient importer runs. True when a set was made.
bool scImportTabularScatterFile(const std::string& fileName, int kind);
bool scImportTabularScatteredData(const std::string& fileName, int kind);
bool scImportTabularTransientData(const std::string& fileName, int kind);
