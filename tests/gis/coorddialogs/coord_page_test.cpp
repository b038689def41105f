// The coordinate-system page and its helpers: the UTM zone list limited to the data, degrees /
// minutes / seconds, the kinds that force an ellipsoid, hemisphere or datum, and the refusal of a
// geographic kind for data that cannot be longitudes and latitudes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <cmath>

#include "gis/coords/CoordState.h"
#include "gis/coords/DegreesMinutesSeconds.h"
#include "gis/coords/UtmZoneList.h"
#include "gis/coords/ui/DlgCoord.h"
#include "gis/coords/ui/DlgEllipse.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kKindList = 8, kEllipsoidList = 9, kZoneList = 17, kHemisphereList = 18;

TEST(UtmZoneList, CoversTheDataOrRefuses) {
  // Zones are 6 degrees wide, counted from 180W. For -100, (180 - 100) / 6 is 13.3, which falls in
  // zone 14; for -94 it is 14.3, zone 15. Data at -170 lies in zone 2, below the first zone of the
  // NAD kinds, so no list is given.
  struct Case {
    const char* what;
    int kind;
    bool limit;
    double xmin, xmax;
    bool listed;
    int first, last;  // zones
  } cases[] = {
      {"no limit", CS_UTM, false, 0, 0, true, 1, 60},
      {"west longitudes 100..94", CS_UTM, true, 100, 94, true, 14, 15},
      {"same, typed negative", CS_UTM, true, -100, -94, true, 14, 15},
      {"NAD kinds stop at zone 20", CS_UTM_NAD83, false, 0, 0, true, 3, 20},
      {"NAD 83 data in zone 2", CS_UTM_NAD83, true, -170, -170, false, 0, 0},
  };
  for (const Case& c : cases) {
    csUtmZoneRange range;
    ASSERT_EQ(csUtmZoneListRange(c.kind, c.limit, c.xmin, c.xmax, true, range), c.listed) << c.what;
    if (!c.listed) continue;
    // Both ends are absolute indexes counted from zero, and lastIndex is not a position within the
    // shortened list: zones 14 to 15 give 13 and 14.
    EXPECT_EQ(range.offset + 1, c.first) << c.what;
    EXPECT_EQ(range.lastIndex + 1, c.last) << c.what;
  }
  // Zone 14 begins at -180 + 13 * 6 = -102. The degrees are padded to three places so that the
  // labels line up in the list.
  EXPECT_EQ(csUtmZoneLabel(14), "14  102W to  96W");
  EXPECT_EQ(csUtmZoneLabel(31), "31    0E to   6E");
}

TEST(DegreesMinutesSeconds, SplitsAndJoins) {
  struct Case {
    // 10.2575 splits into 10, 0.2575 * 60 = 15.45 and 0.45 * 60 = 27. 59.9999999999 must carry up
    // to 60 0 0 and not end as 59 59 60. Between -1 and 0 the degrees are zero, so only a negative
    // zero can hold the sign.
    double decimal, degrees, minutes, seconds;
  } cases[] = {{-45.5, -45, 30, 0},         {59.9999999999, 60, 0, 0}, {10.2575, 10, 15, 27},
               {-0.5, -0.0, 30, 0},           {0.5, 0, 30, 0},           {-0.9999999999, -1, 0, 0},
               {-0.0002777777778, -0.0, 0, 1}};
  for (const Case& c : cases) {
    const csDms dms = csDecimalToDms(c.decimal);
    EXPECT_EQ(dms.degrees, c.degrees) << c.decimal;
    // -0.0 == 0.0 holds, so the comparison above cannot see a lost sign; signbit can.
    EXPECT_EQ(std::signbit(dms.degrees), std::signbit(c.degrees)) << "the sign of the degrees of " << c.decimal;
    EXPECT_EQ(dms.minutes, c.minutes) << c.decimal;
    EXPECT_NEAR(dms.seconds, c.seconds, 1e-6) << c.decimal;
    EXPECT_NEAR(csDmsToDecimal(dms), std::round(c.decimal * 1e6) / 1e6, 1e-6) << c.decimal;
  }
}

// The sign typed in the degrees, minutes and seconds fields: a minus on zero degrees or, with zero
// degrees, on the minutes or seconds makes the angle negative; other fields keep their plain sum.
TEST(DegreesMinutesSeconds, ZeroDegreesTakeTheTypedSign) {
  struct Case {
    const char* typed;
    csDms dms;
    double decimal;
  } cases[] = {
      {"-0 30 0", {-0.0, 30, 0}, -0.5},
      {"0 30 0", {0, 30, 0}, 0.5},
      {"0 -30 0", {0, -30, 0}, -0.5},
      {"0 -30 15", {0, -30, 15}, -(0.5 + 15.0 / 3600.0)},
      {"-0 0 36", {-0.0, 0, 36}, -0.01},
      {"0 0 -36", {0, 0, -36}, -0.01},
      {"-45 30 0", {-45, 30, 0}, -45.5},
      {"45 30 0", {45, 30, 0}, 45.5},
      {"5 -30 0", {5, -30, 0}, 4.5},
      {"0 0 0", {0, 0, 0}, 0.0},
  };
  // Minutes and seconds follow the sign of nonzero degrees, so -45 30 0 is -45.5. After positive
  // degrees a typed minus is subtracted: 5 - 30 / 60 = 4.5.
  for (const Case& c : cases) EXPECT_NEAR(csDmsToDecimal(c.dms), c.decimal, 1e-12) << c.typed;
}

