#pragma once
// The 2D and 3D grid modules' summary, shown from the grid roots' Properties: the grid type, origin,
// lengths, rotation, the active scalar range and the counts. The origin and the rotation are the
// rows a user may edit; OK stores what changed and finishes the grid as after a geometry edit.
#include <optional>
#include <vector>

#include "core/properties/PropertyItem.h"

// None when the grid has no cells.
std::optional<std::vector<PropertyItem>> geGetGridStatisticsRows(bool is2D);
// Stores the edited origin and rotation rows; true when any of them changed the grid.
bool geApplyGridStatisticsRows(bool is2D, const std::vector<PropertyItem>& rows);
// Shows the rows, or warns "No 2D Grid exists." or "No 3D Grid exists.".
void dpShowGridStatistics(bool is2D);
