#include "platform/UserInterface.h"

#include <cstdio>

namespace {

class ConsoleUserInterface final : public UserInterface {
 public:
  int messageBox(const MessageBoxRequest& request) override {
    std::fprintf(stderr, "%s: %s\n", request.caption.c_str(), request.text.c_str());
    return request.buttons == MessageButtons::Ok ? IDOK : IDCANCEL;
  }
  void beep() override {}
  void setWaitCursor(bool) override {}
  void setStatusBarMessage(const std::string&, int) override {}
  void clearStatusBarMessage() override {}
  void setStatusBarPrompt(const std::string&) override {}
  void updateMainWindowTitle() override {}
  void flushDrawing() override {}
  bool escapePressed() override { return false; }
};

ConsoleUserInterface consoleUserInterface;
UserInterface* installed = nullptr;

}  // namespace

UserInterface& userInterface() { return installed ? *installed : consoleUserInterface; }

void setUserInterface(UserInterface* ui) { installed = ui; }
