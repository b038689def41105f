#include "io/textimport/RowDateTime.h"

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

}  // namespace

std::optional<double> tiParseUserDateTime(std::string_view text) {
  const DateOrder order = dateOrderOfPattern(utUserShortDateFormat());
  if (const std::optional<double> date = parseGridDateTime(text, order)) return date;
  // A leading four-digit year is read year first whatever the regional order, as the platform's
  // date parser reads it (files often carry ISO dates).
  if (order != DateOrder::YearMonthDay && startsWithYear(text))
    if (const std::optional<double> date = parseGridDateTime(text, DateOrder::YearMonthDay)) return date;
  return parseGridTimeOfDay(text);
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
