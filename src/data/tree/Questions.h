#pragma once
// Questions any routine may ask, from either thread: the dialog runs on the UI thread while the
// asking thread waits, and the answer comes back as a plain value.
#include <string>
#include <vector>

// The dialogs behind the questions that a plain message box cannot ask; the GUI installs them.
class QuestionDialogs {
 public:
  virtual ~QuestionDialogs() = default;
  // A yes/no question with "Don't ask me again."; ticked in: its state, out: as the user left it.
  virtual bool askYesNoDontAskAgain(const std::string& message, bool& ticked) = 0;
  // True on OK with selected set; false on Cancel.
  virtual bool askRadioGroup(const std::string& title, const std::string& first, const std::string& second,
                             int& selected, const std::string& prompt) = 0;
  virtual bool askComboBox(const std::string& title, const std::string& prompt,
                           const std::vector<std::string>& choices, int& selected) = 0;
};
// Installs the dialogs (not owned); null: the two choice questions count as cancelled and the
// don't-ask-again question is asked as a plain yes/no box.
void utSetQuestionDialogs(QuestionDialogs* dialogs);

// answer := Yes. Type picks the icon of the plain box (0 information, 1 question, 2 warning,
// 3 error, other none). With ask, the question carries "Don't ask me again." and *ask becomes false
// when the user ticked it; the caller decides whether to ask again.
void utAskYesNo(int type, const std::string& message, bool* answer, bool* ask);
void utAskYesNoBool(int type, const std::string& message, bool* answer, bool* ask);
// True and *selected := the choice on OK; false with *selected unchanged on Cancel.
bool utAskRadioGroup(const std::string& title, const std::string& first, const std::string& second, int* selected,
                     const char* prompt);
bool utAskComboBox(const std::string& title, const std::string& prompt, const std::vector<std::string>& choices,
                   int* selected);
// "ERROR:  Could not open file <name>.  Check permissions."
void utReportFileOpenError(const std::string& path);
