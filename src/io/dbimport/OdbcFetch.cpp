/*
 * Runs an SQL statement and reads its result into one typed list per column. odFetchData describes
 * the columns, binds a buffer to each supported one, and after every SQLFetch has takeValue copy
 * the buffers to the end of the lists. A NULL also adds an entry, so the lists of supported
 * columns stay equally long and an index means the same row in each. Columns that could not be
 * bound, or whose texts were cut, are gathered and named in a warning after the last row.
 */
#include "io/dbimport/OdbcFetch.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "base/Messages.h"
#include "io/dbimport/OdbcDateText.h"
#include "io/dbimport/OdbcDiagnostics.h"
#include "io/dbimport/OdbcSession.h"

namespace {

// The terminator is counted in, so the longest text kept has 63999 characters.
constexpr SQLULEN kMaxCharBuffer = 64000;
constexpr SQLSMALLINT kOdbcFetchNameBuffer = 10006;

// The driver is given the addresses of the buffer's data and of the indicator, so once bound a
// column must not be moved and its buffer must not be resized.
struct BoundColumn {
  std::string name;
  SQLSMALLINT sqlType = 0;
  SQLULEN size = 0;
  SQLSMALLINT targetType = SQL_C_DEFAULT;
  std::vector<char> buffer;
  SQLLEN indicator = 0;
  bool supported = true;
  bool cut = false;  // a text was longer than the buffer
};

// The bound C type of each supported SQL type and its buffer length; 0 stands for a text buffer
// of the column size plus 3, at most 64000 bytes.
struct Binding {
  SQLSMALLINT sqlType;
  SQLSMALLINT targetType;
  std::size_t length;
};
// A type missing from this table is unsupported. An entry added with a new C type also needs its
// case in takeValue, where anything not listed in the switch is read as a date, time or timestamp.
constexpr Binding kBindings[] = {
    {SQL_CHAR, SQL_C_CHAR, 0},
    {SQL_NUMERIC, SQL_C_CHAR, 0},
    {SQL_DECIMAL, SQL_C_CHAR, 0},
    {SQL_VARCHAR, SQL_C_CHAR, 0},
    {SQL_BIGINT, SQL_C_CHAR, 0},
    {SQL_LONGVARCHAR, SQL_C_CHAR, 0},
    {SQL_INTEGER, SQL_C_SBIGINT, sizeof(SQLBIGINT)},  // SQLite's INTEGER holds 64 bits
    {SQL_SMALLINT, SQL_C_SSHORT, sizeof(SQLSMALLINT)},
    {SQL_FLOAT, SQL_C_DOUBLE, sizeof(double)},
    {SQL_DOUBLE, SQL_C_DOUBLE, sizeof(double)},
    {SQL_REAL, SQL_C_FLOAT, sizeof(float)},
    {SQL_DATE, SQL_C_DATE, sizeof(DATE_STRUCT)},
    {SQL_TYPE_DATE, SQL_C_DATE, sizeof(DATE_STRUCT)},
    {SQL_TIME, SQL_C_TIME, sizeof(TIME_STRUCT)},
    {SQL_TYPE_TIME, SQL_C_TIME, sizeof(TIME_STRUCT)},
    {SQL_TIMESTAMP, SQL_C_TIMESTAMP, sizeof(TIMESTAMP_STRUCT)},
    {SQL_TYPE_TIMESTAMP, SQL_C_TIMESTAMP, sizeof(TIMESTAMP_STRUCT)},
};

// Unsupported types are left unbound: their values are dropped, and a default binding could
// outgrow a buffer sized by the column.
void chooseBinding(BoundColumn& column) {
  for (const Binding& binding : kBindings) {
    if (binding.sqlType != column.sqlType) continue;
    column.targetType = binding.targetType;
    // A VARCHAR of size 10 gets 13 bytes, and one of size 70000 gets 64000.
    const std::size_t length = binding.length ? binding.length : std::min<SQLULEN>(column.size + 3, kMaxCharBuffer);
    column.buffer.assign(length, '\0');
    return;
  }
  column.supported = false;
}

// A statement without a result set, such as an UPDATE, yields an empty list, and odFetchData then
// fetches nothing.
std::vector<BoundColumn> odDescribeColumns(SQLHSTMT statement) {
  SQLSMALLINT count = 0;
  if (!SQL_SUCCEEDED(SQLNumResultCols(statement, &count)) || count < 1) return {};
  std::vector<BoundColumn> columns(static_cast<std::size_t>(count));
  std::vector<SQLCHAR> name(kOdbcFetchNameBuffer);
  for (SQLUSMALLINT c = 1; c <= static_cast<SQLUSMALLINT>(count); ++c) {
    BoundColumn& column = columns[c - 1u];
    SQLSMALLINT nameLength = 0, digits = 0, nullable = 0;
    // The buffer is shared by all columns; emptying it keeps the previous column's name from
    // showing up if the describe call fails.
    name[0] = 0;
    SQLDescribeCol(statement, c, name.data(), kOdbcFetchNameBuffer, &nameLength, &column.sqlType, &column.size, &digits,
                   &nullable);
    name.back() = 0;
    column.name = reinterpret_cast<const char*>(name.data());
  }
  return columns;
}

// The vector must already have its final size, because growing it would move the indicators that
// the driver writes to.
void odBindColumns(SQLHSTMT statement, std::vector<BoundColumn>& columns) {
  for (std::size_t c = 0; c < columns.size(); ++c) {
    BoundColumn& column = columns[c];
    chooseBinding(column);
    if (!column.supported) continue;
    SQLBindCol(statement, static_cast<SQLUSMALLINT>(c + 1), column.targetType, column.buffer.data(),
               static_cast<SQLLEN>(column.buffer.size()), &column.indicator);
  }
}

template <typename T>
T bufferValue(const BoundColumn& column) {
  T value;
  // The bytes are copied out because the buffer is a plain char array, which may not be read
  // through a pointer to another type.
  std::memcpy(&value, column.buffer.data(), sizeof value);
  return value;
}

// Appends one entry to the list that matches the bound type, for a NULL as well; skipping one
// would shift the later rows of this column against the others.
void takeValue(BoundColumn& column, odcolumnrec& out) {
  const bool null = column.indicator == SQL_NULL_DATA;
  switch (column.targetType) {
    case SQL_C_CHAR:
      // The indicator holds the full length of the text, without terminator. A 13-byte buffer
      // holds 12 characters, so a length of 13 or more was cut, and SQL_NO_TOTAL means the driver
      // could not tell the length. Once set, the flag stays set for the whole fetch.
      column.cut = column.cut || (!null && (column.indicator == SQL_NO_TOTAL ||
                                            column.indicator >= static_cast<SQLLEN>(column.buffer.size())));
      column.buffer.back() = 0;
      out.texts.emplace_back(null ? "" : column.buffer.data());
      // Emptied so that a row for which the driver writes nothing does not repeat this text.
      column.buffer[0] = 0;
      return;
    case SQL_C_FLOAT:
      out.floats.push_back(null ? float(kOdNullNumber) : bufferValue<float>(column));
      return;
    case SQL_C_DOUBLE:
      out.doubles.push_back(null ? double(kOdNullNumber) : bufferValue<double>(column));
      return;
    case SQL_C_SBIGINT:
      out.integers.push_back(null ? kOdNullNumber : bufferValue<SQLBIGINT>(column));
      return;
    case SQL_C_SSHORT:
      out.integers.push_back(null ? kOdNullNumber : bufferValue<SQLSMALLINT>(column));
      return;
    default:
      break;
  }
  if (null) {
    out.dateTimes.emplace_back();
    return;
  }
  if (column.targetType == SQL_C_DATE) {
    const auto d = bufferValue<DATE_STRUCT>(column);
    out.dateTimes.push_back(odDateTimeText(d.year, d.month, d.day, 0, 0, 0));
  } else if (column.targetType == SQL_C_TIME) {
    const auto t = bufferValue<TIME_STRUCT>(column);
    // The day is 30 December 1899, serial number 0, for which odDateTimeText leaves the date out.
    out.dateTimes.push_back(odDateTimeText(1899, 12, 30, t.hour, t.minute, t.second));
  } else {
    const auto s = bufferValue<TIMESTAMP_STRUCT>(column);
    out.dateTimes.push_back(odDateTimeText(s.year, s.month, s.day, s.hour, s.minute, s.second));
  }
}

}  // namespace

