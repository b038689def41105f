#pragma once
// Right-click menus built from a list of texts: "SEPARATOR" is a separator; a text holding
// "SUB_MENU" starts a submenu ("SUB_MENU 9 New": the next nine texts under the title New); any
// other text is a command. Entry i of the list gets the command id i + 1, the submenu's own text too.
#include <optional>
#include <string>
#include <vector>

struct MenuEntry {
  enum Kind { Command, Separator, Submenu } kind = Command;
  std::string text;
  int id = 0;  // list position + 1; for a resource menu, the main frame's command id
  std::vector<MenuEntry> children;
  bool enabled = true;
  std::optional<bool> checked = std::nullopt;  // a check mark shown or cleared; none: the item has no mark
};

std::vector<MenuEntry> ptBuildTextMenu(const std::vector<std::string>& texts);
