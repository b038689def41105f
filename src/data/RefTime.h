#pragma once
// Reference times and time units. Step times are plain numbers in the project's time unit; with a
// reference date they become calendar dates. A date counts days since 30 December 1899, midnight;
// before that day the whole days are negative and the fraction still counts forward in the day.
#include <cstdio>
#include <string>
#include <vector>

struct reftimerec {
  int year = 1900;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  double seconds = 0.0;
  bool used = true;
  friend bool operator==(const reftimerec&, const reftimerec&) = default;
};

// A date with its validity; a span is a plain number of days.
struct EDate {
  double days = 0.0;
  bool valid = true;
};

// Time-unit codes of the units module's time unit.
enum TimeUnit { TIME_YEARS = 0, TIME_DAYS = 1, TIME_HOURS = 2, TIME_MINUTES = 3, TIME_SECONDS = 4 };
constexpr double DAYS_PER_YEAR = 365.242198781;

void fnInitRefTime(reftimerec& refTime);
// Seconds are truncated to whole seconds; invalid when the fields are no calendar date.
EDate fnDateFromRefTime(const reftimerec& refTime);
// Whole seconds; every field -1 for an invalid date.
reftimerec fnRefTimeFromDate(const EDate& date);

// Unknown units: a 1-day span, and -1.0 back.
double fnTimeSpanFromUnits(double value, int unit);
double fnTimeSpanToUnits(double spanDays, int unit);
double fnTimeSpanFromCurrentUnits(double value);
double fnTimeSpanToCurrentUnits(double spanDays);
void fnAddTimeToDate(const EDate& date, EDate& result, double value, int unit);
EDate fnDateFromTime(const EDate& date, double value, int unit);
void fnTimeBetweenDates(const EDate& first, const EDate& second, double& value, int unit);

// "month/day/year  hour:minute:seconds" of the reference date plus the time in the current unit.
void fnFormatRefTimeDate(const reftimerec& refTime, double time, std::string& text);

// The REFTIME card of simulation files: "REFTIME  s used year month day hour minute seconds", with its
// line break; the seconds are truncated to whole ones.
std::string fnRefTimeCardText(const reftimerec& refTime);
void fnWriteRefTimeCard(std::FILE* file, const reftimerec& refTime);
// The REFTIME card of super files: "REFTIME %lf" with the date number and a line break.
void fnWriteRefTime(std::FILE* file, double refTime);
// Reads the rest of that card (after its name) with the token readers; false on a bad token.
bool fnReadRefTime(std::string& line, reftimerec& refTime);
// The REFTIME card of dataset files: card 195 and the date as float64, or "REFTIME <date>" in text
// with every digit needed to read the same date back. Reports a failed write.
bool fnWriteDataSetRefTime(double refTime, std::FILE* file, bool binary);
bool fnReadDataSetRefTime(std::string& line, double& refTime);

