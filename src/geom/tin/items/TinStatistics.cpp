#include "geom/tin/items/TinStatistics.h"

#include <string>

#include "base/Messages.h"
#include "base/units/Units.h"
#include "data/DataSet.h"
#include "geom/tin/Tin.h"

namespace {

constexpr int kLengthUnits = 20000;

}  // namespace

std::optional<std::vector<PropertyItem>> tnGetTinStatisticsRows() {
  tinrec* tin = tnGetFirstTin();
  if (!tin || !tin->vertices.head) return std::nullopt;
  double low = 0.0, high = 0.0;
  if (functionrec* active = tin->vertices.scalars.GetActive(true)) {
    const int step = active->GetCurrentTimestep();
    low = active->GetTimestepMin(step), high = active->GetTimestepMax(step);
  } else {
    Point3d min, max;
    vrGetXYZExtents(tin->vertices, min, max);
    low = min.z, high = max.z;
  }
  std::string units;
  gnGetUnitsLabel(kLengthUnits, units);
  return std::vector<PropertyItem>{PropertyItem::Integer("Number TINs:", tnGetTinCount(), "", true),
                                   PropertyItem::Real("Max z:", high, units, true),
                                   PropertyItem::Real("Min z:", low, units, true)};
}

void dpShowTinStatistics() {
  auto rows = tnGetTinStatisticsRows();
  if (!rows) {
    utMessage(MSG_WARNING, "There is no TIN data.");
    return;
  }
  seShowProperties(*rows, "Properties");
}
