/*
 * Drives the pathline status through its states and compares the status texts with the play, stop
 * and close calls an indicator receives. The indicator is either registered for all calls or
 * passed with one call.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/progress/PathlineProgress.h"
#include "platform/RecordingUserInterface.h"

namespace {

struct RecordingIndicator : PathlineIndicator {
  std::string calls;
  void Play() override { calls += "play "; }
  void Stop() override { calls += "stop "; }
  void Close() override { calls += "close "; }
};

TEST(PathlineStatusTest, StatesShowTheirTextsAndDriveTheIndicator) {
  RecordingUserInterface ui;
  RecordingIndicator indicator;
  gnSetPathlineAnimation(&indicator);
  EXPECT_TRUE(gnShowPathlineStatus(1));
  EXPECT_TRUE(gnShowPathlineStatus(0));
  ASSERT_EQ(ui.statusTexts.size(), 2u);
  EXPECT_EQ(ui.statusTexts[0].text, "Recomputing pathlines...");
  EXPECT_EQ(ui.statusTexts[1].text, "Pathlines updated");
  // Held in black as the graphics window's status text is, so a menu prompt does not wipe them.
  EXPECT_EQ(ui.statusTexts[0].kind, 2);
  EXPECT_EQ(ui.statusTexts[1].kind, 2);
  EXPECT_TRUE(gnShowPathlineStatus(-1));
  EXPECT_EQ(ui.statusClears, 1);
  // An unknown state is refused and must not reach the indicator, whose call list below holds just
  // the three valid states.
  EXPECT_FALSE(gnShowPathlineStatus(2));
  EXPECT_EQ(indicator.calls, "play stop close ");
  // The indicator is a local, so it is unregistered before it dies; the next test also relies on
  // none being set.
  gnSetPathlineAnimation(nullptr);
}

TEST(PathlineStatusTest, AGivenIndicatorServesAndWithoutAnyNothingShows) {
  RecordingUserInterface ui;
  EXPECT_FALSE(gnShowPathlineStatus(1));
  EXPECT_TRUE(ui.statusTexts.empty());
  RecordingIndicator given;
  EXPECT_TRUE(gnShowPathlineStatus(1, &given));
  EXPECT_EQ(given.calls, "play ");
}

}  // namespace
