/*
 * Lists the ODBC data sources known to the driver manager and builds the connection string from a
 * chosen source, typed text and a password. A source or driver named in the typed text takes
 * precedence over the chosen one.
 */
#include "io/dbimport/OdbcDataSources.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cctype>

namespace {

std::string upper(std::string text) {
  // The unsigned char parameter matters: toupper is undefined for negative char values.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

bool namesSourceOrDriver(const std::string& typed) {
  const std::string text = upper(typed);
  for (const char* key : {"DSN=", "DRIVER=", "FILEDSN="}) {
    const std::size_t at = text.find(key);
    // A key counts only at the start of an entry. In "FILEDSN=x" the inner "DSN=" follows an E and
    // is passed over, but the key "FILEDSN=" matches.
    if (at != std::string::npos && (at == 0 || text[at - 1] == ';' || text[at - 1] == ' ')) return true;
  }
  return false;
}

}  // namespace

std::vector<OdbcDataSource> odDataSources() {
  std::vector<OdbcDataSource> sources;
  SQLHENV environment = nullptr;
  if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment))) return sources;
  // The ODBC version must be set before the environment is used for other calls.
  SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  SQLCHAR name[SQL_MAX_DSN_LENGTH + 1], description[256];
  SQLSMALLINT nameLength = 0, descriptionLength = 0;
  SQLUSMALLINT direction = SQL_FETCH_FIRST;
  while (SQL_SUCCEEDED(SQLDataSources(environment, direction, name, sizeof name, &nameLength, description,
                                      sizeof description, &descriptionLength))) {
    sources.push_back({reinterpret_cast<const char*>(name), reinterpret_cast<const char*>(description)});
    // Without this step every call would return the first source again.
    direction = SQL_FETCH_NEXT;
  }
  SQLFreeHandle(SQL_HANDLE_ENV, environment);
  return sources;
}

// A value a}b;c becomes {a}}b;c}, so neither character ends it early.
std::string odBraceValue(const std::string& value) {
  std::string braced = "{";
  for (char c : value) {
    braced += c;
    if (c == '}') braced += '}';
  }
  return braced + "}";
}

std::string odComposeConnectionString(const std::string& dataSource, const std::string& typed,
                                      const std::string& password) {
  std::string text;
  if (!dataSource.empty() && !namesSourceOrDriver(typed)) text = "DSN=" + odBraceValue(dataSource) + ";";
  text += typed;
  if (!password.empty()) {
    if (!text.empty() && text.back() != ';') text += ';';
    text += "PWD=" + odBraceValue(password) + ";";
  }
  return text;
}
