/*
 * Turns entered text into the normalised number text that the cell stores. m_text is the only copy
 * of the value: SetData writes it and GetData scans it again, so a real cell returns the number as
 * formatted, not necessarily the one passed in. The format given to SetNumberFormat takes effect
 * at the next SetData and leaves the present text alone.
 */
#include "uikit/sheet/NumberCells.h"

#include <climits>
#include <string>

#include "base/text/FormatReal.h"
#include "base/text/ScanNumber.h"

namespace {

std::string_view trimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

void CGridCellIntCtrl::SetText(std::string_view text) {
  text = trimBlanks(text);
  if (text.empty()) {
    m_text.clear();
    return;
  }
  double real = 0.0;
  // Zero lets a text that is no number pass both range tests, leaving the integer scan to decide.
  // An entry of 3000000000 stops at the first test and is stored as 2147483647.
  if (scanDouble(text, real) != ScanResult::Converted) real = 0.0;
  if (real > double(INT_MAX)) {
    m_text = std::to_string(INT_MAX);
    return;
  }
  if (real < double(INT_MIN)) {
    m_text = std::to_string(INT_MIN);
    return;
  }
  long long integer = 0;
  if (scanInteger(text, integer) == ScanResult::Converted) m_text = std::to_string(clampInteger<int>(integer));
}

void CGridCellIntCtrl::SetData(std::optional<int> value) { m_text = value ? std::to_string(*value) : std::string(); }

std::optional<int> CGridCellIntCtrl::GetData() const {
  long long integer = 0;
  if (m_text.empty() || scanInteger(m_text, integer) != ScanResult::Converted) return std::nullopt;
  return clampInteger<int>(integer);
}

void CGridCellFltCtrl::SetNumberFormat(int decimals, bool single, int maximumDecimals) {
  m_decimals = decimals;
  m_single = single;
  m_maximumDecimals = maximumDecimals;
}

void CGridCellFltCtrl::SetText(std::string_view text) {
  double value = 0.0;
  if (text.empty() || scanDouble(text, value) != ScanResult::Converted) {
    m_text.clear();
    return;
  }
  SetData(value);
}

void CGridCellFltCtrl::SetData(std::optional<double> value) {
  if (!value) {
    m_text.clear();
    return;
  }
  // A cap takes precedence over m_decimals: with decimals 2 and maximumDecimals 4, digits is 4 and
  // FORMAT_MAX_DIGITS is set.
  const bool capped = m_maximumDecimals >= 0;
  const int digits = capped ? m_maximumDecimals : m_decimals;
  const int flags = (capped ? FORMAT_MAX_DIGITS : 0) | (m_single ? FORMAT_SINGLE : 0);
  const double shown = m_single ? double(float(*value)) : *value;
  m_text = ouFormatReal(shown, digits, m_single ? 8 : 15, flags);
}

std::optional<double> CGridCellFltCtrl::GetData() const {
  if (m_text.empty()) return std::nullopt;
  if (m_single) {
    float value = 0.0f;
    if (scanFloat(m_text, value) != ScanResult::Converted) return std::nullopt;
    return double(value);
  }
  double value = 0.0;
  if (scanDouble(m_text, value) != ScanResult::Converted) return std::nullopt;
  return value;
}
