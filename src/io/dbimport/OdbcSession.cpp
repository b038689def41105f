/*
 * Opens, connects, resets and closes the database session held in an odsessionrec. Opening loads
 * the saved queries and allocates the environment and then the connection handle; closing saves
 * the queries, deletes the result file and releases everything in reverse. Connecting is a
 * separate step that gets its connection string from a prompt installed beforehand. The prompt is
 * the one state shared by all sessions.
 */
#include "io/dbimport/OdbcSession.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "base/Messages.h"
#include "io/dbimport/OdbcCatalog.h"
#include "io/dbimport/OdbcDiagnostics.h"
#include "io/dbimport/OdbcFetch.h"
#include "io/dbimport/QueryFile.h"

namespace {

// Created on first use, so a prompt can be installed at any time, even while other static objects
// are being initialized.
OdbcConnectionPrompt& connectionPrompt() {
  static OdbcConnectionPrompt prompt;
  return prompt;
}

void openHandles(odsessionrec& session) {
  if (odOpenSession(session.environment, session.connection)) return;
  utMessage(MSG_WARNING, "The database session was unable to be opened.");
  session.openFailed = true;
}

void disconnect(odsessionrec& session) {
  if (session.connected && session.connection) SQLDisconnect(session.connection);
  session.connected = false;
}

}  // namespace

void odSetConnectionPrompt(OdbcConnectionPrompt prompt) { connectionPrompt() = std::move(prompt); }

// On failure the environment may already be allocated. It stays in the caller's variable, and
// odSessionClose frees it.
bool odOpenSession(SQLHENV& environment, SQLHDBC& connection) {
  if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment))) {
    environment = nullptr;
    utMessage(MSG_ERROR, "Could not allocate an SQL environment handle.");
    return false;
  }
  // ODBC requires the version to be set before a connection handle can be allocated.
  SQLRETURN code = SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  if (!SQL_SUCCEEDED(code)) {
    odReportError("Could not set the ODBC version to 3.x\n", code, SQL_HANDLE_ENV, environment);
    return false;
  }
  code = SQLAllocHandle(SQL_HANDLE_DBC, environment, &connection);
  if (!SQL_SUCCEEDED(code)) {
    connection = nullptr;
    odReportError("Could not allocate a connection handle.\n", code, SQL_HANDLE_ENV, environment);
    return false;
  }
  return true;
}

bool odConnect(SQLHDBC connection) {
  if (!connection) return false;
  std::string connectionString;
  // With no prompt installed the function object is empty, and this counts as cancelled.
  const bool chosen = connectionPrompt() && connectionPrompt()(connectionString);
  // Linux has no driver-manager prompt: a cancelled source list counts as the prompt's SQL_NO_DATA.
  SQLRETURN code = SQL_NO_DATA;
  if (chosen) {
    code =
        SQLDriverConnect(connection, nullptr, reinterpret_cast<SQLCHAR*>(connectionString.data()),
                         static_cast<SQLSMALLINT>(connectionString.size()), nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    // The string may hold a password: it is not kept past the call.
    std::fill(connectionString.begin(), connectionString.end(), '\0');
  }
  if (SQL_SUCCEEDED(code)) return true;
  // After a cancel nothing was called on the connection, so a null handle is passed and the state
  // and message stay empty.
  odReportError("Could not establish a connection: \n", code, SQL_HANDLE_DBC, chosen ? connection : nullptr);
  return false;
}

// The old table's columns and counts are cleared first, so a bad index or a failed read leaves
// none of them behind. The index is stored even when it is out of range.
bool odSelectTable(odsessionrec& session, int table) {
  session.selectedTable = table;
  session.columnNames.clear();
  session.columnCount = 0;
  session.tableRowCount = 0;
  if (table < 0 || table >= static_cast<int>(session.tableNames.size())) return false;
  return odGetTableInfo(session.connection, session.tableNames[static_cast<std::size_t>(table)], session.tableRowCount,
                        session.columnNames, session.columnCount);
}

void odSessionOpen(odsessionrec& session) {
  odLoadQueryList(session.queries);
  openHandles(session);
}

void odSessionClose(odsessionrec& session) {
  disconnect(session);
  // The queries must be saved before odDeleteQueryList empties the list below.
  odSaveQueryList(session.queries);
  session.tableNames.clear();
  session.columnNames.clear();
  // The index holds plain pointers into the query list and is dropped before the queries are
  // deleted.
  session.queryIndex.clear();
  if (!session.resultFileName.empty()) std::remove(session.resultFileName.c_str());
  session.databaseName.clear();
  session.resultFileName.clear();
  session.tableCount = session.selectedTable = session.columnCount = session.tableRowCount = 0;
  // ODBC frees an environment only after its connections, and a connection only once disconnected.
  if (session.connection) SQLFreeHandle(SQL_HANDLE_DBC, session.connection);
  if (session.environment) SQLFreeHandle(SQL_HANDLE_ENV, session.environment);
  session.connection = nullptr;
  session.environment = nullptr;
  odDeleteQueryList(session.queries);
  session.currentQuery = nullptr;
  odFreeFetchedData(session.resultColumns, session.resultRows, session.resultColumnCount);
}

// Closing writes the queries out and loading reads them back. openFailed and currentQueryIndex are
// cleared here because odSessionClose leaves them as they are.
void odSessionReset(odsessionrec& session) {
  odSessionClose(session);
  session.openFailed = false;
  session.currentQueryIndex = 0;
  odLoadQueryList(session.queries);
  openHandles(session);
}
