/*
 * Answers for and acts on the main menu as a whole. Each routine moves to the UI thread and looks
 * the menu up there through currentMenu, so the answer fits the moment it runs.
 */
#include "wingui/output/ui/MenuBar.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "wingui/os/GuiThreadCall.h"
#include "wingui/output/ui/MenuPositions.h"
#include "wingui/output/ui/PopupMenus.h"

namespace {

QWidget* currentMenu() {
  ouMenuProvider* provider = ouGetMenuProvider();
  QWidget* bar = provider ? provider->mainMenuBar() : nullptr;
  return bar ? bar : ouGetSavedMenu();
}

void updateItems(QWidget* menu) {
  ouMenuProvider* provider = ouGetMenuProvider();
  if (!provider || !menu) return;
  // A pop-up goes to the provider itself; a bar is taken apart into its pop-ups below.
  if (auto* popup = qobject_cast<QMenu*>(menu)) return provider->updateMenu(popup);
  // A bar's items are its pop-ups.
  for (QAction* item : menu->actions())
    if (QMenu* popup = item->menu()) provider->updateMenu(popup);
}

}  // namespace

int ouHasNoMenu() {
  return ouCallInGuiThread([] { return currentMenu() ? 0 : 1; });
}

int ouMenuBarHeight() {
  return ouCallInGuiThread([] {
    QWidget* menu = currentMenu();
    return menu ? menu->sizeHint().height() : 0;
  });
}

int ouRemoveMenuBar() {
  ouRunInGuiThread([] {
    // Taking the bar off the window can dispose of it, so a guarded pointer is kept and tested
    // again before the bar is hidden and deleted.
    QPointer<QWidget> menu = currentMenu();
    if (!menu) return;
    auto* window = qobject_cast<QMainWindow*>(menu->parentWidget());
    if (window && window->menuWidget() == menu) window->setMenuWidget(nullptr);
    // Without this, currentMenu could still return the menu being destroyed.
    ouSetSavedMenu(nullptr);
    // The pop-ups are the bar's children and go with it.
    if (menu) {
      menu->hide();
      menu->deleteLater();
    }
  });
  return 0;
}

void ouUpdateMenuItems(QWidget* menu) {
  ouRunInGuiThread([menu] { updateItems(menu ? menu : currentMenu()); });
}
