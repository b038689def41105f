/*
 * Shows context menus and edits the main menu through the one installed provider, which fills the
 * menus and knows the command ids. A pop-up is built afresh for each call, stripped of hidden
 * commands, brought up to date and run until the user chooses or dismisses it. Main-menu work
 * wraps the bar in a short-lived ouQMenuAccess, so that the shared numbering and removal routines
 * can walk Qt actions. Without a provider nothing is shown, found or changed.
 */
#include "wingui/output/ui/PopupMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <charconv>
#include <optional>

#include "wingui/output/MenuNumbering.h"

namespace {

ouMenuProvider* g_provider = nullptr;

}  // namespace

void ouSetMenuProvider(ouMenuProvider* provider) { g_provider = provider; }

QAction* ouFindCommandAction(QWidget* menu, int command) {
  for (QAction* action : menu->actions()) {
    if (QMenu* sub = action->menu()) {
      if (QAction* found = ouFindCommandAction(sub, command)) return found;
    } else if (!action->isSeparator() && g_provider && g_provider->commandOf(action) == command) {
      return action;
    }
  }
  return nullptr;
}

ouMenuProvider* ouGetMenuProvider() { return g_provider; }

ouQMenuAccess::ouQMenuAccess(QWidget* menu, const ouMenuProvider* provider) : m_menu(menu), m_provider(provider) {}

QAction* ouQMenuAccess::at(int position) const { return m_menu->actions().at(position); }

// A menu widget already destroyed counts as empty, so a loop bounded by this count never reaches
// at(), which checks neither the widget nor the position.
int ouQMenuAccess::itemCount() const { return m_menu ? static_cast<int>(m_menu->actions().size()) : 0; }

bool ouQMenuAccess::isSeparator(int position) const { return at(position)->isSeparator(); }

int ouQMenuAccess::command(int position) const {
  QAction* action = at(position);
  return action->isSeparator() || action->menu() || !m_provider ? 0 : m_provider->commandOf(action);
}

wnMenuAccess* ouQMenuAccess::subMenu(int position) {
  QMenu* sub = at(position)->menu();
  if (!sub) return nullptr;
  // One wrapper is kept per sub-menu, so asking again gives the same object; the pointer stays
  // owned here and dies with this access.
  std::unique_ptr<ouQMenuAccess>& access = m_subMenus[sub];
  if (!access) access = std::make_unique<ouQMenuAccess>(sub, m_provider);
  return access.get();
}

void ouQMenuAccess::removeItem(int position) {
  QAction* action = at(position);
  m_menu->removeAction(action);
  // An action belonging to another object is only taken out of this menu. Deletion waits for the
  // event loop, so pointers held during the current call stay valid.
  if (action->parent() == m_menu.data()) action->deleteLater();
}

namespace {

// As ouTrackPopupMenu, but -1 when there is no such menu or nothing in it to show.
int trackMenuResource(int resourceId, QWidget* window, int x, int y, bool returnCommand,
                      const std::vector<int>& commandsToHide) {
  if (!g_provider) return -1;
  QMenu menu(window);
  if (!g_provider->fillPopupMenu(resourceId, &menu, !returnCommand)) return -1;
  QPoint at(x, y);
  // Both must be negative: (-5, 40) is used as it stands, since screens left of the main one have
  // negative x.
  if (x < 0 && y < 0 && window) at = window->mapToGlobal(QPoint(10, 5));
  if (!commandsToHide.empty()) {
    ouQMenuAccess access(&menu, g_provider);
    ouRemovePopupCommands(access, commandsToHide);
  }
  // Tested after the hiding, which may have removed the last item.
  if (menu.actions().isEmpty()) return -1;
  g_provider->updateMenu(&menu);
  QAction* chosen = menu.exec(at);
  if (returnCommand) return chosen ? g_provider->commandOf(chosen) : 0;
  return 1;
}

// A menu resource name is its number, written plainly or after "#".
std::optional<int> menuResourceNumber(const std::string& name) {
  const char* first = name.data() + (name.starts_with('#') ? 1 : 0);
  const char* last = name.data() + name.size();
  int number = 0;
  const auto [end, error] = std::from_chars(first, last, number);
  // "#632" gives 632; "632x" fails because parsing stops before the end, and "#" alone has no
  // digits.
  if (error != std::errc() || end != last || first == last) return std::nullopt;
  return number;
}

}  // namespace

int ouTrackPopupMenu(int resourceId, QWidget* window, int x, int y, bool returnCommand,
                     const std::vector<int>& commandsToHide) {
  // Turns the -1 for a menu that could not be shown into 0, the same value as a dismissed one.
  return std::max(0, trackMenuResource(resourceId, window, x, y, returnCommand, commandsToHide));
}

int ouTrackMenuResource(const std::string& name, QWidget* window, int x, int y, bool returnCommand) {
  const std::optional<int> number = menuResourceNumber(name);
  if (!window || !number) return -1;
  return trackMenuResource(*number, window, x, y, returnCommand, {});
}

void wnRemoveMenuCommands(const std::vector<int>& commands) {
  QMenuBar* bar = g_provider ? g_provider->mainMenuBar() : nullptr;
  if (!bar) return;
  ouQMenuAccess access(bar, g_provider);
  wnRemoveMenuCommandsFrom(access, commands);
  bar->update();
}

std::string ouGetMenuItemText(int menuNumber, int position) {
  QMenuBar* bar = g_provider ? g_provider->mainMenuBar() : nullptr;
  if (!bar) return {};
  // Numbered as the menu-position routines number the bar, so that a place they find reads back here.
  ouQMenuAccess access(bar, g_provider);
  wnMenuAccess* parent = nullptr;
  int at = -1;
  // The cast holds because the tree under access consists of ouQMenuAccess objects only.
  auto* menu = static_cast<ouQMenuAccess*>(ouGetPopup(access, menuNumber, &parent, &at));
  if (!menu) return {};
  const QList<QAction*> items = menu->widget()->actions();
  if (position < 0 || position >= items.size()) return {};
  return items[position]->text().toStdString();
}

bool ouSetMenuItemText(int command, const std::string& text) {
  QMenuBar* bar = g_provider ? g_provider->mainMenuBar() : nullptr;
  QAction* action = bar ? ouFindCommandAction(bar, command) : nullptr;
  if (!action) return false;
  action->setText(QString::fromStdString(text));
  return true;
}
