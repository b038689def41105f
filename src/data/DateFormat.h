#pragma once
// Dates as text. Patterns use the letters of the user's date and time formats: d dd ddd dddd,
// M MM MMM MMMM, yy yyyy, h hh (12-hour), H HH, m mm, s ss, AP ap (AM/PM), t (time zone: left
// out); text in single quotes is literal. Digits and names are always ASCII and English, so the
// same date gives the same text whatever the process locale.
#include <string>
#include <string_view>

#include "data/RefTime.h"

enum DateTimeFlags { DT_DATE = 1, DT_TIME = 2 };

// The user's short-date and time formats; the GUI installs them from the desktop's locale.
// Before that "M/d/yyyy" and "h:mm:ss AP" are used.
void utSetUserDateFormats(const std::string& shortDate, const std::string& time);
const std::string& utUserShortDateFormat();

// The date in the user's short-date format widened to a four-digit year (flag DT_DATE), then with
// DT_TIME a blank and the time; empty for an invalid date. For display only.
std::string utFormatDateTime(const EDate& date, int flags);
// The same with the fixed formats "M/d/yyyy" and "H:mm:ss", for text that other programs read.
std::string utFormatDateTimeFixed(const EDate& date, int flags);

// The date laid out by a pattern; empty for an invalid date.
std::string utFormatDatePattern(const EDate& date, const std::string& pattern);
// A short-date pattern whose year has two digits gets four: the first "yy" becomes "yyyy".
std::string utWidenYear(const std::string& pattern);
// The month (1..12) an English month name or its abbreviation of at least three letters names, in
// any case; 0 for none.
int utMonthOfName(std::string_view word);
