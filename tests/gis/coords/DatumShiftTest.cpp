/*
 * These tests shift points between NAD 27, NAD 83 and HPGN with small grid files they write
 * themselves. Each area is a pair of files, .las for latitude and .los for longitude, filled with
 * linear functions whose exact value expectedShift works out without a grid. Cached cells and the
 * area used last carry over between calls, so several tests delete files after a first shift to
 * show what the next one still reads. The base fixture supplies the folder and resets the caches.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "gis/coords/ConvertPoint.h"
#include "gis/coords/CoordDataFiles.h"
#include "gis/coords/CoordState.h"
#include "gis/coords/DatumShift.h"
#include "platform/RecordingUserInterface.h"

namespace {

using coordfiles::GridSpec;

// Shifts in arc seconds that vary linearly with the grid coordinates, so bilinear interpolation
// reproduces them exactly: the expected shift of any point is known.
float latShift(int r, int c) { return 0.5f + 0.01f * c + 0.02f * r; }
// Longitude shifts count positive to the west, which is why expectedShift subtracts them.
float lonShift(int r, int c) { return 1.0f + 0.03f * c - 0.01f * r; }

// Grid coordinates start at 1, as in the files. For (-95.3, 32.7) in the conus grid gx is 5.7 and
// gy 3.7, so the shifts are 0.631 seconds in latitude and 1.134 in longitude, divided by 3600 for
// degrees. The scale must equal the one given to writeArea.
Point3d expectedShift(const GridSpec& g, double x, double y, double scale = 1.0) {
  const double gx = (x - g.xmin) / g.dx + 1.0, gy = (y - g.ymin) / g.dy + 1.0;
  const double dLat = scale * (0.5 + 0.01 * gx + 0.02 * gy);
  const double dLon = scale * (1.0 + 0.03 * gx - 0.01 * gy);
  return {x - dLon / 3600.0, y + dLat / 3600.0, 0.0};
}

ECoordinateSystem datumShiftGeographic(int kind) {
  ECoordinateSystem s;
  s.horizDatum = kind;
  s.horizUnits = CS_DEGREES;
  // The ellipsoid follows the datum: Clarke 1866 for NAD 27 and GRS 1980 for the others.
  s.ellipse = kind == CS_GEOGRAPHIC_NAD27 ? CS_CLARKE_1866 : CS_GRS_1980;
  return s;
}

class DatumShiftTest : public coordfiles::DataFolderTest {
 protected:
  DatumShiftTest() : DataFolderTest("datumshift") {}
  void writeArea(const std::string& name, const GridSpec& g, bool bigEndian = false, float scale = 1.0f) {
    coordfiles::writeGridFile(
        folder + name + ".las", g, [&](int r, int c) { return scale * latShift(r, c); }, bigEndian);
    coordfiles::writeGridFile(
        folder + name + ".los", g, [&](int r, int c) { return scale * lonShift(r, c); }, bigEndian);
  }
  // This deletes the files on disk and leaves the caches alone, so a shift that still works
  // afterwards did not need them.
  void removeArea(const std::string& name) {
    std::filesystem::remove(folder + name + ".las");
    std::filesystem::remove(folder + name + ".los");
  }
  const GridSpec conus{};  // -100..-77 by 30..35
};

TEST_F(DatumShiftTest, Nad27ToNad83ShiftsByTheInterpolatedGridAndBack) {
  writeArea("conus", conus);
  const Point3d start{-95.3, 32.7, 4.0};
  Point3d p = start;
  ASSERT_TRUE(csConvertPoint(p, datumShiftGeographic(CS_GEOGRAPHIC_NAD27), datumShiftGeographic(CS_GEOGRAPHIC_NAD83)));
  const Point3d expected = expectedShift(conus, start.x, start.y);
  EXPECT_NEAR(p.x, expected.x, 1e-9);
  EXPECT_NEAR(p.y, expected.y, 1e-9);
  EXPECT_EQ(p.z, 4.0);
  ASSERT_TRUE(csConvertPoint(p, datumShiftGeographic(CS_GEOGRAPHIC_NAD83), datumShiftGeographic(CS_GEOGRAPHIC_NAD27)));
  // The way back starts from the shifted point and is allowed ten times the error, about a
  // millimetre on the ground.
  EXPECT_NEAR(p.x, start.x, 1e-8);
  EXPECT_NEAR(p.y, start.y, 1e-8);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DatumShiftTest, BigEndianGridsGiveTheSameShift) {
  // Nothing in the call below tells the byte order, so the reader has to find it from the file.
  writeArea("conus", conus, true);
  Point3d p{-88.25, 31.5, 0.0};
  ASSERT_TRUE(csDatumShift(p, 0, CS_WEST, true, true));
  const Point3d expected = expectedShift(conus, -88.25, 31.5);
  EXPECT_NEAR(p.x, expected.x, 1e-9);
  EXPECT_NEAR(p.y, expected.y, 1e-9);
}

TEST_F(DatumShiftTest, TheGridBoundsAreStrict) {
  writeArea("conus", conus);
  // The first point lies on the western edge and the second on the northern one, each well inside
  // in the other direction, so each tests one bound.
  for (const Point3d edge : {Point3d{-100.0, 32.0, 0}, Point3d{-90.0, 35.0, 0}}) {
    csResetDatumShiftCache();
    Point3d shifted;
    double dLon = 0, dLat = 0;
    EXPECT_FALSE(csDatumShiftInArea(true, 0, edge, shifted, dLon, dLat)) << edge.x << " " << edge.y;
  }
  // Outside every grid the conversion keeps the point where it is and still succeeds.
  for (const char* area : {"hawaii", "prvi", "stlrnc", "stgeorge", "stpaul", "alaska"})
    writeArea(area, GridSpec{24, 6, 10.0f});
  Point3d p{-100.0, 32.0, 0.0};
  EXPECT_TRUE(csConvertPoint(p, datumShiftGeographic(CS_GEOGRAPHIC_NAD27), datumShiftGeographic(CS_GEOGRAPHIC_NAD83)));
  EXPECT_EQ(p.x, -100.0);
  EXPECT_EQ(p.y, 32.0);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DatumShiftTest, TheAreaThatServedIsTriedFirstNextTime) {
  writeArea("conus", conus);
  writeArea("hawaii", GridSpec{24, 6, -160.0f, 1.0f, 18.0f});
  // With a stride of 4, row 2 sits at record 8. The doubled scale used below tells this area's
  // shift apart from the others.
  const GridSpec prvi{24, 6, -68.0f, 1.0f, 17.0f, 1.0f, 4};  // every fourth record
  writeArea("prvi", prvi, false, 2.0f);
  writeArea("stlrnc", GridSpec{24, 6, -172.0f, 1.0f, 62.0f});
  writeArea("stgeorge", GridSpec{24, 6, -172.0f, 1.0f, 68.0f});
  writeArea("stpaul", GridSpec{24, 6, -172.0f, 1.0f, 74.0f});
  const GridSpec alaska{24, 6, -170.0f, 1.0f, 55.0f};
  writeArea("alaska", alaska);

  Point3d p{-160.5, 57.25, 0.0};
  ASSERT_TRUE(csDatumShift(p, 0, CS_WEST, true, true));
  EXPECT_NEAR(p.y, expectedShift(alaska, -160.5, 57.25).y, 1e-9);
  // Only the Alaska grid is left: a point of another cell is served without a question.
  for (const char* area : {"conus", "hawaii", "prvi", "stlrnc", "stgeorge", "stpaul"}) removeArea(area);
  // This point is ten columns east of the first, so the grid must be read again. A search starting
  // from the deleted conus files would ask for them.
  Point3d q{-150.5, 58.5, 0.0};
  ASSERT_TRUE(csDatumShift(q, 0, CS_WEST, true, true));
  EXPECT_NEAR(q.x, expectedShift(alaska, -150.5, 58.5).x, 1e-9);
  EXPECT_TRUE(ui.messages.empty());

  writeArea("prvi", prvi, false, 2.0f);
  for (const char* area : {"conus", "hawaii", "stlrnc", "stgeorge", "stpaul"}) writeArea(area, GridSpec{24, 6, 10.0f});
  // This point is outside the Alaska grid, so the search has to go on from the remembered area to
  // the others.
  Point3d r{-66.5, 18.25, 0.0};
  ASSERT_TRUE(csDatumShift(r, 0, CS_WEST, true, true));
  EXPECT_NEAR(r.y, expectedShift(prvi, -66.5, 18.25, 2.0).y, 1e-9);
}

TEST_F(DatumShiftTest, PointsOfOneCellReadTheGridsOnce) {
  writeArea("conus", conus);
  Point3d p{-95.3, 32.7, 0.0};
  ASSERT_TRUE(csDatumShift(p, 0, CS_WEST, true, true));
  removeArea("conus");
  // Both points fall in column 5, row 3, at (5.7, 3.7) and (5.1, 3.1). The corner values are
  // reused but interpolated anew, as the two shifts differ by 0.012 seconds.
  Point3d q{-95.9, 32.1, 0.0};
  ASSERT_TRUE(csDatumShift(q, 0, CS_WEST, true, true));
  EXPECT_NEAR(q.x, expectedShift(conus, -95.9, 32.1).x, 1e-9);
  EXPECT_TRUE(ui.messages.empty());
}

// With the west setting, 95.3 is taken as -95.3, and the result keeps the negative sign.
TEST_F(DatumShiftTest, APositiveWestLongitudeIsShiftedAsWest) {
  writeArea("conus", conus);
  Point3d p{95.3, 32.7, 0.0};
  ASSERT_TRUE(csDatumShift(p, 0, CS_WEST, true, true));
  EXPECT_NEAR(p.x, expectedShift(conus, -95.3, 32.7).x, 1e-9);
  EXPECT_LT(p.x, 0.0);
}

// No grid is written, so the first area already raises the question. The single message shows that
// declining ends the search there, and the abort flag is down again once the conversion returns.
TEST_F(DatumShiftTest, DecliningTheSearchAbortsTheConversion) {
  Point3d p{-95.3, 32.7, 4.0};
  EXPECT_FALSE(csConvertPoint(p, datumShiftGeographic(CS_GEOGRAPHIC_NAD27), datumShiftGeographic(CS_GEOGRAPHIC_NAD83)));
  EXPECT_EQ(p.x, -95.3);
  EXPECT_EQ(p.y, 32.7);
  EXPECT_FALSE(csConversionAborted());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Unable to find conus.las or conus.los. Do you want to search for the files?");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Warning);
}

TEST_F(DatumShiftTest, HpgnUsesTheProjectAreaAfterNadcon) {
  writeArea("conus", conus);
  const GridSpec florida{24, 6, -88.0f, 1.0f, 27.0f};
  writeArea("flhpgn", florida, false, 0.1f);
  // The area comes from the project system, not from either system passed in; 5 selects the flhpgn
  // files.
  csProjectCoordSys.hpgnArea = 5;
  const Point3d start{-84.4, 30.6, 0.0};
  Point3d p = start;
  ASSERT_TRUE(csConvertPoint(p, datumShiftGeographic(CS_GEOGRAPHIC_NAD27), datumShiftGeographic(CS_GEOGRAPHIC_HPGN)));
  const Point3d nad83 = expectedShift(conus, start.x, start.y);
  // The second grid is entered at the NAD 83 position, so the order of the two shifts matters.
  const Point3d hpgn = expectedShift(florida, nad83.x, nad83.y, 0.1);
  EXPECT_NEAR(p.x, hpgn.x, 1e-9);
  EXPECT_NEAR(p.y, hpgn.y, 1e-9);

  ECoordinateSystem utmHpgn;
  utmHpgn.horizDatum = CS_UTM_HPGN;
  utmHpgn.ellipse = CS_GRS_1980;
  utmHpgn.horizUnits = CS_METERS;
  // Index 15 is zone 16, from -90 to -84, which contains the start point. The round trip runs both
  // shifts and the projection in each direction.
  utmHpgn.setUtmZoneIndex(15);
  Point3d q = start;
  ASSERT_TRUE(csConvertPoint(q, datumShiftGeographic(CS_GEOGRAPHIC_NAD27), utmHpgn));
  ASSERT_TRUE(csConvertPoint(q, utmHpgn, datumShiftGeographic(CS_GEOGRAPHIC_NAD27)));
  EXPECT_NEAR(q.x, start.x, 1e-8);
  EXPECT_NEAR(q.y, start.y, 1e-8);
}

}  // namespace
