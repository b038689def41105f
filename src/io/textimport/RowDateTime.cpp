#include "io/textimport/RowDateTime.h"

#include <cctype>
#include <string>

#include "base/Messages.h"
#include "data/DateFormat.h"
#include "io/textimport/ImportRows.h"
#include "uikit/sheet/DateTimeText.h"

namespace {

// Four digits before the first date separator: no month or day is written so.
bool startsWithYear(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return false;
  const std::size_t end = text.find_first_not_of("0123456789", first);
  return end != std::string_view::npos && end - first == 4 && (text[end] == '/' || text[end] == '-' || text[end] == '.');
}

// A date with its month written by name ("15-Mar-2004", "Mar 15, 2004", "2004-Mar-15"), then an
// optional time, as the year/month/day text the numeric reading takes. Of the two numbers the one
// that cannot be a day (more than two digits) is the year; otherwise the day stands before the year.
std::optional<std::string> monthNameAsNumbers(std::string_view text) {
  const auto separator = [](char c) { return c == ' ' || c == '-' || c == '/' || c == '.' || c == ','; };
  std::size_t pos = text.find_first_not_of(' ');
  std::string_view items[3];
  for (std::string_view& item : items) {
    while (pos < text.size() && separator(text[pos])) ++pos;
    const std::size_t start = pos;
    while (pos < text.size() && std::isalnum(static_cast<unsigned char>(text[pos]))) ++pos;
    if (pos == start) return std::nullopt;
    item = text.substr(start, pos - start);
  }
  int month = 0, named = -1;
  std::string_view numbers[2];
  int count = 0;
  for (int n = 0; n < 3; ++n) {
    const std::string_view item = items[n];
    if (item.find_first_not_of("0123456789") == std::string_view::npos) {
      if (count == 2) return std::nullopt;
      numbers[count++] = item;
    } else if (named >= 0 || (month = utMonthOfName(item)) == 0) {
      return std::nullopt;
    } else {
      named = n;
    }
  }
  if (named < 0) return std::nullopt;
  // The time follows after blanks; a date part of its own (a fourth item) is not a time.
  while (pos < text.size() && text[pos] == ' ') ++pos;
  const std::string_view rest = text.substr(pos);
  if (!rest.empty() && rest.find(':') == std::string_view::npos) return std::nullopt;
  const bool yearFirst = numbers[0].size() > 2;
  const std::string_view year = yearFirst ? numbers[0] : numbers[1], day = yearFirst ? numbers[1] : numbers[0];
  return std::string(year) + "/" + std::to_string(month) + "/" + std::string(day) + " " + std::string(rest);
}

}  // namespace

std::optional<double> tiParseUserDateTime(std::string_view text) {
  const DateOrder order = dateOrderOfPattern(utUserShortDateFormat());
  if (const std::optional<double> date = parseGridDateTime(text, order)) return date;
  // A leading four-digit year is read year first whatever the regional order, as the platform's
  // date parser reads it (files often carry ISO dates).
  if (order != DateOrder::YearMonthDay && startsWithYear(text))
    if (const std::optional<double> date = parseGridDateTime(text, DateOrder::YearMonthDay)) return date;
  if (const std::optional<double> time = parseGridTimeOfDay(text)) return time;
  // The platform's date parser also reads the month by its name, in any regional order.
  if (const std::optional<std::string> numbers = monthNameAsNumbers(text))
    return parseGridDateTime(*numbers, DateOrder::YearMonthDay);
  return std::nullopt;
}

double ImportRowDates::Read(const std::string& date, const std::string& time) {
  if (const std::optional<double> value = tiParseUserDateTime(tiUnquoted(date) + " " + tiUnquoted(time))) return *value;
  ++m_unreadable;
  return 0.0;
}

void ImportRowDates::WarnUnreadable() const {
  if (m_unreadable == 0) return;
  utMessage(MSG_WARNING, std::to_string(m_unreadable) + (m_unreadable == 1 ? " row had a date" : " rows had a date") +
                             " that could not be read; their values were given the date 12/30/1899.");
}
