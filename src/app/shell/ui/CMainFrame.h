#pragma once
// The main frame: status bar, the module buttons and the File menu. It lets menu and tool-bar
// commands through only while the application thread waits for them (swallowing them otherwise),
// keeps its title in step with the project, and closes only by the hand-shake with the application
// thread: a close request becomes the close event, and the frame closes for good once the thread
// has ended.
#include <QMainWindow>
#include <functional>

#include "app/shell/CurrentModule.h"
#include "wingui/startup/LayerStartup.h"

class QAction;
class QActionGroup;

class CMainFrame final : public QMainWindow, public LayerHost, public ModuleSwitchHost {
 public:
  CMainFrame();

  // Runs a command when the frame lets commands through now; returns whether it ran.
  bool runCommand(const std::function<void()>& handler);
  QAction* moduleAction(int module) const;
  QAction* exitAction() const { return exitAction_; }
  // Called once the frame has closed for good.
  std::function<void()> onClosed;
  // Shows the project's title (the user-interface service's title hook calls this).
  void updateTitle();

  // LayerHost: both come from the application thread and are queued to the UI thread.
  void hideMainWindow() override;
  void applicationThreadEnded() override;

  // ModuleSwitchHost: checks the module's button.
  void moduleChanged(int module) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void createModuleBar();
  void createFileMenu();
  void restorePlacement();
  void savePlacement();

  QActionGroup* modules_ = nullptr;
  QAction* exitAction_ = nullptr;
};
