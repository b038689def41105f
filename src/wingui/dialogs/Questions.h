#pragma once
// Asking the user for one value from any thread. The GUI installs the asker that runs the question
// dialog on the UI thread; until then (and headless) every question is cancelled.
#include <string>

class QuestionAsker {
 public:
  virtual ~QuestionAsker() = default;
  virtual bool askText(const std::string& title, const std::string& prompt, std::string& text) = 0;
  virtual bool askInt(const std::string& title, const std::string& prompt, int& value, int minimum, int maximum) = 0;
  virtual bool askReal(const std::string& title, const std::string& prompt, double& value, int digits,
                       double minimum, double maximum, int editFlags) = 0;
};

// Installs the asker (not owned); nullptr restores the cancelling default.
void setQuestionAsker(QuestionAsker* asker);

// True when confirmed; the value is replaced only then. A string is cut to 1023 characters.
bool ouAskString(const std::string& title, const std::string& prompt, std::string& text, bool* cancelled);
// buffer holds at least 1024 bytes.
bool ouAskText(const std::string& title, const std::string& prompt, char* buffer, bool* cancelled);
bool ouAskMe(int& value, int minimum, int maximum, const std::string& prompt, const std::string& title, int unused);
// Callers pass digits -1 and edit flags 4 (digits are a maximum, trailing zeros dropped).
bool ouAskReal(double& value, int digits, double minimum, double maximum, const std::string& prompt,
               const std::string& title, int unused, int editFlags);
