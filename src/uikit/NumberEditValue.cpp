/*
 * Keeps the number behind a numeric edit within a range and converts it to and from the field's
 * text. Numbers set from code or committed as text go through clamp, while setRange moves the
 * stored value when the bounds change. Both kinds share the same double members.
 */
#include "uikit/NumberEditValue.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "base/text/FormatReal.h"
#include "base/text/ScanNumber.h"

NumberEditValue::NumberEditValue(bool integer)
    : integer_(integer),
      minimum_(integer ? double(INT_MIN) : -DBL_MAX),
      maximum_(integer ? double(INT_MAX) : DBL_MAX) {}

double NumberEditValue::clamp(double x) const {
  if (x > maximum_) x = maximum_;
  if (x < minimum_) x = minimum_;
  return x;
}

void NumberEditValue::setDouble(double x, int decimals) {
  if (integer_) {
    int n = 0;
    if (truncateToInteger(x, n)) setInt(n);
    return;
  }
  value_ = clamp(x);
  if (decimals >= 0) decimals_ = decimals;
}

// The two setters call each other only across kinds, setDouble for integers and setInt for reals,
// so they cannot loop.
void NumberEditValue::setInt(int n) {
  if (integer_)
    value_ = clamp(n);
  else
    setDouble(n, decimals_);
}

bool NumberEditValue::setRange(double a, double b) {
  if (integer_) {
    a = std::trunc(a);
    b = std::trunc(b);
  }
  minimum_ = std::min(a, b);
  maximum_ = std::max(a, b);
  // With a value of 12, the bounds 10 and 0 become 0 to 10, the value drops to 10 and the result
  // is true.
  if (value_ < minimum_) {
    value_ = minimum_;
    return true;
  }
  if (value_ > maximum_) {
    value_ = maximum_;
    return true;
  }
  return false;
}

std::string NumberEditValue::formatText() {
  if (integer_) return std::to_string(static_cast<int>(value_));
  if (maxDecimals_ < 0) return ouFormatReal(value_, decimals_, 15, 0);
  std::string text = ouFormatReal(value_, maxDecimals_, 15, FORMAT_MAX_DIGITS);
  // Reading the printed text back makes value() agree with the digits on display.
  double shown = 0.0;
  if (scanDouble(text, shown) == ScanResult::Converted) value_ = shown;
  return text;
}

bool NumberEditValue::read(std::string_view text, double& number) const {
  if (!integer_) return scanDouble(text, number) == ScanResult::Converted;
  long long n = 0;
  if (scanInteger(text, n) != ScanResult::Converted) return false;
  number = clampInteger<int>(n);
  return true;
}

void NumberEditValue::commitText(std::string_view text) {
  double number = 0.0;
  if (read(text, number)) value_ = clamp(number);
}

double NumberEditValue::readText(std::string_view text) const {
  double number = 0.0;
  return read(text, number) ? clamp(number) : 0.0;
}
