#include "wingui/legacy/GetData.h"

#include <cmath>

#include "base/text/FormatReal.h"
#include "base/text/ScanNumber.h"

namespace {

// At or above the maximum gives the maximum; below the minimum, or NaN, the minimum.
template <typename T>
T clampEntry(T value, T minimum, T maximum) {
  if (value >= maximum) return maximum;
  if (!(value >= minimum)) return minimum;
  return value;
}

}  // namespace

EGetDouble::EGetDouble(std::string caption, std::string prompt, bool blank, double value, double minimum,
                       double maximum)
    : EGetData(std::move(caption), std::move(prompt), blank), m_value(value), m_minimum(minimum), m_maximum(maximum) {}

void EGetDouble::ReadText(const std::string& text) {
  double value = 0.0;
  if (scanDouble(text, value) != ScanResult::Converted) value = 0.0;
  m_value = clampEntry(value, m_minimum, m_maximum);
}

std::string EGetDouble::ValueText() const { return ouFormatReal(m_value, -1, 15, 0); }

EGetInt::EGetInt(std::string caption, std::string prompt, bool blank, int value, int minimum, int maximum)
    : EGetData(std::move(caption), std::move(prompt), blank), m_value(value), m_minimum(minimum), m_maximum(maximum) {}

void EGetInt::ReadText(const std::string& text) {
  long long value = 0;
  if (scanInteger(text, value) != ScanResult::Converted) value = 0;
  m_value = clampEntry(clampInteger<int>(value), m_minimum, m_maximum);
}

std::string EGetInt::ValueText() const { return ouFormatReal(m_value, 0, 15, 0); }

EGetString::EGetString(std::string caption, std::string prompt, bool blank, std::string value)
    : EGetData(std::move(caption), std::move(prompt), blank), m_value(std::move(value)) {}

DuplicateOptions& gnDuplicateOptions() {
  static DuplicateOptions options;
  return options;
}
