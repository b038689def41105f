#pragma once
// A question asker for tests: every text question gets the set answer (none: cancelled) and its
// prompt is kept; number questions are cancelled.
#include <optional>
#include <string>
#include <vector>

#include "wingui/dialogs/Questions.h"

class TextAnswers : public QuestionAsker {
 public:
  bool askText(const std::string&, const std::string& prompt, std::string& text) override {
    prompts.push_back(prompt);
    if (answer) text = *answer;
    return answer.has_value();
  }
  bool askInt(const std::string&, const std::string&, int&, int, int) override { return false; }
  bool askReal(const std::string&, const std::string&, double&, int, double, double, int) override { return false; }

  std::optional<std::string> answer;
  std::vector<std::string> prompts;
};
