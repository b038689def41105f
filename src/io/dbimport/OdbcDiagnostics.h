#pragma once
// The diagnostic text of every ODBC error message: the return code's name, then the first
// diagnostic record of the handle.
#include <sqltypes.h>

#include <string>

// "Return Code: %s\nSQLSTATE: %s\nError Message: %s\n". Passwords the driver echoes from a
// connection string are masked.
std::string odReturnCodeText(SQLRETURN code, SQLSMALLINT handleType, SQLHANDLE handle);
// Shows the error message: the text, then the diagnostic text of the handle.
void odReportError(const std::string& text, SQLRETURN code, SQLSMALLINT handleType, SQLHANDLE handle);
// The name of a return code ("SQL_NO_DATA" for 100); empty for an unknown code.
const char* odReturnCodeName(SQLRETURN code);
// The text with the value of every PWD= or PASSWORD= attribute replaced by asterisks.
std::string odMaskPasswords(std::string text);
