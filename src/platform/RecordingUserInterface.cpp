#include "platform/RecordingUserInterface.h"

RecordingUserInterface::RecordingUserInterface() { setUserInterface(this); }

RecordingUserInterface::~RecordingUserInterface() {
  if (&userInterface() == this) setUserInterface(nullptr);
}

int RecordingUserInterface::messageBox(const MessageBoxRequest& request) {
  messages.push_back(request);
  if (!answers_.empty()) {
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  return request.buttons == MessageButtons::Ok ? IDOK : IDCANCEL;
}
