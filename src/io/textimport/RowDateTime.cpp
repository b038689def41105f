#include "io/textimport/RowDateTime.h"

#include "base/Messages.h"
#include "data/DateFormat.h"
#include "io/textimport/ImportRows.h"
#include "uikit/sheet/DateTimeText.h"

std::optional<double> tiParseUserDateTime(std::string_view text) {
  if (const std::optional<double> date = parseGridDateTime(text, dateOrderOfPattern(utUserShortDateFormat())))
    return date;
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
