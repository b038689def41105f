/*
 * Converts OLE dates to calendar fields and back, working through a count of days from 1970.
 * plOleDateToChartDate runs both conversions in turn, which rounds the time to whole seconds.
 */
#include "plots/widget/ChartDate.h"

#include <cmath>

namespace {

// Days from 1 January 1970 of a civil date, and back (proleptic Gregorian calendar).
long long daysFromCivil(long long y, int m, int d) {
  // The year is taken to start in March, so January and February belong to the year before and a
  // leap day falls at its end.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  // With March as month 0, (153 * month + 2) / 5 is the number of days before the month: April
  // gives 155 / 5 = 31.
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void civilFromDays(long long z, long long& y, int& m, int& d) {
  z += 719468;
  // Division truncates towards zero, so negative days are shifted first to land in the earlier
  // 400-year era.
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = yoe + era * 400 + (m <= 2);
}

constexpr long long kOleEpoch = -25569;  // 30 December 1899 in days from 1970
constexpr double kLargestDate = 2958465.0;  // 31 December 9999

}  // namespace

plTimeRecord plSplitOleDate(double date) {
  plTimeRecord r;
  if (!std::isfinite(date) || date < -657434.0 || date > kLargestDate) return r;
  // OLE dates before the epoch count the day backwards and the time forwards.
  double day = std::floor(date), time = date - day;
  // For example, -1.25 is day -1 and time 0.25: 29 December 1899, 06:00.
  if (date < 0.0) day = std::ceil(date), time = day - date;
  long long seconds = std::llround(time * 86400.0);
  if (seconds >= 86400) seconds -= 86400, day += date < 0.0 ? -1.0 : 1.0;
  const long long days = static_cast<long long>(day) + kOleEpoch;
  long long year = 0;
  civilFromDays(days, year, r.month, r.day);
  r.year = static_cast<int>(year - 1900);
  r.hour = static_cast<int>(seconds / 3600);
  r.minute = static_cast<int>(seconds / 60 % 60);
  r.second = static_cast<int>(seconds % 60);
  // Adding 11 instead of 4 keeps the sum positive before 1970: day -1 gives 10 % 7 = 3, a
  // Wednesday.
  r.weekDay = static_cast<int>(((days % 7) + 11) % 7);  // 1 January 1970 was a Thursday
  r.yearDay = static_cast<int>(days - daysFromCivil(year, 1, 1));
  return r;
}

double plChartDateFromRecord(const plTimeRecord& r) {
  if (r.month < 1 || r.month > 12 || r.day < 1 || r.hour < 0) return 0.0;
  const double day = static_cast<double>(daysFromCivil(r.year + 1900LL, r.month, r.day) - kOleEpoch);
  const double time = (r.hour * 3600.0 + r.minute * 60.0 + r.second) / 86400.0;
  // Mirrors the split: before the epoch the time is subtracted, so day -1 at 06:00 gives -1.25.
  return day < 0.0 ? day - time : day + time;
}

double plOleDateToChartDate(double date) { return plChartDateFromRecord(plSplitOleDate(date)); }
