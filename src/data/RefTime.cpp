/*
 * Converts between calendar fields, day-count dates and spans in a time unit. Fields become a day
 * number through daysFromCivil, counted from the 1899 epoch; the way back goes through breakDate
 * and civilFromDays. Dates before the epoch do not run evenly as plain numbers, so sums and
 * differences are taken on continuousDays, and a resulting date goes back through
 * dateFromContinuous. The remaining functions write and read the REFTIME cards.
 */
#include "data/RefTime.h"

#include <charconv>
#include <cmath>

#include "base/Messages.h"
#include "base/io/TokenReader.h"
#include "base/units/Units.h"
#include "data/BinaryDatasetWriter.h"
#include "data/LittleEndianWrite.h"
#include "data/ShortestText.h"
#include "platform/MessageBoxes.h"

namespace {

constexpr double SECONDS_PER_DAY = 86400.0;

// Days from 1 March of year 0 based proleptic Gregorian count (H. Hinnant's civil algorithms).
long long daysFromCivil(long long y, unsigned m, unsigned d) {
  // Years run from March here, so that a leap day is the last day of its year; January and
  // February count with the year before.
  y -= m <= 2;
  // An era is 400 years or 146097 days. The subtraction makes the division round down for negative
  // years, which keeps yoe within 0 to 399.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // The last shift makes 1 January 1970 day 0. For 30 December 1899 this is 4 * 146097 + 109511 -
  // 719468 = -25569, the value of OLE_EPOCH.
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

// Undoes daysFromCivil. The month index mp starts at 0 for March, so 10 and 11 are January and
// February, and these add one to the year again.
void civilFromDays(long long z, int& year, int& month, int& day) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (month <= 2));
}

const long long OLE_EPOCH = daysFromCivil(1899, 12, 30);

// Date values before the epoch keep a forward fraction; these give a continuous day count and back.
double continuousDays(double date) {
  // Example: -1.25 is 06:00 on 29 December 1899. The whole part is -1, the fraction is turned
  // forward, and the result is -0.75.
  if (date >= 0.0) return date;
  const double whole = std::ceil(date);
  return whole - (date - whole);
}

double dateFromContinuous(double days) {
  if (days >= 0.0) return days;
  const double whole = std::floor(days);
  return whole + (whole - days);
}

// The calendar parts of a date, with the time of day in seconds (not rounded).
bool breakDate(const EDate& date, long long& dayNumber, double& secondsOfDay) {
  // The limit on the size keeps the conversion to a whole day number and an int year in range; NaN
  // and infinity are refused before it.
  if (!date.valid || !std::isfinite(date.days) || std::fabs(date.days) > 3.0e6) return false;
  const double continuous = continuousDays(date.days);
  // Rounding down, also below zero, keeps the seconds of the day from being negative.
  const double whole = std::floor(continuous);
  dayNumber = static_cast<long long>(whole) + OLE_EPOCH;
  secondsOfDay = (continuous - whole) * SECONDS_PER_DAY;
  return true;
}

double daysPerUnit(int unit) {
  switch (unit) {
    case TIME_YEARS: return DAYS_PER_YEAR;
    case TIME_DAYS: return 1.0;
    case TIME_HOURS: return 1.0 / 24.0;
    case TIME_MINUTES: return 1.0 / 1440.0;
    case TIME_SECONDS: return 1.0 / SECONDS_PER_DAY;
    // Zero marks an unknown unit; fnTimeSpanFromUnits tests for it.
    default: return 0.0;
  }
}

}  // namespace

void fnInitRefTime(reftimerec& refTime) { refTime = reftimerec{}; }

EDate fnDateFromRefTime(const reftimerec& refTime) {
  const reftimerec& r = refTime;
  const bool fieldsValid = r.year >= 100 && r.year <= 9999 && r.month >= 1 && r.month <= 12 && r.day >= 1 &&
                           r.hour >= 0 && r.hour <= 23 && r.minute >= 0 && r.minute <= 59 && r.seconds >= 0.0 &&
                           r.seconds < 60.0;
  if (!fieldsValid) return EDate{0.0, false};
  int year = 0, month = 0, day = 0;
  const long long dayNumber = daysFromCivil(r.year, r.month, r.day);
  civilFromDays(dayNumber, year, month, day);
  // The day has no upper limit above; the round trip finds the excess instead. 30 February 2001
  // comes back as 2 March and is refused. A day that fits its month returns unchanged, so the year
  // needs no comparison.
  if (day != r.day || month != r.month) return EDate{0.0, false};
  const double fraction = (r.hour * 3600.0 + r.minute * 60.0 + std::trunc(r.seconds)) / SECONDS_PER_DAY;
  return EDate{dateFromContinuous(static_cast<double>(dayNumber - OLE_EPOCH) + fraction), true};
}

