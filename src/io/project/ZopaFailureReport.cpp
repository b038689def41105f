/*
 * Shows the library's collected messages when there are any; a failed, empty or throwing query
 * falls through to the fallback warning instead.
 */
#include "io/project/ZopaFailureReport.h"

#include "base/Messages.h"
#include "zopa/ZQErrorReports.h"
#include "zopa/ZQexception.h"

void daiReportZopaFailure(const std::string& fallback, const std::string& title, const std::string& header) {
  std::string text;
  try {
    if (zqGetErrorMessagesText(-1, &text) >= 0 && !text.empty()) {
      utShowErrorList(text, title, header);
      return;
    }
  } catch (const ZQexception&) {
  }
  utMessage(MSG_WARNING, fallback);
}
