/*
 * Shows the prompt and loops until Escape, Return or a press in window 0; code 1 also ends it when
 * no wait is possible.
 */
#include "wingui/events/WaitForUser.h"

#include "platform/UserInterface.h"
#include "wingui/events/EventWait.h"

int utWaitForUser(const std::string& prompt) {
  userInterface().setStatusBarMessage(prompt, 1);
  int result = 2;
  for (;;) {
    const int code = wnWaitForEvent(0, {}, {0}).code;
    if (code == WN_ESCAPE) {
      result = 0;
      break;
    }
    if (code == 0 || code == 1) break;
  }
  userInterface().clearStatusBarMessage();
  return result;
}
