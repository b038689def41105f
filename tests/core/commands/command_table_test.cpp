/*
 * Cross-checks the static tables behind the user interface: main menus, pop-ups, tool bars and the
 * command table, tied together by numeric command ids. Menus are trees of MenuNode that the
 * helpers walk recursively, and lookups give null for unknown numbers or ids. The central test
 * gathers the ids used by menus and bars and demands a command row for each, apart from the window
 * commands. Others pin exact ids, texts and counts, so a deliberate change to a table has to be
 * repeated here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

#include "core/commands/CommandTable.h"
#include "core/commands/MainMenus.h"
#include "core/commands/PopupMenus.h"
#include "core/commands/ToolBars.h"

namespace {

std::vector<std::string> titles(int number) {
  std::vector<std::string> result;
  // The menu is dereferenced unchecked, so number must lie between 0 and kMainMenuCount - 1;
  // others give null.
  for (const MenuNode& popup : cmMainMenu(number)->items) result.push_back(popup.text);
  return result;
}

bool menuHas(const MenuNode& node, int id) { return cmFindMenuItem(node, id) != nullptr; }

TEST(MainMenus, EachModuleMenuHasItsTopLevelMenusAroundTheCommonOnes) {
  EXPECT_EQ(titles(0), (std::vector<std::string>{"&File", "&Edit", "&Display", "D&ata", "&TINs", "Window", "Help"}));
  EXPECT_EQ(titles(10), (std::vector<std::string>{"&File", "&Edit", "&Display", "D&ata", "&Window", "&Help"}));
  EXPECT_EQ(titles(11),
            (std::vector<std::string>{"&File", "&Edit", "&Display", "&GIS", "&Selection", "&Window", "&Help"}));
  // There are menus 0 to 11, and numbers on either side give null instead of a neighbour.
  EXPECT_EQ(cmMainMenu(12), nullptr);
  EXPECT_EQ(cmMainMenu(-1), nullptr);
}

// The letter after "&" of a top-level title; 0 for none.
char mnemonic(const std::string& title) {
  const std::size_t at = title.find('&');
  // An "&" at the very end marks no letter and counts as none. Lower case makes "&Window" and
  // "&window" compare alike: both give 'w'.
  return at == std::string::npos || at + 1 >= title.size() ? 0 : static_cast<char>(std::tolower(title[at + 1]));
}

TEST(MainMenus, AltWOpensTheWindowMenuAlone) {
  for (int number = 0; number < kMainMenuCount; ++number) {
    const std::vector<std::string> bar = titles(number);
    // At most one, not exactly one: menu 0 writes "Window" without a marked letter. If two titles
    // shared the letter, Alt+W would move between them instead of opening one.
    EXPECT_LE(std::count_if(bar.begin(), bar.end(), [](const std::string& t) { return mnemonic(t) == 'w'; }), 1)
        << ::testing::PrintToString(bar);
  }
}

TEST(MainMenus, TheTwoDifferencesOfTheCommonMenus) {
  for (int number = 0; number < kMainMenuCount; ++number) {
    SCOPED_TRACE(number);
    // The lookup is dereferenced at once, so a menu that lacks this item crashes the test rather
    // than failing it.
    EXPECT_EQ(cmFindMenuItem(*cmMainMenu(number), 37355)->text, number == 8 ? "&Delete" : "Delete");
    EXPECT_EQ(menuHas(*cmMainMenu(number), 38651), number == 10) << "1D Mesh Tools only in the 1D mesh menu";
    EXPECT_TRUE(menuHas(*cmMainMenu(number), 37440)) << "every menu can exit";
  }
  // Index 2 is the Display menu, after File and Edit, and the tool bar list is its last item.
  const MenuNode& toolbars = cmMainMenu(10)->items[2].items.back();
  ASSERT_EQ(toolbars.text, "Toolbars");
  // The extra 1D entry must follow Solid Tools directly, so the positions are checked as well as
  // the texts.
  EXPECT_EQ(toolbars.items[8].text, "Solid Tools");
  EXPECT_EQ(toolbars.items[9].text, "1D Mesh Tools");
}

TEST(CommandTable, EveryCommandOfEveryMenuBarAndPopupIsInTheTable) {
  // Ids may repeat, as the same command can sit in several menus; each occurrence is simply looked
  // up again.
  std::vector<int> ids;
  for (int number = 0; number < kMainMenuCount; ++number) cmCollectCommandIds(*cmMainMenu(number), ids);
  for (int number : cmPopupMenuNumbers()) cmCollectCommandIds(*cmPopupMenu(number), ids);
  for (const ToolBarDef& bar : cmFrameToolBars())
    for (const ToolButtonDef& button : bar.buttons)
      if (button.id) ids.push_back(button.id);
  for (int id : ids) {
    // This range must be absent from the table, so giving one of these ids a row fails here.
    if (id >= kCommandCascade && id <= kCommandTile) {
      EXPECT_EQ(cmFindCommand(id), nullptr) << "the MDI area runs the window commands";
      continue;
    }
    EXPECT_NE(cmFindCommand(id), nullptr) << id;
  }
  EXPECT_EQ(cmFindCommand(12345), nullptr);
}

TEST(CommandTable, KindsOfTheCommandsWithLogicOfTheirOwn) {
  int tools = 0;
  // The comparison adds 1 for each tool row, so a new tool command changes the expected total.
  for (const CommandRow& row : cmCommandTable()) tools += row.kind == CommandKind::Tool;
  EXPECT_EQ(tools, 92);
  EXPECT_EQ(cmFindCommand(37839)->kind, CommandKind::Forward) << "drawing order runs a command, never a tool";
  EXPECT_EQ(cmFindCommand(33024)->kind, CommandKind::Tool);
  EXPECT_EQ(cmFindCommand(40331)->kind, CommandKind::Tool);
  EXPECT_EQ(cmFindCommand(37772)->kind, CommandKind::ModuleButton);
  EXPECT_EQ(cmFindCommand(37764)->kind, CommandKind::NextModule);
  // These ids do have a row, so a lookup succeeds; it is the kind that sets them apart. Code that
  // tests just for null would take them for ordinary commands.
  for (int id : {37238, 37930, 38154, 38280, 38395, 38397})
    EXPECT_EQ(cmFindCommand(id)->kind, CommandKind::NoCommandEntry) << id;
  EXPECT_EQ(cmFindCommand(37445)->text, "New");
  EXPECT_EQ(cmFindCommand(32800)->text, "Pan") << "a tool-bar-only command takes its tip";
}

TEST(CommandTable, ModuleButtonsAndTheModuleStep) {
  // Buttons 32769 to 32778 stand for modules 0 to 9, as 32778 - 32769 = 9. Module 10 has an id
  // outside that run, and 32779, just past it, belongs to no module.
  EXPECT_EQ(cmModuleOfButton(32769), 0);
  EXPECT_EQ(cmModuleOfButton(32778), 9);
  EXPECT_EQ(cmModuleOfButton(37772), 10);
  EXPECT_EQ(cmModuleOfButton(32779), -1);
  EXPECT_EQ(cmButtonOfModule(11), 0) << "the 1D mesh has no button";
  // The step cycles through modules 0 to 9. Modules 10 and 11 are outside the cycle and lead back
  // to 0.
  const std::pair<int, int> steps[]{{0, 1}, {1, 2}, {8, 9}, {9, 0}, {10, 0}, {11, 0}};
  for (auto [from, to] : steps) EXPECT_EQ(cmNextModule(from), to) << from;
}

TEST(ToolBars, DynamicPaletteByPaletteNumber) {
  // Palettes without a bar, including the gap at 16 and numbers out of range, give an empty name
  // rather than a failure.
  const std::pair<int, const char*> cases[]{{1, "TB_DYNTOOLS_TIN"}, {11, "TB_DYNTOOLS_3DG"}, {15, "TB_DYNTOOLS_GIS"},
                                            {17, "TB_DYNTOOLS_1DM"}, {0, ""}, {16, ""}, {18, ""}, {19, ""}, {-1, ""}};
  for (auto [palette, name] : cases) EXPECT_EQ(cmDynamicToolBarName(palette), name) << palette;
  ASSERT_NE(cmFindToolBar("TB_DYNTOOLS_3DG_B"), nullptr);
  EXPECT_EQ(cmFindToolBar("TB_DYNTOOLS_3DG_B")->buttons.size(), cmFindToolBar("TB_DYNTOOLS_3DG")->buttons.size());
  EXPECT_EQ(cmFrameToolBars().size(), 17u) << "four fixed bars and thirteen module bars";
}

TEST(PopupMenus, ListsByNumber) {
  ASSERT_NE(cmPopupMenu(kPopupNothingSelected), nullptr);
  EXPECT_TRUE(menuHas(*cmPopupMenu(kPopupNothingSelected), 37928)) << "New > TIN...";
  // The same count as the frame tool bars, so a bar added there needs an entry here too.
  EXPECT_EQ(cmPopupMenu(kPopupToolBarList)->items.size(), 17u);
  EXPECT_EQ(cmPopupMenu(558), nullptr);
}

// An item named like one of the display commands runs that command in every pop-up.
void expectDisplayCommandsMatchTheirTexts(const MenuNode& node, int number) {
  // Texts are compared whole, so an item with extra words or an "&" in its name is not covered by
  // this check.
  static const std::pair<const char*, int> kDisplayCommands[] = {{"Hide", 37317}, {"Show", 37332}, {"Isolate", 37318}};
  for (const MenuNode& item : node.items) {
    // A sub-menu runs no command itself, so its items are checked instead.
    if (item.isPopup()) {
      expectDisplayCommandsMatchTheirTexts(item, number);
      continue;
    }
    for (const auto& [text, id] : kDisplayCommands)
      if (item.text == text) {
        // The check does not stop at a mismatch, so one run reports them all with their menu
        // numbers.
        EXPECT_EQ(item.id, id) << "menu " << number << " \"" << text << "\"";
      }
  }
}

TEST(PopupMenus, HideShowAndIsolateRunTheirOwnCommands) {
  for (int number : cmPopupMenuNumbers()) expectDisplayCommandsMatchTheirTexts(*cmPopupMenu(number), number);
  EXPECT_TRUE(menuHas(*cmPopupMenu(575), 37318)) << "the 3D grid's material zones can be isolated";
}

}  // namespace
