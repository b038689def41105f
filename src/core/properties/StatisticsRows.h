#pragma once
// What the module summaries of the explorer's roots share: their row kinds, read-only, and how they
// are shown.
#include <optional>
#include <string>
#include <vector>

#include "core/properties/PropertyItem.h"

PropertyItem seCountRow(const std::string& label, int value);
// A real row in the current length unit.
PropertyItem seLengthRow(const std::string& label, double value);
// The rows in the "Properties" sheet; without rows the warning.
void seShowStatistics(const std::optional<std::vector<PropertyItem>>& rows, const char* noDataWarning);
