/*
 * The constructor picks a fresh path in the temp directory, checks that the driver manager lists
 * the driver, then connects through ODBC and runs the given statements in order. The connection is
 * closed again before the constructor returns, so a test opens its own one with
 * connectionString(). The outcome is kept in one flag that a test checks before using the
 * database.
 */
#pragma once
// A small SQLite database made through the SQLite ODBC driver, for the tests of the database
// import; the file is removed again. available() is false when the driver is not installed.
#include <sql.h>
#include <sqlext.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

class SqliteOdbcDatabase {
 public:
  static constexpr const char* kDriver = "SQLite3";

  explicit SqliteOdbcDatabase(const std::vector<std::string>& statements) {
    static std::atomic<int> serial{0};
    // The process id keeps parallel test processes apart and the serial keeps objects within one
    // process apart, as in zelt-odbc-812-0.db, then zelt-odbc-812-1.db.
    path_ = (std::filesystem::temp_directory_path() /
             ("zelt-odbc-" + std::to_string(::getpid()) + "-" + std::to_string(serial++) + ".db"))
                .string();
    // A file left under a reused process id would make CREATE TABLE fail.
    std::filesystem::remove(path_);
    // The statements run only if the driver is listed; a failed connection or statement also
    // leaves the flag false.
    available_ = driverInstalled() && run(statements);
  }
  ~SqliteOdbcDatabase() { std::filesystem::remove(path_); }
  // A copy would share the path, and the first destructor would remove the file under the other
  // object.
  SqliteOdbcDatabase(const SqliteOdbcDatabase&) = delete;
  SqliteOdbcDatabase& operator=(const SqliteOdbcDatabase&) = delete;

  bool available() const { return available_; }
  const std::string& path() const { return path_; }
  std::string connectionString() const { return std::string("DRIVER={") + kDriver + "};Database=" + path_ + ";"; }
  static std::string skipMessage() {
    return std::string("the SQLite ODBC driver \"") + kDriver + "\" is not installed (Debian libsqliteodbc)";
  }

  static bool driverInstalled() {
    SQLHENV env = nullptr;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env))) return false;
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLCHAR name[256], attributes[1024];
    SQLSMALLINT nameLength = 0, attributesLength = 0;
    bool found = false;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    // The loop also ends when SQLDrivers returns SQL_NO_DATA after the last driver, leaving found
    // false.
    while (!found && SQL_SUCCEEDED(SQLDrivers(env, direction, name, sizeof name, &nameLength, attributes,
                                              sizeof attributes, &attributesLength))) {
      found = std::string(reinterpret_cast<const char*>(name)) == kDriver;
      direction = SQL_FETCH_NEXT;
    }
    SQLFreeHandle(SQL_HANDLE_ENV, env);
    return found;
  }

 private:
  bool run(const std::vector<std::string>& statements) const {
    SQLHENV env = nullptr;
    SQLHDBC dbc = nullptr;
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env);
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc);
    std::string text = connectionString();
    bool ok = SQL_SUCCEEDED(SQLDriverConnect(dbc, nullptr, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS, nullptr, 0,
                                             nullptr, SQL_DRIVER_NOPROMPT));
    for (const std::string& sql : statements) {
      // The first failure stops the rest, as later statements may need the earlier tables.
      if (!ok) break;
      SQLHSTMT stmt = nullptr;
      SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt);
      // SQLExecDirect takes a non-const pointer, hence the copy.
      std::string copy = sql;
      ok = SQL_SUCCEEDED(SQLExecDirect(stmt, reinterpret_cast<SQLCHAR*>(copy.data()), SQL_NTS));
      SQLFreeHandle(SQL_HANDLE_STMT, stmt);
    }
    SQLDisconnect(dbc);
    SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    SQLFreeHandle(SQL_HANDLE_ENV, env);
    return ok;
  }

  std::string path_;
  bool available_ = false;
};
