#pragma once
// The program's user-interface service: Qt message boxes over the main window, the wait cursor, the
// status bar and its progress bar. Calls from other threads are carried out on the UI thread. While a
// busy operation on the UI thread shows progress, the window answers its menu bar between updates.
#include <QObject>
#include <atomic>
#include <functional>

#include "platform/UserInterface.h"
#include "platform/ui/BusyInputGate.h"

class QMainWindow;
class QProgressBar;

class QtUserInterface final : public QObject, public UserInterface, public ProgressControl {
 public:
  // Builds the progress bar in the frame's status bar, hidden.
  explicit QtUserInterface(QMainWindow* frame);

  int messageBox(const MessageBoxRequest& request) override;
  void beep() override;
  void setWaitCursor(bool busy) override;
  void setStatusBarMessage(const std::string& text, int kind) override;
  void clearStatusBarMessage() override;
  void setStatusBarPrompt(const std::string& text) override;
  void updateMainWindowTitle() override;
  void flushDrawing() override;
  bool escapePressed() override;
  bool deletePressed() override;
  bool mainWindowTitle(std::string& title) override;

  void setRange(int low, int high) override;
  void setPosition(int position) override;
  bool setVisible(bool visible) override;
  void answer() override;

  // The main frame rebuilds its title through this (project name, modified and busy markers).
  std::function<void()> titleUpdater;
  // The main frame shows the program's status messages through this (text, kind: 1 red, 2 black,
  // 0 a prompt, or clears the pane without a text).
  std::function<void(const std::string& text, int kind)> statusMessage;
  // The main frame shows control and menu prompts through this, under any program message.
  std::function<void(const std::string& text)> statusPrompt;
  // The graphics window puts its drawing on the screen through this.
  std::function<void()> drawingFlusher;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMainWindow* frame_;
  QProgressBar* progress_;
  // Made before this service's own filter, which then sees the Escape key first.
  BusyInputGate gate_;
  std::atomic<bool> escapeHeld_{false};
  std::atomic<bool> deleteHeld_{false};
};
