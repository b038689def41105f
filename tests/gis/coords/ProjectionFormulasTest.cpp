/*
 * Checks the projection formulas against known coordinates, at the limits of their input and by
 * round trips. A projection is set up by an Init call, and the point calls that follow take only
 * the point, so the setup is kept between calls and the latest Init decides the result. Angles go
 * in and come out in radians, longitude before latitude. Results arrive through reference
 * arguments, and the returned bool says whether they can be used. The equirectangular case has no
 * Init and works from the shared project coordinate system instead.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gis/coords/CoordState.h"
#include "gis/coords/ProjectionFormulas.h"
#include "gis/coords/ProjectionMath.h"

namespace {

constexpr double kA = 6378206.4;  // Clarke 1866
constexpr double kB = 6356583.8;

double rad(double degrees) { return degrees * CS_DEG_TO_RAD; }

TEST(ProjectionMath, UtmZonesOfLongitudes) {
  // On a zone boundary the side depends on the longitude: -6 goes to the western zone 29, 0 to the
  // eastern zone 31. Neither the floor nor the ceiling of (lon + 180) / 6 alone reproduces the
  // whole table. Both ends of the range, -180 and 180, give 60.
  const struct {
    double lon;
    int zone;
  } cases[] = {{-180, 60}, {-177, 1}, {-6, 29}, {-5.9, 30}, {0, 31}, {179.9, 60}, {180, 60}, {-81, 17}};
  for (const auto& c : cases) EXPECT_EQ(csUtmZoneFromLongitude(c.lon), c.zone) << c.lon;
}

TEST(ProjectionMath, PackedDegreesMinutesSeconds) {
  bool ok = true;
  // The packed form keeps three digits each for minutes and seconds: 45 030 030 is 45 degrees 30
  // minutes 30 seconds, or 45.508333 degrees. The sign applies to the whole value, not only to the
  // degrees.
  EXPECT_NEAR(csPackedDMSToDegrees(-45030030.0, ok), -(45.0 + 30.0 / 60 + 30.0 / 3600), 1e-12);
  EXPECT_TRUE(ok);
  EXPECT_EQ(csPackedDMSToDegrees(361000000.0, ok), 0.0);
  EXPECT_FALSE(ok);
  // The failed call above left ok false, so it is set again; otherwise the next check would pass
  // whatever the call did.
  ok = true;
  csPackedDMSToDegrees(45061000.0, ok);  // 61 minutes
  EXPECT_FALSE(ok);
  // The input has two digits each for minutes and seconds, the packed result three: 45 30 30.5
  // becomes 45 030 030.5.
  EXPECT_DOUBLE_EQ(csDMSToPackedDMS(453030.5), 45030030.5);
  EXPECT_DOUBLE_EQ(csDMSToPackedDMS(-960000.0), -96000000.0);
}

TEST(ProjectionMath, LongitudesWrapIntoOneTurn) {
  EXPECT_NEAR(csWrapLongitude(3 * CS_PI), CS_PI, 1e-12);
  EXPECT_NEAR(csWrapLongitude(-7 * CS_PI / 2), CS_PI / 2, 1e-12);
  // 1000.5 turns end exactly on the half turn, where rounding may give either +pi or -pi, so only
  // the size is compared.
  EXPECT_NEAR(std::fabs(csWrapLongitude(1000.5 * CS_TWO_PI)), CS_PI, 1e-9);
  // A longitude already within half a turn comes back bit for bit, and +pi itself is not turned
  // into -pi.
  EXPECT_EQ(csWrapLongitude(-2.5), -2.5);
  EXPECT_EQ(csWrapLongitude(CS_PI), CS_PI);
}

// Worked examples of the ellipsoidal formulas on Clarke 1866 (Snyder, USGS Professional Paper 1395).
TEST(ProjectionFormulas, KnownValuesOnClarke1866) {
  double x = 0, y = 0;
  ASSERT_TRUE(csTMForwardInit(kA, kB, 0.9996, rad(-75), 0.0, 0.0, 0.0));
  ASSERT_TRUE(csTMForward(rad(-73.5), rad(40.5), x, y));
  EXPECT_NEAR(x, 127106.5, 0.1);
  EXPECT_NEAR(y, 4484124.4, 0.1);

  // The two standard parallels come first, then the origin with its longitude before its latitude.
  ASSERT_TRUE(csLCCForwardInit(kA, kB, rad(33), rad(45), rad(-96), rad(23), 0.0, 0.0));
  ASSERT_TRUE(csLCCForward(rad(-75), rad(35), x, y));
  EXPECT_NEAR(x, 1894410.9, 0.1);
  EXPECT_NEAR(y, 1564649.5, 0.1);

  ASSERT_TRUE(csPolyconicForwardInit(kA, kB, rad(-96), rad(30), 0.0, 0.0));
  ASSERT_TRUE(csPolyconicForward(rad(-75), rad(40), x, y));
  EXPECT_NEAR(x, 1776774.5, 0.1);
  EXPECT_NEAR(y, 1319657.8, 0.1);
}

TEST(ProjectionFormulas, UtmZoneCentralMeridianAndHemisphere) {
  double x = 0, y = 0;
  // The central meridian of a zone is 6 * zone - 183 degrees, so zone 17 gives -81 and the point
  // lands on the false easting of 500000.
  ASSERT_TRUE(csUtmForwardInit(17, kA, kB, 0.9996));
  ASSERT_TRUE(csUtmForward(rad(-81), 0.0, x, y));
  EXPECT_NEAR(x, 500000.0, 1e-6);
  EXPECT_NEAR(y, 0.0, 1e-6);
  // A negative zone number means the southern hemisphere, which adds 10000000 to the northing.
  ASSERT_TRUE(csUtmForwardInit(-17, kA, kB, 0.9996));
  ASSERT_TRUE(csUtmForward(rad(-81), 0.0, x, y));
  EXPECT_NEAR(x, 500000.0, 1e-6);
  EXPECT_NEAR(y, 10000000.0, 1e-6);
  EXPECT_FALSE(csUtmForwardInit(0, kA, kB, 0.9996));
  EXPECT_FALSE(csUtmInverseInit(61, kA, kB, 0.9996));
  EXPECT_FALSE(csUtmInverseInit(-61, kA, kB, 0.9996));
}

// Forward then inverse gives the point back, for every projection and both forms of the ellipsoid.
TEST(ProjectionFormulas, ForwardThenInverseReturnsThePoint) {
  // All the point functions share one signature, so a single loop can run every projection.
  // centreLon is where the test points are grouped, not necessarily the central meridian of the
  // setup.
  struct Projection {
    const char* name;
    bool (*forward)(double, double, double&, double&);
    bool (*inverse)(double, double, double&, double&);
    double centreLon;
  };
  const Projection projections[] = {{"TM", csTMForward, csTMInverse, -116.0},
                                    {"UTM", csUtmForward, csUtmInverse, -116.0},
                                    {"LCC", csLCCForward, csLCCInverse, -77.0},
                                    {"Polyconic", csPolyconicForward, csPolyconicInverse, -96.0},
                                    {"Oblique Mercator", csOMForward, csOMInverse, -133.0}};
  for (const double b : {kB, kA}) {  // a = b: the sphere forms
    // Forward and inverse have separate Init calls and must get the same arguments, or the inverse
    // would return a different point.
    ASSERT_TRUE(csTMForwardInit(kA, b, 0.9999, rad(-115.5), rad(31), 200000, 0));
    ASSERT_TRUE(csTMInverseInit(kA, b, 0.9999, rad(-115.5), rad(31), 200000, 0));
    ASSERT_TRUE(csUtmForwardInit(11, kA, b, 0.9996));
    ASSERT_TRUE(csUtmInverseInit(11, kA, b, 0.9996));
    ASSERT_TRUE(csLCCForwardInit(kA, b, rad(40.9667), rad(39.9333), rad(-77.75), rad(39.3333), 600000, 0));
    ASSERT_TRUE(csLCCInverseInit(kA, b, rad(40.9667), rad(39.9333), rad(-77.75), rad(39.3333), 600000, 0));
    ASSERT_TRUE(csPolyconicForwardInit(kA, b, rad(-96), rad(30), 0, 0));
    ASSERT_TRUE(csPolyconicInverseInit(kA, b, rad(-96), rad(30), 0, 0));
    csObliqueMercatorArgs om;
    om.a = kA;
    om.b = b;
    om.k0 = 0.9999;
    // The azimuth is in radians; atan(-0.75) is about -36.87 degrees.
    om.azimuth = std::atan(-0.75);
    om.lonCentre = rad(-133.6667);
    om.lat0 = rad(57);
    om.fe = 5000000;
    om.fn = -5000000;
    ASSERT_TRUE(csOMForwardInit(om));
    ASSERT_TRUE(csOMInverseInit(om));
    for (const Projection& p : projections) {
      const double centreLon = p.centreLon;
      for (const double dLon : {-2.5, 0.0, 1.75}) {
        for (const double lat : {33.0, 41.25, 57.5}) {
          double x = 0, y = 0, lon = 0, phi = 0;
          ASSERT_TRUE(p.forward(rad(centreLon + dLon), rad(lat), x, y)) << p.name;
          ASSERT_TRUE(p.inverse(x, y, lon, phi)) << p.name;
          // The series forms are good to a few tenths of a millimetre this far from the meridian.
          EXPECT_NEAR(lon, rad(centreLon + dLon), 5e-10) << p.name << " b " << b;
          // 5e-10 radians is about 3 mm on the ground for this radius.
          EXPECT_NEAR(phi, rad(lat), 5e-10) << p.name << " b " << b;
        }
      }
    }
  }
}

TEST(ProjectionFormulas, LambertPolesAndDegenerateParallels) {
  // Parallels at equal distances on both sides of the equator make the cone a cylinder with a cone
  // constant of 0, so Init has to refuse them.
  EXPECT_FALSE(csLCCForwardInit(kA, kB, rad(30), rad(-30), 0, 0, 0, 0));
  ASSERT_TRUE(csLCCForwardInit(kA, kB, rad(33), rad(45), rad(-96), rad(23), 100, 200));
  double x = 0, y = 0;
  // On a cone that opens southwards the south pole lies at infinity and has no coordinates.
  EXPECT_FALSE(csLCCForward(rad(-96), -CS_HALF_PI, x, y));
  ASSERT_TRUE(csLCCForward(rad(-50), CS_HALF_PI, x, y));
  // The apex: rho = 0, so the point sits at (FE, rho0 + FN) whatever the longitude.
  double x0 = 0, y0 = 0;
  // The origin maps to the false origin (100, 200), and the apex must lie north of it by rho0.
  ASSERT_TRUE(csLCCForward(rad(-96), rad(23), x0, y0));
  EXPECT_NEAR(x, 100.0, 1e-6);
  EXPECT_GT(y, y0);
}

TEST(ProjectionFormulas, StatePlaneDispatchFailsWithoutAProjection) {
  double x = 0, y = 0;
  // The first argument picks the direction, true for forward. Neither 5 nor 0 leads to a
  // projection, so the dispatch returns false.
  csSetStatePlaneProjectionId(true, 5);
  EXPECT_FALSE(csStatePlaneForward(0.1, 0.2, x, y));
  csSetStatePlaneProjectionId(false, 0);
  EXPECT_FALSE(csStatePlaneInverse(1, 2, x, y));
}

TEST(ProjectionFormulas, CppIsEquirectangularAboutTheProjectOrigin) {
  csResetCoordState();
  double x = 0, y = 0, lon = 0, lat = 0;
  ASSERT_TRUE(csCppForward(rad(10), rad(20), x, y));
  EXPECT_NEAR(x, 6378206.4 * rad(10), 1e-6);
  EXPECT_NEAR(y, 6378206.4 * rad(20), 1e-6);
  // No Init stands between this change and the next call, so the origin is read when a point is
  // projected. With cppLat 60 and cppLon 5, x shrinks by cos 60 = 0.5 and counts the 5 degrees
  // from 5 to 10.
  csProjectCoordSys.cppLat = 60.0;
  csProjectCoordSys.cppLon = 5.0;
  ASSERT_TRUE(csCppForward(rad(10), rad(20), x, y));
  EXPECT_NEAR(x, 6378206.4 * 0.5 * rad(5), 1e-6);
  ASSERT_TRUE(csCppInverse(x, y, lon, lat));
  EXPECT_NEAR(lon, rad(10), 1e-12);
  EXPECT_NEAR(lat, rad(20), 1e-12);
  // The project system is global, so later tests would inherit the moved origin.
  csResetCoordState();
}

}  // namespace
