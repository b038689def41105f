// "Transport Observation Package" on screen: without observation coverages the note stands in for
// the list, OK stores both switches and Cancel keeps them.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/ui/CDlgMtTobsPackage.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"

namespace {

class TransportObservationDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void TearDown() override { mtSimulation().transportObservation.reset(); }
  RecordingUserInterface ui;
};

TEST_F(TransportObservationDialogTest, WithoutCoveragesTheNoteShowsAndOkStoresTheSwitches) {
  bool noteShown = false, gridShown = true;
  whenModal([&](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), "Transport Observation Package");
    noteShown = kitDialogItem(d, 2087)->isVisible();
    gridShown = kitDialogItem(d, 2086)->isVisible();
    auto* concentrations = qobject_cast<QAbstractButton*>(kitDialogItem(d, 2874));
    EXPECT_TRUE(concentrations->isChecked()) << "a new record computes concentrations";
    concentrations->setChecked(false);
    qobject_cast<QAbstractButton*>(kitDialogItem(d, 2875))->setChecked(true);
    qobject_cast<QAbstractButton*>(kitDialogItem(d, 1))->click();
  });
  EXPECT_TRUE(mtTransportObservationDialog());
  EXPECT_TRUE(noteShown);
  EXPECT_FALSE(gridShown);
  ASSERT_TRUE(mtSimulation().transportObservation);
  EXPECT_EQ(mtSimulation().transportObservation->concAtObsPoints, 0);
  EXPECT_EQ(mtSimulation().transportObservation->massFluxAtSourceSinks, 1);

  whenModal([](QWidget* d) {
    qobject_cast<QAbstractButton*>(kitDialogItem(d, 2874))->setChecked(true);
    qobject_cast<QAbstractButton*>(kitDialogItem(d, 2))->click();
  });
  EXPECT_FALSE(mtTransportObservationDialog());
  EXPECT_EQ(mtSimulation().transportObservation->concAtObsPoints, 0) << "Cancel keeps the switches";
}

}  // namespace
