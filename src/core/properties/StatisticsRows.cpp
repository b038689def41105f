/*
 * Makes read-only property rows for counts and lengths, and shows a finished set of rows or a
 * warning when the caller has none.
 */
#include "core/properties/StatisticsRows.h"

#include "base/Messages.h"
#include "base/units/Units.h"

namespace {

constexpr int kLengthUnits = 20000;

}  // namespace

PropertyItem seCountRow(const std::string& label, int value) { return PropertyItem::Integer(label, value, "", true); }

PropertyItem seLengthRow(const std::string& label, double value) {
  std::string units;
  gnGetUnitsLabel(kLengthUnits, units);
  return PropertyItem::Real(label, value, units, true);
}

void seShowStatistics(const std::optional<std::vector<PropertyItem>>& rows, const char* noDataWarning) {
  if (!rows) {
    utMessage(MSG_WARNING, noDataWarning);
    return;
  }
  // The sheet takes its rows by non-const reference, so it works on a copy and the caller's rows
  // stay as they were.
  std::vector<PropertyItem> shown = *rows;
  seShowProperties(shown, "Properties");
}
