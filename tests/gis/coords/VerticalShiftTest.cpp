/*
 * Checks the change of elevations between NGVD 29 and NAVD 88, together with the change of units.
 * The fixture writes three grid files, each holding one constant shift, so the resulting elevation
 * shows which file was read. Some tests call csVerticalShift directly, others go through
 * csConvertPoint, which also reports failure and handles the horizontal position.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "gis/coords/ConvertPoint.h"
#include "gis/coords/CoordDataFiles.h"
#include "gis/coords/CoordState.h"
#include "gis/coords/VerticalShift.h"
#include "platform/RecordingUserInterface.h"

namespace {

using coordfiles::GridSpec;

// US survey feet, 3937 / 1200 to the metre, the reciprocal of the 0.3048006096012192 used below.
constexpr double kFeetPerMetre = 3.280833333333333;

class VerticalShiftTest : public coordfiles::DataFolderTest {
 protected:
  VerticalShiftTest() : DataFolderTest("vertcon") {}
  void SetUp() override {
    DataFolderTest::SetUp();
    // West -125..-96 (its last 5 degrees belong to the central file), central -110..-81, east -90..-61;
    // latitudes 25..50. Shifts in millimetres: 123.45 west, -0.6 central, 10 east.
    write("vertconw.94", -125.0f, 123.45f);
    write("vertconc.94", -110.0f, -0.6f);
    write("vertcone.94", -90.0f, 10.0f);
  }
  void write(const std::string& name, float xmin, float millimetres) {
    // 30 columns of 1 degree and 6 rows of 5 degrees: from -125 the last column is -96, and the
    // rows run from 25 to 50.
    coordfiles::writeGridFile(
        folder + name, GridSpec{30, 6, xmin, 1.0f, 25.0f, 5.0f}, [=](int, int) { return millimetres; }, false);
  }
};

TEST_F(VerticalShiftTest, ShiftsAreRoundedToTheMillimetreAndTakenFromTheRightFile) {
  // -102 and -99 both lie in the west and central grids. -99 is within the last 5 degrees of the
  // west one, so it takes the central value; -84 goes to the east file in the same way. The -0.6
  // mm shift rounds to -0.001 m rather than being cut to 0.
  const struct {
    double lon;
    double shift;
  } cases[] = {{-115.0, 0.123}, {-102.0, 0.123}, {-99.0, -0.001}, {-88.0, -0.001}, {-84.0, 0.010}, {-70.0, 0.010}};
  for (const auto& c : cases) {
    Point3d p{c.lon, 40.0, 100.0};
    csVerticalShift(p, CS_METERS, CS_NGVD29, CS_METERS);
    EXPECT_NEAR(p.z, 100.0 + c.shift, 1e-12) << c.lon;
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(VerticalShiftTest, UnitsChangeWithTheShift) {
  Point3d p{-115.0, 40.0, 100.0};
  csVerticalShift(p, CS_US_SURVEY_FEET, CS_NGVD29, CS_METERS);
  // The height is brought to metres before the shift is added: 30.48006 + 0.123.
  EXPECT_NEAR(p.z, 100.0 * 0.3048006096012192 + 0.123, 1e-12);
  Point3d q{-115.0, 40.0, 100.0};
  csVerticalShift(q, CS_US_SURVEY_FEET, CS_NAVD88, CS_US_SURVEY_FEET);
  // Starting from NAVD 88 the shift is subtracted, here as 0.123 m = 0.40354 ft.
  EXPECT_NEAR(q.z, 100.0 - 0.123 * kFeetPerMetre, 1e-12);
  // No grid reaches this point, so only the unit changes.
  Point3d alaska{-150.0, 61.0, 100.0};
  csVerticalShift(alaska, CS_METERS, CS_NGVD29, CS_US_SURVEY_FEET);
  EXPECT_NEAR(alaska.z, 100.0 * kFeetPerMetre, 1e-12);
}

TEST_F(VerticalShiftTest, AMissingFileAbortsTheConversionOfThePoint) {
  std::filesystem::remove(folder + "vertconw.94");
  ECoordinateSystem from, to;
  from.horizDatum = to.horizDatum = CS_GEOGRAPHIC_NAD83;
  from.ellipse = to.ellipse = CS_GRS_1980;
  from.horizUnits = to.horizUnits = CS_DEGREES;
  from.vertDatum = CS_NGVD29;
  to.vertDatum = CS_NAVD88;
  Point3d p{-115.0, 40.0, 100.0};
  EXPECT_FALSE(csConvertPoint(p, from, to));
  EXPECT_EQ(p.z, 100.0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Unable to find vertconw.94. Do you want to search for the file?");
}

// The elevation is looked up where the point lies, in its own system, even when the project is elsewhere.
TEST_F(VerticalShiftTest, OnlyTheElevationChangesWhenTheHorizontalSystemsAgree) {
  ECoordinateSystem utm;
  utm.horizDatum = CS_UTM_NAD83;
  utm.ellipse = CS_GRS_1980;
  utm.horizUnits = CS_METERS;
  utm.vertUnits = CS_METERS;
  utm.setUtmZoneIndex(10);
  ECoordinateSystem geographic = utm;
  geographic.horizDatum = CS_GEOGRAPHIC_NAD83;
  geographic.horizUnits = CS_DEGREES;
  Point3d p{-115.0, 40.0, 50.0};
  ASSERT_TRUE(csConvertPoint(p, geographic, utm));
  const Point3d projected = p;
  ECoordinateSystem ngvd = utm, navd = utm;
  ngvd.vertDatum = CS_NGVD29;
  navd.vertDatum = CS_NAVD88;
  // If the lookup read the point in the project system, its UTM metres would be taken for degrees.
  csProjectCoordSys.horizDatum = CS_GEOGRAPHIC;
  ASSERT_TRUE(csConvertPoint(p, ngvd, navd));
  // Exact equality: a detour through longitude and latitude that changed the last digit would
  // fail.
  EXPECT_EQ(p.x, projected.x);
  EXPECT_EQ(p.y, projected.y);
  EXPECT_NEAR(p.z, 50.123, 1e-12);
}

}  // namespace
