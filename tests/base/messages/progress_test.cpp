/*
 * Follows progress displays, wait cursors and status prompts from their start to their end, with a
 * fake bar and a recording user interface as witnesses. Reporters share one bar and one status
 * line, so the tests look at what nesting, restarting and destruction leave behind. The display
 * state is global: the fixture resets it and registers the bar before each test, then unregisters
 * the bar and resets again afterwards.
 */
#include <gtest/gtest.h>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "platform/BusyState.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Starts its numbers at -1 so that a value never set can be told from a real 0. setVisible returns
// the previous visibility, which lets a display put back the state it found.
class FakeProgressControl : public ProgressControl {
 public:
  int low = -1, high = -1, position = -1, positionChanges = 0, answers = 0;
  bool visible = false;
  void setRange(int l, int h) override { low = l, high = h; }
  void setPosition(int p) override { position = p, ++positionChanges; }
  bool setVisible(bool v) override { return std::exchange(visible, v); }
  void answer() override { ++answers; }
};

class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ouResetBusy();
    utResetProgress();
    utSetProgressWindow(&control);
  }
  void TearDown() override {
    utSetProgressWindow(nullptr);
    utResetProgress();
    ouResetBusy();
  }
  // Gives an empty string when no text was recorded, so a comparison fails cleanly instead of
  // reading back() of an empty list.
  std::string lastStatus() const { return ui.statusTexts.empty() ? "" : ui.statusTexts.back().text; }

  RecordingUserInterface ui;
  FakeProgressControl control;
};

// Fractions are cut, not rounded: 0.457 shows as 45 and 0.999 as 99. With a step of 0.01, the
// updates to 0.005 and 0.009 do not touch the bar, and 0.01 moves it to 1.
TEST_F(ProgressTest, UpdatesPassOnlyWholeStepsAndPercentages) {
  EProgress progress;
  progress.Begin("Reading", 0.01, 0.0);
  EXPECT_TRUE(control.visible);
  EXPECT_EQ(control.low, 0);
  EXPECT_EQ(control.high, 100);
  EXPECT_EQ(lastStatus(), "Reading (0%)");
  EXPECT_EQ(ui.statusTexts.back().kind, 1);
  // Begin may position the bar itself, so the later comparison is against this count and not zero.
  const int changes = control.positionChanges;
  progress.Update(0.005);
  progress.Update(0.009);
  EXPECT_EQ(control.positionChanges, changes);
  progress.Update(0.01);
  EXPECT_EQ(control.position, 1);
  progress.Update(0.457);
  EXPECT_EQ(lastStatus(), "Reading (45%)");
  progress.Update(0.2);  // the bar only moves forward within one display
  EXPECT_EQ(control.position, 45);
  progress.Update(0.999);
  EXPECT_EQ(control.position, 99);
  progress.End();
  EXPECT_FALSE(control.visible);
  EXPECT_EQ(ui.statusClears, 1);
  progress.End();  // inactive: nothing more
  EXPECT_EQ(ui.statusClears, 1);
}

// Between its steps a display lets the window answer every thousandth, and not once it is closed.
TEST_F(ProgressTest, UpdatesBetweenStepsLetTheWindowAnswerEveryThousandth) {
  EProgress progress;
  // The step of 0.02 leaves room for thousandths below it. 0.0005 is too little, 0.001 gives the
  // first answer, 0.0015 is just half a thousandth further and gives none, and 0.005 gives one
  // more, not one for each thousandth passed.
  progress.Begin("Reading", 0.02, 0.0);
  const int changes = control.positionChanges;
  progress.Update(0.0005);
  EXPECT_EQ(control.answers, 0);
  progress.Update(0.001);
  progress.Update(0.0015);
  EXPECT_EQ(control.answers, 1);
  progress.Update(0.005);
  EXPECT_EQ(control.answers, 2);
  EXPECT_EQ(control.positionChanges, changes);
  progress.Update(0.02);  // a whole step: shown, not answered
  EXPECT_EQ(control.position, 2);
  EXPECT_EQ(control.answers, 2);
  progress.End();
  // With the display closed, a direct call must leave the count at 2.
  utAnswerDuringProgress();
  EXPECT_EQ(control.answers, 2);
}

TEST_F(ProgressTest, SetMessageWaitsForTheNextWholePercentage) {
  EProgress progress;
  progress.Begin("One", 0.01, 0.0);
  progress.Update(0.5);
  // The new text does not redraw the status line by itself; it appears with the move from 50 to
  // 51.
  progress.SetMessage("Two");
  EXPECT_EQ(lastStatus(), "One (50%)");
  progress.Update(0.51);
  EXPECT_EQ(lastStatus(), "Two (51%)");
}

