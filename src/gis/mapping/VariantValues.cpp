/*
 * Converts a tagged field value to an integer, a double or a text, with one switch over the kind
 * for each target. Text passes through a strict parser before it becomes a number, and dates are
 * kept as day serials that turn into calendar dates only when written as text. Failures give 0 or
 * an empty text, so a caller cannot tell them from a real 0 or blank.
 */
#include "gis/mapping/VariantValues.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "gis/shapefile/DbaseFormat.h"

namespace {

// The text as one number with blanks around it; false for anything else.
bool parseNumber(const std::string& text, double& number) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin < end && (*begin == ' ' || *begin == '\t')) ++begin;
  while (end > begin && (end[-1] == ' ' || end[-1] == '\t')) --end;
  // std::from_chars does not accept a leading plus sign, so it is skipped here.
  if (begin < end && *begin == '+') ++begin;
  const auto [stop, error] = std::from_chars(begin, end, number);
  // The whole text must be used up: "12 m" fails, and so does a blank text. Infinities and NaN do
  // parse, which is why roundToInt checks for them.
  return error == std::errc() && stop == end && begin < end;
}

// Days since 30 December 1899 as year, month and day of the proleptic Gregorian calendar.
void civilDate(double serial, int& year, int& month, int& day) {
  // Days from 1 March of year 0 to the serial's day; the algorithm of the civil calendar.
  const long long days = static_cast<long long>(std::floor(serial)) + 693959 - 60;
  // The calendar repeats every 146097 days (400 years). The adjustment makes the division round
  // down for days before year 0.
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long dayOfEra = days - era * 146097;
  const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Months are counted from March, so the leap day falls at the end of the year. Serial 0 gives
  // yearOfEra 299, dayOfYear 304 and shifted 9, hence 30 December 1899.
  const long long shifted = (5 * dayOfYear + 2) / 153;
  day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
  month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
  // January and February belong to the year that began the March before, so they take one more.
  year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

std::int32_t roundToInt(double number) {
  if (!std::isfinite(number)) return 0;
  const double rounded = std::nearbyint(number);
  // Checked before the cast, because converting a double outside the target's range is undefined.
  if (rounded < std::numeric_limits<std::int32_t>::min() || rounded > std::numeric_limits<std::int32_t>::max())
    return 0;
  return static_cast<std::int32_t>(rounded);
}

}  // namespace

std::int32_t giVariantToInt(const giVariant& value) {
  switch (value.kind) {
    case giVariant::Integer: return value.integer;
    case giVariant::Real:
    case giVariant::Single:
    case giVariant::Date: return roundToInt(value.number);
    case giVariant::Text: {
      double number = 0.0;
      return parseNumber(value.text, number) ? roundToInt(number) : 0;
    }
    case giVariant::Null: return 0;
  }
  return 0;
}

double giVariantToDouble(const giVariant& value) {
  switch (value.kind) {
    case giVariant::Single: {
      char text[512];
      // 0.1f prints as "0.100000" and reads back as the double 0.1, without the float's binary
      // tail. Magnitudes below half a millionth become 0. The buffer holds the largest float,
      // which has 39 digits before the point.
      std::snprintf(text, sizeof text, "%f", static_cast<float>(value.number));
      return std::strtod(text, nullptr);
    }
    case giVariant::Integer: return value.integer;
    case giVariant::Real:
    case giVariant::Date: return value.number;
    case giVariant::Text: {
      double number = 0.0;
      return parseNumber(value.text, number) ? number : 0.0;
    }
    case giVariant::Null: return 0.0;
  }
  return 0.0;
}

std::string giVariantToString(const giVariant& value) {
  char text[64];
  switch (value.kind) {
    case giVariant::Text: return value.text;
    case giVariant::Integer: return std::to_string(value.integer);
    // Fifteen digits hide the binary tail of a double, so 0.1 stays "0.1"; the single below needs
    // seven for the same effect.
    case giVariant::Real: std::snprintf(text, sizeof text, "%.15g", value.number); return text;
    case giVariant::Single: std::snprintf(text, sizeof text, "%.7g", value.number); return text;
    case giVariant::Date: {
      int year = 0, month = 0, day = 0;
      // The serial is floored, so a time of day does not show in the text.
      civilDate(value.number, year, month, day);
      std::snprintf(text, sizeof text, "%d/%d/%d", month, day, year);
      return text;
    }
    case giVariant::Null: return {};
  }
  return {};
}
