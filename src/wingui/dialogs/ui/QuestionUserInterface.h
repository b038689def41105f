#pragma once
// The user-interface service with the layer's question dialog: a Yes/No/Cancel question that
// brings its own captions runs CDlgYesNoCancel (where "NONE" hides a button); everything else goes
// to the wrapped service. The main frame installs it over its QtUserInterface.
#include <QObject>

#include "platform/UserInterface.h"

class QuestionUserInterface final : public QObject, public UserInterface {
 public:
  explicit QuestionUserInterface(UserInterface& inner) : inner_(inner) {}

  int messageBox(const MessageBoxRequest& request) override;
  void beep() override { inner_.beep(); }
  void setWaitCursor(bool busy) override { inner_.setWaitCursor(busy); }
  void setStatusBarMessage(const std::string& text, int kind) override { inner_.setStatusBarMessage(text, kind); }
  void clearStatusBarMessage() override { inner_.clearStatusBarMessage(); }
  void setStatusBarPrompt(const std::string& text) override { inner_.setStatusBarPrompt(text); }
  void updateMainWindowTitle() override { inner_.updateMainWindowTitle(); }
  void flushDrawing() override { inner_.flushDrawing(); }
  bool escapePressed() override { return inner_.escapePressed(); }
  bool deletePressed() override { return inner_.deletePressed(); }
  bool mainWindowTitle(std::string& title) override { return inner_.mainWindowTitle(title); }

 private:
  UserInterface& inner_;
};
