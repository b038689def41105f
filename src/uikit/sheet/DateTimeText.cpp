/*
 * Converts between date texts and day counts in which day 0 is 30 December 1899 and the fraction
 * is the time of day. Parsing moves one position through the text with small readers, checks the
 * date, and refuses the text if anything is left over. Calendar arithmetic runs on days since
 * 1970, and kEpochOffsetDays shifts between the two counts.
 */
#include "uikit/sheet/DateTimeText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <utility>

namespace {

// Days between 1 January 1970 and 30 December 1899.
constexpr long kEpochOffsetDays = 25569;

// Days since 1 January 1970 of a proleptic Gregorian date.
long daysFromCivil(long y, unsigned m, unsigned d) {
  // January and February count as the end of the previous year, which puts the leap day last in
  // the year.
  y -= m <= 2;
  // Division truncates toward zero, so negative years are shifted by 399 to round down.
  const long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  // Days since 1 March: 1 May gives (153 * 2 + 2) / 5 = 61, the 31 days of March plus the 30 of
  // April. For months after February the unsigned sum wraps round to m - 3.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + long(doe) - 719468;
}

// Reverses daysFromCivil by the same March-based years, so the two must change together. mp runs
// from 0 for March to 11 for February, and the last line moves January and February back into the
// following calendar year.
void civilFromDays(long z, long& y, unsigned& m, unsigned& d) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = unsigned(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = long(yoe) + era * 400 + (m <= 2);
}

// The month must be 1 to 12, since it indexes the table.
unsigned daysInMonth(long y, unsigned m) {
  static constexpr unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : days[m - 1];
}

// Reads an unsigned number at pos and moves past it; false when there is none.
bool readNumber(std::string_view text, std::size_t& pos, long& value) {
  const char* begin = text.data() + pos;
  const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
  // from_chars accepts a minus sign, hence the test for negative values. On failure pos stays
  // where it was.
  if (error != std::errc() || value < 0) return false;
  pos += std::size_t(end - begin);
  return true;
}

bool expect(std::string_view text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

void skipBlanks(std::string_view text, std::size_t& pos) {
  while (pos < text.size() && text[pos] == ' ') ++pos;
}

// Reads "h:mm[:ss] [AM|PM]" into seconds of the day.
bool readTime(std::string_view text, std::size_t& pos, long& seconds) {
  long h = 0, mi = 0, s = 0;
  if (!readNumber(text, pos, h) || !expect(text, pos, ':') || !readNumber(text, pos, mi)) return false;
  // The comma steps over the colon before the seconds are read, so "1:30:" fails for want of a
  // number.
  if (pos < text.size() && text[pos] == ':' && !(++pos, readNumber(text, pos, s))) return false;
  skipBlanks(text, pos);
  const std::string_view rest = text.substr(pos);
  // A marker counts only when it ends the text; other leftovers stay unread for the caller to
  // refuse.
  if (rest == "AM" || rest == "PM" || rest == "am" || rest == "pm") {
    if (h < 1 || h > 12) return false;
    // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
    h = h % 12 + (rest[0] == 'P' || rest[0] == 'p' ? 12 : 0);
    pos = text.size();
  }
  if (h > 23 || mi > 59 || s > 59) return false;
  seconds = h * 3600 + mi * 60 + s;
  return true;
}

}  // namespace

// 2.5 prints as "1/1/1900 12:00:00 PM", and without the time as "1/1/1900".
std::string formatGridDateTime(double date, bool withTime) {
  const double days = std::floor(date);
  long seconds = std::lround((date - days) * 86400.0);
  long dayNumber = long(days) - kEpochOffsetDays;
  // Rounding can reach a full day: 1.999999 gives 86400 seconds, which becomes midnight of day 2.
  // Without the carry it would print as 12:00:00 PM of day 1.
  if (seconds >= 86400) {
    seconds -= 86400;
    ++dayNumber;
  }
  long y = 0;
  unsigned m = 0, d = 0;
  civilFromDays(dayNumber, y, m, d);
  char text[64];
  int length = std::snprintf(text, sizeof text, "%u/%u/%ld", m, d, y);
  if (withTime) {
    const long h = seconds / 3600;
    std::snprintf(text + length, sizeof text - length, " %ld:%02ld:%02ld %s", h % 12 == 0 ? 12 : h % 12,
                  seconds / 60 % 60, seconds % 60, h < 12 ? "AM" : "PM");
  }
  return text;
}

DateOrder dateOrderOfPattern(std::string_view pattern) {
  // A missing letter yields npos, the largest position, and so sorts last; an empty pattern
  // therefore ends as month, day, year.
  const std::size_t month = pattern.find('M'), day = pattern.find('d'), year = pattern.find('y');
  if (year < month && year < day) return DateOrder::YearMonthDay;
  return day < month ? DateOrder::DayMonthYear : DateOrder::MonthDayYear;
}

std::optional<double> parseGridDateTime(std::string_view text, DateOrder order) {
  std::size_t pos = 0;
  skipBlanks(text, pos);
  long parts[3] = {0, 0, 0};
  std::size_t digits[3] = {0, 0, 0};
  const auto part = [&](int n) {
    const std::size_t start = pos;
    if (!readNumber(text, pos, parts[n])) return false;
    // The digit count separates "24", which gets a century, from "0024", which stays year 24 and
    // is refused.
    digits[n] = pos - start;
    return true;
  };
  if (!part(0) || pos >= text.size()) return std::nullopt;
  const char separator = text[pos];
  if (separator != '/' && separator != '-' && separator != '.') return std::nullopt;
  // The second separator must equal the first, so "1/2-2024" is refused.
  if (!expect(text, pos, separator) || !part(1) || !expect(text, pos, separator) || !part(2)) return std::nullopt;
  long m = parts[0], d = parts[1], y = parts[2];
  std::size_t yearDigits = digits[2];
  if (order == DateOrder::DayMonthYear) std::swap(m, d);
  if (order == DateOrder::YearMonthDay) {
    y = parts[0];
    m = parts[1];
    d = parts[2];
    yearDigits = digits[0];
  }
  // Two-digit years as the platform's date parser reads them: 00 to 29 in this century, 30 to 99
  // in the last. Automation dates run from the year 100 to 9999.
  if (yearDigits <= 2) y += y < 30 ? 2000 : 1900;
  if (y < 100 || y > 9999) return std::nullopt;
  // The month is tested before daysInMonth is called, because || stops at the first true
  // condition.
  if (m < 1 || m > 12 || d < 1 || d > long(daysInMonth(y, unsigned(m)))) return std::nullopt;
  long seconds = 0;
  skipBlanks(text, pos);
  if (pos < text.size() && !readTime(text, pos, seconds)) return std::nullopt;
  skipBlanks(text, pos);
  if (pos != text.size()) return std::nullopt;
  // "1/1/1900 6:00" gives 2.25; without a time the seconds stay 0 and the result is a whole
  // number.
  return double(daysFromCivil(y, unsigned(m), unsigned(d)) + kEpochOffsetDays) + seconds / 86400.0;
}

// The result is a fraction of a day from 0 to just below 1: "6:00 PM" gives 0.75.
std::optional<double> parseGridTimeOfDay(std::string_view text) {
  std::size_t pos = 0;
  skipBlanks(text, pos);
  long seconds = 0;
  if (!readTime(text, pos, seconds)) return std::nullopt;
  skipBlanks(text, pos);
  if (pos != text.size()) return std::nullopt;
  return seconds / 86400.0;
}

double currentGridDateTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, so both are adjusted. The result is local
  // wall-clock time in whole seconds.
  const long days = daysFromCivil(local.tm_year + 1900L, unsigned(local.tm_mon + 1), unsigned(local.tm_mday));
  return double(days + kEpochOffsetDays) + (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) / 86400.0;
}
