// "Advection Package" and "Particles" on screen: the defaults, the controls each scheme enables,
// the schemes SEAM3D offers, Reset, and the particle settings coming back only through OK.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>

#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/ui/CDlgMtAdvection.h"
#include "platform/RecordingUserInterface.h"
#include "support/DialogControls.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

namespace {

using namespace dialogcontrols;

// Opens the two advection dialogs for real and works their controls by id. The first tests show a
// dialog directly on a local record and compare which controls are enabled for a scheme. The last
// one goes through mtAdvectionDialog, which blocks while its dialog is open, so the clicks are
// handed to whenModal beforehand and run once the dialog is up. The particle dialog opens from
// inside the first, and its result counts only when the outer dialog is accepted too.
enum { kScheme = 2361, kUpstream = 2885, kCentral = 2886, kEuler = 2887, kFactor = 10, kParticlesButton = 4,
       kReset = 13 };
// The particle dialog's controls in the order of their enabling groups.
constexpr int kAlways[] = {3};
// Enabled for scheme 4 but not for 0 or 3. The next group is enabled for both 3 and 4.
constexpr int kMoc[] = {7, 10, 12, 19, 22, 2883, 28, 13};
constexpr int kMmoc[] = {34, 47};

class AdvectionDialogTest : public ::testing::Test {
 protected:
  // Qt widgets can be created only once an application object exists.
  static void SetUpTestSuite() { ensureApplication(); }
  // The simulation record is shared between tests, so the advection data and the flavour are put
  // back.
  void TearDown() override {
    mtDeleteAdvection();
    mtSimulation().flavour = kMt3dms;
  }
  static void choose(QWidget* d, int index) {
    auto* combo = qobject_cast<QComboBox*>(kitDialogItem(d, kScheme));
    combo->setCurrentIndex(index);
    // Qt sends activated only when the user picks an entry, not for setCurrentIndex, so it is sent
    // by hand to reach the dialog's handler.
    emit combo->activated(index);
  }
  RecordingUserInterface ui;
};

TEST_F(AdvectionDialogTest, DefaultsAndTheControlsEachSchemeEnables) {
  advectionrec rec;
  // Values other than the defaults, to show that the initialization overwrites an already filled
  // record.
  rec.scheme = 4;
  rec.particles.numTotalParticles = 1;
  mtInitAdvectionRec(rec);
  EXPECT_EQ(rec.scheme, 0);
  EXPECT_DOUBLE_EQ(rec.concWeightingFactor, 0.5);
  const advparticlerec& p = rec.particles;
  EXPECT_EQ(p.numTotalParticles, 75000);
  EXPECT_EQ(p.thresholdPlanes, 2);
  EXPECT_EQ(p.numParticlesHighGradient, 16);
  EXPECT_EQ(p.minParticles, 2);
  EXPECT_EQ(p.maxParticles, 32);
  EXPECT_EQ(p.sinkCellNumParticles, 16);
  EXPECT_DOUBLE_EQ(p.thresholdGradient, 0.00001);
  EXPECT_DOUBLE_EQ(p.relativeGradient, 0.001);

  CDlgMtAdvection dialog(rec, kMt3dms);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Advection Package");
  EXPECT_EQ(qobject_cast<QComboBox*>(kitDialogItem(&dialog, kScheme))->count(), 5);
  // Scheme 1 alone uses the weighting choice, and schemes 2 to 4 use the tracking controls. Scheme
  // 0 needs neither.
  struct {
    int scheme;
    bool weighting, tracking;
  } const cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, false, true}, {4, false, true}};
  for (const auto& c : cases) {
    choose(&dialog, c.scheme);
    EXPECT_EQ(on(&dialog, kUpstream) && on(&dialog, kCentral), c.weighting) << c.scheme;
    EXPECT_EQ(on(&dialog, kEuler) && on(&dialog, kFactor), c.tracking) << c.scheme;
    // The dialog's own record follows the choice at once, before OK.
    EXPECT_EQ(dialog.record.scheme, c.scheme);
  }
  dialog.OnCancel();
}