reftimerec fnRefTimeFromDate(const EDate& date) {
  long long dayNumber = 0;
  double seconds = 0.0;
  if (!breakDate(date, dayNumber, seconds)) return reftimerec{-1, -1, -1, -1, -1, -1.0, true};
  long long wholeSeconds = std::llround(seconds);
  // Rounding can reach the full day: 86399.6 seconds become 86400, which is 0:00:00 of the next
  // day.
  if (wholeSeconds >= 86400) {
    wholeSeconds -= 86400;
    ++dayNumber;
  }
  reftimerec result;
  civilFromDays(dayNumber, result.year, result.month, result.day);
  result.hour = static_cast<int>(wholeSeconds / 3600);
  result.minute = static_cast<int>(wholeSeconds / 60 % 60);
  result.seconds = static_cast<double>(wholeSeconds % 60);
  return result;
}

double fnTimeSpanFromUnits(double value, int unit) {
  const double factor = daysPerUnit(unit);
  return factor == 0.0 ? 1.0 : value * factor;
}

double fnTimeSpanToUnits(double spanDays, int unit) {
  switch (unit) {
    case TIME_YEARS: return spanDays / DAYS_PER_YEAR;
    case TIME_DAYS: return spanDays;
    case TIME_HOURS: return spanDays * 24.0;
    case TIME_MINUTES: return spanDays * 1440.0;
    case TIME_SECONDS: return spanDays * SECONDS_PER_DAY;
    default: return -1.0;
  }
}

double fnTimeSpanFromCurrentUnits(double value) { return fnTimeSpanFromUnits(value, gnGetCurrentUnits(nullptr)); }
double fnTimeSpanToCurrentUnits(double spanDays) { return fnTimeSpanToUnits(spanDays, gnGetCurrentUnits(nullptr)); }

void fnAddTimeToDate(const EDate& date, EDate& result, double value, int unit) {
  // The sum is taken on the continuous count, so a span may cross the epoch in either direction.
  // The date is read before the result is set, so both may be the same object.
  result.days = dateFromContinuous(continuousDays(date.days) + fnTimeSpanFromUnits(value, unit));
  result.valid = true;
}

EDate fnDateFromTime(const EDate& date, double value, int unit) {
  EDate result;
  fnAddTimeToDate(date, result, value, unit);
  return result;
}

void fnTimeBetweenDates(const EDate& first, const EDate& second, double& value, int unit) {
  // Negative when second is the earlier date. From -1.25 to 1.5 is 1.5 - (-0.75) = 2.25 days,
  // where subtracting the stored numbers would give 2.75.
  value = fnTimeSpanToUnits(continuousDays(second.days) - continuousDays(first.days), unit);
}

void fnFormatRefTimeDate(const reftimerec& refTime, double time, std::string& text) {
  // Broken down with the seconds already rounded, so that they carry into the minute instead of
  // showing 60 when the time of day lands a hair below a whole minute.
  const reftimerec r = fnRefTimeFromDate(fnDateFromTime(fnDateFromRefTime(refTime), time, gnGetCurrentUnits(nullptr)));
  text = std::to_string(r.month) + "/" + std::to_string(r.day) + "/" + std::to_string(r.year) + "  " +
         std::to_string(r.hour) + ":" + std::to_string(r.minute) + ":" +
         std::to_string(static_cast<long long>(r.seconds));
}

std::string fnRefTimeCardText(const reftimerec& r) {
  char line[128];
  std::snprintf(line, sizeof line, "REFTIME  s %d %d %d %d %d %d %d\n", r.used ? 1 : 0, r.year, r.month, r.day, r.hour,
                r.minute, static_cast<int>(r.seconds));
  return line;
}

void fnWriteRefTimeCard(std::FILE* file, const reftimerec& r) { std::fputs(fnRefTimeCardText(r).c_str(), file); }

void fnWriteRefTime(std::FILE* file, double refTime) {
  // As "%lf" prints it, whatever the process locale.
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, refTime, std::chars_format::fixed, 6).ptr;
  // std::to_chars ends the text with no zero byte, so the length is passed along.
  std::fprintf(file, "REFTIME %.*s\n", static_cast<int>(end - text), text);
}

bool fnReadRefTime(std::string& line, reftimerec& refTime) {
  std::string placeholder;
  // The chain reads in the order of the card, the placeholder taking the "s". It stops at the
  // first bad token, and fields read before that keep their new values.
  return ioReadToken(line, placeholder) && ioReadBool(line, refTime.used) && ioReadInt(line, refTime.year) &&
         ioReadInt(line, refTime.month) && ioReadInt(line, refTime.day) && ioReadInt(line, refTime.hour) &&
         ioReadInt(line, refTime.minute) && ioReadDouble(line, refTime.seconds);
}

bool fnWriteDataSetRefTime(double refTime, std::FILE* file, bool binary) {
  if (!binary) {
    const std::string card = "REFTIME " + fnShortestText(refTime) + "\n";
    return std::fputs(card.c_str(), file) >= 0;
  }
  if (ioWriteInt32LE(file, CARD_REFTIME) && ioWriteDoubleLE(file, refTime)) return true;
  ouBeep();
  utMessage(MSG_ERROR, "Error writing to data set file.  Check permissions or disk space.");
  return false;
}

bool fnReadDataSetRefTime(std::string& line, double& refTime) { return ioReadDouble(line, refTime); }
