#include <gtest/gtest.h>

#include "base/progress/PathlineProgress.h"
#include "platform/RecordingUserInterface.h"

namespace {

TEST(PathlineStatusTest, StatesShowTheirTextsAndClear) {
  RecordingUserInterface ui;
  EXPECT_TRUE(gnShowPathlineStatus(1));
  EXPECT_TRUE(gnShowPathlineStatus(0));
  ASSERT_EQ(ui.statusTexts.size(), 2u);
  EXPECT_EQ(ui.statusTexts[0].text, "Recomputing pathlines...");
  EXPECT_EQ(ui.statusTexts[1].text, "Pathlines updated");
  EXPECT_TRUE(gnShowPathlineStatus(-1));
  EXPECT_EQ(ui.statusClears, 1);
  EXPECT_FALSE(gnShowPathlineStatus(2));
}

}  // namespace
