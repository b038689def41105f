#pragma once
// Calendar x values of series files in one fixed form, whatever the locale of the writer or the
// reader: "1/2/2004 12:00:00 AM" (month/day/year, 12-hour clock). Reading also takes ISO 8601.
#include <optional>
#include <string>
#include <string_view>

std::string xyFormatDateText(double date);
// The automation date of the text; nothing when it is neither form.
std::optional<double> xyParseDateText(std::string_view text);
