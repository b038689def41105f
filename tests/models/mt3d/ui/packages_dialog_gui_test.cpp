// "MT3D/RT3D Packages" on screen: the boxes each flavour offers, the SEAM3D dependency rules with
// their warnings, and the RT3D reaction model choice.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>

#include "models/mt3d/ui/CDlgMtPackagesDialog.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"

namespace {

// Ids of the package boxes, and of the reaction model list, kModels. The bare id 1 is the button
// that accepts the dialog, whose caption changes between "Next >" and "OK".
enum { kAdvection = 3, kReaction = 6, kGcg = 7, kModels = 23, kBiodegradation = 24, kNapl = 25, kObservation = 28 };

class PackagesDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  static QAbstractButton* button(QWidget* dialog, int id) {
    return qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id));
  }
  // Taking the texts also empties the recorder, so each expectation sees only the warnings raised
  // since the last call.
  std::vector<std::string> warnings() { return ui.takeMessageTexts(); }
  // No package switched on, whatever the number of packages.
  static constexpr bool kNone[mtpkg::count] = {};
  RecordingUserInterface ui;
};

TEST_F(PackagesDialogTest, Seam3DNeedsReactionAndBiodegradationAndItsPackagesNeedBoth) {
  CDlgMtPackagesDialog dialog(0, kSeam3d, kNone);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "MT3D/RT3D Packages");
  // Every switch was passed as off, yet SEAM3D opens with the two packages it cannot do without
  // already ticked.
  EXPECT_TRUE(button(&dialog, kReaction)->isChecked());
  EXPECT_TRUE(button(&dialog, kBiodegradation)->isChecked());
  EXPECT_EQ(button(&dialog, 1)->text(), "Next >");
  EXPECT_FALSE(button(&dialog, kGcg)->isEnabled());
  EXPECT_FALSE(button(&dialog, kObservation)->isEnabled());
  EXPECT_FALSE(kitDialogItem(&dialog, kModels)->isEnabled());

  // The click clears the box, the rule warns and ticks it again; the same happens for the reaction
  // box below.
  button(&dialog, kBiodegradation)->click();
  EXPECT_EQ(warnings(), (std::vector<std::string>{"In order to use the SEAM3D you must turn on the Biodegradation package."}));
  EXPECT_TRUE(button(&dialog, kBiodegradation)->isChecked());
  button(&dialog, kReaction)->click();
  EXPECT_EQ(warnings().size(), 1u);
  EXPECT_TRUE(button(&dialog, kReaction)->isChecked());

  // In Qt setChecked does not emit clicked, so the boxes can be cleared here without the refusal
  // seen above. That leaves both missing when NAPL is ticked, which then brings them back with a
  // single warning.
  button(&dialog, kReaction)->setChecked(false);
  button(&dialog, kBiodegradation)->setChecked(false);
  button(&dialog, kNapl)->click();
  EXPECT_EQ(warnings(), (std::vector<std::string>{"To use the NAPL package in SEAM3D you must also use the Chemical "
                                                  "reaction package and the Biodegradation package."}));
  EXPECT_TRUE(button(&dialog, kReaction)->isChecked() && button(&dialog, kBiodegradation)->isChecked());
  button(&dialog, 1)->click();
  // The switches are read from dialog.packages once the button has accepted the dialog.
  EXPECT_TRUE(dialog.packages[mtpkg::npl] && dialog.packages[mtpkg::rct] && dialog.packages[mtpkg::bio]);
}

TEST_F(PackagesDialogTest, Rt3DOffersTheReactionModelsButNotTheUnsupportedOne) {
  bool switches[mtpkg::count] = {};
  switches[mtpkg::rct] = true;
  CDlgMtPackagesDialog dialog(5, kRt3d, switches);
  dialog.show();
  auto* models = qobject_cast<QComboBox*>(kitDialogItem(&dialog, kModels));
  ASSERT_TRUE(models);
  // Eleven entries give the indices 0 to 10; the list opens at the model passed to the
  // constructor, 5.
  EXPECT_EQ(models->count(), 11);
  EXPECT_EQ(models->currentIndex(), 5);
  EXPECT_TRUE(models->isEnabled());
  EXPECT_TRUE(button(&dialog, kGcg)->isEnabled());
  EXPECT_FALSE(button(&dialog, kObservation)->isEnabled());
  EXPECT_FALSE(button(&dialog, kBiodegradation)->isEnabled());
  EXPECT_EQ(button(&dialog, 1)->text(), "OK");

  // setCurrentIndex alone does not emit activated, which Qt keeps for a choice made by the user,
  // so the test emits it to run the dialog's handler.
  models->setCurrentIndex(2);
  emit models->activated(2);
  EXPECT_EQ(warnings(),
            (std::vector<std::string>{"Inst. Deg. of BTEX w/ MEA is not supported in the current version of RT3D."}));
  // A refused entry falls back to model 0, not to the 5 that was chosen before.
  EXPECT_EQ(dialog.reactionModel, 0);
  models->setCurrentIndex(7);
  emit models->activated(7);
  EXPECT_EQ(dialog.reactionModel, 7);
  button(&dialog, kReaction)->click();
  // The list can be used only while the reaction package is ticked.
  EXPECT_FALSE(models->isEnabled());
  EXPECT_EQ(dialog.reactionModel, 7) << "clearing the package keeps the model";
  EXPECT_TRUE(warnings().empty());
}

TEST_F(PackagesDialogTest, Mt3dmsReadsTheBoxesBackAtOk) {
  CDlgMtPackagesDialog dialog(0, kMt3dms, kNone);
  dialog.show();
  EXPECT_FALSE(button(&dialog, kGcg)->isEnabled());
  EXPECT_TRUE(button(&dialog, kObservation)->isEnabled());
  button(&dialog, kAdvection)->click();
  button(&dialog, kObservation)->click();
  button(&dialog, 1)->click();
  // Comparing the whole array shows that the two ticked packages are on and also that no other
  // switch was turned on.
  bool expected[mtpkg::count] = {};
  expected[mtpkg::adv] = expected[mtpkg::tob] = true;
  EXPECT_TRUE(std::equal(std::begin(dialog.packages), std::end(dialog.packages), std::begin(expected)));
}

}  // namespace
