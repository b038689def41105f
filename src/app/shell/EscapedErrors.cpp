/*
 * Builds the message before testing an atomic flag, so a report arriving while another is shown
 * still has its text for the standard error.
 */
#include "app/shell/EscapedErrors.h"

#include <atomic>
#include <cstdio>
#include <string>

#include "base/Messages.h"

void ReportEscapedError(const char* what) {
  static std::atomic<bool> reporting{false};
  const std::string text =
      std::string("An error stopped the last action: ") + what + ". The project stays open.";
  if (reporting.exchange(true)) {
    std::fprintf(stderr, "%s\n", text.c_str());
    return;
  }
  utMessage(MSG_ERROR, text);
  reporting.store(false);
}
