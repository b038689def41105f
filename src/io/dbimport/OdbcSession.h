#pragma once
// The database session of the database import: the ODBC handles, the connected database's tables
// and columns, the saved queries and the fetched result of the last query. One session per wizard;
// every routine runs on the UI thread and reports its failures to the user.
#include <sqltypes.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "io/dbimport/SavedQueries.h"

// One fetched result column: exactly one of the value lists is filled, by the column's bound type.
struct odcolumnrec {
  std::string name;
  std::vector<std::int64_t> integers;
  std::vector<double> doubles;
  std::vector<float> floats;
  std::vector<std::string> dateTimes;
  std::vector<std::string> texts;
};

struct odsessionrec {
  bool openFailed = false;
  SQLHENV environment = nullptr;
  SQLHDBC connection = nullptr;
  bool connected = false;
  int currentQueryIndex = 0;
  odquerylist queries;
  std::vector<odcolumnrec> resultColumns;
  int resultRows = 0;
  int resultColumnCount = 0;
  std::string databaseName;
  std::vector<std::string> tableNames;
  int tableCount = 0;
  int selectedTable = 0;
  std::vector<std::string> columnNames;
  int columnCount = 0;
  int tableRowCount = 0;
  odqueryrec* currentQuery = nullptr;
  std::vector<odqueryrec*> queryIndex;
  std::string resultFileName;
};

void odSessionOpen(odsessionrec& session);
void odSessionClose(odsessionrec& session);
void odSessionReset(odsessionrec& session);

// Makes the table at the index the selected one and reads its columns and row count afresh.
bool odSelectTable(odsessionrec& session, int table);

bool odOpenSession(SQLHENV& environment, SQLHDBC& connection);
// Asks the installed prompt for a connection string and connects without any driver prompt.
bool odConnect(SQLHDBC connection);

// What "Connect to Database..." asks: false when the user cancelled (the connection then fails as
// SQL_NO_DATA). The window layer installs a data-source list; tests install their own answer.
using OdbcConnectionPrompt = std::function<bool(std::string& connectionString)>;
void odSetConnectionPrompt(OdbcConnectionPrompt prompt);
