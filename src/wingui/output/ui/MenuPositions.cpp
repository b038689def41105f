/*
 * Finds and changes menu items by pop-up number and position or by command id. The public routines
 * run their menu work on the UI thread; popupOf turns a pop-up number into its widget, and
 * commandAt turns a place into a command id. Numbers refer to the main window's bar, or to the
 * saved menu while there is no bar. Inserting or removing an item shifts the positions after it,
 * so positions shouldn't be kept across such calls.
 */
#include "wingui/output/ui/MenuPositions.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <algorithm>
#include <cctype>

#include "wingui/os/GuiThreadCall.h"
#include "wingui/os/TextTables.h"
#include "wingui/output/MenuNumbering.h"
#include "wingui/output/ui/PopupMenus.h"

namespace {

// List texts are cut to one byte less than this, 254.
constexpr int kListSlot = 255;
constexpr int kPopupTextLength = 256;

// Guarded, so it turns null by itself when the saved menu is destroyed.
QPointer<QWidget> g_saved;

QWidget* menuPositionsCurrentMenu() {
  ouMenuProvider* provider = ouGetMenuProvider();
  QWidget* bar = provider ? provider->mainMenuBar() : nullptr;
  return bar ? bar : g_saved.data();
}

// A pop-up together with where it hangs: its parent menu and its position there. Callers use that
// pair when position -1 stands for the pop-up itself.
struct PopupPlace {
  QWidget* menu = nullptr;
  QWidget* parent = nullptr;
  int position = -1;
};

PopupPlace popupOf(int number) {
  QWidget* bar = menuPositionsCurrentMenu();
  if (!bar) return {};
  ouQMenuAccess access(bar, ouGetMenuProvider());
  wnMenuAccess* parent = nullptr;
  int position = -1;
  // The walk starts from an ouQMenuAccess, so the menus it yields are cast back to that type. Only
  // the widgets are returned, as the access object ends with this function.
  auto* found = static_cast<ouQMenuAccess*>(ouGetPopup(access, number, &parent, &position));
  if (!found) return {};
  return {found->widget(), parent ? static_cast<ouQMenuAccess*>(parent)->widget() : nullptr, position};
}

// Null for a missing menu or a position out of range, which insertAction takes as the end of the
// menu.
QAction* itemAt(QWidget* menu, int position) {
  if (!menu || position < 0 || position >= menu->actions().size()) return nullptr;
  return menu->actions().at(position);
}

// The command id of the item at the place, 0 when the item is missing or has none.
int commandAt(int popup, int position) {
  int command = 0;
  return ouFindMenuPosition(&command, &popup, &position, false, nullptr) ? command : 0;
}

QAction* commandAction(int command) { return command > 0 ? ouFindCommandAction(menuPositionsCurrentMenu(), command) : nullptr; }

QAction* newSeparator(QWidget* menu) {
  auto* separator = new QAction(menu);
  separator->setSeparator(true);
  return separator;
}

void redrawBar() {
  if (QWidget* bar = menuPositionsCurrentMenu()) bar->update();
}

// Makes a new item of the same command instead of sharing the action, so the source menu can go
// without taking the item along. It needs a provider, which ouMergeMenu checks before merging.
QAction* copyItem(QWidget* menu, QAction* item) {
  if (item->isSeparator()) return newSeparator(menu);
  ouMenuProvider* provider = ouGetMenuProvider();
  QAction* copy = provider->newCommandItem(menu, item->text(), provider->commandOf(item));
  copy->setEnabled(item->isEnabled());
  // An action shows a check only while it is checkable, so that is set first.
  copy->setCheckable(item->isCheckable());
  copy->setChecked(item->isChecked());
  return copy;
}

QMenu* popupNamed(QWidget* menu, const QString& text) {
  for (QAction* action : menu->actions())
    if (action->menu() && action->text() == text) return action->menu();
  return nullptr;
}

// New pop-ups go before "&Window" or "&Help" so that those stay last.
QAction* popupInsertionPoint(QWidget* menu) {
  for (QAction* action : menu->actions())
    if (action->text() == "&Window" || action->text() == "&Help") return action;
  return nullptr;
}

// Appends the items of other to menu and returns the new item count. By name, a pop-up with the
// same text is extended in place: merging a bar with "&File" into one that has it adds to that
// pop-up. Otherwise the pop-up is copied whole. Names are compared exactly, including the "&".
int mergeInto(QWidget* menu, QWidget* other, bool byName) {
  if (other->actions().isEmpty()) return static_cast<int>(menu->actions().size());
  // Only a plain append is set off by a separator; a copied pop-up starts empty and so gets none.
  if (!byName && !menu->actions().isEmpty()) menu->addAction(newSeparator(menu));
  for (QAction* item : other->actions()) {
    QMenu* sub = item->menu();
    if (!sub) {
      menu->addAction(copyItem(menu, item));
      continue;
    }
    const QString text = item->text().left(kPopupTextLength);
    if (QMenu* same = byName ? popupNamed(menu, text) : nullptr) {
      mergeInto(same, sub, true);
      continue;
    }
    auto* copy = new QMenu(text, menu);
    mergeInto(copy, sub, false);
    menu->insertAction(popupInsertionPoint(menu), copy->menuAction());
  }
  return static_cast<int>(menu->actions().size());
}

}  // namespace