std::string odColumnNumbersText(const std::vector<int>& numbers) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    text += std::to_string(numbers[i]);
    // For 2, 5, 7 the first number is followed by a comma (0 + 2 < 3), the second by "and" (1 + 2
    // == 3) and the last by nothing.
    if (i + 2 < numbers.size())
      text += ", ";
    else if (i + 2 == numbers.size())
      text += " and ";
  }
  return text;
}

SQLHSTMT odExecuteStatement(SQLHDBC connection, const std::string& sql) {
  SQLHSTMT statement = nullptr;
  SQLRETURN code = SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement);
  if (!SQL_SUCCEEDED(code)) {
    odReportError("Could not allocate a statement handle.\n", code, SQL_HANDLE_DBC, connection);
    return nullptr;
  }
  // SQLExecDirect takes a pointer to non-const text, hence the copy.
  std::string text = sql;
  code = SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(text.data()), static_cast<SQLINTEGER>(text.size()));
  // SQL_SUCCESS is the one code accepted here; SQL_SUCCESS_WITH_INFO and SQL_NO_DATA are reported
  // too and give null.
  if (code == SQL_SUCCESS) return statement;
  // Reported before the handle is freed, as the diagnostic record goes with it.
  odReportError("There were problems executing the SQL statement.\n", code, SQL_HANDLE_STMT, statement);
  SQLFreeHandle(SQL_HANDLE_STMT, statement);
  return nullptr;
}

