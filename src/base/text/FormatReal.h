#pragma once
// The one routine that turns a real number into text for display. The text never depends on the
// process locale: the decimal separator is always a point.
#include <string>

// Formatting flags of ouFormatReal and ouAutoDecimals.
enum FormatRealFlags {
  FORMAT_SINGLE = 0x01,       // single precision: at most 7 significant digits instead of 15
  FORMAT_EXPONENT = 0x02,     // mantissa and exponent; may be set by the automatic decimals
  FORMAT_MAX_DIGITS = 0x04,   // digits is a maximum: fewer when the value needs fewer, zeros trimmed
  FORMAT_RIGHT_ALIGN = 0x08,  // pad with blanks on the left up to the width
};

// Digits at or above this value, and -1, ask for the automatic number of decimals.
constexpr int FORMAT_AUTO_DIGITS_MIN = 800;

// Whether a field of the width shows the magnitude in exponent form: a width of 8 or more and a
// magnitude of at least 10^(width - 3), or non-zero and below 1e-5 (relative to the double epsilon).
bool ouNeedsExponentForm(double magnitude, int width);
// The decimals that show a finite value with at most 15 significant digits (7 with FORMAT_SINGLE),
// without trailing zeros but with at least one decimal, within the width. With a width of 8 or more,
// sets FORMAT_EXPONENT in flags when |value| >= 10^(width - 3) or the value is non-zero and below
// 1e-5; the decimals then count those of the mantissa. 0 for a non-finite value.
int ouAutoDecimals(double value, int& flags, int width);

// The value as text: digits decimals (-1 or >= 800: automatic, trailing zeros trimmed), exponent
// form with a signed three-digit exponent when the flags ask for it or the automatic decimals
// choose it; width caps the automatic decimals and is the field width of FORMAT_RIGHT_ALIGN.
// Callers pass width 15 for doubles and 8 for single precision.
std::string ouFormatReal(double value, int digits, int width, int flags);
