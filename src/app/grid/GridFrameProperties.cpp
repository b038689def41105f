#include "app/grid/GridFrameProperties.h"

#include "geom/grid/CoverageRefineSource.h"
#include "geom/grid/GridFrame.h"

namespace {

constexpr double kLargest = 3.4028234663852886e38;

}  // namespace

std::vector<PropertyItem> gdGridFramePropertyItems(const gridframerec& f) {
  return {
      PropertyItem::Real("Origin x:", f.origin.x, "", false, -kLargest, kLargest),
      PropertyItem::Real("Origin y:", f.origin.y, "", false, -kLargest, kLargest),
      PropertyItem::Real("Origin z:", f.origin.z, "", false, -kLargest, kLargest),
      PropertyItem::Real("Dimension x:", f.dimensions.x, "", false, 1.0, kLargest),
      PropertyItem::Real("Dimension y:", f.dimensions.y, "", false, 1.0, kLargest),
      PropertyItem::Real("Dimension z:", f.dimensions.z, "", false, 1.0, kLargest),
      PropertyItem::Real("Rotation Angle:", f.angle, "Degrees", false, -360.0, 360.0),
  };
}

void gdApplyGridFrameProperties(const std::vector<PropertyItem>& items, gridframerec& f) {
  if (items.size() < 7) return;
  f.origin = {items[0].realValue, items[1].realValue, items[2].realValue};
  f.dimensions = {items[3].realValue, items[4].realValue, items[5].realValue};
  f.angle = items[6].realValue;
}

void gdFitGridFrameToActiveCoverage(gridframerec& f) {
  Point3d min, max;
  feGetActiveCoverageExtents(min, max);
  f.origin = min;
  f.dimensions = {max.x - min.x, max.y - min.y, max.z - min.z};
  f.angle = 0.0;
}
