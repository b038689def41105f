// The particle-generation dialogs as they open and answer: the slider's counts, the controls each
// distribution enables, and the well dialog's choice of well type.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QTest>

#include "models/modpath/data/ui/CDlgGenParticles.h"
#include "models/modpath/data/ui/CDlgGenParticlesAtWells.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

// These numbers are the ids handed to kitDialogItem, so they have to match the ids the dialogs
// give their controls. The helpers below use the cast result at once, which means an id must name
// a control of exactly the class it is cast to.
enum { kCount = 2182, kSlider = 2180, kDistribution = 2222, kMoreOptions = 2181, kLegendFrame = 2223, kNx = 10, kFace6Nx = 65, kFace6Ny = 66 };

// Each test registers a whenModal callback before it calls DoModal, because DoModal returns only
// once the dialog has closed. The callback works the open dialog through these helpers and copies
// what it sees into locals, which are checked afterwards. Those locals mostly start at the
// opposite of the expected value, so a callback that never ran makes the test fail.
class ParticleDialogsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  static QWidget* item(QWidget* dialog, int id) { return kitDialogItem(dialog, id); }
  static QString countText(QWidget* dialog) { return qobject_cast<QLabel*>(item(dialog, kCount))->text(); }
  // QSlider emits no signal when it is given the value it already has, so sliding to the current
  // position recomputes nothing.
  static void slide(QWidget* dialog, int position) { qobject_cast<QSlider*>(item(dialog, kSlider))->setValue(position); }
  // The distribution constants are passed as combo box indexes, so the list's order has to follow
  // their values.
  static void distribute(QWidget* dialog, int index) {
    qobject_cast<QComboBox*>(item(dialog, kDistribution))->setCurrentIndex(index);
  }
  static void ok(QWidget* dialog) { qobject_cast<QAbstractButton*>(item(dialog, IDC_KIT_OK))->click(); }
  // GoogleTest builds a new fixture for each test, so the messages recorded here belong to the
  // running test alone.
  RecordingUserInterface ui;
};

TEST_F(ParticleDialogsTest, TheSliderSetsTheCountPerCell) {
  mpParticleDistribution start;
  CDlgGenParticles dialog(start);
  struct Step {
    int distribution, position;
    // The total per cell, not the count along one axis: position 4 within a cell gives 8, which
    // the record holds as 2 x 2 x 2. The same position on the water table gives 6, so the total
    // depends on the distribution as well as on the slider.
    const char* count;
  } steps[] = {{kOnWaterTable, 4, "6"}, {kOnWaterTable, 28, "210"}, {kWithinCell, 28, "1000"}, {kWithinCell, 4, "8"}};
  std::vector<QString> counts;
  bool enabledOnWaterTable = false, nxOnWaterTable = true;
  whenModal([&](QWidget* d) {
    EXPECT_EQ(countText(d), "1") << "the defaults put one particle on the water table";
    enabledOnWaterTable = item(d, kFace6Nx)->isEnabled() && item(d, kFace6Ny)->isEnabled();
    nxOnWaterTable = item(d, kNx)->isEnabled();
    for (const Step& s : steps) {
      distribute(d, s.distribution);
      slide(d, s.position);
      counts.push_back(countText(d));
    }
    ok(d);
  });
  ASSERT_EQ(dialog.DoModal(), 1);
  EXPECT_TRUE(enabledOnWaterTable);
  EXPECT_FALSE(nxOnWaterTable);
  ASSERT_EQ(counts.size(), 4u);
  for (size_t i = 0; i < counts.size(); ++i) EXPECT_EQ(counts[i], steps[i].count) << i;
  // The record keeps the last step, 4 within the cell, and not the 28 chosen before it.
  EXPECT_EQ(dialog.record.distribution, kWithinCell);
  EXPECT_EQ(dialog.record.sliderPosition, 4);
  EXPECT_EQ((std::array<int, 3>{dialog.record.nx, dialog.record.ny, dialog.record.nz}), (std::array<int, 3>{2, 2, 2}));
}