class CoordPageTest : public ::testing::Test {
 protected:
  // The page is a member and a widget, so the application must exist before a fixture object is
  // built; SetUp would come too late.
  static void SetUpTestSuite() { ensureApplication(); }
  // The coordinate state is shared outside the page, csDataKind among it, so it is reset on both
  // sides of a test to keep one test's data from steering the next.
  void SetUp() override { csResetCoordState(); }
  void TearDown() override { csResetCoordState(); }
  QComboBox* list(int id) { return qobject_cast<QComboBox*>(kitDialogItem(&page, id)); }
  void choose(int id, int index) {
    list(id)->setCurrentIndex(index);
    // Qt emits activated only when a user picks an entry, not for setCurrentIndex, so it is sent
    // by hand to make the page react as it would to a real choice.
    emit list(id)->activated(index);
  }
  RecordingUserInterface ui;
  CDlgCoord page{true};
};

TEST_F(CoordPageTest, DatumKindsForceTheirEllipsoidAndHemisphere) {
  page.OnSetActive();
  choose(kKindList, CS_GEOGRAPHIC_NAD83);
  EXPECT_EQ(page.system.ellipse, CS_GRS_1980);
  EXPECT_FALSE(list(kEllipsoidList)->isEnabled());
  EXPECT_EQ(list(kEllipsoidList)->currentText(), "GRS 1980");

  // Set to south first, so that the check below proves the NAD 27 kind overrides the hemisphere
  // instead of finding it north already.
  page.system.geoLat = CS_SOUTH;
  choose(kKindList, CS_UTM_NAD27);
  EXPECT_EQ(page.system.ellipse, CS_CLARKE_1866);
  EXPECT_EQ(page.system.geoLat, CS_NORTH);
  EXPECT_FALSE(list(kHemisphereList)->isEnabled());
}

TEST_F(CoordPageTest, TheZoneListCoversTheDataAndCommitsTheAbsoluteZone) {
  page.zoneLimitMode = 1;
  page.dataExtents[0] = -100, page.dataExtents[1] = -94, page.dataExtents[2] = 30, page.dataExtents[3] = 35;
  page.system.horizDatum = CS_UTM;
  // The index counts from zero, so 14 is zone 15. With the list cut down to zones 14 and 15, that
  // zone stands at position 1.
  page.system.setUtmZoneIndex(14);
  // A target page takes the data kind from its own record when it opens; the source page of a
  // transformation then says the data is geographic.
  page.OnSetActive();
  csDataKind = CS_GEOGRAPHIC;
  page.FillZoneList(CS_UTM);
  ASSERT_EQ(list(kZoneList)->count(), 2);
  EXPECT_EQ(list(kZoneList)->itemText(0), "14  102W to  96W");
  EXPECT_EQ(list(kZoneList)->currentIndex(), 1) << "zone 15";
  // Position 0 is zone 14 only because the list starts there. Committing has to add the list's
  // offset of 13; the bare position would give zone 1.
  choose(kZoneList, 0);
  page.commit();
  EXPECT_EQ(page.system.zone, 14);
  EXPECT_EQ(page.system.utmZoneIndex, 13);
}

TEST_F(CoordPageTest, DataBeyondLongitudesCannotBeGeographic) {
  page.isTargetSystem = 0;
  // The extents run xmin, xmax, ymin, ymax. An x of 500 cannot be a longitude, while the y values
  // alone would pass as latitudes.
  page.dataExtents[0] = 0, page.dataExtents[1] = 500, page.dataExtents[2] = 0, page.dataExtents[3] = 10;
  page.OnSetActive();
  choose(kKindList, CS_GEOGRAPHIC);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Current data cannot be Geographic.");
  // The refusal has to undo both the record and the list, or the page would show a kind that it
  // does not hold.
  EXPECT_EQ(page.system.horizDatum, CS_LOCAL);
  EXPECT_EQ(list(kKindList)->currentIndex(), CS_LOCAL);
}

TEST_F(CoordPageTest, AnEllipsoidDefinedByFlatteningGetsItsMinorRadius) {
  CDlgEllipse dialog;
  dialog.mode = 1;
  dialog.a = 6378137.0;
  dialog.inverseFlattening = 298.257223563;
  dialog.Recompute();
  // The minor radius is a * (1 - 1 / 298.257223563), and with f as that reciprocal the squared
  // eccentricity is 2f - f * f, about 0.0067056 - 0.0000112.
  EXPECT_NEAR(dialog.b, 6356752.314, 1e-3);
  EXPECT_NEAR(dialog.eccentricitySquared, 0.00669438, 1e-8);
}

}  // namespace
