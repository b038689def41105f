/*
 * Turns dates into text by walking a pattern from left to right, one run of equal letters at a
 * time. The display and the fixed variant share formatWith and differ only in the patterns they
 * pass; the display one depends on the two global patterns. The month table serves both the output
 * and the lookup of a month by name.
 */
#include "data/DateFormat.h"

#include <cctype>

namespace {
std::string g_shortDate = "M/d/yyyy";
std::string g_time = "h:mm:ss AP";

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Pads but never cuts: 7 at width 2 gives 07, and 12 at width 1 stays 12, so a lone d or M still
// prints two digits when needed.
std::string zeroPadded(int value, size_t width) {
  std::string text = std::to_string(value);
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

// 0 Sunday .. 6 Saturday (Sakamoto's rule).
int weekday(const reftimerec& t) {
  // The offsets fit a year that starts in March, so January and February count with the year
  // before. 1 March 2024: 2024 + 506 - 20 + 5 + 2 + 1 = 2518, and 2518 % 7 = 5, a Friday.
  static const int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  const int y = t.month < 3 ? t.year - 1 : t.year;
  return ((y + y / 4 - y / 100 + y / 400 + offsets[t.month - 1] + t.day) % 7 + 7) % 7;
}

// Removes blanks left at either end once a pattern part was left out.
std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string formatWith(const EDate& date, int flags, const std::string& shortDate, const std::string& time) {
  if (!date.valid) return {};
  std::string text;
  if (flags & DT_DATE) text = utFormatDatePattern(date, utWidenYear(shortDate));
  if (flags & DT_TIME) {
    if (flags & DT_DATE) text += ' ';
    text += utFormatDatePattern(date, time);
  }
  return text;
}
}  // namespace

void utSetUserDateFormats(const std::string& shortDate, const std::string& time) {
  g_shortDate = shortDate.empty() ? "M/d/yyyy" : shortDate;
  g_time = time.empty() ? "h:mm:ss AP" : time;
}

const std::string& utUserShortDateFormat() { return g_shortDate; }

std::string utWidenYear(const std::string& pattern) {
  std::string widened = pattern;
  const size_t at = widened.find("yy");
  if (at != std::string::npos && widened.find("yyyy") == std::string::npos) widened.replace(at, 2, "yyyy");
  return widened;
}

std::string utFormatDatePattern(const EDate& date, const std::string& pattern) {
  const reftimerec t = fnRefTimeFromDate(date);
  if (!date.valid || t.year == -1) return {};
  // Fractions are cut, not rounded: 59.9 shows as 59, never as 60.
  const int second = static_cast<int>(t.seconds);
  std::string text;
  for (size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    if (c == '\'') {
      const size_t end = pattern.find('\'', i + 1);
      // Two quotes in a row stand for one quote; a quote that is never closed makes the rest of
      // the pattern literal.
      if (end == i + 1) {
        text += '\'';
      } else {
        text += pattern.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
      }
      i = end == std::string::npos ? pattern.size() : end + 1;
      continue;
    }
    // Tested before the runs are counted, because A and P are different letters and would
    // otherwise be copied as plain text. The case of the A alone decides the case of the output.
    if ((c == 'A' || c == 'a') && i + 1 < pattern.size() && (pattern[i + 1] == 'P' || pattern[i + 1] == 'p')) {
      const bool upper = c == 'A';
      text += t.hour < 12 ? (upper ? "AM" : "am") : (upper ? "PM" : "pm");
      i += 2;
      continue;
    }
    size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    switch (c) {
      case 'd':
        if (run >= 4) text += kDays[weekday(t)];
        else if (run == 3) text += std::string(kDays[weekday(t)]).substr(0, 3);
        else text += zeroPadded(t.day, run);
        break;
      case 'M':
        if (run >= 4) text += kMonths[t.month - 1];
        else if (run == 3) text += std::string(kMonths[t.month - 1]).substr(0, 3);
        else text += zeroPadded(t.month, run);
        break;
      case 'y': text += run >= 3 ? zeroPadded(t.year, 4) : zeroPadded(t.year % 100, 2); break;
      // Hours 0 and 12 both show as 12, and 13 shows as 1.
      case 'h': text += zeroPadded(t.hour % 12 == 0 ? 12 : t.hour % 12, run >= 2 ? 2 : 1); break;
      case 'H': text += zeroPadded(t.hour, run >= 2 ? 2 : 1); break;
      case 'm': text += zeroPadded(t.minute, run >= 2 ? 2 : 1); break;
      case 's': text += zeroPadded(second, run >= 2 ? 2 : 1); break;
      // Leaving the zone out can strand a blank, as in "h:mm t"; the trim at the end removes it.
      case 't': break;
      default: text.append(run, c);
    }
    i += run;
  }
  return trimmed(text);
}

std::string utFormatDateTime(const EDate& date, int flags) { return formatWith(date, flags, g_shortDate, g_time); }

std::string utFormatDateTimeFixed(const EDate& date, int flags) {
  return formatWith(date, flags, "M/d/yyyy", "H:mm:ss");
}

// Three letters are enough to tell all twelve names apart, so the first match is the only one:
// "Sept" gives 9, while "Ju" is refused as too short.
int utMonthOfName(std::string_view word) {
  if (word.size() < 3) return 0;
  for (int m = 0; m < 12; ++m) {
    const std::string_view name = kMonths[m];
    if (word.size() > name.size()) continue;
    bool same = true;
    for (std::size_t c = 0; c < word.size() && same; ++c)
      same = std::tolower(static_cast<unsigned char>(word[c])) == std::tolower(static_cast<unsigned char>(name[c]));
    if (same) return m + 1;
  }
  return 0;
}
