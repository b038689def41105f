#pragma once
// Context menus and the main menu through Qt: menu resources belong to the program, which installs
// an ouMenuProvider; this layer shows pop-ups, hides commands with the separator rules and reads or
// changes item texts.
#include <QPointer>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "wingui/output/MenuEdits.h"

class QAction;
class QMenu;
class QMenuBar;
class QString;
class QWidget;

class ouMenuProvider {
 public:
  virtual ~ouMenuProvider() = default;
  // Fills menu with the pop-up of the menu resource; false when there is no such resource. With
  // routeItems a chosen item runs as a command of the program; else only its id is read.
  virtual bool fillPopupMenu(int resourceId, QMenu* menu, bool routeItems) = 0;
  // Brings the enabled and checked states of the menu's items and sub-menus up to date.
  virtual void updateMenu(QMenu* menu) = 0;
  // The command id of an item the provider made, 0 for any other.
  virtual int commandOf(const QAction* action) const = 0;
  // The main window's menu bar; null when it has none.
  virtual QMenuBar* mainMenuBar() = 0;
  // A new item for the menu (or menu bar) that runs the command the way the program's own items do.
  virtual QAction* newCommandItem(QWidget* menu, const QString& text, int command) = 0;
};

// Not owned; null takes the provider away (pop-ups are then empty).
void ouSetMenuProvider(ouMenuProvider* provider);
ouMenuProvider* ouGetMenuProvider();

// wnMenuAccess over a Qt menu or menu bar (anything whose actions are its items).
class ouQMenuAccess final : public wnMenuAccess {
 public:
  ouQMenuAccess(QWidget* menu, const ouMenuProvider* provider);
  QWidget* widget() const { return m_menu; }
  int itemCount() const override;
  bool isSeparator(int position) const override;
  int command(int position) const override;
  wnMenuAccess* subMenu(int position) override;
  void removeItem(int position) override;

 private:
  QAction* at(int position) const;

  QPointer<QWidget> m_menu;
  const ouMenuProvider* m_provider;
  std::map<QMenu*, std::unique_ptr<ouQMenuAccess>> m_subMenus;
};

// Shows the pop-up of the menu resource at the screen point (both negative: at (10, 5) of the
// window's client area) without the listed commands. With returnCommand the chosen id comes back
// (0 when dismissed) and nothing runs; otherwise the choice runs and true (1) tells it was shown.
int ouTrackPopupMenu(int resourceId, QWidget* window, int x, int y, bool returnCommand,
                     const std::vector<int>& commandsToHide);
// The same for a menu resource named by its number ("632" or "#632"), with nothing hidden: -1 when
// there is no window, no menu of that name or nothing in it to show.
int ouTrackMenuResource(const std::string& name, QWidget* window, int x, int y, bool returnCommand);
// Removes the listed commands from the main menu; a sub-menu left empty goes too.
void wnRemoveMenuCommands(const std::vector<int>& commands);
// The text of an item of the main menu by pop-up number (the bar's first pop-up is 0, its pop-ups
// numbered depth first as ouFindMenuPosition numbers them; -1 is the bar) and position. Empty when there
// is none.
std::string ouGetMenuItemText(int menuNumber, int position);
// The first item of the command in the menu or its sub-menus, depth first; null when none.
QAction* ouFindCommandAction(QWidget* menu, int command);
// Replaces the text of the command's item anywhere in the main menu; false when it is not there.
bool ouSetMenuItemText(int command, const std::string& text);
