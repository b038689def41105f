/*
 * Checks how a state plane zone gets its projection from a parameter file, and what the user is
 * asked when that file cannot be found. The tests write small parameter files into a data folder,
 * then convert points with csConvertPoint or set up one zone directly with state_init. They
 * compare coordinates, recorded messages and the remembered folder. The zone setup, the data
 * folder and the abort flag outlive a single call, so the order of writing files, resetting the
 * cache and converting matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "base/io/ProgramFolders.h"
#include "gis/coords/ConvertPoint.h"
#include "gis/coords/CoordDataFiles.h"
#include "gis/coords/CoordState.h"
#include "gis/coords/StatePlaneSetup.h"
#include "platform/RecordingUserInterface.h"
#include "uikit/FolderChooser.h"

namespace {

using coordfiles::ZoneParameters;

constexpr int kPennsylvaniaSouth = 93;  // record positions of the zone codes
constexpr int kCalifornia7 = 15;
constexpr int kMontanaNorth = 66;  // 2500 in the NAD 83 file

// Snyder's Lambert example (Clarke 1866; parallels 33 and 45, origin 23 N 96 W) as zone 3702.
ZoneParameters lambertZone() {
  ZoneParameters z;
  z.id = 2;
  const double a = 6378206.4, b = 6356583.8;
  // Angles are written as degrees, minutes and seconds in one number: -960000 is 96 degrees west
  // and 450000 is 45 north. The second value is the squared eccentricity, 1 - (b/a)^2. After the
  // scale slot, unused here, come the two parallels, the origin latitude and the false easting and
  // northing.
  z.p = {a, 1.0 - (b / a) * (b / a), -960000.0, 0.0, 450000.0, 330000.0, 230000.0, 0.0, 0.0};
  return z;
}

ZoneParameters transverseMercatorZone() {
  ZoneParameters z;
  // The id selects the formulas, 1 for Transverse Mercator and 2 for Lambert. Here the fourth
  // value is the scale, the parallel slots stay 0, and 340800 is an origin latitude of 34 degrees
  // 8 minutes.
  z.id = 1;
  z.p = {6378206.4, 0.006768658, -1180000.0, 0.9999, 0.0, 0.0, 340800.0, 152400.3048, 0.0};
  return z;
}

ECoordinateSystem statePlane83(int zoneIndex) {
  ECoordinateSystem s;
  s.horizDatum = CS_STATE_PLANE_NAD83;
  s.ellipse = CS_GRS_1980;
  s.horizUnits = CS_METERS;
  // This index is not the record position in the parameter file: index 80 gives zone 3702, whose
  // record is written at position 93.
  s.setSpcZoneIndex(zoneIndex);
  return s;
}

ECoordinateSystem geographic83() {
  ECoordinateSystem s;
  s.horizDatum = CS_GEOGRAPHIC_NAD83;
  s.ellipse = CS_GRS_1980;
  s.horizUnits = CS_DEGREES;
  return s;
}

// Stands in for the folder dialog. An empty answer acts as a cancel and leaves the folder argument
// untouched. The title is recorded first, so cancelled questions are counted too.
class ChosenFolder : public FolderAsker {
 public:
  bool askFolder(const std::string& title, std::string& folder) override {
    titles.push_back(title);
    if (answer.empty()) return false;
    folder = answer;
    return true;
  }
  std::string answer;
  std::vector<std::string> titles;
};

class StatePlaneSetupTest : public coordfiles::DataFolderTest {
 protected:
  StatePlaneSetupTest() : DataFolderTest("stateplane") {}
  void SetUp() override {
    DataFolderTest::SetUp();
    setFolderAsker(&asker);
  }
  void TearDown() override {
    // The asker is a member of the fixture and dies with it, so its address must not stay
    // registered.
    setFolderAsker(nullptr);
    DataFolderTest::TearDown();
  }
  // Only the listed positions get a projection: zones 3702 and 2500 in the NAD 83 file, and zone
  // 407 in the NAD 27 file.
  void writeFiles(bool bigEndian = false) {
    coordfiles::writeStatePlaneFile(folder + "nad83sp",
                                    {{kPennsylvaniaSouth, lambertZone()}, {kMontanaNorth, transverseMercatorZone()}},
                                    bigEndian);
    coordfiles::writeStatePlaneFile(folder + "nad27sp", {{kCalifornia7, transverseMercatorZone()}}, bigEndian);
  }
  ChosenFolder asker;
};

TEST_F(StatePlaneSetupTest, ZoneProjectionComesFromTheParameterFileInEitherByteOrder) {
  for (const bool bigEndian : {false, true}) {
    writeFiles(bigEndian);
    // Without the reset the second pass would be answered from the setup kept from the first, and
    // the big-endian file would not be read.
    csResetStatePlaneCache();
    const ECoordinateSystem zone = statePlane83(80);
    ASSERT_EQ(zone.zone, 3702);
    Point3d p{-75.0, 35.0, 0.0};
    ASSERT_TRUE(csConvertPoint(p, geographic83(), zone)) << bigEndian;
    // These are the numbers of the Lambert example on Clarke 1866, although the zone names GRS
    // 1980: the axis and eccentricity in the record are the ones used.
    EXPECT_NEAR(p.x, 1894410.9, 0.1) << bigEndian;
    EXPECT_NEAR(p.y, 1564649.5, 0.1) << bigEndian;
    ASSERT_TRUE(csConvertPoint(p, zone, geographic83()));
    EXPECT_NEAR(p.x, -75.0, 1e-9);
    EXPECT_NEAR(p.y, 35.0, 1e-9);
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(StatePlaneSetupTest, ZonesBelongToTheirDatum) {
  writeFiles();
  EXPECT_TRUE(state_init(CS_STATE_PLANE_NAD27, 407, true, CS_CLARKE_1866));
  EXPECT_FALSE(state_init(CS_STATE_PLANE_NAD83, 407, true, CS_GRS_1980));
  EXPECT_TRUE(state_init(CS_STATE_PLANE_NAD83, 2500, false, CS_GRS_1980));
  EXPECT_FALSE(state_init(CS_STATE_PLANE_NAD27, 2500, false, CS_CLARKE_1866));
  EXPECT_FALSE(state_init(CS_STATE_PLANE_NAD83, 3702, true, 31));          // no parameter file for WGS 1984
  EXPECT_FALSE(state_init(CS_STATE_PLANE_NAD83, 101, true, CS_GRS_1980));  // a record without projection
  // A zone without a usable record fails quietly, with no message and no abort flag, unlike a file
  // that cannot be found.
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_FALSE(csConversionAborted());
}

TEST_F(StatePlaneSetupTest, ManyPointsOfOneZoneReadTheFileOncePerDirection) {
  writeFiles();
  const ECoordinateSystem zone = statePlane83(80);
  Point3d p{-76.0, 40.0, 0.0};
  ASSERT_TRUE(csConvertPoint(p, geographic83(), zone));
  ASSERT_TRUE(csConvertPoint(p, zone, geographic83()));
  // One conversion each way has filled the cache. With the file gone, any further read would fail
  // and ask the user.
  std::filesystem::remove(folder + "nad83sp");
  for (int i = 0; i < 1000; ++i) {
    Point3d q{-76.0 + i * 1e-4, 40.0, 0.0};
    ASSERT_TRUE(csConvertPoint(q, geographic83(), zone));
    ASSERT_TRUE(csConvertPoint(q, zone, geographic83()));
    EXPECT_NEAR(q.x, -76.0 + i * 1e-4, 1e-9);
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(StatePlaneSetupTest, AMissingFileIsSearchedForWithTheUser) {
  const ECoordinateSystem zone = statePlane83(80);
  Point3d p{-75.0, 35.0, 7.0};
  EXPECT_FALSE(csConvertPoint(p, geographic83(), zone));  // the default answer cancels
  // A failed conversion leaves the point as it was.
  EXPECT_EQ(p.x, -75.0);
  EXPECT_EQ(p.y, 35.0);
  EXPECT_FALSE(csConversionAborted());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Unable to find nad83sp.  Do you want to search for the file?");
  // The folder is asked for only after the user agrees to search.
  EXPECT_TRUE(asker.titles.empty());

  const std::string elsewhere = coordfiles::freshFolder("stateplane_elsewhere");
  coordfiles::writeStatePlaneFile(elsewhere + "nad83sp", {{kPennsylvaniaSouth, lambertZone()}}, false);
  asker.answer = elsewhere;
  ui.queueAnswer(IDOK);
  // The earlier refusal is not remembered: the same zone is looked up again and now succeeds.
  ASSERT_TRUE(csConvertPoint(p, geographic83(), zone));
  EXPECT_NEAR(p.x, 1894410.9, 0.1);
  ASSERT_EQ(asker.titles.size(), 1u);
  EXPECT_EQ(asker.titles[0], "Find nad83sp.");
  std::string remembered;
  csGetDataFolder(remembered);
  // The chosen folder becomes the data folder, so later lookups start there.
  EXPECT_EQ(remembered, elsewhere);
}

TEST_F(StatePlaneSetupTest, AChosenFolderWithoutTheFileIsReported) {
  asker.answer = coordfiles::freshFolder("stateplane_empty");
  ui.queueAnswer(IDOK);
  EXPECT_FALSE(state_init(CS_STATE_PLANE_NAD83, 3702, true, CS_GRS_1980));
  EXPECT_TRUE(csConversionAborted());
  // The first message offers the search, the second reports that the chosen folder did not help.
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].text, "Unable to open nad83sp.");
  // While the flag stands, no further question is asked for the same point.
  EXPECT_FALSE(state_init(CS_STATE_PLANE_NAD83, 3702, false, CS_GRS_1980));
  EXPECT_EQ(ui.messages.size(), 2u);
}

TEST_F(StatePlaneSetupTest, TheLatlonFolderBesideTheProgramIsFoundWithoutAsking) {
  const std::string latlon = ouGetProgramDirectory() + "latlon/";
  std::filesystem::create_directories(latlon);
  coordfiles::writeStatePlaneFile(latlon + "nad83sp", {{kPennsylvaniaSouth, lambertZone()}}, false);
  csSetDataFolder("");
  const bool found = state_init(CS_STATE_PLANE_NAD83, 3702, true, CS_GRS_1980);
  // The folder lies beside the program, outside the scratch folder, so it is removed before
  // anything is checked. Left behind, it would satisfy the lookup in tests that expect a question.
  std::filesystem::remove_all(latlon);
  EXPECT_TRUE(found);
  EXPECT_TRUE(ui.messages.empty());
  std::string remembered;
  csGetDataFolder(remembered);
  EXPECT_EQ(remembered, latlon);
}

}  // namespace
