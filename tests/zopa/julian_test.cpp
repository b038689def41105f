/*
 * Converts calendar dates to Julian day numbers and back against known pairs, and checks that
 * dates which never existed are refused.
 */
#include <gtest/gtest.h>

#include "zopa/JulianDate.h"

namespace {

TEST(JulianDateTest, CalendarDatesConvertBothWays) {
  // Era 0 is BC and 1 is AD. Julian days begin at noon, so midnight ends in .5; October 4 and 15,
  // 1582 are neighbouring days.
  const struct {
    int era, year, month, day, hour, minute, second;
    double julian;
  } cases[] = {
      {1, 2000, 1, 1, 12, 0, 0, 2451545.0},   {0, 4713, 1, 1, 12, 0, 0, 0.0},
      {1, 1582, 10, 15, 0, 0, 0, 2299160.5},  {1, 1582, 10, 4, 0, 0, 0, 2299159.5},
      {1, 2024, 2, 29, 18, 30, 0, 2460370.27083},
  };
  for (const auto& c : cases) {
    double julian = -1;
    ASSERT_EQ(xfiCalendarToJulian(c.era, c.year, c.month, c.day, c.hour, c.minute, c.second, &julian), 1);
    EXPECT_NEAR(julian, c.julian, 1e-9) << c.year;
    int era, year, month, day, hour, minute, second;
    xfiJulianToCalendar(&era, &year, &month, &day, &hour, &minute, &second, julian);
    EXPECT_EQ(era, c.era) << c.year;
    EXPECT_EQ(year, c.year);
    EXPECT_EQ(month, c.month);
    EXPECT_EQ(day, c.day);
    EXPECT_EQ(hour, c.hour);
    EXPECT_EQ(minute, c.minute);
  }
}

TEST(JulianDateTest, ImpossibleDatesAreRefused) {
  double julian = 0;
  // October 5 to 14, 1582 were skipped by the Gregorian reform.
  EXPECT_EQ(xfiCalendarToJulian(1, 1582, 10, 10, 0, 0, 0, &julian), -1);
  // No year 0 exists: AD 1 follows 1 BC.
  EXPECT_EQ(xfiCalendarToJulian(1, 0, 1, 1, 0, 0, 0, &julian), -1);
}

}  // namespace
