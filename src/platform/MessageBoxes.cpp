#include "platform/MessageBoxes.h"

#include <cerrno>

#include "platform/BusyLift.h"

int ouMessageBox(const MessageBoxRequest& request) {
  // The count comes back even when the box throws (a test recorder may), so the busy state is never lost.
  const BusyLift idle;
  MessageBoxRequest shown = request;
  if (shown.caption.empty()) shown.caption = ouApplicationName();
  return userInterface().messageBox(shown);
}

int ouMessageYesNoCancel(int type, const std::string& text, const char* yesCaption, const char* noCaption,
                         const char* cancelCaption) {
  MessageBoxRequest request;
  request.text = text;
  request.buttons = MessageButtons::YesNoCancel;
  switch (type) {
    case 0:
    case 1: request.icon = MessageIcon::Information; break;
    case 2: request.icon = MessageIcon::Warning; break;
    case 3: request.icon = MessageIcon::Error; break;
    default: request.icon = MessageIcon::None; break;
  }
  if (yesCaption) request.yesLabel = yesCaption;
  if (noCaption) request.noLabel = noCaption;
  if (cancelCaption) request.cancelLabel = cancelCaption;
  switch (ouMessageBox(request)) {
    case IDYES: return 1;
    case IDNO: return 0;
    default: return -1;
  }
}

void ouErrorBox(const std::string& text) {
  MessageBoxRequest request;
  request.text = text;
  request.icon = MessageIcon::Warning;
  std::string title;
  request.caption = userInterface().mainWindowTitle(title) ? title.substr(0, title.find('-')) : "Application Error";
  const BusyLift idle;
  userInterface().messageBox(request);
}

void ouCheckNoSpace() {
  if (errno != ENOSPC && errno != EFBIG) return;
  ouErrorBox("Error: No space left on device!");
  errno = 0;
}

void ouBeep() { userInterface().beep(); }

const char* ouApplicationName() { return "KVX"; }
