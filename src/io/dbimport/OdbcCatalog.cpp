/*
 * Asks a connected ODBC database for its name, its tables, and one table's columns and row count.
 * Each query runs on a statement handle owned by a small guard, so early returns need no cleanup.
 * The result rows go through a shared fetch loop that reads text columns in pieces. The row count
 * is tried from the driver's statistics first and by SELECT COUNT(*) second. Errors of the
 * catalogue calls are reported, while a failed count is silent and leaves the caller's number as
 * it was.
 */
#include "io/dbimport/OdbcCatalog.h"

#include <sql.h>
#include <sqlext.h>

#include "base/Messages.h"
#include "io/dbimport/OdbcDiagnostics.h"

namespace {

// One piece holds up to 128 characters, since ODBC ends each with a NUL inside the buffer.
constexpr SQLLEN kNameBuffer = 129;

// Frees the statement however the routine ends.
struct Statement {
  SQLHSTMT handle = nullptr;
  ~Statement() {
    if (handle) SQLFreeHandle(SQL_HANDLE_STMT, handle);
  }
};

bool allocate(SQLHDBC connection, Statement& statement) {
  const SQLRETURN code = SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement.handle);
  if (SQL_SUCCEEDED(code)) return true;
  // Nulled so that the guard's destructor does not free a handle that was never allocated. The
  // diagnostics come from the connection for the same reason: there is no statement to ask.
  statement.handle = nullptr;
  odReportError("Could not allocate a statement handle.\n", code, SQL_HANDLE_DBC, connection);
  return false;
}

// An empty result stands for a failed query, and both name helpers below then return the name
// unchanged.
std::string infoText(SQLHDBC connection, SQLUSMALLINT info) {
  SQLCHAR text[255] = {0};
  SQLSMALLINT length = 0;
  if (!SQL_SUCCEEDED(SQLGetInfo(connection, info, text, sizeof text, &length))) return {};
  text[sizeof text - 1] = 0;
  return reinterpret_cast<const char*>(text);
}

// The whole text of a column of the fetched row, read piece by piece: a name is as long as the
// database allows, not as long as a buffer.
std::string columnText(SQLHSTMT statement, SQLUSMALLINT column) {
  std::string text;
  SQLCHAR piece[kNameBuffer];
  for (;;) {
    SQLLEN length = 0;
    const SQLRETURN code = SQLGetData(statement, column, SQL_C_CHAR, piece, kNameBuffer, &length);
    // Also ends the loop when the driver reports that no data is left; the pieces gathered so far
    // are returned. A NULL column gives an empty text.
    if (!SQL_SUCCEEDED(code) || length == SQL_NULL_DATA) return text;
    // ODBC reports the length that was left before this call. A name of 300 single-byte characters
    // gives 300, then 172, then 44: the first two pieces are cut at 128 characters and the third
    // ends the loop. SQL_NO_TOTAL means the driver cannot tell the length, so reading goes on.
    const bool cut = code == SQL_SUCCESS_WITH_INFO && (length == SQL_NO_TOTAL || length >= kNameBuffer);
    text += reinterpret_cast<const char*>(piece);
    if (!cut) return text;
  }
}

// The names of one text column of a catalogue result.
std::vector<std::string> fetchNames(SQLHSTMT statement, SQLUSMALLINT column) {
  std::vector<std::string> names;
  while (SQL_SUCCEEDED(SQLFetch(statement))) names.push_back(columnText(statement, column));
  return names;
}

// False when the driver gave no table-statistics row; the count is then left as it was.
bool statisticsRowCount(SQLHSTMT statement, int& tableRowCount) {
  SQLINTEGER type = -1, cardinality = 0;
  SQLLEN typeLength = 0, cardinalityLength = 0;
  // Columns 7 and 11 of an SQLStatistics result are TYPE and CARDINALITY. They are bound to
  // locals, so the statement must not be fetched from again after this function returns.
  SQLBindCol(statement, 7, SQL_C_SLONG, &type, 0, &typeLength);
  SQLBindCol(statement, 11, SQL_C_SLONG, &cardinality, 0, &cardinalityLength);
  while (SQL_SUCCEEDED(SQLFetch(statement))) {
    // The other rows describe indexes, whose cardinality is not the number of rows in the table.
    if (typeLength == SQL_NULL_DATA || type != SQL_TABLE_STAT) continue;
    // A NULL cardinality means the driver does not know the number, and the caller then counts the
    // rows itself.
    if (cardinalityLength == SQL_NULL_DATA) return false;
    tableRowCount = cardinality;
    return true;
  }
  return false;
}

