#pragma once
// The catalogue of the connected database: its name and tables, and a table's columns and rows.
#include <sqltypes.h>

#include <string>
#include <vector>

bool odGetTables(SQLHDBC connection, std::string& databaseName, std::vector<std::string>& tableNames, int& tableCount);
// The row count comes from the driver's table statistics; a driver that gives none is asked to
// count the rows of the table, named as a quoted identifier. False after a message, also when the
// driver gives no columns for the table. Names (tables' and columns') are read whole, however long.
bool odGetTableInfo(SQLHDBC connection, const std::string& tableName, int& tableRowCount,
                    std::vector<std::string>& columnNames, int& columnCount);
// The name in the driver's identifier quotes, a quote inside it doubled; bare when the driver
// quotes nothing (a blank quote character).
std::string odQuoteIdentifier(const std::string& name, const std::string& quote);
// The name as a catalogue search pattern that matches only itself: '_', '%' and the escape
// character are escaped.
std::string odEscapeSearchPattern(const std::string& name, const std::string& escape);