// Fills the lists from a statement that was just executed. The bindings point into a local vector,
// so the statement must not be fetched from again after the return unless its columns are bound
// anew. When memory runs out during the setup, the two counts keep the caller's values.
void odFetchData(SQLHSTMT statement, std::vector<odcolumnrec>& columns, int& rowCount, int& columnCount) {
  std::vector<BoundColumn> bound;
  try {
    bound = odDescribeColumns(statement);
    odBindColumns(statement, bound);
    columns.assign(bound.size(), odcolumnrec());
  } catch (const std::bad_alloc&) {
    utOutOfMemory("odFetchData");
    return;
  }
  for (std::size_t c = 0; c < bound.size(); ++c) columns[c].name = bound[c].name;
  columnCount = static_cast<int>(bound.size());
  rowCount = 0;
  std::vector<int> unsupported;
  for (std::size_t c = 0; c < bound.size(); ++c)
    if (!bound[c].supported) unsupported.push_back(static_cast<int>(c) + 1);
  // A cut text makes SQLFetch return SQL_SUCCESS_WITH_INFO, which passes this test, so the fetch
  // goes on with the next row.
  while (!bound.empty() && SQL_SUCCEEDED(SQLFetch(statement))) {
    for (std::size_t c = 0; c < bound.size(); ++c)
      if (bound[c].supported) takeValue(bound[c], columns[c]);
    ++rowCount;
  }
  // An empty result gives no warning, since no value was dropped.
  if (rowCount > 0 && !unsupported.empty())
    utMessage(MSG_WARNING,
              "The following column(s) contain unsupported data types: " + odColumnNumbersText(unsupported));
  std::vector<int> cut;
  for (std::size_t c = 0; c < bound.size(); ++c)
    if (bound[c].cut) cut.push_back(static_cast<int>(c) + 1);
  if (!cut.empty())
    utMessage(MSG_WARNING, "The following column(s) hold texts longer than " + std::to_string(kMaxCharBuffer - 1) +
                               " characters, which were cut there: " + odColumnNumbersText(cut));
}

void odFreeFetchedData(std::vector<odcolumnrec>& columns, int& rowCount, int& columnCount) {
  columns.clear();
  // clear alone would keep the list's memory allocated.
  columns.shrink_to_fit();
  rowCount = 0;
  columnCount = 0;
}
