/*
 * Builds the text shown after an ODBC call and passes it to the message routine. odReportError
 * appends the result of odReturnCodeText, which joins the code's name with the first diagnostic
 * record and masks passwords in the driver's message. The record belongs to the handle, so callers
 * must report before they free it or use it for another call.
 */
#include "io/dbimport/OdbcDiagnostics.h"

#include <sql.h>

#include <cctype>

#include "base/Messages.h"

namespace {

// The word must be given in upper case, because the text's characters alone are raised before
// comparing.
bool startsWithNoCase(const std::string& text, std::size_t at, const char* word) {
  for (std::size_t i = 0; word[i]; ++i)
    if (at + i >= text.size() || std::toupper(static_cast<unsigned char>(text[at + i])) != word[i]) return false;
  return true;
}

// The end of an attribute value: past a closing brace (doubled braces stay inside), else at ';'.
std::size_t valueEnd(const std::string& text, std::size_t start) {
  if (start < text.size() && text[start] == '{') {
    for (std::size_t i = start + 1; i < text.size(); ++i) {
      if (text[i] != '}') continue;
      if (i + 1 < text.size() && text[i + 1] == '}') {
        ++i;
        continue;
      }
      return i + 1;
    }
    // A brace that is never closed takes the rest of the text, so a value whose end was cut off is
    // still masked whole.
    return text.size();
  }
  const std::size_t end = text.find_first_of(";\n", start);
  return end == std::string::npos ? text.size() : end;
}

}  // namespace

const char* odReturnCodeName(SQLRETURN code) {
  switch (code) {
    case SQL_SUCCESS:
      return "SQL_SUCCESS";
    case SQL_SUCCESS_WITH_INFO:
      return "SQL_SUCCESS_WITH_INFO";
    case SQL_STILL_EXECUTING:
      return "SQL_STILL_EXECUTING";
    case SQL_NEED_DATA:
      return "SQL_NEED_DATA";
    case SQL_NO_DATA:
      return "SQL_NO_DATA";
    case SQL_INVALID_HANDLE:
      return "SQL_INVALID_HANDLE";
    case SQL_ERROR:
      return "SQL_ERROR";
    default:
      return "";
  }
}

std::string odMaskPasswords(std::string text) {
  for (const char* word : {"PWD=", "PASSWORD="}) {
    const std::size_t length = std::char_traits<char>::length(word);
    for (std::size_t at = 0; at + length <= text.size(); ++at) {
      // A letter or digit in front means the word is the tail of a longer name: "MYPWD=" is left
      // as it is.
      const bool wordStart = at == 0 || !std::isalnum(static_cast<unsigned char>(text[at - 1]));
      if (!wordStart || !startsWithNoCase(text, at, word)) continue;
      const std::size_t start = at + length;
      // "PWD={a}};b};DB=c" becomes "PWD=****;DB=c": the doubled brace and the ';' belong to the
      // value.
      text.replace(start, valueEnd(text, start) - start, "****");
      // The search goes on behind the '=', so the attribute just masked is not matched again.
      at = start;
    }
  }
  return text;
}

std::string odReturnCodeText(SQLRETURN code, SQLSMALLINT handleType, SQLHANDLE handle) {
  SQLCHAR state[6] = {0};
  SQLCHAR message[256] = {0};
  SQLINTEGER nativeError = 0;
  SQLSMALLINT length = 0;
  // A null handle is accepted and gives an empty state and message, which odConnect uses for a
  // cancelled prompt.
  if (!handle || !SQL_SUCCEEDED(SQLGetDiagRec(handleType, handle, 1, state, &nativeError, message,
                                              static_cast<SQLSMALLINT>(sizeof message), &length))) {
    state[0] = 0;
    message[0] = 0;
  }
  // A five-character SQLSTATE fills the six-byte buffer with its terminator.
  state[5] = 0;
  message[255] = 0;
  return "Return Code: " + std::string(odReturnCodeName(code)) + "\nSQLSTATE: " + reinterpret_cast<const char*>(state) +
         "\nError Message: " + odMaskPasswords(reinterpret_cast<const char*>(message)) + "\n";
}

void odReportError(const std::string& text, SQLRETURN code, SQLSMALLINT handleType, SQLHANDLE handle) {
  utMessage(MSG_ERROR, text + odReturnCodeText(code, handleType, handle));
}
