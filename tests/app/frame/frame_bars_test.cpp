/*
 * Drives the main window's bars in the running program: the mini grid, the time step pane, the
 * dynamic tools bar, the coordinate bar and the docking of tool bars. Functions that send requests
 * to the frame are partly called from a second thread while the test's own thread keeps processing
 * events, and they answer 0. The mini grid takes its slice from a source function the test
 * installs and reports typed slices and steps to replaceable actions. Source and actions are set
 * through free functions, so TearDown empties the one and a guard object puts back the other.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QVariant>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QTest>
#include <future>

#include "RunningProgramFixture.h"
#include "app/frame/ui/MiniGrid.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "data/tree/ui/DlgTreeKVX.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/tools/ui/CEditWindowXYZFBar.h"
#include "core/commands/ToolBars.h"
#include "core/shell/FrameBars.h"

namespace {

class FrameBarsTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    // A source may refer to a local variable of the test body, which is gone by now, so it is
    // emptied before the base teardown could cause another refresh.
    SetMiniGridSource({});
    RunningProgramFixture::TearDown();
  }
  // Runs a sender on another thread, as the application thread does, and waits for its answer.
  static int fromApplicationThread(const std::function<int()>& send) {
    // The explicit policy guarantees a real thread. With the default policy the call could be
    // deferred, and the wait below would then never report it as ready.
    auto answer = std::async(std::launch::async, send);
    // Polls with a zero timeout so that this thread goes on handling events. Calling get() at once
    // would block it, and a sender that waits for the main thread could not be answered.
    EXPECT_TRUE(processUntil([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    return answer.get();
  }
  // The command ids of the bar's buttons in order, 0 for a separator.
  static std::vector<int> buttonIds(const QToolBar* bar) {
    std::vector<int> ids;
    // An action without the property also gives 0, since an invalid QVariant converts to 0.
    for (const QAction* action : bar->actions()) ids.push_back(action->isSeparator() ? 0 : action->property("commandId").toInt());
    return ids;
  }
};

// A plain TEST without the fixture, so no program is started and there is no frame to send to.
TEST(FrameBarSenders, WithoutAFrameNothingIsSentAndTheAnswerIsZero) {
  EXPECT_EQ(GetMainFrameWindow(), nullptr);
  EXPECT_EQ(ShowFrameBar(true, 685), 0);
  EXPECT_EQ(UpdateMiniGridBar(), 0);
  EXPECT_EQ(SetGridToolBarVariant(1), 0);
}

TEST_F(FrameBarsTest, TheMiniGridFollowsTheOrthoSliceOnlyWhenUpdated) {
  start({"zelt"});
  EXPECT_EQ(GetMainFrameWindow(), app->frame());
  CMiniGrid* bar = app->frame()->miniGrid();
  // The casts give the braced list a single element type, which the loop needs.
  for (const QWidget* part : {static_cast<QWidget*>(bar->field()), static_cast<QWidget*>(bar->label()), bar->canvas()})
    EXPECT_FALSE(part->isEnabled()) << "no 3D grid";
  EXPECT_EQ(bar->label()->text(), "Lay (k):");
  EXPECT_EQ(bar->stepButton(0)->property("bitmap").toInt(), 302);
  EXPECT_EQ(bar->stepButton(1)->property("bitmap").toInt(), 303);

  // Rows across x: the step buttons point left and right.
  SetMiniGridSource([] { return MiniGridSlice{"Row (i):", 12, 4, {304, 305}}; });
  EXPECT_EQ(fromApplicationThread([] { return RedrawMiniGridPicture(); }), 0);
  EXPECT_EQ(bar->label()->text(), "Lay (k):") << "a picture redraw leaves the label and field";
  // Only this call makes the bar read the source again: the slice's text becomes the label, 12 the
  // field's maximum, 4 its value, and 304 and 305 the pictures of step buttons 0 and 1.
  EXPECT_EQ(fromApplicationThread([] { return UpdateMiniGridBar(); }), 0);
  for (const QWidget* part : {static_cast<QWidget*>(bar->field()), static_cast<QWidget*>(bar->label()), bar->canvas()})
    EXPECT_TRUE(part->isEnabled());
  EXPECT_EQ(bar->label()->text(), "Row (i):");
  EXPECT_EQ(bar->field()->maximum(), 12);
  EXPECT_EQ(bar->field()->value(), 4);
  EXPECT_EQ(bar->stepButton(0)->property("bitmap").toInt(), 304);
  EXPECT_EQ(bar->stepButton(1)->property("bitmap").toInt(), 305);
  EXPECT_EQ(NotifyOrthoMode(1), 0);
}

// A slice typed into the field and then a click on a step button: the typed slice is taken first and
// the step goes on from it.
TEST_F(FrameBarsTest, AMiniGridStepAfterATypedSliceStepsFromTheTypedSlice) {
  start({"zelt"});
  CMiniGrid* bar = app->frame()->miniGrid();
  // Stands for the program's slice: the source reads it and both actions change it, so the number
  // shown in the field tells which actions ran and in which order.
  int current = 4;
  std::vector<std::string> calls;
  // The program's own actions come back however the test ends.
  struct Restore {
    // The actions are saved on construction, before the test replaces them. The guard is declared
    // after current and calls and so is destroyed before them; the lambdas that refer to these two
    // are uninstalled while both still exist.
    MiniGridActions saved = GetMiniGridActions();
    ~Restore() { SetMiniGridActions(saved); }
  } restore;
  SetMiniGridSource([&current] { return MiniGridSlice{"Lay (k):", 12, current, {302, 303}}; });
  SetMiniGridActions({[](int) { return true; },
                      [&](int button) {
                        calls.push_back("step " + std::to_string(button));
                        // Button 1 steps up by one and button 0 down by one.
                        current += button == 1 ? 1 : -1;
                      },
                      [&](int slice) {
                        calls.push_back("set " + std::to_string(slice));
                        current = slice;
                      },
                      {}});
  app->frame()->showPane(true, 685);
  bar->RefreshMiniGrid();
  app->frame()->activateWindow();
  // A widget receives the keyboard focus only in the active window, so the bar must be visible and
  // its window active before the field is focused.
  ASSERT_TRUE(processUntil([bar] { return bar->isVisible() && bar->window()->isActiveWindow(); }));
  QSpinBox* field = bar->field();
  field->setFocus(Qt::MouseFocusReason);
  ASSERT_TRUE(processUntil([field] { return field->hasFocus(); }));
  // Selecting the old text makes the typed digit replace it; otherwise 7 would be added to the 4
  // already there.
  field->selectAll();
  QTest::keyClicks(field, "7");
  QTest::mouseClick(bar->stepButton(1), Qt::LeftButton);
  // The typed 7 is set first and the step makes it 8. A step taken before the typed value would
  // have started from 4.
  EXPECT_EQ(calls, (std::vector<std::string>{"set 7", "step 1"}));
  EXPECT_EQ(field->value(), 8);

  // The second round starts from slice 8 and goes the other way: 2 is typed, and button 0 leads to
  // 1.
  calls.clear();
  field->setFocus(Qt::MouseFocusReason);
  ASSERT_TRUE(processUntil([field] { return field->hasFocus(); }));
  field->selectAll();
  QTest::keyClicks(field, "2");
  QTest::mouseClick(bar->stepButton(0), Qt::LeftButton);
  EXPECT_EQ(calls, (std::vector<std::string>{"set 2", "step 0"}));
  EXPECT_EQ(field->value(), 1);
}

TEST_F(FrameBarsTest, ShowFrameBarPicksThePaneByNumberAndReadsOnlyTheFlagsLowByte) {
  start({"zelt"});
  QDockWidget* miniGrid = app->frame()->miniGridPane();
  QDockWidget* timeSteps = app->frame()->timeStepPane();
  struct Case {
    int show, bar;
    QDockWidget* pane;
    bool shown;
  };
  // The cases build on each other. 0x100 has a low byte of 0 and therefore hides the pane the
  // first case showed, and the next case shows it again; bar number 0 selects the mini grid just
  // as 685 does. The repeated time step case checks that showing a pane twice does not hide it.
  for (const Case& c : {Case{1, 685, miniGrid, true}, Case{0x100, 0, miniGrid, false}, Case{1, 0, miniGrid, true},
                        Case{1, kTimeStepPane, timeSteps, true}, Case{1, kTimeStepPane, timeSteps, true},
                        Case{0, 685, miniGrid, false}}) {
    EXPECT_EQ(fromApplicationThread([c] { return ShowFrameBar(c.show, c.bar); }), 0);
    // isHidden() tells whether the pane itself was hidden, whatever the state of its parents,
    // which isVisible() would mix in.
    EXPECT_EQ(!c.pane->isHidden(), c.shown) << c.show << " " << c.bar;
  }
}

TEST_F(FrameBarsTest, OnlyVariantsOneAndTwoReloadTheDynamicToolsBar) {
  start({"zelt"});
  QToolBar* dynamic = app->frame()->toolBar(kDynamicToolBar);
  const std::vector<int> before = buttonIds(dynamic);
  // The values on either side of the valid pair must leave the buttons as they were.
  for (int variant : {0, 3}) {
    SetGridToolBarVariant(variant);
    EXPECT_EQ(buttonIds(dynamic), before) << variant;
  }
  // Both palettes: eight buttons, the separator, four buttons ("Select i" 34819, "Add j Boundary" 34823).
  for (int variant : {1, 2}) {
    SetGridToolBarVariant(variant);
    const std::vector<int> ids = buttonIds(dynamic);
    // Eight buttons, one separator and four buttons make 13 entries, so the separator is at index
    // 8, and index 10 is the second button after it.
    ASSERT_EQ(ids.size(), 13U) << variant;
    EXPECT_EQ(ids[3], 34819);
    EXPECT_EQ(ids[8], 0);
    EXPECT_EQ(ids[10], 34823);
  }
}

}  // namespace

TEST_F(FrameBarsTest, TheCoordinateBarIsShownFromTheStartDocksTopOrBottomAndEditXYZFTogglesIt) {
  start({"zelt"});
  auto* bar = app->frame()->findChild<QToolBar*>("EditXYZF");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->windowTitle(), "XYZF Bar");
  EXPECT_FALSE(bar->isHidden());
  EXPECT_EQ(bar->allowedAreas(), Qt::TopToolBarArea | Qt::BottomToolBarArea);
  // The check mark is brought up to date only by this call, so it is repeated after the bar has
  // been hidden.
  app->frame()->actions().updateCommands();
  EXPECT_TRUE(command(37835)->isChecked());
  triggerWhenAccepted(37835);
  EXPECT_TRUE(processUntil([bar] { return bar->isHidden(); }));
  app->frame()->actions().updateCommands();
  EXPECT_FALSE(command(37835)->isChecked());
}

// A field of the coordinate bar or the explorer applies its edit when it loses the focus, so a command
// first takes the focus off them; a window outside the two keeps it.
TEST_F(FrameBarsTest, ACommandTakesTheFocusOffTheCoordinateBarAndTheExplorerFirst) {
  start({"zelt"});
  CMainKVXFrame* frame = app->frame();
  frame->activateWindow();
  ASSERT_TRUE(processUntil([frame] { return frame->isActiveWindow(); }));
  CEditWindowXYZFBar* bar = nullptr;
  for (QWidget* child : frame->findChild<QToolBar*>("EditXYZF")->findChildren<QWidget*>())
    if (!bar) bar = dynamic_cast<CEditWindowXYZFBar*>(child);
  ASSERT_NE(bar, nullptr);
  // A selection that lets X and F be typed into.
  XYZFInfo editable;
  editable.xFlags = editable.fFlags = XYZF_ENABLED;
  // A disabled field cannot take the focus, so without this refresh the wait for the X and F
  // fields could fail before any command is sent.
  bar->OnRefresh(editable);
  const struct {
    const char* name;
    QWidget* widget;
    bool keepsFocus;
  } cases[] = {
      {"X field", bar->edit(CEditWindowXYZFBar::FieldX), false},
      {"F field", bar->edit(CEditWindowXYZFBar::FieldF), false},
      {"explorer tree", frame->explorerTree()->Tree(), false},
      {"graphics window", frame->graphicsWindow(), true},
  };
  for (const auto& c : cases) {
    // The focus is set anew for each case, because the command of the case before may have taken
    // it away.
    c.widget->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(processUntil([&c] { return c.widget->hasFocus(); })) << c.name;
    frame->routeCommand(38280);  // an item without a command entry: nothing runs after the pre-step
    EXPECT_EQ(c.widget->hasFocus(), c.keepsFocus) << c.name;
  }
}

TEST_F(FrameBarsTest, ShowingADockedBarThatWasFloatedDocksItAgainInItsPlace) {
  start({"zelt"});
  const struct {
    int command;
    const char* bar;
    Qt::ToolBarArea area;
  } cases[] = {
      {38240, "TB_MODULES", Qt::LeftToolBarArea},    {37835, "EditXYZF", Qt::TopToolBarArea},
      {38262, "TB_DYNTOOLS0", Qt::LeftToolBarArea},  {38409, "TB_STATICTOOLS", Qt::LeftToolBarArea},
      {37838, "TB_MACROS", Qt::TopToolBarArea},      {37837, "TB_DYNTOOLS_DRW", Qt::BottomToolBarArea},
  };
  for (const auto& c : cases) {
    auto* bar = app->frame()->findChild<QToolBar*>(c.bar);
    ASSERT_NE(bar, nullptr) << c.bar;
    // Floated off its dock bar, as the user's drag does, then hidden.
    bar->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    bar->hide();
    // Confirms the setup: the Tool flag makes the bar a window of its own, which is what
    // isFloating() reports.
    ASSERT_TRUE(bar->isFloating()) << c.bar;
    // The bar is hidden at this point, so its toggle command shows it; the checks below require
    // that it comes back docked, in the area listed for it.
    triggerWhenAccepted(c.command);
    EXPECT_TRUE(processUntil([bar] { return !bar->isHidden(); })) << c.bar;
    EXPECT_FALSE(bar->isFloating()) << c.bar;
    EXPECT_EQ(app->frame()->toolBarArea(bar), c.area) << c.bar;
  }
}
