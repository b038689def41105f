#pragma once
// The asker the GUI installs behind ouAskString, ouAskText, ouAskMe and ouAskReal: each question
// runs CDlgAskMe modally on the UI thread, whichever thread asks.
#include "wingui/dialogs/Questions.h"

class QtQuestionAsker final : public QuestionAsker {
 public:
  bool askText(const std::string& title, const std::string& prompt, std::string& text) override;
  bool askInt(const std::string& title, const std::string& prompt, int& value, int minimum, int maximum) override;
  bool askReal(const std::string& title, const std::string& prompt, double& value, int digits, double minimum,
               double maximum, int editFlags) override;
};