void ouSetSavedMenu(QWidget* menu) { g_saved = menu; }

QWidget* ouGetSavedMenu() { return g_saved.data(); }

// With byId the command is the input and the place the result; without it, popup and position are
// the input and the command is the result. A failed search by id leaves both places at -1, since
// they are cleared first.
int ouFindMenuPosition(int* command, int* popup, int* position, bool byId, QWidget* menu) {
  return ouCallInGuiThread([&] {
    QWidget* target = menu ? menu : menuPositionsCurrentMenu();
    if (byId) {
      *popup = -1;
      *position = -1;
    }
    if (!target) return 0;
    ouQMenuAccess access(target, ouGetMenuProvider());
    return wnFindMenuPositionIn(access, command, popup, position, byId);
  });
}

int ouSetMenuItemIdText(int popup, int position, const std::string& text) {
  int command = popup, foundPopup = popup, foundPosition = position;
  // With position -1, popup is itself the command id: (1200, -1) looks for command 1200, while (2,
  // 3) looks at item 3 of pop-up 2.
  const bool byId = position == -1;
  if (!ouFindMenuPosition(&command, &foundPopup, &foundPosition, byId, nullptr) || command <= 0) return 1;
  ouSetIdText(command, text.c_str());
  return 0;
}

// A menu passed in takes precedence over the pop-up number. The item goes before the one at the
// position, or at the end when there is none there. A text starting with '-' makes a separator,
// for which the command is still returned; 0 means nothing was inserted.
int ouInsertMenuItem(int popup, int position, const std::string& text, int command, QWidget* menu) {
  return ouCallInGuiThread([&] {
    QWidget* target = menu ? menu : popupOf(popup).menu;
    ouMenuProvider* provider = ouGetMenuProvider();
    if (!target || !provider) return 0;
    QAction* item = text.starts_with('-') ? newSeparator(target)
                                          : provider->newCommandItem(target, QString::fromStdString(text), command);
    target->insertAction(itemAt(target, position), item);
    return command;
  });
}

int ouCheckMenuItemAt(int popup, int position, bool check) {
  return ouCallInGuiThread([&] {
    // The item is found by its place and then looked up again by command, so an item without a
    // command can't be checked here.
    QAction* item = commandAction(commandAt(popup, position));
    if (!item) return 0;
    item->setCheckable(true);
    item->setChecked(check);
    return 1;
  });
}

int ouGrayMenuItemAt(int popup, int position) {
  return ouCallInGuiThread([&] {
    QAction* item = commandAction(commandAt(popup, position));
    if (!item) return 0;
    item->setEnabled(false);
    return 1;
  });
}

int ouEnableMenuItemAt(int popup, int position) {
  return ouCallInGuiThread([&] {
    const PopupPlace place = popupOf(popup);
    QAction* item = itemAt(place.menu, position);
    if (!item) return 0;
    // The item at the place is the fallback, so one without a command, such as a sub-menu, can be
    // enabled too.
    if (QAction* byId = commandAction(commandAt(popup, position))) item = byId;
    item->setEnabled(true);
    return 1;
  });
}

int ouCheckMenuRadioAt(int popup, int first, int last, int check) {
  if (check < first || check > last) return 0;
  return ouCallInGuiThread([&] {
    const int firstId = commandAt(popup, first), lastId = commandAt(popup, last), checkId = commandAt(popup, check);
    if (!firstId || !lastId || !checkId) return 1;
    // The ids needn't rise with the positions: 42 at the first place and 40 at the last still give
    // the range 40 to 42. The loop goes by id, so it covers any item of the pop-up whose command
    // lies in the range.
    const auto [low, high] = std::minmax(firstId, lastId);
    ouMenuProvider* provider = ouGetMenuProvider();
    for (QAction* item : popupOf(popup).menu->actions()) {
      // Separators and sub-menus count as id 0, which is below any range of positive commands and
      // so is skipped.
      const int id = item->isSeparator() || item->menu() ? 0 : provider->commandOf(item);
      if (id < low || id > high) continue;
      item->setCheckable(true);
      item->setChecked(id == checkId);
    }
    redrawBar();
    return 0;
  });
}

