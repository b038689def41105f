#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "wingui/output/MenuEdits.h"

namespace {

// A menu model written as text: "1 - 2 [3 4]" is command 1, a separator, command 2 and a sub-menu
// holding 3 and 4.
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

std::unique_ptr<TextMenu> parse(const std::string& text, size_t& at) {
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

std::unique_ptr<TextMenu> parse(const std::string& text) {
  size_t at = 0;
  return parse(text, at);
}

TEST(MenuEdits, SeparatorsNeverDoubleLeadOrTrail) {
  struct Case {
    const char* menu;
    std::vector<int> hide;
    const char* result;
  } cases[] = {
      {"1 - 2 - 3", {2}, "1 - 3"},          // the only command between two separators
      {"1 - 2 3", {1}, "2 3"},              // first command before a separator
      {"1 2 - 3", {3}, "1 2"},              // last command after a separator
      {"1 2 3", {2}, "1 3"},
      {"1 - 2 - 3", {9}, "1 - 2 - 3"},      // not in the menu
      {"1 - [2 - 3] 4", {3}, "1 - [2] 4"},  // in a sub-menu
      {"1 - 2 - 3", {2, 1}, "3"},
      {"1", {1}, ""},
  };
  for (const Case& c : cases) {
    auto menu = parse(c.menu);
    ouRemovePopupCommands(*menu, c.hide);
    EXPECT_EQ(menu->text(), c.result) << c.menu;
  }
}

TEST(MenuEdits, MenuBarLosesSubMenusLeftEmpty) {
  auto bar = parse("[1 - 2] [3 4] [5]");
  wnRemoveMenuCommandsFrom(*bar, {3, 4, 2});
  EXPECT_EQ(bar->text(), "[1] [5]");
  // A popup keeps its empty sub-menus; only the menu bar tidies them away.
  auto popup = parse("1 [2]");
  ouRemovePopupCommands(*popup, {2});
  EXPECT_EQ(popup->text(), "1 []");
}

TEST(MenuEdits, FindsCommandsDepthFirst) {
  auto menu = parse("1 [2 [3]] 4");
  const wnMenuPlace place = wnFindMenuCommand(*menu, 3);
  ASSERT_NE(place.menu, nullptr);
  EXPECT_EQ(place.position, 0);
  EXPECT_EQ(place.parentPosition, 1);
  EXPECT_EQ(wnFindMenuCommand(*menu, 4).position, 2);
  EXPECT_EQ(wnFindMenuCommand(*menu, 7).menu, nullptr);
}

}  // namespace
