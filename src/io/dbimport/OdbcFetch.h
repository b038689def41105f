#pragma once
// Running one SQL statement and fetching its whole result into typed column lists.
#include <sqltypes.h>

#include <string>
#include <vector>

struct odcolumnrec;

// The statement handle with its result (the caller frees it), or null after an error message.
// The whole text is passed, however long it is.
SQLHSTMT odExecuteStatement(SQLHDBC connection, const std::string& sql);
// Describes, binds and fetches every row. A NULL reads as an empty text, or as -999 in a number
// column. Columns of unsupported types get no values and are named in one warning.
void odFetchData(SQLHSTMT statement, std::vector<odcolumnrec>& columns, int& rowCount, int& columnCount);
void odFreeFetchedData(std::vector<odcolumnrec>& columns, int& rowCount, int& columnCount);

// "3", "2 and 5", "2, 5 and 7": the 1-based numbers of the unsupported columns.
std::string odColumnNumbersText(const std::vector<int>& numbers);
// The value stored for a NULL number.
inline constexpr int kOdNullNumber = -999;
