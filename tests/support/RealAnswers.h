#pragma once
// A question asker for tests, installed while it lives: every number question of real kind gets the set
// answer (none: cancelled), and the value it was shown and its title and prompt are kept; text and
// integer questions are cancelled.
#include <optional>
#include <string>
#include <vector>

#include "wingui/dialogs/Questions.h"

class RealAnswers : public QuestionAsker {
 public:
  RealAnswers() { setQuestionAsker(this); }
  ~RealAnswers() override { setQuestionAsker(nullptr); }
  RealAnswers(const RealAnswers&) = delete;
  RealAnswers& operator=(const RealAnswers&) = delete;

  bool askText(const std::string&, const std::string&, std::string&) override { return false; }
  bool askInt(const std::string&, const std::string&, int&, int, int) override { return false; }
  bool askReal(const std::string& title, const std::string& prompt, double& value, int, double, double,
               int) override {
    shown = value;
    asked.push_back(title + "|" + prompt);
    if (answer) value = *answer;
    return answer.has_value();
  }

  std::optional<double> answer;
  std::optional<double> shown;
  // "title|prompt" of each question, in order.
  std::vector<std::string> asked;
};
