#pragma once
// The base of the program's main frame: window placement, the title, and closing by the hand-shake
// with the application thread (a close request becomes the close event, and the frame closes for
// good once the thread has ended). Its commands run only while the application thread waits for
// them and are swallowed otherwise.
#include <QColor>
#include <QMainWindow>
#include <functional>
#include <string>

#include "wingui/startup/LayerStartup.h"

class CMainFrame : public QMainWindow, public LayerHost {
 public:
  CMainFrame();

  // Runs a command when the frame lets commands through now; returns whether it ran.
  bool runCommand(const std::function<void()>& handler);
  // Called once the frame has closed for good.
  std::function<void()> onClosed;
  // Shows the project's title (the user-interface service's title hook calls this).
  void updateTitle();
  // A menu prompt: the text, or without one the prompt of the string id (a menu item's command) or,
  // for a greyed command, why it is greyed; shown only while no program message is up. Remembers the
  // id and returns the one before.
  int SetMessageString(int id, const std::string* text);
  // The program's status message: mode 1 shows the text in red, 2 in black, and either keeps menu
  // prompts off the pane until mode 0 clears the pane. Returns 1.
  int SetStatusBarMessage(int mode, const std::string& text);
  // The user-interface service's status text: kinds 1 and 2 as the program message; kind 0 with a
  // text as a prompt (dialog items' prompts), without one it clears the message.
  void ShowProgramStatus(const std::string& text, int kind);
  // Runs the routine every millisecond; none stops the timer.
  void SetTimerRoutine(std::function<void()> routine);

  // LayerHost: both come from the application thread and are queued to the UI thread.
  void hideMainWindow() override;
  void applicationThreadEnded() override;

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  // Puts the tool bars and panes back as the last session left them; once they all exist.
  void restoreBarState();

 private:
  void restorePlacement();
  void savePlacement();

  void showStatusText(const QString& text, const QColor& colour);

  int m_nIDLastMessage = 0;
  bool m_bStatusMessage = false;
  std::function<void()> m_timerRoutine;
  int m_nTimer = 0;
};
