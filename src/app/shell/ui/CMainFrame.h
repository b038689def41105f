#pragma once
// The base of the program's main frame: window placement, the title, and closing by the hand-shake
// with the application thread (a close request becomes the close event, and the frame closes for
// good once the thread has ended). Its commands run only while the application thread waits for
// them and are swallowed otherwise.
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
  // Shows a text in the status bar; without a text, the prompt of the string id (a menu item's
  // command). Remembers the id and returns the id of the text shown before.
  int SetMessageString(int id, const std::string* text);

  // LayerHost: both come from the application thread and are queued to the UI thread.
  void hideMainWindow() override;
  void applicationThreadEnded() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void restorePlacement();
  void savePlacement();

  int m_nIDLastMessage = 0;
};
