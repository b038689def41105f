#include "wingui/dialogs/Questions.h"

#include <cstring>

namespace {

class CancellingAsker final : public QuestionAsker {
 public:
  bool askText(const std::string&, const std::string&, std::string&) override { return false; }
  bool askInt(const std::string&, const std::string&, int&, int, int) override { return false; }
  bool askReal(const std::string&, const std::string&, double&, int, double, double, int) override { return false; }
};

CancellingAsker g_cancellingQuestions;
QuestionAsker* g_questionAsker = &g_cancellingQuestions;

constexpr std::size_t kTextSize = 1024;

}  // namespace

void setQuestionAsker(QuestionAsker* asker) { g_questionAsker = asker ? asker : &g_cancellingQuestions; }

bool ouAskString(const std::string& title, const std::string& prompt, std::string& text, bool* cancelled) {
  std::string answer = text.substr(0, kTextSize - 1);
  const bool confirmed = g_questionAsker->askText(title, prompt, answer);
  if (confirmed) text = answer.substr(0, kTextSize - 1);
  if (cancelled) *cancelled = !confirmed;
  return confirmed;
}

bool ouAskText(const std::string& title, const std::string& prompt, char* buffer, bool* cancelled) {
  std::string text = buffer;
  if (!ouAskString(title, prompt, text, cancelled)) return false;
  std::memcpy(buffer, text.c_str(), text.size() + 1);  // at most kTextSize bytes with the terminator
  return true;
}

bool ouAskMe(int& value, int minimum, int maximum, const std::string& prompt, const std::string& title, int) {
  return g_questionAsker->askInt(title, prompt, value, minimum, maximum);
}

bool ouAskReal(double& value, int digits, double minimum, double maximum, const std::string& prompt,
               const std::string& title, int, int editFlags) {
  return g_questionAsker->askReal(title, prompt, value, digits, minimum, maximum, editFlags);
}
