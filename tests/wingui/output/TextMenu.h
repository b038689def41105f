/*
 * Parses a line of text into a menu tree and prints the tree back, so a test can compare menus as
 * strings after items are removed. `text` writes single spaces between items, whatever spacing was
 * parsed.
 */
#pragma once
// A menu model written as text for the menu tests: "1 - 2 [3 4]" is command 1, a separator, command 2
// and a sub-menu holding 3 and 4.
#include <memory>
#include <string>
#include <vector>

#include "wingui/output/MenuEdits.h"

namespace textmenu {

class TextMenu : public wnMenuAccess {
 public:
  struct Item {
    int command = 0;
    bool separator = false;
    std::unique_ptr<TextMenu> sub;
  };
  int itemCount() const override { return static_cast<int>(items.size()); }
  bool isSeparator(int i) const override { return items[i].separator; }
  int command(int i) const override { return items[i].command; }
  wnMenuAccess* subMenu(int i) override { return items[i].sub.get(); }
  // Erasing destroys the item's sub-menu too and moves later items down one index.
  void removeItem(int i) override { items.erase(items.begin() + i); }

  std::string text() const {
    std::string s;
    for (const Item& item : items) {
      if (!s.empty()) s += ' ';
      s += item.separator ? "-" : item.sub ? "[" + item.sub->text() + "]" : std::to_string(item.command);
    }
    return s;
  }
  std::vector<Item> items;
};

// Nested calls share `at`: the inner call steps past its ']' before returning, so the outer one
// resumes right after it. In "[3 4] 5" the 5 thus lands in the outer menu.
inline std::unique_ptr<TextMenu> parse(const std::string& text, size_t& at) {
  auto menu = std::make_unique<TextMenu>();
  while (at < text.size()) {
    const char c = text[at];
    if (c == ' ') {
      ++at;
    } else if (c == ']') {
      ++at;
      break;
    } else if (c == '[') {
      ++at;
      menu->items.push_back({0, false, parse(text, at)});
    } else if (c == '-') {
      ++at;
      menu->items.push_back({0, true, nullptr});
    } else {
      size_t used = 0;
      menu->items.push_back({std::stoi(text.substr(at), &used), false, nullptr});
      at += used;
    }
  }
  return menu;
}

inline std::unique_ptr<TextMenu> parse(const std::string& text) {
  size_t at = 0;
  return parse(text, at);
}

}  // namespace textmenu
