/*
 * Writes dates in the grid's own text form and reads that form first; only a text it does not
 * accept is tried as ISO.
 */
#include "data/series/SeriesDateText.h"

#include <cstdio>

#include "data/RefTime.h"
#include "uikit/sheet/DateTimeText.h"

namespace {

// "yyyy-mm-dd", then optionally "T" or a blank and "hh:mm" or "hh:mm:ss[.fff]".
std::optional<double> parseIso(std::string_view text) {
  const std::string s(text);
  reftimerec when;
  when.year = when.month = when.day = 0;
  double seconds = 0.0;
  char separator = 0;
  int used = 0;
  if (std::sscanf(s.c_str(), "%4d-%2d-%2d%n", &when.year, &when.month, &when.day, &used) != 3) return std::nullopt;
  if (used != static_cast<int>(s.size())) {
    int more = 0;
    // Each %n stores the characters consumed so far, the second replacing the first when seconds
    // are present. For "2004-01-02T06:30" used is 10 and more is 6, which add up to the length 16;
    // trailing characters break that equality and the text is refused.
    const int fields =
        std::sscanf(s.c_str() + used, "%c%2d:%2d%n:%lf%n", &separator, &when.hour, &when.minute, &more, &seconds, &more);
    if (fields < 3 || (separator != 'T' && separator != ' ') || used + more != static_cast<int>(s.size()))
      return std::nullopt;
  }
  when.seconds = seconds;  // whole seconds, as every date of the program
  const EDate date = fnDateFromRefTime(when);
  if (!date.valid) return std::nullopt;
  return date.days;
}

}  // namespace

std::string xyFormatDateText(double date) { return formatGridDateTime(date, true); }

std::optional<double> xyParseDateText(std::string_view text) {
  if (const std::optional<double> date = parseGridDateTime(text)) return date;
  return parseIso(text);
}
