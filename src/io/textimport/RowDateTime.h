#pragma once
// Dates and times of imported rows and of the header row: read in the user's short-date order
// and held as automation dates (days since 30 December 1899, the fraction the time of day).
#include <optional>
#include <string>
#include <string_view>

// A date, a date and a time, or a time alone, in the user's short-date order; a date that begins
// with a four-digit year is read year, month, day in any order.
std::optional<double> tiParseUserDateTime(std::string_view text);

// The x values of the rows of one import. A row whose date cannot be read keeps its values at 0.0
// (30 December 1899) and is counted, so that the import can say how many rows that were.
class ImportRowDates {
 public:
  // The row's date text and time text (double quotes removed), joined by one blank.
  double Read(const std::string& date, const std::string& time);
  int Unreadable() const { return m_unreadable; }
  // One warning for the whole import when some rows had no readable date.
  void WarnUnreadable() const;

 private:
  int m_unreadable = 0;
};
