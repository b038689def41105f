/*
 * Merges the commands of menus, tool bars, accelerators and update rules into one table, built on
 * first use and sorted by id. buildTable feeds the sources to TableBuilder in order of preference
 * for the text, and kindOf decides a row's kind from its id. cmFindCommand then searches the
 * sorted rows.
 */
#include "core/commands/CommandTable.h"

#include <algorithm>
#include <array>
#include <map>

#include "core/commands/Accelerators.h"
#include "core/commands/MainMenus.h"
#include "core/commands/PopupMenus.h"
#include "core/commands/ToolBars.h"
#include "core/commands/UpdateRules.h"
#include "core/shell/CurrentModule.h"

namespace {

// The position is the module number: 32769 is module 0 and 37772 is module 10, so reordering
// changes which module a button selects.
constexpr std::array<int, 11> kModuleButtons{32769, 32770, 32771, 32772, 32773, 32774,
                                             32775, 32776, 32777, 32778, 37772};
constexpr int kNextModule = 37764;
// Items whose ids have no command entry: choosing them does nothing.
constexpr std::array<int, 6> kWithoutCommand{37238, 37930, 38154, 38280, 38395, 38397};
// The drawing-order buttons sit on a tool palette but run commands.
constexpr std::array<int, 4> kDrawingOrder{37839, 37840, 37841, 37843};
// Commands without a menu item or tool tip of their own: the axis buttons, which run the view
// commands, and four keyboard- or program-only commands.
constexpr std::array<int, 7> kUnlisted{32832, 32834, 32835, 37122, 37707, 37824, 38429};

bool isWindowCommand(int id) { return id >= kCommandCascade && id <= kCommandTile; }

template <std::size_t N>
bool contains(const std::array<int, N>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The first match wins. An id that matches no test is forwarded, so an ordinary new command needs
// a handler but no entry here.
CommandKind kindOf(int id) {
  if (cmModuleOfButton(id) >= 0) return CommandKind::ModuleButton;
  if (id == kNextModule) return CommandKind::NextModule;
  if (contains(kWithoutCommand, id)) return CommandKind::NoCommandEntry;
  if (cmIsToolShape(cmUpdateShape(id)) && !contains(kDrawingOrder, id)) return CommandKind::Tool;
  return CommandKind::Forward;
}

class TableBuilder {
 public:
  void add(int id, const std::string& text) {
    if (isWindowCommand(id)) return;
    // The first source to name an id makes its row; a later one only fills in an empty text. 37291
    // keeps "Horizons -> Solids" from MAINMENU0 although MAINMENU1 has "Horizons -> Solids...".
    auto [row, added] = rows_.try_emplace(id, CommandRow{id, text, kindOf(id)});
    if (!added && row->second.text.empty()) row->second.text = text;
  }
  void addMenu(const MenuNode& node) {
    if (node.isSeparator()) return;
    if (!node.isPopup()) return add(node.id, node.text);
    for (const MenuNode& item : node.items) addMenu(item);
  }
  std::vector<CommandRow> rows() const {
    std::vector<CommandRow> table;
    // The map yields its ids in ascending order, which the binary search in cmFindCommand relies
    // on.
    for (const auto& [id, row] : rows_) table.push_back(row);
    return table;
  }

 private:
  std::map<int, CommandRow> rows_;
};

std::vector<CommandRow> buildTable() {
  TableBuilder builder;
  for (int number = 0; number < kMainMenuCount; ++number) builder.addMenu(*cmMainMenu(number));
  for (int number : cmPopupMenuNumbers()) builder.addMenu(*cmPopupMenu(number));
  for (const ToolBarDef& bar : cmFrameToolBars())
    for (const ToolButtonDef& button : bar.buttons)
      if (button.id != 0) builder.add(button.id, button.tip);
  for (const AcceleratorDef& key : cmAccelerators()) builder.add(key.id, "");
  for (int id : kUnlisted) builder.add(id, "");
  // Last and without text, so that ids known only from their update entry still get a row.
  for (int id : cmIdsWithUpdateEntry()) builder.add(id, "");
  return builder.rows();
}

}  // namespace

const std::vector<CommandRow>& cmCommandTable() {
  static const std::vector<CommandRow> table = buildTable();
  return table;
}

const CommandRow* cmFindCommand(int id) {
  const auto& table = cmCommandTable();
  const auto found = std::lower_bound(table.begin(), table.end(), id,
                                      [](const CommandRow& row, int wanted) { return row.id < wanted; });
  // lower_bound stops at the first id not below the wanted one, so equality still has to be
  // tested.
  return found != table.end() && found->id == id ? &*found : nullptr;
}

int cmModuleOfButton(int id) {
  const auto found = std::find(kModuleButtons.begin(), kModuleButtons.end(), id);
  return found == kModuleButtons.end() ? -1 : static_cast<int>(found - kModuleButtons.begin());
}

int cmButtonOfModule(int module) {
  return module >= 0 && module < static_cast<int>(kModuleButtons.size()) ? kModuleButtons[static_cast<size_t>(module)]
                                                                         : 0;
}

int cmNextModule(int module) {
  if (module >= MODULE_TIN && module < MODULE_MAP) return module + 1;
  return MODULE_TIN;
}
