#include "wingui/dialogs/UserQuestions.h"

#include "wingui/dialogs/Questions.h"

bool utAskReal(double& value, int digits, double minimum, double maximum, const std::string& prompt,
               const std::string& title, int unused, int editFlags) {
  return ouAskReal(value, digits, minimum, maximum, prompt, title, unused, editFlags);
}

bool utAskDouble(double& value, double minimum, double maximum, const std::string& prompt, const std::string& title) {
  return utAskReal(value, -1, minimum, maximum, prompt, title, 0, 4);
}

bool utAskInt(int& value, int minimum, int maximum, const std::string& prompt, const std::string& title, int unused) {
  return ouAskMe(value, minimum, maximum, prompt, title, unused);
}

bool utAskText(const std::string& title, const std::string& prompt, char* buffer, bool* cancelled) {
  return ouAskText(title, prompt, buffer, cancelled);
}

bool utAskString(const std::string& title, const std::string& prompt, std::string& text, bool* cancelled) {
  return ouAskString(title, prompt, text, cancelled);
}