TEST_F(ProgressTest, NestedDisplaysCloseWithTheOutermostAndKeepAVisibleBar) {
  {
    // Locals are destroyed in reverse order, so inner goes first and outer, still active, closes
    // the display.
    EProgress outer, inner;
    outer.Begin("Outer", 0.01, 0.0);
    inner.Begin("Inner", 0.01, 0.0);
    inner.End();
    EXPECT_TRUE(control.visible);
    EXPECT_EQ(ui.statusClears, 0);
  }  // destroying the active outer reporter ends its display
  EXPECT_FALSE(control.visible);
  EXPECT_EQ(ui.statusClears, 1);

  // The display must restore the visibility it found, so the bar stays shown after End.
  control.visible = true;  // already shown before the display began
  EProgress again;
  again.Begin("Again", 0.01, 0.0);
  again.End();
  EXPECT_TRUE(control.visible);
}

// Begin on an active reporter closes its earlier display first. Steps 2 and 3 each cause one clear
// and End the third, so no nested level is left open.
TEST_F(ProgressTest, AReporterBegunAgainStartsAfreshAndOneEndClosesIt) {
  EProgress steps;
  for (const char* text : {"Step 1", "Step 2", "Step 3"}) {
    steps.Begin(text, 0.01, 0.0);
    steps.Update(0.5);
    EXPECT_EQ(lastStatus(), std::string(text) + " (50%)");
  }
  steps.End();
  EXPECT_FALSE(control.visible);
  EXPECT_EQ(ui.statusClears, 3);  // each fresh start, and the end
  EXPECT_FALSE(utShowProgress(0.5, "x", 1)) << "the display is closed";
  EXPECT_EQ(ouBusyCount(), 0);
}

TEST_F(ProgressTest, AnOuterDisplayGoesOnFromItsOwnPercentageAfterANestedOne) {
  EProgress outer;
  outer.Begin("Outer", 0.01, 0.0);
  outer.Update(0.2);
  {
    // The inner reporter has no End; leaving the scope closes it at 90%, and the outer text and
    // position return without another Update.
    EProgress inner;
    inner.Begin("Inner", 0.01, 0.0);
    inner.Update(0.9);
  }
  EXPECT_EQ(lastStatus(), "Outer (20%)") << "the outer display's own text, at once";
  EXPECT_EQ(control.position, 20);
  outer.SetMessage("Outer again");
  outer.Update(0.4);
  EXPECT_EQ(lastStatus(), "Outer again (40%)");
}

TEST_F(ProgressTest, NothingIsShownWithoutAControl) {
  utSetProgressWindow(nullptr);
  EXPECT_FALSE(utShowProgress(0.0, "x", 0));
  EXPECT_FALSE(utShowProgress(0.5, "x", 1));
  EXPECT_FALSE(utShowProgress(1.0, "x", 2));
  EXPECT_TRUE(ui.statusTexts.empty());
}

// Modes 1 and 2 need an open display and 3 is unknown, so the first three calls are refused. Mode
// 0 opens one, here directly at 1.0, which puts the bar at 100; TearDown resets it.
TEST_F(ProgressTest, ShowProgressRefusesUnknownModesAndClosedDisplays) {
  EXPECT_FALSE(utShowProgress(0.5, "x", 1));
  EXPECT_FALSE(utShowProgress(0.5, "x", 2));
  EXPECT_FALSE(utShowProgress(0.5, "x", 3));
  EXPECT_TRUE(utShowProgress(1.0, "x", 0));
  EXPECT_EQ(control.position, 100);
}

// One object holds at most one busy level however often Begin is called, and a second object adds
// its own. The title changes on the way from 0 to 1 and back to 0, not between 1 and 2.
TEST_F(ProgressTest, WaitCursorHoldsOneLevelAndRebuildsTheTitleOnTransitions) {
  {
    EWaitCursor first;
    first.Begin();
    first.Begin();
    EXPECT_EQ(ouBusyCount(), 1);
    EXPECT_EQ(ui.titleUpdates, 1);
    {
      EWaitCursor second;
      second.Begin();
      EXPECT_EQ(ouBusyCount(), 2);
      EXPECT_EQ(ui.titleUpdates, 1);
    }
    EXPECT_EQ(ouBusyCount(), 1);
    EXPECT_EQ(ui.titleUpdates, 1);
    first.End();
    first.End();
    EXPECT_EQ(ouBusyCount(), 0);
    EXPECT_EQ(ui.titleUpdates, 2);
    first.Begin();
  }  // a held one gives its level back when destroyed
  EXPECT_EQ(ouBusyCount(), 0);
  EXPECT_FALSE(ui.waitCursorShown);
}

TEST_F(ProgressTest, StatusBarPromptHoldsForItsScope) {
  {
    EStatusBarPrompt prompt;
    prompt.Set("Click a point");
    EXPECT_EQ(lastStatus(), "Click a point");
  }
  EXPECT_EQ(ui.statusClears, 1);
}

}  // namespace
