/*
 * Checks calendar fields, turns them into a serial day number and formats that number as text.
 * odDateTimeText relies on odAutomationDate for both the range check and the number, then decides
 * whether the date, the time or both are shown. Nothing is kept between calls.
 */
#include "io/dbimport/OdbcDateText.h"

#include "uikit/sheet/DateTimeText.h"

namespace {

bool leapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leapYear(year) ? 29 : days[month - 1];
}

// Days since 1 January 1970 of a proleptic Gregorian date.
long daysFromCivil(int year, int month, int day) {
  year -= month <= 2;
  const long era = (year >= 0 ? year : year - 399) / 400;
  const long yearOfEra = year - era * 400;
  // The year is counted from March, which puts a leap day at its very end; 30 December gives (153
  // * 9 + 2) / 5 + 30 - 1 = 304.
  const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

}  // namespace

bool odAutomationDate(int year, int month, int day, int hour, int minute, int second, double& date) {
  // The month is tested before daysInMonth is called, since that indexes its table with month - 1.
  if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return false;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return false;
  // 1 January 1970 gives 0 - (-25569) = 25569.
  const long days = daysFromCivil(year, month, day) - daysFromCivil(1899, 12, 30);
  const double time = (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
  // Kept continuous before 1899 (not the automation format's mirrored fraction): the text
  // formatting takes the day as the floor of the number.
  date = days + time;
  return true;
}

std::string odDateTimeText(int year, int month, int day, int hour, int minute, int second) {
  double date = 0;
  if (!odAutomationDate(year, month, day, hour, minute, second, date)) return kOdInvalidDateTime;
  const bool midnight = hour == 0 && minute == 0 && second == 0;
  if (midnight) return formatGridDateTime(date, false);
  const std::string both = formatGridDateTime(date, true);
  // Without a blank in the text, npos + 1 wraps to 0 and the whole text is returned.
  if (year == 1899 && month == 12 && day == 30) return both.substr(both.find(' ') + 1);
  return both;
}
