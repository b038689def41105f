#include "geom/tin/items/TinStatistics.h"

#include "core/properties/StatisticsRows.h"
#include "data/DataSet.h"
#include "geom/tin/Tin.h"

std::optional<std::vector<PropertyItem>> tnGetTinStatisticsRows() {
  tinrec* tin = tnGetFirstTin();
  if (!tin || !tin->vertices.head) return std::nullopt;
  double low = 0.0, high = 0.0;
  // The range of the whole dataset, every time step of it, not of the step on show.
  if (const functionrec* active = tin->vertices.scalars.GetActive(true)) {
    low = active->minimum, high = active->maximum;
  } else {
    Point3d min, max;
    vrGetXYZExtents(tin->vertices, min, max);
    low = min.z, high = max.z;
  }
  return std::vector<PropertyItem>{seCountRow("Number TINs:", tnGetTinCount()), seLengthRow("Max z:", high),
                                   seLengthRow("Min z:", low)};
}

void dpShowTinStatistics() { seShowStatistics(tnGetTinStatisticsRows(), "There is no TIN data."); }