TEST_F(ParticleDialogsTest, MoreOptionsEditsTheCountsOneByOne) {
  mpParticleDistribution start;
  start.distribution = kOnCellFaces;
  start.moreOptions = 1;
  CDlgGenParticles dialog(start);
  QString faces, edited, bySlider;
  bool sliderHidden = false, sliderBack = false, legendShown = false, legendHidden = false;
  whenModal([&](QWidget* d) {
    sliderHidden = !item(d, kSlider)->isVisible();
    legendShown = item(d, kLegendFrame)->isVisible();
    faces = countText(d);
    distribute(d, kWithinCell);
    auto* nx = static_cast<CEditZELTInt*>(item(d, kNx));
    nx->setFocus();
    // Selecting the old number makes the typed digit replace it; without this the 3 would be added
    // to the digits already there.
    nx->selectAll();
    QTest::keyClicks(nx, "3");
    edited = countText(d);
    // This click turns more options off: the slider returns, the legend goes, and the total falls
    // from the typed 3 to the slider's 1.
    qobject_cast<QAbstractButton*>(item(d, kMoreOptions))->click();
    sliderBack = item(d, kSlider)->isVisible();
    legendHidden = !item(d, kLegendFrame)->isVisible();
    bySlider = countText(d);
    qobject_cast<QAbstractButton*>(item(d, kMoreOptions))->click();
    // Turning the options off dropped the typed count, so 3 is entered again before OK for
    // record.nx to hold it.
    nx->setFocus();
    nx->selectAll();
    QTest::keyClicks(nx, "3");
    ok(d);
  });
  ASSERT_EQ(dialog.DoModal(), 1);
  EXPECT_TRUE(sliderHidden);
  EXPECT_TRUE(sliderBack);
  EXPECT_TRUE(legendShown) << "the face numbers' legend goes with the counts";
  EXPECT_TRUE(legendHidden);
  EXPECT_EQ(faces, "28") << "the default faces: seven along each side face";
  EXPECT_EQ(bySlider, "1") << "without more options the slider's counts come back";
  EXPECT_EQ(edited, "3");
  EXPECT_EQ(dialog.record.moreOptions, 1);
  EXPECT_EQ(dialog.record.nx, 3);
}

// The capture-zone analysis fixes the distribution: its choice goes from the dialog with its label,
// and the slider alone sets the counts.
TEST_F(ParticleDialogsTest, AFixedDistributionLeavesOnlyTheSlider) {
  mpParticleDistribution start;
  start.allowDistributionChoice = 0;
  start.allowMoreOptions = 0;
  // A stored wish for more options conflicts with allowMoreOptions = 0; the dialog must hide the
  // button and also hand back 0.
  start.moreOptions = 1;
  CDlgGenParticles dialog(start);
  bool comboShown = true, labelShown = true, moreShown = true, sliderShown = false;
  whenModal([&](QWidget* d) {
    comboShown = item(d, kDistribution)->isVisible();
    moreShown = item(d, kMoreOptions)->isVisible();
    sliderShown = item(d, kSlider)->isVisible();
    // The loop below can only set this to true, so it is cleared first; its initial true is there
    // for a callback that never runs.
    labelShown = false;
    for (const QLabel* label : d->findChildren<QLabel*>())
      if (label->text() == "Distribute particles:" && label->isVisible()) labelShown = true;
    ok(d);
  });
  ASSERT_EQ(dialog.DoModal(), 1);
  EXPECT_FALSE(comboShown);
  EXPECT_FALSE(labelShown);
  EXPECT_FALSE(moreShown);
  EXPECT_TRUE(sliderShown);
  EXPECT_EQ(dialog.record.moreOptions, 0);
}

TEST_F(ParticleDialogsTest, TheWellDialogKeepsToTheWellsThereAre) {
  // Extraction is asked for, but the counts are 3 injection wells and 0 extraction wells, so the
  // constructor already switches the type before the dialog opens.
  CDlgGenParticlesAtWells dialog(5, kExtractionWells, 3, 0, kSearchAllCells, -1.0);
  EXPECT_EQ(dialog.wellType, kInjectionWells) << "only injection wells: injection is chosen";
  bool injectionChecked = false, distanceShown = true, scopeEnabled = true, stayedOpen = false;
  whenModal([&](QWidget* d) {
    injectionChecked = qobject_cast<QAbstractButton*>(item(d, 2051))->isChecked();
    distanceShown = item(d, 1829)->isVisible();
    scopeEnabled = item(d, 2053)->isEnabled();
    qobject_cast<QAbstractButton*>(item(d, 2052))->click();
    // Extraction was just chosen, so this OK is refused with a message. The visibility has to be
    // read straight after it, because the second OK, with injection chosen again and 12 typed,
    // does close the dialog.
    ok(d);
    stayedOpen = d->isVisible();
    qobject_cast<QAbstractButton*>(item(d, 2051))->click();
    static_cast<CEditZELTInt*>(item(d, 1828))->setText("12");
    ok(d);
  });
  ASSERT_EQ(dialog.DoModal(), 1);
  EXPECT_TRUE(injectionChecked);
  EXPECT_FALSE(distanceShown);
  EXPECT_FALSE(scopeEnabled);
  EXPECT_TRUE(stayedOpen);
  // Exactly one message: the refused OK reports, the accepted one does not.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "There are no extraction wells (or they all have a 0.0 flow rate).");
  EXPECT_EQ(dialog.particlesPerWell, 12);
  EXPECT_EQ(dialog.wellType, kInjectionWells);
}

}  // namespace
