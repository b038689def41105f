#pragma once
// The TIN module's summary, shown from the "TIN Data" root's Properties: how many TINs there are and
// the value range of the newest TIN's active scalar dataset.
#include <optional>
#include <vector>

#include "core/properties/PropertyItem.h"

// "Number TINs:", "Max z:", "Min z:"; none when the newest TIN has no vertices (or there is no TIN).
// Without any scalar dataset the range is that of the vertices' z.
std::optional<std::vector<PropertyItem>> tnGetTinStatisticsRows();
// Shows the rows in the Properties sheet, or warns "There is no TIN data.".
void dpShowTinStatistics();
