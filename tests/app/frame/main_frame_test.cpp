/*
 * Exercises the main frame of the running program through the same actions, menus and windows a
 * user reaches, and compares what appears with the command tables. A frame test starts the
 * program, triggers a command, and lets processUntil run the event loop until the result shows,
 * because much of the work happens only when the loop turns. Answers to dialogs and popups are
 * registered before the step that opens them. The module, the tool, the busy state and the command
 * handlers are shared by the whole program, so several tests put back what they changed. The last
 * two tests need no running program and drive CommandActions on a plain widget.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QThread>
#include <QToolBar>
#include <QToolButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>

#include "RunningProgramFixture.h"
#include "app/frame/ui/CMainKVXFrame.h"
#include "app/frame/ui/CommandActions.h"
#include "app/shell/ApplicationMain.h"
#include "app/shell/ui/CMdiApp.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "app/ui/graphics/SurfaceFormat.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/CommandTable.h"
#include "core/commands/MainMenus.h"
#include "core/commands/MenuNode.h"
#include "core/commands/ToolBars.h"
#include "core/commands/UpdateRules.h"
#include "core/prefs/Preferences.h"
#include "core/prefs/ui/CDlgPreferences.h"
#include "edit/selection/SelectionInfo.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "data/tree/ExplorerMenus.h"
#include "gis/images/ImageList.h"
#include "platform/BusyState.h"
#include "platform/Profile.h"
#include "plots/widget/ui/PlotWindows.h"
#include "wingui/events/EventQueue.h"
#include "wingui/events/EventWait.h"
#include "wingui/os/GuiThreadCall.h"
#include "wingui/redraw/DisplayDirty.h"
#include "wingui/redraw/RedrawRequests.h"
#include "wingui/startup/LayerStartup.h"
#include "wingui/windows/WindowRecords.h"

namespace {

class MainFrameTest : public RunningProgramFixture {
 protected:
  // Goes from module to command id to action, so a test names the module and never the id of its
  // button.
  QAction* moduleButton(int module) { return command(cmButtonOfModule(module)); }
  // Presses the button with the given text in the next question box, once it is up.
  static void answerLater(const QString& text, QString* seen) {
    // Only registers the answer, so it has to be called before the step that raises the box. The
    // lambda keeps the pointer, and the caller's string must therefore live until the box has been
    // answered.
    whenModal([text, seen](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      // A failed ASSERT here leaves only this lambda, not the test that registered it.
      ASSERT_NE(box, nullptr);
      *seen = box->text();
      // Button texts carry a mnemonic mark, so "&Cancel" is compared as "Cancel". The box's text
      // is stored before the click, since the click ends the box.
      for (QAbstractButton* b : box->buttons())
        if (b->text().remove('&') == text) b->click();
    });
  }
};

// Covers the start switch and the busy gate together: the same button is pressed once while busy
// and once after, and only the second press may change the module.
TEST_F(MainFrameTest, OpensInTheModuleOfTheSwitchAndGatesCommandsWhileBusy) {
  start({"zelt", "-dm", "3dgrid"});
  EXPECT_EQ(tnGetCurrentModule(), MODULE_3DGRID);
  EXPECT_TRUE(moduleButton(MODULE_3DGRID)->isChecked());

  ouSetBusy(true);
  // Qt flips a checkable action by itself when it is triggered, so the checks below also prove
  // that the marks still name the module in force after the swallowed command.
  moduleButton(MODULE_MAP)->trigger();
  EXPECT_EQ(tnGetCurrentModule(), MODULE_3DGRID) << "a command while busy is swallowed";
  EXPECT_TRUE(moduleButton(MODULE_3DGRID)->isChecked());
  EXPECT_FALSE(moduleButton(MODULE_MAP)->isChecked());
  ouSetBusy(false);
  moduleButton(MODULE_MAP)->trigger();
  EXPECT_EQ(tnGetCurrentModule(), MODULE_MAP) << "and is not run later either, only when given again";
}

// The call is made from a second thread and has to come back with a value computed on this one: 42
// if the lambda ran on the UI thread, -1 if it ran anywhere else.
TEST_F(MainFrameTest, ACallFromTheApplicationThreadReturnsTheUiThreadsResult) {
  start({"zelt"});
  QThread* uiThread = QThread::currentThread();
  auto call = std::async(std::launch::async, [uiThread] {
    return ouCallInGuiThread([uiThread] { return QThread::currentThread() == uiThread ? 42 : -1; });
  });
  // The UI thread must keep handling events while it waits. A plain call.get() here would block
  // the very thread that has to run the lambda, and neither side would go on.
  ASSERT_TRUE(processUntil([&] { return call.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
  EXPECT_EQ(call.get(), 42);
  EXPECT_EQ(ouCallInGuiThread([] { return 7; }), 7) << "on the UI thread it runs directly";
}

// Runs both ways out in one program: first a close with a modified project that is cancelled, then
// Exit with the flags cleared. The second half depends on the first leaving the program alive.
TEST_F(MainFrameTest, TheQuitQuestionComesOnlyForAModifiedProjectAndCancelKeepsTheProgram) {
  start({"zelt"});
  // One flag of one part is enough to mark the whole project as modified, which the title shows
  // with its trailing star.
  setProjectModifiedFlags(PM_MODFLOW, 1);
  EXPECT_TRUE(app->frame()->windowTitle().endsWith(" *"));

  QString seen;
  answerLater("Cancel", &seen);
  app->frame()->close();
  // Waits for two things: the box has been read, and the application thread is again waiting for
  // commands. Checking earlier could look at the program while the cancelled quit is still being
  // handled.
  ASSERT_TRUE(processUntil([&] { return !seen.isEmpty() && (wnWaitFlags() & WN_WAIT_COMMANDS); }));
  EXPECT_EQ(seen, "Do you want to save the changes you made to the project before quitting KVX?");
  EXPECT_FALSE(wnIsStopped());
  EXPECT_TRUE(app->frame()->isVisible());

  // Clears the flags of every part at once; a single one left set would bring the question back.
  setProjectModifiedFlags(PM_ALL, 0);
  EXPECT_FALSE(app->frame()->windowTitle().endsWith(" *"));
  triggerWhenAccepted(37440);
  EXPECT_TRUE(processUntil([this] { return closed; })) << "no question for an unmodified project";
  EXPECT_TRUE(wnIsStopped());
}

// Exit chosen in the moment the application thread's wait stops taking events (the frame has let
// the command through, the queue no longer accepts) is kept for the next wait, not dropped.
TEST_F(MainFrameTest, ExitChosenAsTheWaitStopsTakingEventsStillQuits) {
  start({"zelt"});
  ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
  // Makes the narrow moment by hand. The frame was found ready just before, the command is
  // triggered while the queue refuses events, and the queue is opened again before the loop gets
  // to run.
  wnSetAccepting(false);
  command(37440)->trigger();
  wnSetAccepting(true);
  EXPECT_TRUE(processUntil([this] { return closed; }, std::chrono::seconds(3))) << "the Exit request was lost";
  EXPECT_TRUE(wnIsStopped());
}

// Work that leaves the display dirty is flushed when the loop wakes, and the coordinate bar's fields
// are refreshed with it.
TEST_F(MainFrameTest, FlushingADirtyDisplayRefreshesTheCoordinateBar) {
  start({"zelt"});
  int refreshes = 0;
  // Puts a counter in the place of the coordinate bar, so a refresh can be seen without reading
  // the fields.
  ewSetXYZFBarHost([&refreshes](const XYZFInfo&) { ++refreshes; });
  SetDisplayDirty(true);
  wnPostMenuSelection(0, kExitMenuItem + 1);  // any item but Exit only wakes the loop
  // Both conditions are needed: the count shows that the bar was refreshed, the cleared flag that
  // the display itself was flushed.
  EXPECT_TRUE(processUntil([&] { return refreshes > 0 && !IsDisplayDirty(); }));
  EXPECT_FALSE(wnIsStopped());
}

// Keeps the mnemonic marks in the titles, because expectedTitles takes the table's texts with
// theirs.
std::vector<std::string> menuTitles(QMenuBar* bar) {
  std::vector<std::string> titles;
  for (QAction* action : bar->actions()) titles.push_back(action->text().toStdString());
  return titles;
}

// Reads the expected titles from the menu table, so a change to a menu in the table needs no
// change here.
std::vector<std::string> expectedTitles(int number) {
  std::vector<std::string> titles;
  for (const MenuNode& popup : cmMainMenu(number)->items) titles.push_back(popup.text);
  return titles;
}

// Leaves separators out, as paletteIds does, so the two lists can be compared item by item in
// order.
std::vector<int> buttonIds(QToolBar* bar) {
  std::vector<int> ids;
  for (QAction* action : bar->actions())
    if (!action->isSeparator()) ids.push_back(CommandActions::commandIdOf(action));
  return ids;
}

// Follows the chain from module to palette number to tool bar name to buttons. Entries with id 0
// are passed over because they stand for no command.
std::vector<int> paletteIds(int module) {
  std::vector<int> ids;
  for (const ToolButtonDef& button : cmFindToolBar(cmDynamicToolBarName(tnModulePalette(module)))->buttons)
    if (button.id) ids.push_back(button.id);
  return ids;
}

// Steps through the modules by their buttons and compares menu, palette and marks with the tables.
// The loops count from MODULE_TIN to MODULE_GIS, so they rely on the values between these two
// being modules that have a button.
TEST_F(MainFrameTest, EachModuleShowsItsMenuPaletteAndButton) {
  start({"zelt"});
  CMainKVXFrame* frame = app->frame();
  QToolBar* dynamic = frame->toolBar(kDynamicToolBar);
  for (int module = MODULE_TIN; module <= MODULE_GIS; ++module) {
    SCOPED_TRACE(module);
    moduleButton(module)->trigger();
    EXPECT_EQ(tnGetCurrentModule(), module);
    EXPECT_EQ(menuTitles(frame->menuBar()), expectedTitles(tnModuleMenuNumber(module)));
    EXPECT_EQ(buttonIds(dynamic), paletteIds(module));
    EXPECT_FALSE(dynamic->isHidden());
    // Looks at the whole row of buttons for each module: the chosen one must be marked and the
    // mark of the one before must be gone.
    for (int other = MODULE_TIN; other <= MODULE_GIS; ++other)
      EXPECT_EQ(moduleButton(other)->isChecked(), other == module) << other;
  }
  // The loop ended in the GIS module, so its menu bar is still up. Spelling the titles out once
  // guards against the table and the bar being wrong in the same way.
  EXPECT_EQ(menuTitles(frame->menuBar()),
            (std::vector<std::string>{"&File", "&Edit", "&Display", "&GIS", "&Selection", "&Window", "&Help"}));

  // The 1D mesh has no button; other parts of the program switch to it.
  tnSetCurrentModule(MODULE_1DMESH);
  EXPECT_EQ(menuTitles(frame->menuBar()), expectedTitles(10));
  EXPECT_EQ(buttonIds(dynamic), (std::vector<int>{38652, 38653, 38687}));

  // Ctrl+M steps on from the 1D mesh to the TINs, then to the boreholes.
  triggerWhenAccepted(37764);
  // The 1D mesh is the last stop of the cycle, so this first step also shows that it wraps round
  // to the start.
  EXPECT_EQ(tnGetCurrentModule(), MODULE_TIN);
  triggerWhenAccepted(37764);
  EXPECT_EQ(tnGetCurrentModule(), MODULE_BOREHOLE);
}

// A button shows its own tip even where a menu names the same command otherwise (the Map palette's
// "Select Arcs" is "Select Arc" in the Select Objects drop-down).
TEST_F(MainFrameTest, EachToolBarButtonShowsItsOwnTip) {
  start({"zelt"});
  CMainKVXFrame* frame = app->frame();
  for (const ToolBarDef& def : cmFrameToolBars()) {
    SCOPED_TRACE(def.name);
    QToolBar* bar = frame->toolBar(def.name);
    ASSERT_NE(bar, nullptr);
    std::vector<std::pair<int, std::string>> shown, expected;
    for (QAction* action : bar->actions())
      if (!action->isSeparator()) shown.emplace_back(CommandActions::commandIdOf(action), action->toolTip().toStdString());
    // Only buttons with an id and a tip of their own are expected; the others have nothing in the
    // table to compare with.
    for (const ToolButtonDef& button : def.buttons)
      if (button.id && *button.tip) expected.emplace_back(button.id, button.tip);
    // Qt makes up a tool tip from the action's text when none was set, so buttons without a tip in
    // the table would still turn up in shown. They are dropped by id before the comparison.
    std::erase_if(shown, [&](const auto& entry) {
      return std::none_of(expected.begin(), expected.end(), [&](const auto& e) { return e.first == entry.first; });
    });
    EXPECT_EQ(shown, expected);
  }
  // The palettes share one dynamic tool bar that is filled for the module, so the Map palette has
  // to be brought up before its buttons can be looked at.
  frame->ShowModuleToolBar(tnModulePalette(MODULE_MAP));
  for (QAction* action : frame->toolBar(kDynamicToolBar)->actions()) {
    if (CommandActions::commandIdOf(action) == 35330) {
      EXPECT_EQ(action->toolTip().toStdString(), "Select Arcs");
    }
  }
}

// Checks the idle update of the command states: the marks follow the current tool, stand still
// while the program is busy, and catch up at the first update afterwards.
TEST_F(MainFrameTest, ToolsBarsAndMenuStatesKeepStillWhileBusy) {
  start({"zelt", "-dm", "tin"});
  triggerWhenAccepted(32801);
  EXPECT_EQ(tnGetCurrentTool(), 32801);
  EXPECT_TRUE(command(32801)->isChecked());
  EXPECT_FALSE(command(33024)->isChecked());

  ouSetBusy(true);
  // Changes the tool without going through its button, so the state and the marks disagree: the
  // tool is 32800 while 32801 is still marked. An update that ran in spite of the busy state would
  // move the mark.
  tnSetCurrentTool(32800);
  app->frame()->actions().updateCommands();
  EXPECT_TRUE(command(32801)->isChecked()) << "no rule runs while busy";
  ouSetBusy(false);
  app->frame()->actions().updateCommands();
  EXPECT_TRUE(command(32800)->isChecked());

  QToolBar* tinTools = app->frame()->toolBar("TB_DYNTOOLS_TIN");
  ASSERT_TRUE(tinTools->isHidden());
  triggerWhenAccepted(38242);
  EXPECT_FALSE(tinTools->isHidden()) << "View > TIN Tools shows the bar";
  EXPECT_TRUE(tinTools->isFloating()) << "floating, not docked";
  EXPECT_TRUE(command(38242)->isChecked());
  triggerWhenAccepted(38242);
  EXPECT_TRUE(tinTools->isHidden()) << "and a second time hides it";

  // Takes a handler away to show that the enabled state depends on there being one; 37348 still
  // has its handler and serves as the counterpart.
  cmRemoveCommandHandler(37444);
  app->frame()->actions().updateCommands();
  EXPECT_FALSE(command(37444)->isEnabled()) << "a command without its handler is disabled";
  EXPECT_TRUE(command(37348)->isEnabled()) << "Preferences... has its handler";
}

// Opens the same dialog by two routes and once cancels it. After OK the image import must ask
// about pyramids, after Cancel it must not.
TEST_F(MainFrameTest, ThePreferencesTakeEffectAfterOkWhicheverCommandOpenedThem) {
  start({"zelt"});
  const struct {
    const char* route;
    std::function<void()> open;
    bool ok;
  } cases[] = {
      {"Edit > Preferences", [this] { triggerWhenAccepted(37348); }, true},
      {"the explorer's Preferences...", [] { ptDoBlankAreaAction("Preferences..."); }, true},
      {"the explorer's Preferences..., cancelled", [] { ptDoBlankAreaAction("Preferences..."); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.route);
    // Each round starts from the same state, in the import's options as well as in the
    // preferences. Otherwise the setting accepted in one round would still be there in the
    // cancelled one.
    imSetPyramidOptions(false, false, nullptr);
    prefsrec().images.askToBuildPyramids = false;
    // Hides the fixture's member of the same name, which tells that the program has closed; in
    // this loop it means the dialog.
    bool closed = false;
    whenModal([&c, &closed](QWidget* dialog) {
      dialog->findChild<QListWidget*>()->setCurrentRow(PREFS_IMAGES_CAD);
      QCheckBox* askBox = nullptr;
      // Finds the box by its label, so a changed label makes the assertion below fail rather than
      // tick some other box.
      for (auto* box : dialog->findChildren<QCheckBox*>())
        if (box->text() == "Ask to build image pyramids when importing") askBox = box;
      ASSERT_NE(askBox, nullptr);
      askBox->setChecked(true);
      if (c.ok)
        qobject_cast<QDialog*>(dialog)->accept();
      else
        qobject_cast<QDialog*>(dialog)->reject();
      closed = true;
    });
    c.open();
    ASSERT_TRUE(processUntil([&closed] { return closed && !QApplication::activeModalWidget(); }));
    // Both start out as the opposite of what is expected, so a call that left them untouched would
    // fail. In the cancelled round ask starts as true and has to come back false.
    bool build = true, ask = !c.ok;
    imGetPyramidOptions(build, ask);
    EXPECT_EQ(ask, c.ok) << "the image import's pyramid question follows the preference";
    EXPECT_FALSE(build) << "the last answer stays";
  }
  // The preferences and the import options outlive this test, so they are put back for the next
  // one.
  prefsrec().images.askToBuildPyramids = false;
  imSetPyramidOptions(false, false, nullptr);
}

TEST_F(MainFrameTest, TheGraphicsWindowsRightClickMenuShowsItsListWithTheRulesStates) {
  start({"zelt", "-dm", "tin"});
  // Stands in for the display module's Frame Image; the other items' modules are not there.
  cmSetCommandHandler(37315, [] {});
  std::vector<std::pair<std::string, bool>> seen;
  // Registered first because the list is compared directly after trackPopupMenu, which therefore
  // has to show the menu and see it closed before it returns. Closing without a choice gives the
  // command id 0.
  whenPopup([&seen](QWidget* popup) {
    auto* menu = qobject_cast<QMenu*>(popup);
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) seen.emplace_back(action->text().toStdString(), action->isEnabled());
    menu->close();
  });
  EXPECT_EQ(app->frame()->trackPopupMenu(536, QPoint(-1, -1), true), 0);
  const std::vector<std::pair<std::string, bool>> expected{
      {"Screen Capture", true}, {"Paste Text", true}, {"Frame", true}, {"New", true}};
  EXPECT_EQ(seen, expected);
  cmRemoveCommandHandler(37315);
}

// The two buttons with a drop-down show its arrow, however their tool bar was filled: the macros
// bar before the menus were attached, the map palette at each module switch.
TEST_F(MainFrameTest, TheButtonsWithADropDownMenuShowItsArrow) {
  start({"zelt", "-dm", "map"});
  CMainKVXFrame* frame = app->frame();
  const struct {
    const char* bar;
    int button;
    std::vector<std::string> items;
  } cases[] = {
      {"TB_MACROS", 38270, {"General Mode", "Ortho Mode"}},
      {kDynamicToolBar, 37981, {"Select Objects", "Select Points\\Nodes", "Select Vertices", "Select Arc"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    QToolBar* bar = frame->toolBar(c.bar);
    ASSERT_NE(bar, nullptr);
    QAction* action = nullptr;
    for (QAction* a : bar->actions())
      if (CommandActions::commandIdOf(a) == c.button) action = a;
    ASSERT_NE(action, nullptr);
    // The arrow belongs to the tool button that the bar makes for the action, not to the action,
    // so both are checked: the button's popup mode and the action's menu.
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->popupMode(), QToolButton::MenuButtonPopup);
    ASSERT_NE(action->menu(), nullptr);
    std::vector<std::string> items;
    for (QAction* item : action->menu()->actions())
      if (!item->isSeparator()) items.push_back(item->text().toStdString());
    EXPECT_EQ(items, c.items);
  }
}

// A numbered menu looks the same wherever it opens: in the graphics window it has the groups and
// the sub-menu places that the explorer shows for its nodes.
TEST_F(MainFrameTest, ARightClickMenuShowsTheGroupsOfTheExplorersMenuOfThatNumber) {
  start({"zelt", "-dm", "tin"});
  std::vector<std::string> seen;
  whenPopup([&seen](QWidget* popup) {
    auto* menu = qobject_cast<QMenu*>(popup);
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) seen.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    menu->close();
  });
  app->frame()->trackPopupMenu(564, QPoint(-1, -1), true);
  std::vector<std::string> explorer;
  // The explorer's side is read from its menu resource without opening anything. Separators become
  // "-" on both sides, so the grouping is compared along with the texts.
  for (const MenuEntry& entry : ptMenuResource(564, {}))
    explorer.push_back(entry.kind == MenuEntry::Separator ? "-" : entry.text);
  const std::vector<std::string> expected{"New Folder", "Delete", "Duplicate...", "Rename", "-", "Hide", "Show",
                                          "Isolate", "-", "Interpolate To", "Convert To", "Bounding 2D Grid...",
                                          "Bounding 3D Grid...", "Transform...", "Import Data Set...", "Export...",
                                          "-", "Properties..."};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(explorer, expected);
}

TEST_F(MainFrameTest, TheMainGraphicsWindowIsWindowZeroOfTheLayerAndDraws) {
  start({"zelt"});
  CGraphicsWindow& graphics = app->frame()->graphicsWindow()->graphics();
  // The window gets its OpenGL state only once events have been handled, and drawing is tested
  // after that.
  ASSERT_TRUE(processUntil([&] { return graphics.record().isOpenGL(); }));
  const windowrec* record = wnGetWindowRecord(0, false, false);
  ASSERT_NE(record, nullptr);
  EXPECT_NE(record->window, nullptr);
  EXPECT_EQ(drRequestRedraw(0), 0) << "the layer's redraw request reaches the window";
  EXPECT_FALSE(graphics.grabPicture().isNull());
}

// The first plot window opened beside the maximised graphics window shares the area with it: the two
// stand one above the other, each the area's full width.
TEST_F(MainFrameTest, TheSecondChildWindowIsTiledWithTheFirst) {
  start({"zelt"});
  QMdiArea* area = app->frame()->mdiArea();
  ASSERT_EQ(area->subWindowList().size(), 1);
  ASSERT_NE(wnCreatePlotWindow(0, "Heads", 43, -1, nullptr, nullptr, false), nullptr);
  ASSERT_EQ(area->subWindowList().size(), 2);
  QMdiSubWindow* graphics = area->subWindowList().at(0);
  QMdiSubWindow* plot = area->subWindowList().at(1);
  const QSize size = area->viewport()->size();
  // The tiling comes after the plot window has been created, so the loop has to run first. With a
  // viewport of 800 by 601 the half height is 300, and the plot is expected at y 300, 800 wide and
  // 300 high.
  ASSERT_TRUE(processUntil([&] {
    return plot->geometry() == QRect(0, size.height() / 2, size.width(), size.height() / 2);
  }));
  EXPECT_FALSE(graphics->isMaximized());
  EXPECT_EQ(graphics->geometry(), QRect(0, 0, size.width(), size.height() / 2));
  plCloseAllPlotWindows();
}

// A film loop (a sub-window made first and then handed to the area) opened beside a restored graphics
// window stays where it was put; only a plot window starts the tiling.
TEST_F(MainFrameTest, ASecondChildWindowThatIsNoPlotKeepsItsPlace) {
  start({"zelt"});
  QMdiArea* area = app->frame()->mdiArea();
  ASSERT_EQ(area->subWindowList().size(), 1);
  QMdiSubWindow* graphics = area->subWindowList().at(0);
  // A maximised window would ignore the point of the test, so it is restored and given a place of
  // its own, which must also be unchanged at the end.
  graphics->showNormal();
  graphics->setGeometry(0, 0, 300, 200);
  auto* other = new QMdiSubWindow;
  other->setAttribute(Qt::WA_DeleteOnClose);
  other->setWidget(new QWidget);
  area->addSubWindow(other);
  other->setGeometry(40, 60, 200, 120);
  other->show();
  ASSERT_EQ(area->subWindowList().size(), 2);

  // A wait that is meant to run out: the loop turns for 600 milliseconds, long enough for a
  // delayed tiling to show itself, and the window must not have moved in that time.
  EXPECT_FALSE(processUntil([&] { return other->geometry() != QRect(40, 60, 200, 120); },
                            std::chrono::milliseconds(600)))
      << "moved to " << other->geometry().x() << ", " << other->geometry().y();
  EXPECT_EQ(graphics->geometry(), QRect(0, 0, 300, 200));
  other->close();
}

}  // namespace

// A GIS tool that loses its map hands the current tool to Pan; the same idle pass shows Pan's mark,
// although Pan's button is brought up to date before the GIS tool's.
TEST(CommandActionsTest, AToolHandedOnByARuleShowsItsMarkInTheSamePass) {
  ensureApplication();
  QWidget frame;
  // The second argument lets every command through, as no program is running that could refuse
  // one.
  CommandActions actions(&frame, [](int) { return true; });
  CommandFacts facts = cmDefaultCommandFacts();
  // Only this fact differs from the defaults. Without a map the rule of 40331 disables the tool
  // and hands over to 32800.
  facts.gisMapAvailable = [] { return false; };
  cmSetCommandFacts(facts);
  QAction* pan = actions.command(32800);
  QAction* identify = actions.command(40331);
  tnSetCurrentTool(40331);
  // Called just once on purpose: a second pass would set Pan's mark in any case and hide a wrong
  // order within the first.
  actions.updateCommands();
  EXPECT_EQ(tnGetCurrentTool(), 32800);
  EXPECT_FALSE(identify->isEnabled());
  EXPECT_FALSE(identify->isChecked());
  EXPECT_TRUE(pan->isChecked()) << "the mark moves to Pan in the pass that disables Identify";
  // The command facts and the current tool are global, so both are reset for the tests that
  // follow.
  cmResetCommandRules();
  tnResetModuleState();
}

// File > New, Open..., Save As..., Print... and Exit answer the desktop's standard keys; Save keeps the
// table's CTRL+S. The keys are the frame's, so they work whichever window of it has the focus.
TEST(MainFrameKeysTest, TheFileCommandsAnswerTheDesktopsStandardKeys) {
  ensureApplication();
  QWidget frame;
  CommandActions actions(&frame, [](int) { return true; });
  const std::pair<int, QKeySequence::StandardKey> keys[] = {{37445, QKeySequence::New},   {37447, QKeySequence::Open},
                                                            {37451, QKeySequence::SaveAs}, {37448, QKeySequence::Print},
                                                            {37440, QKeySequence::Quit}};
  for (const auto& [id, key] : keys) {
    QAction* action = actions.command(id);
    // Some desktops bind no key to a standard command, Quit or Save As for instance; there is then
    // nothing to look for, but the action must still belong to the frame.
    if (!QKeySequence::keyBindings(key).isEmpty()) {
      EXPECT_TRUE(action->shortcuts().contains(QKeySequence(key))) << id;
    }
    // A shortcut works across the window only if the action has been added to that window's
    // widget, not merely created with it as parent.
    EXPECT_TRUE(frame.actions().contains(action)) << id;
  }
  EXPECT_EQ(actions.command(37450)->shortcut(), QKeySequence("Ctrl+S"));
  // The menu bar's items show the keys: Open the desktop's, Save the one its text names.
  QMenu menu;
  actions.fillMenu(&menu, cmPopup("&File", {cmItem("Open...", 37447), cmItem("Save\tCTRL+S", 37450)}), false);
  actions.showKeyLabels(&menu);
  // Where the desktop binds Ctrl+O, the item reads "Open...", a tab and "Ctrl+O"; with no binding
  // the text is empty and the item stays as the table has it. Save keeps the spelling "CTRL+S" of
  // its own text.
  const QString open = QKeySequence(QKeySequence::Open).toString(QKeySequence::NativeText);
  EXPECT_EQ(menu.actions().at(0)->text(), open.isEmpty() ? QString("Open...") : "Open...\t" + open);
  EXPECT_EQ(menu.actions().at(1)->text(), "Save\tCTRL+S");
}
