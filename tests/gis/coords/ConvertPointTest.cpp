/*
 * These tests convert points between coordinate systems and compare the results with known values,
 * with a round trip, or with the same conversion done in steps. Two builders make the geographic
 * and UTM systems, csConvertPoint changes the point in place, and its bool result tells whether
 * that worked. The project system and the local transform are global, so the fixture resets them
 * around every test. Refusals are read back from the recording user interface.
 */
#include <gtest/gtest.h>

#include "gis/coords/ConvertPoint.h"
#include "gis/coords/CoordState.h"
#include "gis/coords/LocalTransform.h"
#include "platform/RecordingUserInterface.h"

namespace {

ECoordinateSystem geographic(int ellipse) {
  ECoordinateSystem s;
  s.horizDatum = CS_GEOGRAPHIC;
  s.horizUnits = CS_DEGREES;
  s.ellipse = ellipse;
  return s;
}

// The zone is given from 1 and the setter takes an index from 0, so zone 17 passes 16. The
// hemisphere goes into geoLat and decides whether northings carry the southern false northing.
ECoordinateSystem utm(int zone, int ellipse, int units = CS_METERS, int hemisphere = CS_NORTH) {
  ECoordinateSystem s;
  s.horizDatum = CS_UTM;
  s.setUtmZoneIndex(zone - 1);
  s.ellipse = ellipse;
  s.horizUnits = units;
  s.geoLat = hemisphere;
  return s;
}

class ConvertPointTest : public ::testing::Test {
 protected:
  void SetUp() override { csResetCoordState(); }
  void TearDown() override { csResetCoordState(); }
  RecordingUserInterface ui;
};

// Both sides of a conversion get this ellipsoid number, since two different ones are refused.
constexpr int kWgs84 = 31;

// The central meridian of a zone is 6 * zone - 183, so zone 17 has -81 and a point there gets
// exactly the false easting of 500000 m. The second point repeats this in survey feet, at
// 3937/1200 feet to the metre.
TEST_F(ConvertPointTest, GeographicToUtmPutsTheCentralMeridianAtTheFalseEasting) {
  Point3d p{-81.0, 0.0, 12.0};
  ASSERT_TRUE(csConvertPoint(p, geographic(kWgs84), utm(17, kWgs84)));
  EXPECT_NEAR(p.x, 500000.0, 1e-6);
  EXPECT_NEAR(p.y, 0.0, 1e-6);
  EXPECT_EQ(p.z, 12.0);
  Point3d feet{-81.0, 0.0, 0.0};
  ASSERT_TRUE(csConvertPoint(feet, geographic(kWgs84), utm(17, kWgs84, CS_US_SURVEY_FEET)));
  EXPECT_NEAR(feet.x, 500000.0 * 3.280833333333333, 1e-6);
}

// The forward and inverse series agree to a micrometre near the meridian and a few micrometres at
// the zone's edge.
TEST_F(ConvertPointTest, UtmToGeographicAndBackReturnsThePointToMicrometres) {
  const ECoordinateSystem zone = utm(14, kWgs84, CS_METERS, CS_SOUTH);
  const struct {
    Point3d start;
    double tolerance;
  } cases[] = {
      {{500010.5, 6123456.789, 5}, 1e-6}, {{623456.789, 6123456.789, 5}, 5e-6}, {{280000.25, 9990000.5, -3}, 5e-6}};
  for (const auto& [start, tolerance] : cases) {
    Point3d p = start;
    ASSERT_TRUE(csConvertPoint(p, zone, geographic(kWgs84)));
    // Southern northings count from 10000000 m at the equator, so 6123456.789 lies about 3876543 m
    // south of it and the latitude must be negative.
    EXPECT_LT(p.y, 0.0);
    ASSERT_TRUE(csConvertPoint(p, geographic(kWgs84), zone));
    EXPECT_NEAR(p.x, start.x, tolerance);
    EXPECT_NEAR(p.y, start.y, tolerance);
    EXPECT_EQ(p.z, start.z);
  }
}

// The direct conversion from zone 20 to 21 must match the one made by hand through geographic
// coordinates. Losing the false northing on one step would move y by 10000000 m.
TEST_F(ConvertPointTest, SouthernZonesKeepTheFalseNorthingOnBothSteps) {
  Point3d p{500000.0, 7000000.0, 0.0};
  ASSERT_TRUE(csConvertPoint(p, utm(20, kWgs84, CS_METERS, CS_SOUTH), utm(21, kWgs84, CS_METERS, CS_SOUTH)));
  Point3d viaGeographic{500000.0, 7000000.0, 0.0};
  ASSERT_TRUE(csConvertPoint(viaGeographic, utm(20, kWgs84, CS_METERS, CS_SOUTH), geographic(kWgs84)));
  EXPECT_NEAR(viaGeographic.x, -63.0, 1e-9);
  double x = 0, y = 0;
  int zone21 = 21;
  // Latitude comes before longitude here, so y is passed first. The preset 21 holds the target
  // zone; the point's own longitude of -63 is the meridian of zone 20.
  ASSERT_TRUE(csProjectGeographicPoint(viaGeographic.y, viaGeographic.x, CS_SOUTH, x, y, &zone21, CS_GEOGRAPHIC, CS_UTM,
                                       kWgs84, kWgs84));
  EXPECT_NEAR(p.x, x, 1e-6);
  EXPECT_NEAR(p.y, y, 1e-6);
  EXPECT_GT(p.y, 6000000.0);
}

// The zones are equal, so a plain factor of 1/0.3048 is enough. The tight comparison would show
// the rounding of a projection there and back. Heights follow vertUnits, which is why both systems
// set it.
TEST_F(ConvertPointTest, UnitsAloneScaleWithoutProjecting) {
  Point3d p{1000.0, 2000.0, 30.0};
  ECoordinateSystem metres = utm(15, kWgs84, CS_METERS), feet = utm(15, kWgs84, CS_INTERNATIONAL_FEET);
  metres.vertUnits = CS_METERS;
  feet.vertUnits = CS_INTERNATIONAL_FEET;
  ASSERT_TRUE(csConvertPoint(p, metres, feet));
  EXPECT_DOUBLE_EQ(p.x, 1000.0 * 3.280839895013124);
  EXPECT_DOUBLE_EQ(p.y, 2000.0 * 3.280839895013124);
  EXPECT_DOUBLE_EQ(p.z, 30.0 * 3.280839895013124);
}

TEST_F(ConvertPointTest, LocalSystemsUseTheLocalMatrix) {
  ECoordinateSystem local;
  Point3d p{1.0, 2.0, 3.0};
  ASSERT_TRUE(csConvertPoint(p, local, local));
  EXPECT_EQ(p.x, 1.0);
  EXPECT_EQ(p.y, 2.0);
  EXPECT_EQ(p.z, 3.0);
  csLocalTransform.angle = 90.0;
  // Turning (1, 2) by 90 degrees gives (-2, 1), and the shift of 10 along x makes it (8, 1).
  csSetLocalTransform(CS_US_SURVEY_FEET, CS_US_SURVEY_FEET, 90.0, 10.0, 0.0, 0.0);
  ASSERT_TRUE(csConvertPoint(p, local, local));
  EXPECT_NEAR(p.x, 8.0, 1e-12);
  EXPECT_NEAR(p.y, 1.0, 1e-12);
  EXPECT_TRUE(ui.messages.empty());
}

// One point goes through all three refusals, so the final checks cover each of them. Every refusal
// adds one message, in the order of the calls.
TEST_F(ConvertPointTest, RefusedConversionsLeaveThePointAndSayWhy) {
  ECoordinateSystem nad27;
  nad27.horizDatum = CS_GEOGRAPHIC_NAD27;
  Point3d p{-95.0, 35.0, 1.0};
  EXPECT_FALSE(csConvertPoint(p, nad27, utm(15, kWgs84)));
  EXPECT_FALSE(csConvertPoint(p, utm(15, 5), geographic(kWgs84)));
  ECoordinateSystem ngvd, navd;
  ngvd.vertDatum = CS_NGVD29;
  navd.vertDatum = CS_NAVD88;
  EXPECT_FALSE(csConvertPoint(p, ngvd, navd));
  ASSERT_EQ(ui.messages.size(), 3u);
  EXPECT_EQ(ui.messages[0].text, "Unable to convert between NAD and non-NAD systems.");
  EXPECT_EQ(ui.messages[1].text, "Unable to convert between different ellipsoids.");
  EXPECT_EQ(ui.messages[2].text,
            "Unable to do vertical conversion. You must define a horizontal system to do the vertical conversion.");
  EXPECT_EQ(p.x, -95.0);
  EXPECT_EQ(p.y, 35.0);
  EXPECT_EQ(p.z, 1.0);
}

// A zone that cannot be set up must not hand back metres as if they were degrees.
TEST_F(ConvertPointTest, AFailedProjectionStepRestoresThePointAndFails) {
  ECoordinateSystem noZone = utm(1, kWgs84);
  // Writing the field directly bypasses the setter, which would derive a zone from the index.
  noZone.zone = 0;
  Point3d p{500000.0, 4000000.0, 0.0};
  EXPECT_FALSE(csConvertPoint(p, noZone, geographic(kWgs84)));
  EXPECT_EQ(p.x, 500000.0);
  EXPECT_EQ(p.y, 4000000.0);
  EXPECT_FALSE(csConversionAborted());
}

// The cache starts at -1, so the first point picks its own zone: -105 is the meridian of zone 13.
// The second point, at -101, belongs to zone 14 but keeps 13, so that neighbouring points share
// one plane.
TEST_F(ConvertPointTest, ProjectingGeographicPointsSharesTheFirstZone) {
  int zoneCache = -1;
  double x = 0, y = 0;
  ASSERT_TRUE(csProjectGeographicPointNorth(40.0, -105.0, x, y, &zoneCache, CS_GEOGRAPHIC, CS_UTM, kWgs84, kWgs84));
  EXPECT_EQ(zoneCache, 13);
  EXPECT_NEAR(x, 500000.0, 1e-6);
  ASSERT_TRUE(csProjectGeographicPointNorth(40.0, -101.0, x, y, &zoneCache, CS_GEOGRAPHIC, CS_UTM, kWgs84, kWgs84));
  EXPECT_EQ(zoneCache, 13);
  EXPECT_GT(x, 800000.0);  // still measured from zone 13's meridian
}

TEST_F(ConvertPointTest, UserEllipsoidRadiiComeFromTheProject) {
  double a = 0, b = 0;
  std::string location;
  csProjectCoordSys.majorR = 6400000.0;
  csProjectCoordSys.minorR = 6390000.0;
  csGetEllipsoidRadii(CS_USER_ELLIPSOID, a, b, &location);
  EXPECT_EQ(a, 6400000.0);
  EXPECT_EQ(b, 6390000.0);
  csGetEllipsoidRadii(CS_CLARKE_1866, a, b, &location);
  EXPECT_EQ(a, 6378206.4);
  EXPECT_EQ(location, "North America, Central America, Philippines");
  // An ellipsoid number without an entry gives -1 for both radii, and the location argument may be
  // left out.
  csGetEllipsoidRadii(33, a, b);
  EXPECT_EQ(a, -1.0);
  EXPECT_EQ(b, -1.0);
}

}  // namespace
