// The single point dialog: a typed geographic point converted into UTM shows the result in metres,
// a NAD system against a non-NAD one is refused and the result stays unconverted, and a typed
// decimal longitude appears as degrees, minutes and seconds and typed ones as the decimal longitude.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "gis/coords/CoordState.h"
#include "gis/coords/ui/DlgCoord.h"
#include "gis/coords/ui/DlgSingleCoordConvOpts.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kResultX = 71, kDecimalX = 127, kDegreesX = 57, kMinutesX = 58;

ECoordinateSystem makeSystem(int kind) {
  ECoordinateSystem system;
  system.horizDatum = kind;
  system.horizUnits = CS_METERS;
  return system;
}

class SinglePointDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override { csResetCoordState(); }
  void TearDown() override {
    dialog.hide();
    csResetCoordState();
  }
  void open(int fromKind, int toKind) {
    dialog.FromPage().system.copy(makeSystem(fromKind));
    ECoordinateSystem to = makeSystem(toKind);
    to.setUtmZoneIndex(14);
    dialog.ToPage().system.copy(to);
    dialog.show();
  }
  QString text(int id) {
    if (auto* label = qobject_cast<QLabel*>(kitDialogItem(&dialog, id))) return label->text();
    return qobject_cast<QLineEdit*>(kitDialogItem(&dialog, id))->text();
  }
  RecordingUserInterface ui;
  CDlgSingleCoordConvOpts dialog{Point3d{-93, 45, 12}};
};

TEST_F(SinglePointDialogTest, AGeographicPointConvertsIntoUtm) {
  open(CS_GEOGRAPHIC, CS_UTM);
  EXPECT_EQ(text(kResultX), "???");
  ASSERT_TRUE(dialog.Convert());
  EXPECT_NEAR(dialog.convertedPoint.x, 500000.0, 1e-3);
  const QString shown = text(kResultX);
  ASSERT_TRUE(shown.startsWith("X: ") && shown.endsWith(" m")) << shown.toStdString();
  EXPECT_NEAR(shown.mid(3).chopped(2).toDouble(), 500000.0, 1e-3);
  EXPECT_EQ(dialog.typedPoint.x, -93.0) << "the typed point stays";
}

TEST_F(SinglePointDialogTest, NadAgainstNonNadIsRefused) {
  open(CS_STATE_PLANE_NAD27, CS_UTM);
  EXPECT_FALSE(dialog.Convert());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Unable to convert between NAD and non-NAD systems.");
  EXPECT_EQ(text(kResultX), "???");
}

TEST_F(SinglePointDialogTest, ATypedLongitudeShowsAsDegreesMinutesSeconds) {
  open(CS_GEOGRAPHIC, CS_UTM);
  auto* decimal = static_cast<CEditZELTFloat*>(kitDialogItem(&dialog, kDecimalX));
  decimal->SetDouble(-45.5, -1);
  emit decimal->editingFinished();
  EXPECT_EQ(dialog.typedPoint.x, -45.5);
  EXPECT_EQ(text(kDegreesX), "-45");
  EXPECT_EQ(text(kMinutesX), "30");
}

// The sign typed on zero degrees holds: -0 30 0 is half a degree west, and a longitude of -0.5 shows
// as -0 so that leaving its fields keeps it west.
TEST_F(SinglePointDialogTest, TypedDegreesAndMinutesGiveTheDecimalLongitude) {
  open(CS_GEOGRAPHIC, CS_UTM);
  auto* degrees = static_cast<CEditZELTFloat*>(kitDialogItem(&dialog, kDegreesX));
  auto* minutes = static_cast<CEditZELTFloat*>(kitDialogItem(&dialog, kMinutesX));
  const struct {
    double degrees, minutes, longitude;
  } cases[] = {{-0.0, 30, -0.5}, {0, 30, 0.5}, {-45, 30, -45.5}, {45, 15, 45.25}};
  for (const auto& c : cases) {
    degrees->SetDouble(c.degrees, 0);
    minutes->SetDouble(c.minutes, 0);
    emit minutes->editingFinished();
    EXPECT_EQ(dialog.typedPoint.x, c.longitude) << c.degrees << " " << c.minutes;
  }
  auto* decimal = static_cast<CEditZELTFloat*>(kitDialogItem(&dialog, kDecimalX));
  decimal->SetDouble(-0.5, -1);
  emit decimal->editingFinished();
  EXPECT_EQ(text(kDegreesX), "-0");
  emit minutes->editingFinished();
  EXPECT_EQ(dialog.typedPoint.x, -0.5);
}

}  // namespace
