// Which material zones the "Select Material Zones" tools mark: a zone whose label point was never set
// (-82769 in x, y and z) gets no circle; one set coordinate is enough for a circle.
#include <gtest/gtest.h>

#include "data/materials/MaterialZones.h"
#include "edit/selection/ZoneMarkers.h"

namespace {

TEST(ZoneMarkersTest, OnlyALabelPointUnsetInAllThreeCoordinatesIsSkipped) {
  constexpr double kUnset = -82769.0;
  const struct {
    double x, y, z;
    bool unset;
  } cases[] = {
      {kUnset, kUnset, kUnset, true},     {0.0, kUnset, kUnset, false},     {kUnset, kUnset, 12.5, false},
      {82769.0, 82769.0, 82769.0, false}, {kUnset + 1e-6, kUnset, kUnset, false}, {0.0, 0.0, 0.0, false},
  };
  for (const auto& c : cases) {
    materialzone zone;
    zone.centreX = c.x, zone.centreY = c.y, zone.centreZ = c.z;
    EXPECT_EQ(dpIsZoneLabelUnset(zone), c.unset) << c.x << ", " << c.y << ", " << c.z;
  }
}

}  // namespace