TEST_F(AdvectionDialogTest, ParticleControlsFollowTheScheme) {
  struct {
    int scheme;
    bool moc, mmoc, hmoc;
  } const cases[] = {{0, false, false, false}, {3, false, true, false}, {4, true, true, true}};
  for (const auto& c : cases) {
    advectionrec rec;
    rec.scheme = c.scheme;
    // Placement 1 is the fixed pattern, which control 16 depends on. It is enabled only when the
    // scheme enables the MOC group as well.
    rec.particles.thresholdPlacement = 1;
    CDlgMtParticlesPackage dialog(rec);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Particles");
    for (int id : kAlways) EXPECT_TRUE(on(&dialog, id));
    for (int id : kMoc) EXPECT_EQ(on(&dialog, id), c.moc) << c.scheme << " " << id;
    for (int id : kMmoc) EXPECT_EQ(on(&dialog, id), c.mmoc) << c.scheme << " " << id;
    EXPECT_EQ(on(&dialog, 44), c.hmoc);
    EXPECT_EQ(on(&dialog, 16), c.moc);  // fixed pattern
    EXPECT_FALSE(on(&dialog, 37));      // random sink placement
    // This matters for scheme 4, where control 16 was on and must go off. For the other two
    // schemes it was off already.
    qobject_cast<QComboBox*>(kitDialogItem(&dialog, 12))->setCurrentIndex(0);
    EXPECT_FALSE(on(&dialog, 16));
    EXPECT_FALSE(on(&dialog, 2881));
    dialog.OnCancel();
  }
}

TEST_F(AdvectionDialogTest, Seam3dOffersTwoSchemesAndOnlyOkKeepsTheParticles) {
  mtSimulation().flavour = kSeam3d;
  mtSimulation().advection = std::make_unique<advectionrec>();
  // Scheme 3 is beyond the two entries SEAM3D offers. The dialog falls back to the first entry,
  // and OK then stores 0.
  mtSimulation().advection->scheme = 3;
  whenModal([](QWidget* w) {
    EXPECT_EQ(qobject_cast<QComboBox*>(kitDialogItem(w, kScheme))->count(), 2);
    EXPECT_EQ(qobject_cast<QComboBox*>(kitDialogItem(w, kScheme))->currentIndex(), 0);
    qobject_cast<QAbstractButton*>(kitDialogItem(w, 1))->click();
  });
  mtAdvectionDialog();
  EXPECT_EQ(mtSimulation().advection->scheme, 0);

  mtSimulation().flavour = kMt3dms;
  whenModal([](QWidget* w) {
    choose(w, 1);
    qobject_cast<QAbstractButton*>(kitDialogItem(w, kCentral))->click();
    // The inner handler is set before the button is clicked, because the click does not return
    // until the particle dialog closes.
    whenModal([](QWidget* particles) {
      dlgSetItemInt(particles, 7, 500);
      qobject_cast<QAbstractButton*>(kitDialogItem(particles, 1))->click();
    });
    qobject_cast<QAbstractButton*>(kitDialogItem(w, kParticlesButton))->click();
    // Control 1 is OK and control 2 is Cancel. The 500 particles were accepted in the inner
    // dialog, but cancelling the outer one discards them together with the scheme and weighting.
    qobject_cast<QAbstractButton*>(kitDialogItem(w, 2))->click();
  });
  mtAdvectionDialog();
  EXPECT_EQ(mtSimulation().advection->particles.numTotalParticles, 75000);
  EXPECT_EQ(mtSimulation().advection->weighting, 0);

  whenModal([](QWidget* w) {
    choose(w, 1);
    qobject_cast<QAbstractButton*>(kitDialogItem(w, kCentral))->click();
    whenModal([](QWidget* particles) {
      dlgSetItemInt(particles, 7, 500);
      qobject_cast<QAbstractButton*>(kitDialogItem(particles, 1))->click();
    });
    qobject_cast<QAbstractButton*>(kitDialogItem(w, kParticlesButton))->click();
    // Reset comes after the 500 particles were accepted, so it must undo them as well as the
    // scheme. The choices made after it are the ones OK stores: scheme 1 and weighting 1.
    qobject_cast<QAbstractButton*>(kitDialogItem(w, kReset))->click();
    EXPECT_EQ(qobject_cast<QComboBox*>(kitDialogItem(w, kScheme))->currentIndex(), 0);
    choose(w, 1);
    qobject_cast<QAbstractButton*>(kitDialogItem(w, kCentral))->click();
    qobject_cast<QAbstractButton*>(kitDialogItem(w, 1))->click();
  });
  mtAdvectionDialog();
  EXPECT_EQ(mtSimulation().advection->scheme, 1);
  EXPECT_EQ(mtSimulation().advection->weighting, 1);
  EXPECT_EQ(mtSimulation().advection->particles.numTotalParticles, 75000);  // the reset dropped it
}

}  // namespace