// Counts with a statement that names the table only as a quoted identifier, so no table name can
// change what it does.
void countRows(SQLHDBC connection, const std::string& tableName, int& tableRowCount) {
  Statement statement;
  // Does not use allocate, which would show an error message; without a count the rest of the
  // table information is still useful.
  if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement.handle))) {
    statement.handle = nullptr;
    return;
  }
  std::string sql =
      "SELECT COUNT(*) FROM " + odQuoteIdentifier(tableName, infoText(connection, SQL_IDENTIFIER_QUOTE_CHAR));
  if (!SQL_SUCCEEDED(SQLExecDirect(statement.handle, reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS))) return;
  SQLINTEGER count = 0;
  SQLLEN length = 0;
  SQLBindCol(statement.handle, 1, SQL_C_SLONG, &count, 0, &length);
  if (SQL_SUCCEEDED(SQLFetch(statement.handle)) && length != SQL_NULL_DATA) tableRowCount = count;
}

}  // namespace

// With a double quote as the quote, a"b becomes "a""b".
std::string odQuoteIdentifier(const std::string& name, const std::string& quote) {
  if (quote.empty() || quote == " ") return name;
  std::string quoted = quote;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name.compare(i, quote.size(), quote) == 0) {
      quoted += quote + quote;
      // Steps over the rest of a quote longer than one character; the loop's own increment covers
      // the last one.
      i += quote.size() - 1;
    } else {
      quoted += name[i];
    }
  }
  return quoted + quote;
}

// With a backslash as the escape, A_B becomes A\_B. Unescaped, the pattern would match AXB as
// well.
std::string odEscapeSearchPattern(const std::string& name, const std::string& escape) {
  if (escape.empty()) return name;
  std::string escaped;
  for (char c : name) {
    if (c == '_' || c == '%' || escape.find(c) != std::string::npos) escaped += escape;
    escaped += c;
  }
  return escaped;
}

bool odGetTables(SQLHDBC connection, std::string& databaseName, std::vector<std::string>& tableNames, int& tableCount) {
  Statement statement;
  if (!allocate(connection, statement)) return false;
  SQLCHAR name[255] = {0};
  SQLSMALLINT length = 0;
  SQLRETURN code = SQLGetInfo(connection, SQL_DATABASE_NAME, name, sizeof name, &length);
  if (!SQL_SUCCEEDED(code)) {
    odReportError("Could not get the database path and name.\n", code, SQL_HANDLE_DBC, connection);
    return false;
  }
  name[sizeof name - 1] = 0;
  databaseName = reinterpret_cast<const char*>(name);
  SQLCHAR pattern[] = "%", type[] = "TABLE";
  // The null catalogue and schema leave the search unrestricted by either, and the type "TABLE"
  // keeps views and system tables out.
  code = SQLTables(statement.handle, nullptr, 0, nullptr, 0, pattern, SQL_NTS, type, SQL_NTS);
  if (!SQL_SUCCEEDED(code)) {
    odReportError("Could not get info on the tables in the database.\n", code, SQL_HANDLE_STMT, statement.handle);
    return false;
  }
  // Column 3 of an SQLTables result is TABLE_NAME.
  tableNames = fetchNames(statement.handle, 3);
  tableCount = static_cast<int>(tableNames.size());
  return true;
}

bool odGetTableInfo(SQLHDBC connection, const std::string& tableName, int& tableRowCount,
                    std::vector<std::string>& columnNames, int& columnCount) {
  const std::string failed = "Could not get info on table " + tableName + ".\n";
  // A copy is needed because the ODBC functions take a pointer to non-const characters.
  std::string table = tableName;
  {
    Statement statement;
    if (!allocate(connection, statement)) return false;
    // The table name is an ordinary argument here and no pattern, so it goes in unescaped.
    // SQL_QUICK asks only for numbers the driver has at hand, which is one way the cardinality can
    // be missing.
    const SQLRETURN code = SQLStatistics(statement.handle, nullptr, 0, nullptr, 0,
                                         reinterpret_cast<SQLCHAR*>(table.data()), SQL_NTS, SQL_INDEX_ALL, SQL_QUICK);
    if (!SQL_SUCCEEDED(code)) {
      odReportError(failed, code, SQL_HANDLE_STMT, statement.handle);
      return false;
    }
    if (!statisticsRowCount(statement.handle, tableRowCount)) countRows(connection, tableName, tableRowCount);
  }
  Statement statement;
  if (!allocate(connection, statement)) return false;
  // The table name is a search pattern here: escaped, a '_' in it matches only itself.
  std::string pattern = odEscapeSearchPattern(tableName, infoText(connection, SQL_SEARCH_PATTERN_ESCAPE));
  SQLCHAR allColumns[] = "%";
  const SQLRETURN code = SQLColumns(statement.handle, nullptr, 0, nullptr, 0,
                                    reinterpret_cast<SQLCHAR*>(pattern.data()), SQL_NTS, allColumns, SQL_NTS);
  if (!SQL_SUCCEEDED(code)) {
    odReportError(failed, code, SQL_HANDLE_STMT, statement.handle);
    return false;
  }
  // Column 4 of an SQLColumns result is COLUMN_NAME.
  columnNames = fetchNames(statement.handle, 4);
  columnCount = static_cast<int>(columnNames.size());
  // Every table has a column: none means the driver could not look the table up (some cannot with
  // a long name).
  if (columnNames.empty()) {
    utMessage(MSG_WARNING, "The database gave no columns for the table " + tableName + ".");
    return false;
  }
  return true;
}
