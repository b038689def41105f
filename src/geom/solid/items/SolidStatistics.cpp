/*
 * Counts the solids and finds their overall height range by folding each solid's box into a
 * running top and bottom, then passes the rows to the shared statistics display.
 */
#include "geom/solid/items/SolidStatistics.h"

#include <algorithm>
#include <limits>

#include "core/properties/StatisticsRows.h"
#include "geom/solid/records/Solid.h"

std::optional<std::vector<PropertyItem>> soGetSolidStatisticsRows() {
  const std::vector<solidrec*> solids = soGetSolids();
  if (solids.empty()) return std::nullopt;
  // Each starts at the opposite extreme, so the first solid sets both, even when all elevations
  // are negative.
  double top = std::numeric_limits<double>::lowest(), bottom = std::numeric_limits<double>::max();
  for (solidrec* solid : solids) {
    top = std::max(top, soGetSolidMax(solid).z);
    bottom = std::min(bottom, soGetSolidMin(solid).z);
  }
  return std::vector<PropertyItem>{seCountRow("Number Solids:", static_cast<int>(solids.size())),
                                   seLengthRow("Maximum elevation:", top), seLengthRow("Minimum elevation:", bottom)};
}

void dpShowSolidStatistics() { seShowStatistics(soGetSolidStatisticsRows(), "There is no solid data."); }
