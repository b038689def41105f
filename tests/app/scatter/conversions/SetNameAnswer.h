#pragma once
// Answers the scatter set name question of the conversions: OK (keeping the proposed text) or Cancel.
#include <string>

#include "wingui/dialogs/Questions.h"

class SetNameAnswer : public QuestionAsker {
 public:
  bool askText(const std::string&, const std::string&, std::string& text) override {
    proposed = text;
    return answer;
  }
  bool askInt(const std::string&, const std::string&, int&, int, int) override { return false; }
  bool askReal(const std::string&, const std::string&, double&, int, double, double, int) override { return false; }
  bool answer = true;
  std::string proposed;
};
