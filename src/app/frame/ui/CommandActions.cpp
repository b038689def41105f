#include "app/frame/ui/CommandActions.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>
#include <map>

#include "app/frame/ui/ToolIcons.h"
#include "core/commands/Accelerators.h"
#include "core/commands/CommandTable.h"
#include "core/commands/MenuNode.h"
#include "core/commands/UpdateRules.h"
#include "core/shell/CurrentModule.h"
#include "platform/BusyState.h"

namespace {

constexpr const char* kCommandId = "commandId";

// The file buttons have no text of their own; they take the names of the desktop's standard actions.
const std::map<int, QString>& fileButtonNames() {
  static const std::map<int, QString> names{{32848, "New"}, {32849, "Open"}, {32850, "Save"}, {32851, "Print"}};
  return names;
}

// The desktop's standard keys of the File menu's commands, for those the accelerator table leaves
// without a key.
const std::map<int, QKeySequence::StandardKey>& standardKeys() {
  static const std::map<int, QKeySequence::StandardKey> keys{{37445, QKeySequence::New},
                                                             {37447, QKeySequence::Open},
                                                             {37450, QKeySequence::Save},
                                                             {37451, QKeySequence::SaveAs},
                                                             {37448, QKeySequence::Print},
                                                             {37440, QKeySequence::Quit}};
  return keys;
}

// A command's own text without its accelerator label, for tool tips.
QString plainText(const std::string& text) {
  QString plain = QString::fromStdString(text).section('\t', 0, 0);
  return plain.remove('&');
}

}  // namespace

CommandActions::CommandActions(QWidget* owner, std::function<bool(int)> route)
    : QObject(owner), owner_(owner), route_(std::move(route)) {
  for (const AcceleratorDef& key : cmAccelerators()) {
    QAction* action = command(key.id);
    action->setShortcut(QKeySequence(QString::fromLatin1(key.keys)));
    owner_->addAction(action);
  }
  for (const auto& [id, key] : standardKeys()) {
    QAction* action = command(id);
    if (!action->shortcut().isEmpty()) continue;
    action->setShortcuts(key);
    owner_->addAction(action);
  }
}

QAction* CommandActions::command(int id) {
  const auto found = commands_.find(id);
  if (found != commands_.end()) return found->second;
  const CommandRow* row = cmFindCommand(id);
  QString text = row ? plainText(row->text) : QString();
  if (const auto name = fileButtonNames().find(id); text.isEmpty() && name != fileButtonNames().end()) text = name->second;
  auto* action = new QAction(toolIcon(id), text, this);
  action->setProperty(kCommandId, id);
  if (!text.isEmpty()) action->setToolTip(text);
  connect(action, &QAction::triggered, this, [this, action, id] {
    if (route_(id)) {
      updateCommands();
    } else if (action->isCheckable()) {
      // A swallowed command leaves the button's mark as it was before the click.
      action->setChecked(!action->isChecked());
    }
  });
  announceHover(action, id);
  commands_[id] = action;
  apply(action, id);
  return action;
}

void CommandActions::fillMenu(QMenu* menu, const MenuNode& node, bool routeItems) {
  for (const MenuNode& item : node.items) {
    if (item.isSeparator())
      menu->addSeparator();
    else if (item.isPopup())
      fillMenu(menu->addMenu(QString::fromStdString(item.text)), item, routeItems);
    else
      menu->addAction(makeItem(menu, QString::fromStdString(item.text), item.id, routeItems));
  }
  connect(menu, &QMenu::aboutToShow, this, [this, menu] { updateMenu(menu); });
}

void CommandActions::showKeyLabels(QWidget* menu) {
  for (QAction* item : menu->actions()) {
    if (QMenu* sub = item->menu()) {
      showKeyLabels(sub);
      continue;
    }
    const auto found = commands_.find(commandIdOf(item));
    if (item->text().contains('\t') || found == commands_.end() || found->second->shortcut().isEmpty()) continue;
    item->setText(item->text() + '\t' + found->second->shortcut().toString(QKeySequence::NativeText));
  }
}

void CommandActions::showItemPictures(QWidget* menu) {
  for (QAction* item : menu->actions()) {
    if (QMenu* sub = item->menu())
      showItemPictures(sub);
    else
      item->setIcon(menuItemIcon(commandIdOf(item)));
  }
}

QAction* CommandActions::makeItem(QWidget* menu, const QString& text, int id, bool routeItem) {
  auto* action = new QAction(text, menu);
  action->setProperty(kCommandId, id);
  if (routeItem)
    connect(action, &QAction::triggered, this, [this, id] {
      if (route_(id)) updateCommands();
    });
  announceHover(action, id);
  // Installing again only moves the filter to the front: each menu watches once.
  if (auto* owningMenu = qobject_cast<QMenu*>(menu)) owningMenu->installEventFilter(this);
  apply(action, id);
  return action;
}

void CommandActions::announceHover(QAction* action, int id) {
  connect(action, &QAction::hovered, this, [this, id] {
    if (hover_) hover_(id);
  });
}

bool CommandActions::eventFilter(QObject* watched, QEvent* event) {
  auto* menu = qobject_cast<QMenu*>(watched);
  if (!menu) return false;
  if (event->type() == QEvent::Leave || event->type() == QEvent::Hide) {
    itemUnderMouse_ = nullptr;
  } else if (event->type() == QEvent::MouseMove) {
    QAction* item = menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (item == itemUnderMouse_) return false;
    itemUnderMouse_ = item;
    // Enabled items announce themselves through their hover signal.
    if (item && !item->isEnabled() && hover_)
      if (const int id = commandIdOf(item)) hover_(id);
  }
  return false;
}

void CommandActions::updateCommands() {
  // A rule may hand the current tool on (a GIS tool without its map gives way to Pan); the buttons
  // already passed then take their marks again, so that one tool shows checked after the pass.
  const int tool = tnGetCurrentTool();
  for (const auto& [id, action] : commands_) apply(action, id);
  if (tnGetCurrentTool() == tool) return;
  for (const auto& [id, action] : commands_) apply(action, id);
}

void CommandActions::updateMenu(QMenu* menu) {
  // A menu opened while the program is busy shows its commands greyed: they would be refused.
  const bool busy = ouIsBusy() != 0;
  for (QAction* action : menu->actions()) {
    if (QMenu* sub = action->menu()) {
      updateMenu(sub);
    } else if (const int id = commandIdOf(action)) {
      action->setEnabled(!busy);
      if (!busy) apply(action, id);
    }
  }
}

int CommandActions::commandIdOf(const QAction* action) { return action->property(kCommandId).toInt(); }

void CommandActions::apply(QAction* action, int id) {
  const CommandUiState state = cmUpdateCommand(id);
  if (state.enabled) action->setEnabled(*state.enabled);
  const std::optional<bool> mark = state.checked ? state.checked : state.radio;
  if (mark) {
    action->setCheckable(true);
    action->setChecked(*mark);
  }
  if (state.text) action->setText(QString::fromStdString(*state.text));
}
