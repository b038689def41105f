#include "platform/RecordingUserInterface.h"

RecordingUserInterface::RecordingUserInterface() { setUserInterface(this); }

RecordingUserInterface::~RecordingUserInterface() {
  if (&userInterface() == this) setUserInterface(nullptr);
}

std::vector<std::string> RecordingUserInterface::messageTexts() const {
  std::vector<std::string> texts;
  for (const MessageBoxRequest& m : messages) texts.push_back(m.text);
  return texts;
}

std::vector<std::string> RecordingUserInterface::takeMessageTexts() {
  std::vector<std::string> texts = messageTexts();
  messages.clear();
  return texts;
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
