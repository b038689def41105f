// The spatial reference of a coordinate system: the codes chosen by kind, units, ellipsoid and zone,
// and the reference PROJ resolves for them.
#include "gis/map/SpatialReference.h"

#include <gtest/gtest.h>

#include <string>

#include "gis/coords/CoordinateSystem.h"

namespace {

// One row of input and its expected outcome. The zone members are positions in the zone lists, not
// zone numbers: UTM NAD 83 index 7 gives 26910, which is zone 10. A row with S_OK and no code is a
// system that has no reference but is no error, while E_FAIL marks a choice for which no code
// exists.
struct referencecase {
  const char* what;
  int kind;
  int units;
  int ellipsoid;
  int utmZoneIndex;
  int spcZoneIndex;
  HRESULT result;
  const char* code;  // the authority code of the reference; null for no reference
};

// Only the members that choose a reference are set; the rest keep their defaults.
ECoordinateSystem systemOf(const referencecase& c) {
  ECoordinateSystem system;
  system.horizDatum = c.kind;
  system.horizUnits = c.units;
  system.ellipse = c.ellipsoid;
  system.utmZoneIndex = c.utmZoneIndex;
  system.spcZoneIndex = c.spcZoneIndex;
  return system;
}

TEST(SpatialReferenceTest, KindsUnitsAndZonesGiveTheirReferenceOrNone) {
  // Indexes that a row's kind doesn't use are filler, except in the last row: there UTM index 9
  // must be ignored and State Plane index 1 used, giving 102230, one above the 102229 of index 0.
  // Both kinds of feet lead to the same code, 102629, and only meters give another.
  const referencecase cases[] = {
      {"Local", CS_LOCAL, CS_METERS, 5, 0, 0, S_OK, nullptr},
      {"UTM without datum", CS_UTM, CS_METERS, 31, 3, 0, S_OK, nullptr},
      {"CPP", CS_CPP, CS_METERS, 5, 0, 0, S_OK, nullptr},
      {"Alabama East in survey feet", CS_STATE_PLANE_NAD83, CS_US_SURVEY_FEET, 5, 0, 0, S_OK, "102629"},
      {"Alabama East in international feet", CS_STATE_PLANE_NAD83, CS_INTERNATIONAL_FEET, 5, 0, 0, S_OK, "102629"},
      {"Alabama East in meters", CS_STATE_PLANE_NAD83, CS_METERS, 5, 0, 0, S_OK, "26929"},
      {"NAD 27 District of Columbia", CS_STATE_PLANE_NAD27, CS_US_SURVEY_FEET, 5, 0, 19, E_FAIL, nullptr},
      {"NAD 83 District of Columbia", CS_STATE_PLANE_NAD83, CS_METERS, 5, 0, 18, E_FAIL, nullptr},
      {"NAD 83 Louisiana Offshore", CS_STATE_PLANE_NAD83, CS_METERS, 5, 0, 39, E_FAIL, nullptr},
      {"NAD 83 American Samoa", CS_STATE_PLANE_NAD83, CS_US_SURVEY_FEET, 5, 0, 124, E_FAIL, nullptr},
      {"GRS 1980", CS_GEOGRAPHIC, CS_METERS, 15, 0, 0, S_OK, "4019"},
      {"WGS 1984", CS_GEOGRAPHIC, CS_METERS, 31, 0, 0, S_OK, "4326"},
      {"user-defined ellipsoid", CS_GEOGRAPHIC, CS_METERS, 32, 0, 0, E_FAIL, nullptr},
      {"UTM NAD 83 index 7", CS_UTM_NAD83, CS_METERS, 5, 7, 0, S_OK, "26910"},
      {"UTM NAD 83 index 21", CS_UTM_NAD83, CS_METERS, 5, 21, 0, E_FAIL, nullptr},
      {"UTM NAD 27 index 0", CS_UTM_NAD27, CS_METERS, 5, 0, 0, S_OK, "26703"},
      {"Geographic NAD 27", CS_GEOGRAPHIC_NAD27, CS_METERS, 5, 0, 0, S_OK, "4267"},
      {"Geographic NAD 83", CS_GEOGRAPHIC_NAD83, CS_METERS, 5, 0, 0, S_OK, "4269"},
      {"Geographic HPGN", CS_GEOGRAPHIC_HPGN, CS_METERS, 5, 0, 0, S_OK, "4152"},
      {"State Plane HPGN Alabama East", CS_STATE_PLANE_HPGN, CS_METERS, 5, 0, 0, S_OK, "102229"},
      {"UTM HPGN takes the State Plane HPGN zone", CS_UTM_HPGN, CS_METERS, 5, 9, 1, S_OK, "102230"},
  };
  for (const referencecase& c : cases) {
    // Starts as null, so that a row without a code can show that nothing was handed back.
    OGRSpatialReferenceH reference = nullptr;
    EXPECT_EQ(aoBuildSpatialReference(systemOf(c), reference), c.result) << c.what;
    // No reference means nothing to compare or release, whether the result was S_OK or E_FAIL.
    if (!c.code) {
      EXPECT_EQ(reference, nullptr) << c.what;
      continue;
    }
    ASSERT_NE(reference, nullptr) << c.what;
    // GDAL returns null when the reference carries no authority code; the empty string then makes
    // the comparison fail with a readable text.
    const char* code = OSRGetAuthorityCode(reference, nullptr);
    EXPECT_STREQ(code ? code : "", c.code) << c.what;
    // The caller owns the reference that was handed back and has to give it up.
    OSRRelease(reference);
  }
}

// A code of 0 means none, both past the end of a table and in gaps inside it. In NAD 27, index 133
// is a gap, 134 still has 65061 and 135 is past the end, so a zero can't be taken for the end of a
// list.
TEST(SpatialReferenceTest, TablesEndWhereTheirZoneListsEnd) {
  EXPECT_EQ(aoStatePlaneNAD27Code(0), 26729);
  EXPECT_EQ(aoStatePlaneNAD27Code(133), 0);
  EXPECT_EQ(aoStatePlaneNAD27Code(134), 65061);
  EXPECT_EQ(aoStatePlaneNAD27Code(135), 0);
  EXPECT_EQ(aoStatePlaneNAD83MetersCode(125), 65161);
  EXPECT_EQ(aoStatePlaneNAD83FeetCode(125), 102766);
  EXPECT_EQ(aoStatePlaneNAD83FeetCode(126), 0);
  EXPECT_EQ(aoStatePlaneHPGNCode(123), 102361);
  EXPECT_EQ(aoStatePlaneHPGNCode(124), 0);
  EXPECT_EQ(aoStatePlaneHPGNCode(5), 0);
  EXPECT_EQ(aoUTMNAD27Code(19), 26722);
  EXPECT_EQ(aoUTMNAD27Code(20), 0);
  EXPECT_EQ(aoGeographicCSCode(33), 0);
}

// Every code of every table is one PROJ knows, so no zone with a code fails at export time.
TEST(SpatialReferenceTest, EveryTableCodeResolves) {
  // The count is the number of indexes tried, from 0 to count - 1. It may take in indexes without
  // a code, such as HPGN 124, which must then give no reference.
  struct table {
    int kind;
    int units;
    int count;
  };
  for (const table t : {table{CS_GEOGRAPHIC, CS_METERS, 33}, {CS_STATE_PLANE_NAD27, CS_US_SURVEY_FEET, 135},
                        {CS_STATE_PLANE_NAD83, CS_METERS, 126}, {CS_STATE_PLANE_NAD83, CS_US_SURVEY_FEET, 126},
                        {CS_STATE_PLANE_HPGN, CS_METERS, 126}, {CS_UTM_NAD27, CS_METERS, 20},
                        {CS_UTM_NAD83, CS_METERS, 21}}) {
    for (int i = 0; i < t.count; ++i) {
      ECoordinateSystem system;
      system.horizDatum = t.kind;
      system.horizUnits = t.units;
      // All three indexes get the same value, so the loop needn't know which of them a kind reads.
      system.ellipse = system.utmZoneIndex = system.spcZoneIndex = i;
      OGRSpatialReferenceH reference = nullptr;
      const HRESULT result = aoBuildSpatialReference(system, reference);
      // The expectation comes from the code tables themselves: a nonzero code must resolve and a
      // zero must not. The two UTM kinds have no gaps within their counts, so every index tried
      // there is expected to work.
      const bool hasCode = (t.kind == CS_GEOGRAPHIC && aoGeographicCSCode(i)) ||
                           (t.kind == CS_STATE_PLANE_NAD27 && aoStatePlaneNAD27Code(i)) ||
                           (t.kind == CS_STATE_PLANE_NAD83 && t.units == CS_METERS && aoStatePlaneNAD83MetersCode(i)) ||
                           (t.kind == CS_STATE_PLANE_NAD83 && t.units != CS_METERS && aoStatePlaneNAD83FeetCode(i)) ||
                           (t.kind == CS_STATE_PLANE_HPGN && aoStatePlaneHPGNCode(i)) || t.kind == CS_UTM_NAD27 ||
                           t.kind == CS_UTM_NAD83;
      // Success takes both S_OK and a reference, since S_OK alone is also the answer for systems
      // that have none.
      EXPECT_EQ(result == S_OK && reference, hasCode) << "kind " << t.kind << " units " << t.units << " index " << i;
      if (reference) OSRRelease(reference);
    }
  }
}

}  // namespace
