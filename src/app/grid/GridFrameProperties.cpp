/*
 * Turns a grid frame into seven editable property rows and writes the edited values back by
 * position, so both functions must keep the same row order. The frame can also be fitted to the
 * active coverage, which replaces its origin, dimensions and angle together.
 */
#include "app/grid/GridFrameProperties.h"

#include <string>

#include "base/units/Units.h"

#include "geom/grid/CoverageRefineSource.h"
#include "geom/grid/GridFrame.h"

namespace {

// Leaves a row practically open-ended: origins in both directions, dimensions only upward from 1.
constexpr double kLargest = 3.4028234663852886e38;
constexpr int kGridFrameLengthUnits = 20000;

}  // namespace

std::vector<PropertyItem> gdGridFramePropertyItems(const gridframerec& f) {
  std::string length;
  gnGetUnitsLabel(kGridFrameLengthUnits, length);
  return {
      PropertyItem::Real("Origin x:", f.origin.x, length, false, -kLargest, kLargest),
      PropertyItem::Real("Origin y:", f.origin.y, length, false, -kLargest, kLargest),
      PropertyItem::Real("Origin z:", f.origin.z, length, false, -kLargest, kLargest),
      PropertyItem::Real("Dimension x:", f.dimensions.x, length, false, 1.0, kLargest),
      PropertyItem::Real("Dimension y:", f.dimensions.y, length, false, 1.0, kLargest),
      PropertyItem::Real("Dimension z:", f.dimensions.z, length, false, 1.0, kLargest),
      PropertyItem::Real("Rotation Angle:", f.angle, "Degrees", false, -360.0, 360.0),
  };
}

void gdApplyGridFrameProperties(const std::vector<PropertyItem>& items, gridframerec& f) {
  // Index 6 is read below, so a shorter list changes nothing rather than part of the frame.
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
