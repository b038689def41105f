#pragma once
// A user-interface service that shows nothing: it keeps every message box with its text and icon,
// answers questions with the answers a test has queued (OK, or Cancel for a question, when none is
// queued), and counts what the program asked of the window (cursor, status bar, title, flushes).
#include <deque>
#include <string>
#include <vector>

#include "platform/UserInterface.h"

class RecordingUserInterface : public UserInterface {
 public:
  struct StatusText {
    std::string text;
    int kind;
  };

  // Installs itself as the service in force; the destructor restores the previous console service.
  RecordingUserInterface();
  ~RecordingUserInterface() override;

  void queueAnswer(int buttonId) { answers_.push_back(buttonId); }

  int messageBox(const MessageBoxRequest& request) override;
  void beep() override { ++beeps; }
  void setWaitCursor(bool busy) override { waitCursorShown = busy; ++cursorChanges; }
  void setStatusBarMessage(const std::string& text, int kind) override { statusTexts.push_back({text, kind}); }
  void clearStatusBarMessage() override { ++statusClears; }
  void setStatusBarPrompt(const std::string& text) override { statusPrompts.push_back(text); }
  void updateMainWindowTitle() override { ++titleUpdates; }
  void flushDrawing() override { ++flushes; }
  bool escapePressed() override { return escapeHeld; }
  bool deletePressed() override { return deleteHeld; }
  bool mainWindowTitle(std::string& title) override {
    title = mainTitle;
    return hasMainWindow;
  }

  // The texts of the messages shown so far; take also forgets them.
  std::vector<std::string> messageTexts() const;
  std::vector<std::string> takeMessageTexts();

  std::vector<MessageBoxRequest> messages;
  std::vector<StatusText> statusTexts;
  int beeps = 0;
  int cursorChanges = 0;
  bool waitCursorShown = false;
  int statusClears = 0;
  std::vector<std::string> statusPrompts;
  int titleUpdates = 0;
  int flushes = 0;
  bool escapeHeld = false;
  bool deleteHeld = false;
  bool hasMainWindow = false;
  std::string mainTitle;

 private:
  std::deque<int> answers_;
};
