#include <gtest/gtest.h>

#include "base/geom/MapDistance.h"
#include "gis/coords/CoordState.h"
#include "gis/coords/MapPlaneProjection.h"

namespace {

class MapPlaneProjectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    csResetCoordState();
    csInstallMapPlaneProjection();
  }
  void TearDown() override {
    gmSetMapProjection({});
    csResetCoordState();
  }
};

TEST_F(MapPlaneProjectionTest, DistancesFollowTheProjectSystem) {
  struct Case {
    const char* name;
    int horizDatum;
    Point3d p, q;
    double distance, tolerance;
  };
  const Case cases[] = {
      {"planar: ordinary plan distance, z ignored", CS_UTM, {0, 0, 7}, {3, 4, -7}, 5.0, 1e-12},
      // One degree of latitude on the equator, 110.57 km on the Clarke 1866 ellipsoid, times the
      // central meridian's scale of 0.9996.
      {"geographic: degrees measured in metres", CS_GEOGRAPHIC, {-81, 0, 0}, {-81, 1, 0}, 110523.0, 5.0},
      // Either side of the boundary between zones 17 and 18: both points in the first one's zone.
      {"geographic: one zone for both points", CS_GEOGRAPHIC, {-78.0001, 0, 0}, {-77.9999, 0, 0}, 22.26, 0.05},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    csProjectCoordSys.horizDatum = c.horizDatum;
    csProjectCoordSys.horizUnits = c.horizDatum == CS_GEOGRAPHIC ? CS_DEGREES : CS_METERS;
    EXPECT_NEAR(gmMapDistance2D(c.p, c.q), c.distance, c.tolerance);
  }
}

}  // namespace
