/*
 * Starts the whole program and checks its main menu bar and what hangs on it: menu edits by
 * position, merged menus, run-time commands, status bar prompts, the timer routine, tool bar
 * layout and plot windows. Menu places are pairs of pop-up and position, both counted from 0, and
 * the fixture's helpers turn a place into an action or a command into a place. The tests call the
 * ou... and wn... functions and then look at the Qt widgets to see the effect. Menu requests,
 * callbacks and the busy state lie outside the fixture, so they are reset at set-up or put back
 * within a test.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <set>

#include "RunningProgramFixture.h"
#include "app/shell/ApplicationMain.h"
#include "platform/BusyState.h"
#include "platform/UserInterface.h"
#include "uikit/ui/DialogZELT.h"
#include "wingui/os/TextTables.h"
#include "plots/widget/ui/PlotWidget.h"
#include "plots/widget/ui/PlotWindows.h"
#include "wingui/output/MainFrameRequests.h"
#include "wingui/output/MenuCallbacks.h"
#include "wingui/output/MenuPrompts.h"
#include "wingui/output/ui/MenuBar.h"
#include "wingui/output/ui/MenuPositions.h"
#include "wingui/output/ui/PopupMenus.h"
#include "wingui/output/ui/PopupChooser.h"

namespace {

constexpr int kEditDelete = 37355, kEditSelectAll = 37358, kEditUnselectAll = 37362;
constexpr int kFileExit = 37440, kPreferences = 37348;
constexpr int kEditMenu = 1;
constexpr int kUnhandled = 39990;  // in no table: the frame has nothing to run for it

// Resets the remembered main menu number and the menu callbacks before each test, so that neither
// a skipped repeat request nor a taken run-time id comes from the test before.
class MenuPositionsTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    ouResetMainMenuRequest();
    ouResetMenuCallbacks();
  }
  QMenuBar* bar() { return app->frame()->menuBar(); }
  // Goes from place to command id, then from id to action. It gives null when the place is not
  // found, and since the id does the final search, two items sharing a command cannot be told
  // apart.
  QAction* item(int popup, int position) {
    int command = 0;
    if (!ouFindMenuPosition(&command, &popup, &position, false, nullptr)) return nullptr;
    return ouFindCommandAction(bar(), command);
  }
  // Packs a place into one number: pop-up 1, position 0 gives 100, and -1 with -1 gives -101 for a
  // command in no menu. It stays unambiguous while positions are below 100.
  static int code(int command) {
    int popup = 0, position = 0;
    ouFindMenuPosition(&command, &popup, &position, true, nullptr);
    return popup * 100 + position;
  }
};

TEST_F(MenuPositionsTest, TheProgramsMenuBarIsNumberedFromItsFirstPopUp) {
  start({"zelt"});
  // The graphics window is a maximised child: Qt shows its buttons beside the bar, not in it.
  EXPECT_EQ(code(kEditDelete), 100);
  EXPECT_EQ(code(kEditSelectAll), 101);
  // The division drops the position and checks the pop-up only. A missing command would give -101
  // / 100 = -1 and still fail.
  EXPECT_EQ(code(kFileExit) / 100, 0);
  EXPECT_EQ(code(kUnhandled), -101) << "-1 and -1 for a command in no menu";
}

TEST_F(MenuPositionsTest, MainMenuRequestsLoadOnlyNewNumbersAndFailForMissingMenus) {
  start({"zelt"});
  CMainKVXFrame* frame = app->frame();
  QMenuBar* before = bar();
  const int current = frame->currentMainMenu();
  EXPECT_EQ(frame->LoadMainMenu(1000), 1);
  EXPECT_EQ(bar(), before) << "a number without a menu keeps the menu";
  EXPECT_EQ(frame->currentMainMenu(), current);

  EXPECT_EQ(ouSetMainMenu(5, false), 0);
  EXPECT_EQ(frame->currentMainMenu(), 5);
  // Loads menu 2 directly on the frame, past ouSetMainMenu, whose remembered number stays 5. The
  // next unforced request for 5 is therefore skipped although the frame shows 2.
  frame->LoadMainMenu(2);
  EXPECT_EQ(ouSetMainMenu(5, false), 0);
  EXPECT_EQ(frame->currentMainMenu(), 2) << "the number already asked for sends nothing";
  EXPECT_EQ(ouSetMainMenu(5, true), 0);
  EXPECT_EQ(frame->currentMainMenu(), 5) << "forced, it loads again";
  EXPECT_EQ(ouSetMainMenu(1000, true), 1);
  EXPECT_EQ(frame->currentMainMenu(), 5);
  EXPECT_EQ(ouGetSavedMenu(), bar());
}

// The command ids of the items, in every sub-menu, that show a picture.
void collectPictured(const QWidget* menu, std::set<int>& ids) {
  // An item that opens a sub-menu is only descended into, so a picture of its own is not counted.
  // The set folds a command found in several menus into one entry.
  for (const QAction* item : menu->actions()) {
    if (const QMenu* sub = item->menu())
      collectPictured(sub, ids);
    else if (!item->icon().isNull())
      ids.insert(item->property("commandId").toInt());
  }
}

TEST_F(MenuPositionsTest, EveryMainMenuShowsPicturesBesideTheSameNineteenCommandsOnly) {
  start({"zelt"});
  const std::set<int> pictured{37315, 37317, 37318, 37321, 37322, 37324, 37332, 37349, 37352, 37355,
                               37445, 37447, 37448, 37450, 37716, 37717, 37718, 37720, 37868};
  for (int number = 0; number <= 11; ++number) {
    ASSERT_EQ(app->frame()->LoadMainMenu(number), 0) << number;
    std::set<int> shown;
    collectPictured(bar(), shown);
    // Comparing whole sets catches a picture that is missing as well as one too many.
    EXPECT_EQ(shown, pictured) << "MAINMENU" << number;
  }
}

TEST_F(MenuPositionsTest, PositionEditsActOnTheNumberedPopUp) {
  start({"zelt"});
  const int count = ouMenuItemCount(kEditMenu);
  ASSERT_GT(count, 3);
  EXPECT_EQ(ouMenuItemCount(99), -1);

  EXPECT_EQ(ouInsertMenuItem(kEditMenu, 1, "-", 0, nullptr), 0);
  // The insert returns the command id, which is 0 for a separator, and 0 is also the answer for a
  // missing pop-up. Only this look at the place shows that the separator went in.
  EXPECT_EQ(ouIsSeparatorAt(kEditMenu, 1), 1);
  EXPECT_EQ(ouIsSeparatorAt(kEditMenu, 0), 0);
  EXPECT_EQ(ouInsertMenuItem(kEditMenu, 500, "Late Item", kUnhandled, nullptr), kUnhandled);
  EXPECT_EQ(ouMenuItemCount(kEditMenu), count + 2);
  // The separator made the count n + 1, so the appended item has the position n + 1. With four
  // items at first, that is position 5 and code 105.
  EXPECT_EQ(code(kUnhandled), 100 + count + 1) << "a position beyond the end appends";
  EXPECT_EQ(ouInsertMenuItem(99, 0, "Nowhere", kUnhandled, nullptr), 0);

  EXPECT_EQ(ouCheckMenuItemAt(kEditMenu, 0, true), 1);
  EXPECT_TRUE(item(kEditMenu, 0)->isChecked());
  EXPECT_EQ(ouCheckMenuItemAt(kEditMenu, 1, true), 0) << "a separator has no command";
  EXPECT_EQ(ouGrayMenuItemAt(kEditMenu, 0), 1);
  EXPECT_FALSE(item(kEditMenu, 0)->isEnabled());
  EXPECT_EQ(ouEnableMenuItemAt(kEditMenu, 0), 1);
  EXPECT_TRUE(item(kEditMenu, 0)->isEnabled());
  EXPECT_EQ(ouEnableMenuItemAt(99, 0), 0);

  // Delete, separator, Select All, Unselect All: a radio range over the three commands.
  EXPECT_EQ(ouCheckMenuRadioAt(kEditMenu, 0, 3, 5), 0) << "outside the range: nothing done";
  // The mark set by ouCheckMenuItemAt above must survive the refused radio call.
  EXPECT_TRUE(item(kEditMenu, 0)->isChecked());
  // The radio call returns 0 here as it did when it refused, so the three marks below are what
  // tell success from refusal.
  EXPECT_EQ(ouCheckMenuRadioAt(kEditMenu, 0, 3, 2), 0);
  EXPECT_FALSE(item(kEditMenu, 0)->isChecked());
  EXPECT_TRUE(item(kEditMenu, 2)->isChecked());
  EXPECT_FALSE(item(kEditMenu, 3)->isChecked());
  // The separator inserted at position 1 moved Unselect All from 2 to 3.
  EXPECT_EQ(code(kEditUnselectAll), 103);

  // Empties the id texts first, so that the entry found below can only come from the call that
  // follows.
  ouResetTextTables();
  EXPECT_EQ(ouSetMenuItemIdText(kEditMenu, 0, "Deletes the selection"), 0);
  int command = 0, popup = kEditMenu, position = 0;
  ASSERT_EQ(ouFindMenuPosition(&command, &popup, &position, false, nullptr), 1);
  EXPECT_NE(ouSetIdText(command, nullptr), nullptr) << "stored under the command id";
  // With position -1 the first argument is read as a command id, not as a pop-up number.
  EXPECT_EQ(ouSetMenuItemIdText(kEditUnselectAll, -1, "By id"), 0);
  EXPECT_EQ(ouSetMenuItemIdText(99, 0, "Nowhere"), 1);
  EXPECT_EQ(ouSetMenuItemIdText(1, -1, "No such command"), 1);

  EXPECT_EQ(ouRemoveMenuItemAt(kEditMenu, 1), 1);
  EXPECT_EQ(ouIsSeparatorAt(kEditMenu, 1), 0);
  const int popUps = static_cast<int>(bar()->actions().size());
  // Position -1 removes the whole Edit pop-up from the bar. It comes last among the edits because
  // the later pop-ups move down by one.
  EXPECT_EQ(ouRemoveMenuItemAt(kEditMenu, -1), 1) << "the pop-up itself";
  EXPECT_EQ(bar()->actions().size(), popUps - 1);
  EXPECT_EQ(ouRemoveMenuItemAt(99, 0), 0);
}

// The mnemonic goes before the letter's first lower-case occurrence, else its first upper-case one.
TEST_F(MenuPositionsTest, ItemTextsAreSetByPositionWithTheirMnemonic) {
  start({"zelt"});
  const struct {
    int position;
    const char* text;
    char letter;
    const char* shown;
  } cases[] = {
      {2, "Select Everything", 'e', "S&elect Everything"},
      {2, "Select All", 'A', "Select &All"},
      {2, "Select All", 's', "&Select All"},
      {2, "Select All", 'q', "Select All"},
      {2, "Select All", 0, "Select All"},
  };
  // Each case overwrites the same item. "Select Everything" with 'e' marks the first small e,
  // while "Select All" has no small a or s, so 'A' and 's' fall back to the capitals.
  for (const auto& c : cases) {
    EXPECT_EQ(ouSetMenuItemText(kEditMenu, c.position, c.text, c.letter), 0) << c.shown;
    EXPECT_EQ(item(kEditMenu, c.position)->text().toStdString(), c.shown);
  }
  const int edit = static_cast<int>(kEditMenu);
  EXPECT_EQ(ouSetMenuItemText(edit, -1, "Changes", 'c'), 0) << "the pop-up's own item";
  EXPECT_EQ(bar()->actions().at(edit)->text().toStdString(), "&Changes");
  // Setting a text needs an existing item: 500 fails here, whereas an insert at 500 appends.
  EXPECT_EQ(ouSetMenuItemText(edit, 500, "Nowhere", 0), 1);
  EXPECT_EQ(ouSetMenuItemText(99, 0, "Nowhere", 0), 1);
}

TEST_F(MenuPositionsTest, MergedMenusCopyItemsAndJoinPopUpsByName) {
  start({"zelt"});
  ASSERT_EQ(ouSetMainMenu(1, true), 0);  // its Window menu is "&Window"
  QMenu other;
  // The name is taken from the bar itself, mnemonic sign included, so that the two pop-ups match
  // and are joined.
  QMenu* edit = other.addMenu(bar()->actions().at(kEditMenu)->text());
  edit->addAction(ouGetMenuProvider()->newCommandItem(edit, "Extra", kUnhandled));
  QMenu* tools = other.addMenu("Tools");
  tools->addAction(ouGetMenuProvider()->newCommandItem(tools, "Tool", kUnhandled + 1));
  const int editCount = ouMenuItemCount(kEditMenu);
  const int popUps = static_cast<int>(bar()->actions().size());
  int windowMenu = 0;
  while (windowMenu < popUps && bar()->actions().at(windowMenu)->text() != "&Window") ++windowMenu;
  ASSERT_LT(windowMenu, popUps);

  // The merge returns the number of pop-ups afterwards. Edit is joined to the existing one and
  // only Tools is new, hence one more.
  EXPECT_EQ(ouMergeMenu(bar(), &other, true), popUps + 1);
  EXPECT_EQ(ouMenuItemCount(kEditMenu), editCount + 1) << "merged into the Edit menu of the same name";
  // The copied item lands at the end of Edit: with three items before, it gets position 3 and code
  // 103.
  EXPECT_EQ(code(kUnhandled), 100 + editCount);
  EXPECT_EQ(bar()->actions().at(windowMenu)->text(), "Tools") << "a new pop-up goes before Window";
  EXPECT_EQ(ouMergeMenu(bar(), new QMenu(bar()), false), popUps + 1) << "an empty menu adds nothing";
}

TEST_F(MenuPositionsTest, RunTimeCommandsTakeTheFirstFreeIdAndRunTheirRoutine) {
  start({"zelt"});
  std::vector<int> ran;
  const auto record = [&ran](int id) { ran.push_back(id); };
  // The place in packed form, as code() gives it: 1 * 100 + 2 is pop-up 1, position 2.
  const int at = kEditMenu * 100 + 2;
  const int first = ouAddMenuItemWithCallback(at, "Run Script", "Script", record);
  EXPECT_EQ(first, kFirstRunTimeCommand);
  // Inserted at the same place, this item pushes "Run Script" from position 2 to 3, which is why 3
  // is the one removed below.
  EXPECT_EQ(ouAddMenuItemWithCallback(at, "Other", "", record), kFirstRunTimeCommand + 1);
  EXPECT_EQ(item(kEditMenu, 3)->text(), "Run &Script") << "the mnemonic marks its first occurrence";
  EXPECT_EQ(item(kEditMenu, 2)->text(), "Other");
  ASSERT_EQ(ouRemoveMenuItemAt(kEditMenu, 3), 1);
  EXPECT_EQ(ouAddMenuItemWithCallback(at, "Again", "x", record), kFirstRunTimeCommand) << "the freed id comes back";
  EXPECT_EQ(item(kEditMenu, 2)->text(), "Again") << "a mnemonic not in the text is left out";

  item(kEditMenu, 2)->trigger();
  // The routine receives the id of its command, so one routine can serve several items.
  EXPECT_EQ(ran, std::vector<int>{kFirstRunTimeCommand});
  ouSetBusy(true);
  // Position 3 now holds "Other". Its id is not recorded because the busy state is on when it is
  // triggered.
  item(kEditMenu, 3)->trigger();
  ouSetBusy(false);
  EXPECT_EQ(ran.size(), 1u) << "swallowed while busy";
}

TEST_F(MenuPositionsTest, AnUnhandledMenuCommandReachesTheApplicationThreadByItsPlace) {
  start({"zelt"});
  // The application thread quits on the legacy menu item 17 of pop-up 0 (File > Exit): a command the
  // frame does not know, put at that place, must reach it as that item.
  while (ouMenuItemCount(0) < kExitMenuItem) ouInsertMenuItem(0, 0, "-", 0, nullptr);
  // The separators above fill the pop-up so far that this position is not beyond the end.
  // Otherwise the item would be appended at a smaller number and not stand for the exit item.
  ASSERT_EQ(ouInsertMenuItem(0, kExitMenuItem, "Leave", kUnhandled, nullptr), kUnhandled);
  // For pop-up 0 the packed code is simply the position.
  ASSERT_EQ(code(kUnhandled), kExitMenuItem);
  QAction* leave = item(0, kExitMenuItem);

  ouSetBusy(true);
  leave->trigger();
  ouSetBusy(false);
  // A negative check can only wait a limited time: processUntil returns false when the 300 ms pass
  // without the stop being seen.
  EXPECT_FALSE(processUntil([] { return wnIsStopped() != 0; }, std::chrono::milliseconds(300)))
      << "while busy the command is swallowed";
  leave->trigger();
  EXPECT_TRUE(processUntil([] { return wnIsStopped() != 0; }));
  EXPECT_TRUE(processUntil([this] { return closed; }));
}

TEST_F(MenuPositionsTest, APopUpFromAListGivesTheChosenPosition) {
  start({"zelt"});
  QWidget* window = app->frame();
  EXPECT_EQ(ouPopupFromList(window, 10, 10, {}), -1);
  EXPECT_EQ(ouPopupFromList(nullptr, 10, 10, {"a"}), -1);
  {
    // Stands in for the user and picks position 2. The empty entry keeps its number, so "third" is
    // 2 and not 1.
    PopupChooser chooser(2);
    EXPECT_EQ(ouPopupFromList(window, -1, -1, {"first", "", "third"}), 2);
    EXPECT_EQ(chooser.shown, (std::vector<std::string>{"first", "", "third"}));
    // With -1, -1 as coordinates the menu opens at the point (10, 5) of the window, in screen
    // coordinates.
    EXPECT_EQ(chooser.shownAt, window->mapToGlobal(QPoint(10, 5)));
  }
  PopupChooser dismiss(-1);
  EXPECT_EQ(ouPopupFromList(window, 20, 20, {"only"}), -1);
}

TEST_F(MenuPositionsTest, ProgramMessagesKeepMenuPromptsOffUntilCleared) {
  start({"zelt"});
  CMainKVXFrame* frame = app->frame();
  QStatusBar* status = frame->statusBar();
  const std::string prompt = "A menu prompt";
  // The first argument is the kind of message: 1 shows it in red, 2 in black, and 0 clears the
  // pane and ignores the text.
  EXPECT_EQ(frame->SetStatusBarMessage(1, "Computing"), 1);
  EXPECT_EQ(status->currentMessage(), "Computing");
  EXPECT_EQ(status->palette().color(QPalette::WindowText), QColor(Qt::red));
  frame->SetMessageString(0, &prompt);
  EXPECT_EQ(status->currentMessage(), "Computing") << "the menu prompt waits";
  frame->SetStatusBarMessage(2, "Done");
  EXPECT_EQ(status->palette().color(QPalette::WindowText), QColor(Qt::black));
  frame->SetStatusBarMessage(0, "ignored");
  EXPECT_EQ(status->currentMessage(), "");
  // The prompt held back earlier is not shown by the clearing itself, so it has to be sent again.
  frame->SetMessageString(0, &prompt);
  EXPECT_EQ(status->currentMessage(), "A menu prompt");
}

// Moving through an open menu and closing it again: the program's message stays up; once it is
// cleared the item under the cursor shows its prompt until the menu closes.
TEST_F(MenuPositionsTest, AProgramMessageOutlastsAnOpenedMenu) {
  start({"zelt"});
  CMainKVXFrame* frame = app->frame();
  QStatusBar* status = frame->statusBar();
  QMenu* edit = bar()->actions().at(kEditMenu)->menu();
  ASSERT_NE(edit, nullptr);
  QAction* deleteItem = item(kEditMenu, 0);
  QAction* preferences = item(kEditMenu, code(kPreferences) % 100);
  ASSERT_NE(deleteItem, nullptr);
  ASSERT_NE(preferences, nullptr);
  // A greyed item shows the reason it is greyed instead of its prompt, so the item has to be
  // enabled for the prompt check below.
  ASSERT_TRUE(preferences->isEnabled());
  wnSetMenuItemPrompt(kPreferences, "Edits the preferences");
  // Opens the Edit menu and moves over Delete to Preferences, as the mouse does.
  const auto hoverToPreferences = [&] {
    bar()->setActiveAction(bar()->actions().at(kEditMenu));
    ASSERT_TRUE(processUntil([edit] { return edit->isVisible(); }));
    // Passing over Delete first makes Preferences a change of the active item, even if the menu
    // still remembers it from the time before.
    edit->setActiveAction(deleteItem);
    edit->setActiveAction(preferences);
  };
  frame->SetStatusBarMessage(1, "Computing");
  hoverToPreferences();
  EXPECT_EQ(status->currentMessage(), "Computing");
  edit->hide();
  ASSERT_TRUE(processUntil([edit] { return !edit->isVisible(); }));
  EXPECT_EQ(status->currentMessage(), "Computing");

  frame->SetStatusBarMessage(0, "");
  hoverToPreferences();
  EXPECT_EQ(status->currentMessage(), "Edits the preferences");
  edit->hide();
  EXPECT_TRUE(processUntil([status] { return status->currentMessage().isEmpty(); }))
      << "a closed menu leaves its last prompt up";
}

// The mouse moving onto a greyed item of an open menu shows why the command is greyed, as the
// enabled items show their prompts; each item entered again shows its text again.
TEST_F(MenuPositionsTest, AGreyedItemUnderTheMouseTellsWhyItIsGreyed) {
  struct Case {
    int module, id;
    const char* reason;
  };
  const Case cases[] = {
      {MODULE_3DMESH, 38692, "ADH is run outside the program, on the files File > Save writes."},
      {MODULE_GIS, 37864, "Tick GIS > Enable ArcObjects first."},
  };
  start({"zelt"});
  QStatusBar* status = app->frame()->statusBar();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    tnSetCurrentModule(c.module);
    QAction* opener = nullptr;
    QMenu* menu = nullptr;
    QAction* greyed = nullptr;
    // The search is repeated while events run, because the module's menu need not be in the bar
    // right after the module is set. Action, menu and opener are kept together from the same
    // match.
    ASSERT_TRUE(processUntil([&] {
      for (QAction* top : bar()->actions())
        for (QAction* entry : top->menu() ? top->menu()->actions() : QList<QAction*>())
          if (CommandActions::commandIdOf(entry) == c.id) {
            opener = top;
            menu = top->menu();
            greyed = entry;
          }
      return greyed != nullptr;
    })) << "the module's menu holds the command";
    bar()->setActiveAction(opener);
    ASSERT_TRUE(processUntil([menu] { return menu->isVisible(); }));
    ASSERT_FALSE(greyed->isEnabled());
    QAction* enabled = nullptr;
    for (QAction* entry : menu->actions())
      if (!enabled && entry->isEnabled() && CommandActions::commandIdOf(entry)) enabled = entry;
    // An enabled item with a command id is needed beside the greyed one, to show that the text
    // changes both ways.
    ASSERT_NE(enabled, nullptr);
    wnSetMenuItemPrompt(CommandActions::commandIdOf(enabled), "An enabled item's prompt");

    // The greyed item comes twice, so the last step shows that its reason returns after another
    // item's prompt has replaced it.
    for (QAction* entered : {greyed, enabled, greyed}) {
      const QString wanted = entered == greyed ? c.reason : "An enabled item's prompt";
      QTest::mouseMove(menu, menu->actionGeometry(entered).center());
      EXPECT_TRUE(processUntil([status, &wanted] { return status->currentMessage() == wanted; }))
          << status->currentMessage().toStdString();
    }
    // The menu must be closed before the next case switches the module and looks through the bar
    // again.
    menu->hide();
    ASSERT_TRUE(processUntil([menu] { return !menu->isVisible(); }));
  }
}

// A dialog's hints go to the prompt pane: under a program message they wait, and the empty hint of a
// dialog opening or of the mouse leaving a button leaves the message up.
TEST_F(MenuPositionsTest, DialogHintsLeaveAProgramMessageUp) {
  start({"zelt"});
  QStatusBar* status = app->frame()->statusBar();
  // The dialog is never shown: its hints are asked for directly, with 1 for a button's hint and -1
  // for the empty one.
  CDialogZELT dialog(4228, app->frame());
  userInterface().setStatusBarMessage("Computing", 1);
  dialog.ShowControlHint(1);
  dialog.ShowControlHint(-1);
  userInterface().setStatusBarPrompt({});
  EXPECT_EQ(status->currentMessage(), "Computing");
  // Only clearing the program message lets the pane take hints again, so the same call for button
  // 1 now has an effect.
  userInterface().clearStatusBarMessage();
  dialog.ShowControlHint(1);
  EXPECT_EQ(status->currentMessage(), "Click to accept all changes.");
  dialog.ShowControlHint(-1);
  EXPECT_EQ(status->currentMessage(), "");
}

TEST_F(MenuPositionsTest, TheTimerRoutineRunsUntilTakenAway) {
  start({"zelt"});
  int calls = 0;
  // The routine takes itself away from within its third call, so replacing the callback has to
  // work while it is running.
  ouSetTimerCallback([&calls] {
    if (++calls == 3) ouSetTimerCallback({});
  });
  ASSERT_TRUE(processUntil([&calls] { return calls >= 3; }));
  // A second routine that sees three more ticks proves the first one no longer runs.
  int probeCalls = 0;
  ouSetTimerCallback([&probeCalls] { ++probeCalls; });
  ASSERT_TRUE(processUntil([&probeCalls] { return probeCalls >= 3; }));
  // The probe holds a reference to a local variable and must be taken away before the test ends.
  ouSetTimerCallback({});
  EXPECT_EQ(calls, 3);

  std::string old;
  // One call sets the new title and hands back the old one. With a null title, as below, it only
  // reads.
  ouGetMainWindowTitle("Title for the test", &old);
  EXPECT_FALSE(old.empty());
  ouGetMainWindowTitle(nullptr, &old);
  EXPECT_EQ(old, "Title for the test");
}

TEST_F(MenuPositionsTest, TheToolBarLayoutComesBackOnTheNextStart) {
  start({"zelt"});
  QToolBar* macros = app->frame()->toolBar("TB_MACROS");
  ASSERT_NE(macros, nullptr);
  app->frame()->addToolBar(Qt::BottomToolBarArea, macros);
  // True when the bar is hidden now, so the visibility is flipped whatever it was at the start. A
  // layout that was not restored would then differ.
  const bool shown = macros->isHidden();
  macros->setVisible(shown);
  app->frame()->close();
  ASSERT_TRUE(processUntil([this] { return closed; }));
  // The first program must be gone before the second starts. The flag is cleared after it, since
  // it still says that the first window closed.
  app.reset();
  closed = false;

  start({"zelt"});
  // The earlier pointer belonged to the first program's frame, so the tool bar is looked up anew.
  macros = app->frame()->toolBar("TB_MACROS");
  EXPECT_EQ(app->frame()->toolBarArea(macros), Qt::BottomToolBarArea);
  EXPECT_EQ(!macros->isHidden(), shown);
}

TEST_F(MenuPositionsTest, TheMenuBarIsMeasuredUpdatedAndTakenAway) {
  start({"zelt"});
  CMainKVXFrame* frame = app->frame();
  EXPECT_EQ(ouHasNoMenu(), 0);
  EXPECT_GT(ouMenuBarHeight(), 0);
  QAction* preferences = ouFindCommandAction(frame->menuWidget(), kPreferences);
  ASSERT_NE(preferences, nullptr);
  preferences->setEnabled(false);
  ouUpdateMenuItems(nullptr);
  EXPECT_TRUE(preferences->isEnabled()) << "the command's own rule enables it again";

  // A QPointer turns null when its object is destroyed, which lets the test see the deletion
  // without touching a dead bar.
  QPointer<QWidget> removed = frame->menuWidget();
  EXPECT_EQ(ouRemoveMenuBar(), 0);
  EXPECT_EQ(frame->menuWidget(), nullptr);
  EXPECT_EQ(ouGetSavedMenu(), nullptr);
  EXPECT_EQ(ouHasNoMenu(), 1);
  EXPECT_EQ(ouMenuBarHeight(), 0);
  // Qt carries out deleteLater() through a deferred event. Sending those events here makes the
  // deletion happen before the check.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(removed.isNull()) << "the bar is destroyed";
  EXPECT_EQ(ouRemoveMenuBar(), 0) << "nothing left to remove";
  // The number asked for is the one the frame already has, so the request is forced to keep it
  // from being skipped as a repeat.
  ASSERT_EQ(ouSetMainMenu(frame->currentMainMenu(), true), 0);
  EXPECT_EQ(ouHasNoMenu(), 0) << "the next main menu brings a bar back";
}

TEST_F(MenuPositionsTest, TheActivePlotWindowIsNamedByItsPlotIdAndRegistryId) {
  start({"zelt"});
  int sub = 0;
  EXPECT_EQ(ouGetActivePlotWindow(&sub), 0) << "the main graphics window is no plot window";
  EXPECT_EQ(sub, -1);
  CPlotWidget* chart = wnCreatePlotWindow(0, "Heads", 42, -1, nullptr, nullptr, false);
  ASSERT_NE(chart, nullptr);
  // A new window becomes active only as events are processed, so its plot id 42 is waited for.
  ASSERT_TRUE(processUntil([] { return ouGetActivePlotWindow(nullptr) == 42; }));
  ouGetActivePlotWindow(&sub);
  EXPECT_EQ(sub, chart->ChartId());
  EXPECT_EQ(wnClosePlotWindow(sub), 1) << "the second number closes the window";
  // Each pass fills sub again. The wait ends when the answer is back to 0 and -1, the state with
  // no plot window active.
  EXPECT_TRUE(processUntil([&sub] { return ouGetActivePlotWindow(&sub) == 0 && sub == -1; }));
}

}  // namespace
