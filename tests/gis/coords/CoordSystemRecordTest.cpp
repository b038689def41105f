/*
 * These tests cover the tables and checks around a coordinate system record: which pairs may be
 * converted, unit factors, zone names and codes, and unit labels. The convertibility check also
 * depends on the global local transform, and the labels on the global project system, so the
 * fixture resets the coordinate state around every test. Refusals are compared word for word with
 * the recorded messages.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "gis/coords/CheckConvertible.h"
#include "gis/coords/CoordLabels.h"
#include "gis/coords/CoordState.h"
#include "gis/coords/CoordTables.h"
#include "platform/RecordingUserInterface.h"

namespace {

const char* const kNadMessage = "Unable to convert between NAD and non-NAD systems.";
const char* const kEllipsoidMessage = "Unable to convert between different ellipsoids.";
const char* const kVerticalMessage =
    "Unable to do vertical conversion. You must define a horizontal system to do the vertical conversion.";

// With the vertical datum left local, no vertical shift is asked for and the horizontal rules
// decide alone.
ECoordinateSystem makeSystem(int kind, int ellipse = CS_CLARKE_1866, int vertDatum = CS_VERT_LOCAL) {
  ECoordinateSystem s;
  s.horizDatum = kind;
  s.ellipse = ellipse;
  s.vertDatum = vertDatum;
  return s;
}

class CoordRecordTest : public ::testing::Test {
 protected:
  void SetUp() override { csResetCoordState(); }
  void TearDown() override { csResetCoordState(); }
  RecordingUserInterface ui;
};

TEST_F(CoordRecordTest, CheckConvertibleAcceptsOrRefusesWithTheReason) {
  // A null message means that the pair must be accepted silently.
  struct Case {
    const char* what;
    ECoordinateSystem from, to;
    bool ok;
    const char* message;
  };
  // After the reset the local transform is the identity, and a local system then goes with a
  // horizontal system on another ellipsoid. A shift from NGVD 29 to NAVD 88 still needs a real
  // position, so it is refused between two local systems but accepted between two UTM ones. CPP
  // has no NAD-ness of its own: against UTM NAD 83 ellipsoids 3 and 15 pass, while against plain
  // UTM 31 and 5 do not.
  const Case cases[] = {
      {"local identity to UTM", makeSystem(CS_LOCAL), makeSystem(CS_UTM, CS_GRS_1980), true, nullptr},
      {"local identity, one vertical datum local", makeSystem(CS_LOCAL, 5, CS_NGVD29), makeSystem(CS_LOCAL), true,
       nullptr},
      {"local identity, NGVD 29 to NAVD 88", makeSystem(CS_LOCAL, 5, CS_NGVD29), makeSystem(CS_LOCAL, 5, CS_NAVD88),
       false, kVerticalMessage},
      {"geographic NAD 27 to plain UTM", makeSystem(CS_GEOGRAPHIC_NAD27), makeSystem(CS_UTM), false, kNadMessage},
      {"UTM to CPP, same ellipsoid", makeSystem(CS_UTM, 31), makeSystem(CS_CPP, 31), true, nullptr},
      {"UTM to CPP, other ellipsoid", makeSystem(CS_UTM, 31), makeSystem(CS_CPP, 5), false, kEllipsoidMessage},
      {"CPP takes the NAD-ness of the target", makeSystem(CS_CPP, 3), makeSystem(CS_UTM_NAD83, 15), true, nullptr},
      {"state plane NAD 27 to UTM NAD 83", makeSystem(CS_STATE_PLANE_NAD27), makeSystem(CS_UTM_NAD83, 15), true,
       nullptr},
      {"same horizontal, vertical shift from a projected system", makeSystem(CS_UTM_NAD83, 15, CS_NGVD29),
       makeSystem(CS_UTM_NAD83, 15, CS_NAVD88), true, nullptr},
  };
  for (const Case& c : cases) {
    // Messages pile up in the recorder, so they are cleared to let the count of one refer to this
    // case.
    ui.messages.clear();
    EXPECT_EQ(csCheckConvertible(c.from, c.to), c.ok) << c.what;
    if (c.message) {
      ASSERT_EQ(ui.messages.size(), 1u) << c.what;
      EXPECT_EQ(ui.messages[0].text, c.message) << c.what;
      EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error) << c.what;
    } else {
      EXPECT_TRUE(ui.messages.empty()) << c.what;
    }
  }
}

TEST_F(CoordRecordTest, LocalTransformMakesLocalSystemsExamineTheOtherSide) {
  // A rotation alone ends the identity. The local system is then held to the ellipsoid rule
  // against plain geographic coordinates, which it would otherwise escape.
  csLocalTransform.angle = 30.0;
  EXPECT_TRUE(csCheckConvertible(makeSystem(CS_LOCAL), makeSystem(CS_GEOGRAPHIC_NAD83, 15)));
  EXPECT_FALSE(csCheckConvertible(makeSystem(CS_LOCAL), makeSystem(CS_GEOGRAPHIC, 31)));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, kEllipsoidMessage);
}

TEST_F(CoordRecordTest, UnitFactorsConvertLengthsAndAnglesButNeverOneIntoTheOther) {
  // The -1 is a marker: a refused pair must leave the caller's factor untouched.
  double f = -1.0;
  EXPECT_FALSE(csUnitFactor(CS_METERS, CS_DEGREES, f));
  EXPECT_EQ(f, -1.0);
  EXPECT_FALSE(csUnitFactor(6, CS_METERS, f));
  EXPECT_FALSE(csUnitFactor(CS_METERS, -1, f));
  ASSERT_TRUE(csUnitFactor(CS_DEGREES, CS_RADIANS, f));
  EXPECT_DOUBLE_EQ(f, 0.0174532925199433);
  ASSERT_TRUE(csUnitFactor(CS_US_SURVEY_FEET, CS_METERS, f));
  EXPECT_DOUBLE_EQ(f, 1200.0 / 3937.0);
  // Each factor and its way back multiply to one, which a mistyped entry would not.
  for (int a = 0; a < CS_UNIT_COUNT; ++a) {
    for (int b = 0; b < CS_UNIT_COUNT; ++b) {
      double there = 0, back = 0;
      // Codes 0 to 2 are one kind of unit and the rest the other, so 1 with 2 has a factor and 1
      // with 4 has none.
      const bool sameKind = (a < 3) == (b < 3);
      ASSERT_EQ(csUnitFactor(a, b, there), sameKind) << a << " " << b;
      if (!sameKind) continue;
      ASSERT_TRUE(csUnitFactor(b, a, back));
      EXPECT_NEAR(there * back, 1.0, 1e-13) << a << " " << b;
    }
  }
}

// List entries have the form "Pennsylvania South - 3702" and are split into the name and the
// number. Indexes start at 0, so the count itself is the first index refused.
TEST_F(CoordRecordTest, ZoneNamesSplitIntoNameAndCode) {
  std::string name;
  int code = 0;
  ASSERT_TRUE(csSplitZoneName(CS_STATE_PLANE_NAD27, 51, name, code));
  EXPECT_EQ(name, "Michigan South");
  EXPECT_EQ(code, 2113);
  EXPECT_FALSE(csSplitZoneName(CS_STATE_PLANE_NAD27, CS_NAD27_ZONE_COUNT, name, code));
  EXPECT_FALSE(csSplitZoneName(CS_STATE_PLANE_NAD83, CS_NAD83_ZONE_COUNT, name, code));
  // Every entry of both lists has a name and a code; NAD 83 dropped California 7 and split no Montana.
  for (int kind : {CS_STATE_PLANE_NAD27, CS_STATE_PLANE_NAD83}) {
    const int count = kind == CS_STATE_PLANE_NAD27 ? CS_NAD27_ZONE_COUNT : CS_NAD83_ZONE_COUNT;
    // A set answers whether a code occurs, not how often, so a code listed twice would go
    // unnoticed here.
    std::set<int> codes;
    for (int i = 0; i < count; ++i) {
      ASSERT_TRUE(csSplitZoneName(kind, i, name, code));
      EXPECT_FALSE(name.empty()) << i;
      EXPECT_TRUE(code >= 101 && code <= 5400) << kind << " " << i << " " << code;
      codes.insert(code);
    }
    EXPECT_EQ(codes.count(407), kind == CS_STATE_PLANE_NAD27 ? 1u : 0u);
    EXPECT_EQ(codes.count(2500), kind == CS_STATE_PLANE_NAD27 ? 0u : 1u);
  }
  EXPECT_EQ(csNad83ZoneName(125), "Guam Island - 5400");
  EXPECT_EQ(csHpgnAreaName(34), "Wyoming");
  // Index 34 is the last area name; beyond it an empty string comes back instead of a failure.
  EXPECT_EQ(csHpgnAreaName(35), "");
  EXPECT_EQ(csEllipsoidLocation(CS_CLARKE_1866), "North America, Central America, Philippines");
}

TEST_F(CoordRecordTest, ZoneSettersDeriveTheZone) {
  ECoordinateSystem s;
  s.setUtmZoneIndex(16);
  EXPECT_EQ(s.zone, 17);
  s.horizDatum = CS_STATE_PLANE_NAD83;
  s.setSpcZoneIndex(80);
  EXPECT_EQ(csNad83ZoneName(80), "Pennsylvania South - 3702");
  EXPECT_EQ(s.zone, 3702);
  // An index outside the list gives zone 0, so the earlier 3702 does not linger.
  s.setSpcZoneIndex(500);
  EXPECT_EQ(s.zone, 0);
}

TEST_F(CoordRecordTest, UnitLabelsFollowTheProjectUnits) {
  csProjectCoordSys.horizUnits = CS_US_SURVEY_FEET;
  EXPECT_EQ(csUnitLabel(CS_LABEL_DENSITY), "slug/ft^3");
  EXPECT_EQ(csUnitLabel(CS_LABEL_LENGTH), "ft");
  // The units are still survey feet here, so the metric label comes from the geographic kind
  // alone.
  csProjectCoordSys.horizDatum = CS_GEOGRAPHIC;
  EXPECT_EQ(csUnitLabel(CS_LABEL_DENSITY), "kg/m^3");
  csProjectCoordSys.horizDatum = CS_UTM;
  csProjectCoordSys.horizUnits = CS_METERS;
  EXPECT_EQ(csUnitLabel(CS_LABEL_DIFFUSIVITY), "m^2/s");
  EXPECT_EQ(csUnitLabel(7), "");
}

}  // namespace
