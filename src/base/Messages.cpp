/*
 * Puts messages and questions to the user through the platform's message boxes, and manages the
 * busy state and the current progress window. Each box is shown while a refresh pauser for the
 * graphics windows is in scope. The simple forms fill a request and go through showPaused, while
 * the three-button question calls its own platform function.
 */
#include "base/Messages.h"

#include "platform/BusyState.h"
#include "platform/MessageBoxes.h"
#include "platform/RefreshPauser.h"
#include "platform/UserInterface.h"

namespace {

// Shared by the setter and getter below; the pointer is only stored, so its owner must reset it
// before the control goes away.
ProgressControl* progressWindow = nullptr;

MessageIcon iconForType(int type) {
  switch (type) {
    case MSG_INFO: return MessageIcon::Information;
    case MSG_QUESTION: return MessageIcon::Question;
    case MSG_WARNING: return MessageIcon::Warning;
    case MSG_ERROR: return MessageIcon::Error;
    default: return MessageIcon::None;
  }
}

int showPaused(const MessageBoxRequest& request) {
  // The pauser is a local object, so it lives until the box has been answered.
  EGraphicsWindowRefreshPauser pauser;
  pauser.Pause();
  return ouMessageBox(request);
}

// A short pause between the out-of-memory beeps, tied to no clock.
void busyPause() {
  // Being volatile, the variable forces the compiler to keep a loop whose result is not used.
  volatile double sink = 1.0;
  for (int i = 0; i < 50000; ++i) sink = sink * 1.0000001 + 0.5;
}

}  // namespace

void utMessage(int type, const std::string& text) {
  MessageBoxRequest request;
  request.text = text;
  request.icon = iconForType(type);
  showPaused(request);
}

void utMessageOkCancel(int type, const std::string& text, unsigned char* flag) {
  MessageBoxRequest request;
  request.text = text;
  request.icon = iconForType(type);
  request.buttons = MessageButtons::OkCancel;
  const int answer = showPaused(request);
  // Only IDOK counts as consent; any other answer stores 0. A null flag is allowed and drops the
  // answer.
  if (flag) *flag = answer == IDOK ? 1 : 0;
}

void utMessageOkCancel(int type, const std::string& text, bool* flag) {
  // The byte version does the work and always gets a valid address here, so the starting value
  // taken from the flag is overwritten by the answer.
  unsigned char byte = flag && *flag ? 1 : 0;
  utMessageOkCancel(type, text, &byte);
  if (flag) *flag = byte != 0;
}

int utMessageYesNoCancel(int type, const std::string& text, const char* yesCaption, const char* noCaption,
                         const char* cancelCaption) {
  EGraphicsWindowRefreshPauser pauser;
  pauser.Pause();
  return ouMessageYesNoCancel(type, text, yesCaption, noCaption, cancelCaption);
}

void utShowErrorList(const std::string& text, const std::string& title, const std::string& header) {
  MessageBoxRequest request;
  request.caption = title;
  request.text = header + "\n\n" + text;
  request.icon = MessageIcon::Error;
  showPaused(request);
}

std::string utOutOfMemoryText(const char* routine) {
  std::string text = "This machine does not have enough memory to continue ";
  text += "this operation.  Save your data and exit. (";
  // Appending a null char pointer to a std::string is undefined, so a null routine leaves the
  // parentheses empty.
  text += routine ? routine : "";
  text += ")";
  return text;
}

void utOutOfMemory(const char* routine) {
  for (int i = 0; i < 2; ++i) {
    ouBeep();
    userInterface().flushDrawing();
    busyPause();
  }
  utMessage(MSG_ERROR, utOutOfMemoryText(routine));
}

void utWaitCursor(int mode) {
  // The state on entry is kept so that the window title is updated only if the busy state differs
  // at the end.
  const int wasBusy = ouIsBusy();
  switch (mode) {
    case 0: ouSetBusy(false); break;
    case 1: ouSetBusy(true); break;
    // Busy levels nest, so the loop ends them one by one until ouIsBusy gives 0. Mode 2 then
    // begins one new level, while -1 stops there.
    case -1:
    case 2:
      while (ouIsBusy()) ouSetBusy(false);
      if (mode == 2) ouSetBusy(true);
      break;
    default: return;
  }
  if (ouIsBusy() != wasBusy) userInterface().updateMainWindowTitle();
}

int utEscapePressed() { return ouEscapePressed(); }

void utSetProgressWindow(ProgressControl* control) { progressWindow = control; }

ProgressControl* utGetProgressWindow() { return progressWindow; }