int ouSetMenuItemText(int popup, int position, const std::string& text, char letter) {
  std::string shown = text;
  if (letter) {
    // The small letter is looked for before the capital: 's' in "Save As" gives "Save A&s", while
    // in "Save" it gives "&Save". A letter not in the text adds no mark.
    size_t at = shown.find(static_cast<char>(std::tolower(static_cast<unsigned char>(letter))));
    if (at == std::string::npos) at = shown.find(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
    if (at != std::string::npos) shown.insert(at, "&");
  }
  return ouCallInGuiThread([&] {
    const PopupPlace place = popupOf(popup);
    // Position -1 renames the pop-up itself, whose item sits in the parent menu.
    QAction* item = position == -1 ? itemAt(place.parent, place.position) : itemAt(place.menu, position);
    if (!item) return 1;
    item->setText(QString::fromStdString(shown));
    if (position == -1) redrawBar();
    return 0;
  });
}

int ouMenuItemCount(int popup) {
  return ouCallInGuiThread([popup] {
    QWidget* menu = popupOf(popup).menu;
    // -1 tells a missing pop-up from an empty one, which gives 0.
    return menu ? static_cast<int>(menu->actions().size()) : -1;
  });
}

int ouIsSeparatorAt(int popup, int position) {
  return ouCallInGuiThread([popup, position] {
    QAction* item = itemAt(popupOf(popup).menu, position);
    return item && item->isSeparator() ? 1 : 0;
  });
}

int ouRemoveMenuItemAt(int popup, int position) {
  return ouCallInGuiThread([popup, position] {
    const PopupPlace place = popupOf(popup);
    QWidget* holder = position == -1 ? place.parent : place.menu;
    QAction* item = itemAt(holder, position == -1 ? place.position : position);
    if (!item) return 0;
    holder->removeAction(item);
    // removeAction only detaches the item. It is deleted just when this menu owns it; an action
    // owned elsewhere lives on for its owner. Deleting later allows for a removal made while the
    // item is still in use.
    if (item->parent() == holder) item->deleteLater();
    redrawBar();
    return 1;
  });
}

int ouMergeMenu(QWidget* menu, QWidget* other, bool byName) {
  return ouCallInGuiThread([&] {
    if (!menu || !other || !ouGetMenuProvider()) return 0;
    const int count = mergeInto(menu, other, byName);
    redrawBar();
    return count;
  });
}

int ouAddMenuItemWithCallback(int positionCode, const std::string& text, const std::string& mnemonic,
                              ouMenuCallback callback) {
  const int id = ouCallInGuiThread([&] {
    QWidget* menu = menuPositionsCurrentMenu();
    if (!menu) return 0;
    // Takes the lowest run-time id that no item of the current menu has.
    int free = kFirstRunTimeCommand;
    while (ouFindCommandAction(menu, free)) ++free;
    std::string shown = text;
    const size_t at = mnemonic.empty() || text.starts_with('-') ? std::string::npos : shown.find(mnemonic);
    if (at != std::string::npos) shown.insert(at, "&");
    // The code holds both numbers: 203 means pop-up 2, position 3, so positions run from 0 to 99.
    return ouInsertMenuItem(positionCode / 100, positionCode % 100, shown, free, nullptr);
  });
  // An id of 0 means nothing was inserted, and no callback is registered.
  if (id) ouSetMenuCallback(id, std::move(callback));
  return id;
}

// Returns the index of the chosen text in the list, or -1 when nothing is chosen. An empty text
// becomes a separator but keeps its index: with "Cut", "" and "Paste", choosing "Paste" stores 3
// and returns 2.
int ouPopupFromList(QWidget* window, int x, int y, const std::vector<std::string>& texts) {
  if (!window || texts.empty()) return -1;
  return ouCallInGuiThread([&] {
    QMenu menu(window);
    for (size_t i = 0; i < texts.size(); ++i) {
      const std::string slot = texts[i].substr(0, kListSlot - 1);
      if (slot.empty()) {
        menu.addSeparator();
        continue;
      }
      menu.addAction(QString::fromStdString(slot))->setData(static_cast<int>(i) + 1);
    }
    // Two negative coordinates place the menu just inside the window's corner; otherwise x and y
    // are screen coordinates.
    const QPoint at = x < 0 && y < 0 ? window->mapToGlobal(QPoint(10, 5)) : QPoint(x, y);
    QAction* chosen = menu.exec(at);
    // The chosen action belongs to the local menu, so its number is read before the menu goes.
    return chosen ? chosen->data().toInt() - 1 : -1;
  });
}
