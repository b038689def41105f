#pragma once
// The scatter modules' summary, shown from the 2D and 3D scatter roots' Properties: how many sets of
// the kind there are and the box of all their points.
#include <optional>
#include <vector>

#include "core/properties/PropertyItem.h"

// Kind 5 (2D) or 8 (3D): "Number of scatter sets:" and the x and y extents, z too for the 3D sets.
// Empty rows when neither kind has a set; none when only the other kind has sets.
std::optional<std::vector<PropertyItem>> scGetScatterStatisticsRows(int moduleKind);
// Shows the rows, or warns "No 2D scatter data exists." or "No 3D scatter data exists.".
void dpShowScatterStatistics(int moduleKind);
