/*
 * Counts the boreholes and measures the box of their contacts, then hands the rows to the
 * statistics display, where an empty optional stands for an empty list and goes with the warning
 * text.
 */
#include "geom/borehole/items/BoreholeStatistics.h"

#include "core/properties/StatisticsRows.h"
#include "geom/borehole/Borehole.h"

std::optional<std::vector<PropertyItem>> bhGetBoreholeStatisticsRows() {
  const boreholerec* head = bhGetBoreholeList();
  if (!head) return std::nullopt;
  int count = 0;
  for (const boreholerec* b = head; b; b = b->next) ++count;
  Point3d min, max;
  // The empty list has returned already, so there is at least one borehole to measure.
  bhGetContactExtents(head, min.x, min.y, min.z, max.x, max.y, max.z);
  return std::vector<PropertyItem>{seCountRow("Number Boreholes:", count), seLengthRow("Min x:", min.x),
                                   seLengthRow("Min y:", min.y),           seLengthRow("Min z:", min.z),
                                   seLengthRow("Max y:", max.y),           seLengthRow("Max x:", max.x),
                                   seLengthRow("Max z:", max.z)};
}

void dpShowBoreholeStatistics() { seShowStatistics(bhGetBoreholeStatisticsRows(), "There is no Borehole data."); }
