#pragma once
// The borehole module's summary, shown from the "Boreholes" root's Properties: how many boreholes
// there are and the box of all their contacts.
#include <optional>
#include <vector>

#include "core/properties/PropertyItem.h"

// "Number Boreholes:" and the box as "Min x:", "Min y:", "Min z:", "Max y:", "Max x:", "Max z:"; none
// without a borehole.
std::optional<std::vector<PropertyItem>> bhGetBoreholeStatisticsRows();
// Shows the rows, or warns "There is no Borehole data.".
void dpShowBoreholeStatistics();
