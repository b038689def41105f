/*
 * Converts between calendar dates and Julian dates by counting whole days from a year that starts
 * in March, then adding the time of day. Both directions switch calendars at 15 October 1582 and
 * use a year 0 internally.
 */
#include "zopa/JulianDate.h"

#include <cmath>

int xfiCalendarToJulian(int era, int year, int month, int day, int hour, int minute, int second, double* julian) {
  if (year == 0) return -1;
  if (era == 1 && year == 1582 && month == 10 && day >= 5 && day <= 14) return -1;
  // 1 BC becomes 0 and 2 BC becomes -1, so that the year arithmetic has no gap.
  const int y = era == 1 ? year : 1 - year;
  // January and February count as months 13 and 14 of the year before, which puts the leap day
  // last.
  const int jy = month > 2 ? y : y - 1;
  const int jm = month > 2 ? month + 1 : month + 13;
  double j = std::floor(365.25 * jy) + std::floor(30.6001 * jm) + day + 1720995.0;
  // The limit is this same sum for 15 October 1582: 15 + 31 * (10 + 12 * 1582) = 588829.
  if (day + 31 * (month + 12 * y) >= 588829) {
    const double a = std::floor(0.01 * jy);
    j += 2.0 - a + std::floor(0.25 * a);
  }
  double f = hour / 24.0 - 0.5;
  // Julian days begin at noon, so 06:00 gives -0.25, which becomes 0.75 of the previous day.
  if (f < 0.0) {
    f += 1.0;
    j -= 1.0;
  }
  const double x = (j + f + (minute + second / 60.0) / 1440.0) * 100000.0;
  const double whole = std::floor(x);
  *julian = (x - whole > 0.5 ? whole + 1.0 : whole) / 100000.0;
  return 1;
}

int xfiJulianToCalendar(int* era, int* year, int* month, int* day, int* hour, int* minute, int* second, double julian) {
  // The calendar is chosen by the civil day, which starts at midnight (J + 0.5): the morning of
  // 15 October 1582 is Gregorian, not 5 October of the Julian calendar.
  const double z = std::floor(julian + 0.5);
  const double f = julian + 0.5 - z;
  double b = z;
  if (z >= 2299161.0) {
    const double c = std::floor((z - 1867216.0 - 0.25) / 36524.25);
    b = z + c + 1.0 - std::floor(0.25 * c);
  }
  double d = b + 1524.0;
  const double e = std::floor((d - 2439870.0 - 122.1) / 365.25 + 6680.0);
  d -= std::floor(365.25 * e);
  const double g = std::floor(d / 30.6001);
  *day = static_cast<int>(std::floor(d - std::floor(30.6001 * g)));
  *month = static_cast<int>(g) - 1;
  if (*month > 12) *month -= 12;
  *year = static_cast<int>(std::floor(e - 4715.0));
  if (*month > 2) *year -= 1;
  // Undoes the internal year 0: 0 becomes -1, which leaves as year 1 with era 0.
  if (*year <= 0) *year -= 1;

  const double h = 24.0 * f;
  *hour = static_cast<int>(std::floor(h));
  *minute = static_cast<int>(std::floor((h - *hour) * 60.0));
  const double s = ((h - *hour) * 60.0 - *minute) * 60.0;
  *second = static_cast<int>(std::floor(s)) + (s - std::floor(s) > 0.5 ? 1 : 0);
  if (*second == 60) {
    *second = 0;
    ++*minute;
  }
  if (*minute == 60) {
    *minute = 0;
    ++*hour;
  }
  if (*hour == 24) {
    *hour = 0;
    ++*day;
  }
  *era = *year < 0 ? 0 : 1;
  if (*year < 0) *year = -*year;
  return 1;
}
