#pragma once
// The 2D and 3D mesh modules' summary, shown from the mesh roots' Properties: ids, counts, the half
// band width, the ranges of the elevation and the active scalar dataset, and the elements by shape.
#include <optional>
#include <vector>

#include "core/properties/PropertyItem.h"

// None when the mesh has neither nodes nor elements.
std::optional<std::vector<PropertyItem>> meGetMeshStatisticsRows(bool is2D);
// Shows the rows, or warns "No 2D Mesh exists." or "No 3D Mesh exists.".
void dpShowMeshStatistics(bool is2D);
