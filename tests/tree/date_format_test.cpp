/*
 * Checks how dates turn into text under the user's formats, which are global: a test that depends
 * on them sets them first, and TearDown sets them again so that none reaches the next test. The
 * fixed format and the performance timer are checked as well.
 */
#include <gtest/gtest.h>

#include "tree/DateOf.h"
#include "data/DateFormat.h"
#include "data/tree/PerformanceTimer.h"

namespace {
class DateFormatTest : public ::testing::Test {
 protected:
  void TearDown() override { utSetUserDateFormats("", ""); }
};

TEST_F(DateFormatTest, UserShortDateIsWidenedToFourDigitYears) {
  struct Case {
    const char* shortDate;
    const char* expected;
  };
  // Quoted text is copied as it stands, so the d in 'de' is not taken for the day, and a doubled
  // quote gives one apostrophe.
  const Case cases[] = {
      {"dd.MM.yy", "05.03.2004"},   {"M/d/yyyy", "3/5/2004"},    {"d/M/yy", "5/3/2004"},
      {"yy-MM-dd", "2004-03-05"},   {"MMM d, yy", "Mar 5, 2004"}, {"dddd, d MMMM yyyy", "Friday, 5 March 2004"},
      {"d 'de' MMMM", "5 de March"}, {"''yy", "'2004"},
  };
  for (const Case& c : cases) {
    utSetUserDateFormats(c.shortDate, "H:mm");
    EXPECT_EQ(utFormatDateTime(dateOf(2004, 3, 5, 14, 7, 9), DT_DATE), c.expected) << c.shortDate;
  }
}

TEST_F(DateFormatTest, WideningTouchesOnlyTheFirstTwoDigitYear) {
  EXPECT_EQ(utWidenYear("yy/yy"), "yyyy/yy");
  EXPECT_EQ(utWidenYear("yyyy.MM.dd"), "yyyy.MM.dd");
  EXPECT_EQ(utWidenYear("d.M."), "d.M.");
}

TEST_F(DateFormatTest, FlagsPickDateTimeOrBoth) {
  // The t at the end must leave no text or blank behind: 14:07:09 reads 2:07:09 PM.
  utSetUserDateFormats("M/d/yyyy", "h:mm:ss AP t");
  const EDate date = dateOf(2004, 3, 5, 14, 7, 9);
  EXPECT_EQ(utFormatDateTime(date, DT_DATE | DT_TIME), "3/5/2004 2:07:09 PM");
  EXPECT_EQ(utFormatDateTime(date, DT_TIME), "2:07:09 PM");
  EXPECT_EQ(utFormatDateTime(dateOf(2004, 3, 5, 0, 0, 0), DT_TIME), "12:00:00 AM");
  EXPECT_EQ(utFormatDateTime(EDate{date.days, false}, DT_DATE | DT_TIME), "");
  EXPECT_EQ(utFormatDateTime(date, 0), "");
}

TEST_F(DateFormatTest, FixedFormatIgnoresTheUserSettings) {
  utSetUserDateFormats("dd.MM.yy", "hh:mm AP");
  EXPECT_EQ(utFormatDateTimeFixed(dateOf(1999, 12, 31, 23, 59, 58), DT_DATE | DT_TIME), "12/31/1999 23:59:58");
}

TEST(PerformanceTimerTest, MeasuresInTicksOfAKnownFrequency) {
  EPerformanceTimer timer;
  EXPECT_FALSE(timer.stopped);
  EXPECT_GT(timer.frequency, 0);
  timer.Start();
  timer.Stop();
  EXPECT_TRUE(timer.stopped);
  // Zero is allowed, as start and stop may fall within one tick.
  EXPECT_GE(timer.elapsed, 0);
}
}  // namespace
