#pragma once
// The Qt face of the command table: one QAction per command id for tool bars and accelerators, and
// menus built from the menu data whose items run the same commands. Every item runs its update rule
// when its menu opens; tool-bar buttons run theirs when the program is idle. Choosing any of them
// goes the one way of every command: the frame's pre-step, then the command router.
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>

struct MenuNode;
class QAction;
class QEvent;
class QMenu;
class QString;
class QWidget;

class CommandActions final : public QObject {
 public:
  // route: what choosing an item does with its id; false when the command was swallowed.
  CommandActions(QWidget* owner, std::function<bool(int id)> route);

  // The action of a command id, made on first use with the table's text, tool tip and icon.
  QAction* command(int id);
  // Fills the menu with the node's items (pop-ups become sub-menus) and keeps them up to date;
  // with routeItems a chosen item runs its command, else the caller reads the chosen id.
  void fillMenu(QMenu* menu, const MenuNode& node, bool routeItems);
  // Runs the update rule of every command action (tool bars, accelerators).
  void updateCommands();
  // Runs the update rules of the menu's items and its sub-menus' items.
  void updateMenu(QMenu* menu);
  // The command id of an action made here, 0 for another action.
  static int commandIdOf(const QAction* action);
  // A menu item of the command owned by the menu; with routeItem choosing it runs the command.
  QAction* makeItem(QWidget* menu, const QString& text, int id, bool routeItem);
  // The menu bar's items show the key the frame answers for their command, as the desktop shows it,
  // where their text names none (Open its Ctrl+O).
  void showKeyLabels(QWidget* menu);
  // Puts its picture beside every item of the menu (and its sub-menus) whose command has one.
  static void showItemPictures(QWidget* menu);
  // Runs with the command id when the mouse moves onto an item or a button (the status-bar prompt).
  void setHoverHandler(std::function<void(int id)> hover) { hover_ = std::move(hover); }

 protected:
  // An open menu gives no hover signal for its greyed items: the mouse moving onto one announces
  // its id here, once each time the item is entered.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void apply(QAction* action, int id);
  void announceHover(QAction* action, int id);

  QWidget* owner_;
  std::function<bool(int)> route_;
  std::function<void(int)> hover_;
  std::map<int, QAction*> commands_;
  // The item of an open menu the mouse is over, for the greyed items' announcements.
  QPointer<QAction> itemUnderMouse_;
};
