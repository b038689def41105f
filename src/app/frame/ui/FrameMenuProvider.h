#pragma once
// The program's menus behind the layer's pop-up and main-menu routines: a pop-up by menu number is
// the numbered menu of the command table, its items the frame's commands with their update rules.
#include "wingui/output/ui/PopupMenus.h"

class CommandActions;
class QMainWindow;

class FrameMenuProvider final : public ouMenuProvider {
 public:
  FrameMenuProvider(QMainWindow* frame, CommandActions* actions);

  bool fillPopupMenu(int resourceId, QMenu* menu, bool routeItems) override;
  void updateMenu(QMenu* menu) override;
  int commandOf(const QAction* action) const override;
  QMenuBar* mainMenuBar() override;
  QAction* newCommandItem(QWidget* menu, const QString& text, int command) override;

 private:
  QMainWindow* frame_;
  CommandActions* actions_;
};
