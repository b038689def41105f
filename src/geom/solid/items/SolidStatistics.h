#pragma once
// The solid module's summary, shown from the "Solids" root's Properties: how many solids there are
// and the elevations they span.
#include <optional>
#include <vector>

#include "core/properties/PropertyItem.h"

// "Number Solids:", "Maximum elevation:", "Minimum elevation:"; none without a solid.
std::optional<std::vector<PropertyItem>> soGetSolidStatisticsRows();
// Shows the rows, or warns "There is no solid data.".
void dpShowSolidStatistics();
