/*
 * Serves the layer's menu requests by passing them to the shared command actions; only the pop-up
 * lookup and the search for the menu bar are done here.
 */
#include "app/frame/ui/FrameMenuProvider.h"

#include <QMainWindow>
#include <QMenuBar>

#include "app/frame/ui/CommandActions.h"
#include "core/commands/PopupMenus.h"

FrameMenuProvider::FrameMenuProvider(QMainWindow* frame, CommandActions* actions) : frame_(frame), actions_(actions) {}

bool FrameMenuProvider::fillPopupMenu(int resourceId, QMenu* menu, bool routeItems) {
  const MenuNode* node = cmPopupMenu(resourceId);
  // An unknown menu number leaves the menu untouched, and false tells the caller so.
  if (!node) return false;
  actions_->fillMenu(menu, *node, routeItems);
  return true;
}

void FrameMenuProvider::updateMenu(QMenu* menu) { actions_->updateMenu(menu); }

int FrameMenuProvider::commandOf(const QAction* action) const { return CommandActions::commandIdOf(action); }

// menuBar() would make an empty bar for a frame without one.
QMenuBar* FrameMenuProvider::mainMenuBar() { return qobject_cast<QMenuBar*>(frame_->menuWidget()); }

QAction* FrameMenuProvider::newCommandItem(QWidget* menu, const QString& text, int command) {
  // With true, choosing the item runs its command.
  return actions_->makeItem(menu, text, command, true);
}
