#pragma once
// The mesh modules' summaries, shown from the mesh roots' Properties: ids, counts, the half
// band width, the ranges of the elevation and the active scalar dataset, and the elements by shape.
#include <optional>
#include <vector>

#include "core/properties/PropertyItem.h"

// None when the mesh has neither nodes nor elements nor subdomains.
std::optional<std::vector<PropertyItem>> meGetMeshStatisticsRows(bool is2D);
// Shows the rows, or warns "No 2D Mesh exists." or "No 3D Mesh exists.".
void dpShowMeshStatistics(bool is2D);

// None without a 1D mesh; the counts of the parts it has and, with an elevation dataset, the ranges
// of that dataset and of the active scalar dataset.
std::optional<std::vector<PropertyItem>> meGet1DMeshStatisticsRows();
// Shows the rows, or warns "No 1D Mesh exists.".
void dpShow1DMeshStatistics();
