#pragma once
// Dates of the date cells: an automation date (days since 30 December 1899, the fraction the time
// of day) and its text "M/d/yyyy h:mm:ss AM", the short date and time of the default regional
// settings. The text is the same whatever the process locale is.
#include <optional>
#include <string>
#include <string_view>

struct GridDateTime {
  double date = 0.0;
  int status = 0;  // 0 valid, 1 invalid
};

// Which of month, day and year comes first in a short date.
enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

// The order of a short-date pattern's letters "M", "d" and "y" ("dd.MM.yyyy" is day first).
DateOrder dateOrderOfPattern(std::string_view pattern);

// The date with its time of day when withTime is set, else the date alone.
std::string formatGridDateTime(double date, bool withTime);
// "M/d/yyyy" (or the order given, the parts separated by "/", "-" or "."), optionally followed by
// "h:mm", "h:mm:ss" and "AM"/"PM" (24-hour clock without them); a year of one or two digits is
// one of 1930 to 2029. Nothing for a text that is no valid date of the years 100 to 9999.
std::optional<double> parseGridDateTime(std::string_view text, DateOrder order = DateOrder::MonthDayYear);
// A time of day alone ("h:mm[:ss] [AM|PM]") as the fraction of a day.
std::optional<double> parseGridTimeOfDay(std::string_view text);
// The current local date and time.
double currentGridDateTime();
