/*
 * Drives ERunProgress with a fake dialog whose clock is moved by hand, so each expected text can
 * be worked out exactly. Start sets the timers and the bar's range, finished steps feed an average
 * over a short window, and OnTimer writes the elapsed or remaining texts from it. The two text
 * functions are also checked on their own at the end.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/launch/RunProgress.h"
#include "core/launch/RunTimeTexts.h"

namespace {

enum { kTotalElapsed = 10, kTotalRemaining = 11, kStepElapsed = 12, kStepRemaining = 13, kBar = 14 };
enum { kElapsedTimer = 1, kRemainingTimer = 2 };

// A run dialog whose clock the test moves.
class FakeRunDialog : public RunProgressDialog {
 public:
  void SetItemText(int id, const std::string& text) override { texts[id] = text; }
  void HideItem(int id) override { hidden.insert(id); }
  bool IsProgressBar(int id) override { return id == kBar; }
  void SetProgressRange(int, int low, int high) override { range = {low, high}; }
  void StepProgress(int) override { ++position; }
  void SetProgressPosition(int, int p) override { position = p; }
  // Reports success only if the timer was not already running, as insert tells whether the id is
  // new.
  bool StartTimer(int id, int) override { return timers.insert(id).second; }
  void StopTimer(int id) override { timers.erase(id); }
  double Now() override { return now; }

  double now = 1000;
  std::map<int, std::string> texts;
  std::set<int> hidden;
  std::set<int> timers;
  // Starts at a range that no run sets, so a test can see that Start really set it.
  std::pair<int, int> range{-1, -1};
  int position = 0;
};

class RunProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The average is shared between ERunProgress objects, so one left by an earlier test would
    // change the estimates here.
    ERunProgress::ResetSharedAverage();
    progress.owner = &dialog;
    progress.totalSteps = 10;
    progress.SetElapsedTimer(kElapsedTimer, 1000);
    progress.SetRemainingTimer(kRemainingTimer, 5000);
    progress.SetTotalElapsedId(kTotalElapsed);
    progress.SetTotalRemainingId(kTotalRemaining);
    progress.SetStepElapsedId(kStepElapsed);
    progress.SetStepRemainingId(kStepRemaining);
    progress.SetProgressId(kBar);
  }
  // Finishes steps that each took the given seconds.
  void stepsTaking(std::initializer_list<double> seconds) {
    for (double s : seconds) {
      // The clock has to move before Step, which measures the time since the step before it.
      dialog.now += s;
      progress.Step(1);
    }
  }

  FakeRunDialog dialog;
  ERunProgress progress;
};

TEST_F(RunProgressTest, RemainingTimesFollowTheRecentStepAverage) {
  progress.Start();
  EXPECT_EQ(dialog.timers, (std::set<int>{kElapsedTimer, kRemainingTimer}));
  EXPECT_EQ(dialog.range, (std::pair<int, int>{0, 10}));
  stepsTaking({100, 29.6, 30.4, 30});  // the window of 3 keeps the last three: 30, 30, 30
  dialog.now += 20;
  progress.OnTimer(kRemainingTimer);
  // Four of ten steps are done: 6 x 30 s less the 20 s already spent gives 160 s. The current step
  // has 30 - 20 = 10 s left.
  EXPECT_EQ(dialog.texts[kTotalRemaining], "2 minutes and 40 seconds remaining total");
  EXPECT_EQ(dialog.texts[kStepRemaining], "10 seconds remaining");
  dialog.now += 9;  // 29 s since the last step: under 2 s left for the step shows 5 s
  progress.OnTimer(kRemainingTimer);
  EXPECT_EQ(dialog.texts[kStepRemaining], "5 seconds remaining");
  EXPECT_EQ(dialog.position, 4);
}

TEST_F(RunProgressTest, ElapsedTimesAndTheStepHistory) {
  progress.Start();
  dialog.now += 65.4;
  progress.OnTimer(kElapsedTimer);
  EXPECT_EQ(dialog.texts[kTotalElapsed], "Total Elapsed Time: 0 hrs 1 min 5 sec");
  EXPECT_EQ(dialog.texts.count(kStepElapsed), 0u);  // no step done yet
  progress.Step(0);
  dialog.now += 3661;
  progress.OnTimer(kElapsedTimer);
  EXPECT_EQ(dialog.texts[kStepElapsed], "Elapsed Time: 1 hrs 1 min 1 sec");
  // The history counts from 0 and pads each part to two places with blanks; 65.4 s became 1 minute
  // and 5 seconds. Only one step is finished, so index 1 is invalid, like a negative one.
  EXPECT_EQ(progress.GetStepTimeText(0), " 0: 1: 5");
  EXPECT_EQ(progress.GetStepTimeText(1), "invalid");
  EXPECT_EQ(progress.GetStepTimeText(-1), "invalid");
}

TEST_F(RunProgressTest, TheStepEstimateDisappearsBeforeTheLastStepAndStopFillsTheBar) {
  progress.Start();
  // The bar takes the whole part, 8. At 9 of 10 only the last step is left, and its own estimate
  // is hidden.
  progress.StepTo(8.7);
  EXPECT_EQ(dialog.position, 8);
  EXPECT_FALSE(dialog.hidden.count(kStepRemaining));
  progress.StepTo(9);
  EXPECT_TRUE(dialog.hidden.count(kStepRemaining));
  progress.Stop();
  EXPECT_TRUE(dialog.timers.empty());
  EXPECT_TRUE(dialog.hidden.count(kTotalRemaining));
  EXPECT_EQ(dialog.position, 10);
}

TEST_F(RunProgressTest, QuickStepsReuseTheLastUsableAverage) {
  progress.Start();
  stepsTaking({0.2, 0.1});  // both round to 0 s
  progress.OnTimer(kRemainingTimer);
  EXPECT_EQ(dialog.texts[kTotalRemaining], "8 seconds remaining total");  // 8 steps x the initial 1 s
}

TEST_F(RunProgressTest, AWindowOfThreeOrLessIsRefused) {
  progress.SetStepWindow(3);
  progress.Start();
  stepsTaking({10, 40, 40, 40});  // with a window of 4 the 10 s step would count
  progress.OnTimer(kRemainingTimer);
  // The window is still three, so the average is 40 s and the 6 steps left make 240 s.
  EXPECT_EQ(dialog.texts[kTotalRemaining], "4 minutes and 0 seconds remaining total");
  progress.SetStepWindow(4);
  stepsTaking({10});
  progress.OnTimer(kRemainingTimer);
  // The window of 4 now holds 40, 40, 40 and 10, an average of 32.5 s; 162.5 s rounds up to 163.
  EXPECT_EQ(dialog.texts[kTotalRemaining], "2 minutes and 43 seconds remaining total");  // 5 x 32.5 s
}

TEST_F(RunProgressTest, NothingStartsWithoutItsOwnerOrElapsedTimer) {
  progress.SetElapsedTimer(ERunProgress::kUnused, 1000);
  progress.Start();
  // The remaining timer still has its id and interval, yet without an elapsed timer it is not
  // started either.
  EXPECT_TRUE(dialog.timers.empty());
  // Init drops the owner, so the Start and Step that follow have no dialog to work on and must
  // return quietly.
  progress.Init();
  EXPECT_EQ(progress.owner, nullptr);
  progress.Start();
  progress.Step(1);
  EXPECT_TRUE(dialog.timers.empty());
}

TEST(RunTimeTexts, RemainingTexts) {
  const struct {
    double seconds;
    const char* total;
    const char* step;
  } cases[] = {
      {160, "2 minutes and 40 seconds remaining total", "2 minutes and 40 seconds remaining"},
      {3605, "1 hours, 0 minutes and 5 seconds remaining total", "1 hours, 0 minutes and 5 seconds remaining"},
      {59.4, "59 seconds remaining total", "59 seconds remaining"},
      {59.5, "1 minutes and 0 seconds remaining total", "1 minutes and 0 seconds remaining"},
      {90000, "25 hours, 0 minutes and 0 seconds remaining total", "25 hours, 0 minutes and 0 seconds remaining"},
  };
  // Seconds are rounded before they are split up, so 59.5 becomes 60 and shows as 1 minute and 0
  // seconds, while 59.4 stays at 59. Hours do not roll over into days: 90000 s is 25 hours.
  for (const auto& c : cases) {
    EXPECT_EQ(TotalRemainingText(c.seconds), c.total) << c.seconds;
    EXPECT_EQ(StepRemainingText(c.seconds), c.step) << c.seconds;
  }
  // 3723 is 3600 + 2 x 60 + 3.
  EXPECT_EQ(StepTimeText(3723), " 1: 2: 3");
}

}  // namespace
